#include "formatcontract.h"

#include "fixedcolumns.h"
#include "headerhelpers.h"
#include "inspections.h"
#include "recordfields.h"
#include "support/model/inspections.h"
#include "support/testenv.h"
#include "support/testfiles.h"
#include "support/testsource.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextCodec>
#include <QtTest>

#include <algorithm>
#include <iterator>

using namespace TestFiles;

namespace FormatContract {

namespace {

// The trailing slash lets fixture names be appended directly, as in kFixtures +
// "en/inspection.xml".
const QString kFixtures = TestSource::checkout() + QStringLiteral("/tests/model/fixtures/");

using Result = Investigation::LoadResult;

// The result defaults to Partial, for loads that keep what they could read; the samples of files
// that cannot be read at all pass Failed. Codes, observations and knownFault stay at their
// defaults, so a bare sample checks only the result, the report and that the file is not saved
// over.
Sample sample(const QString &name, const QByteArray &content, const QStringList &messages, Result result = Result::Partial)
{
    Sample s;
    s.name = name;
    s.content = content;
    s.messages = messages;
    s.result = result;
    return s;
}

// Setting codes makes checkWhatWasRead compare the whole code list, its order and count included.
// An empty list therefore demands a load with no observations at all, as with withCodes(missing
// file, {}, {today()}). The header argument replaces any header expectation set before, even when
// it is left empty.
Sample withCodes(Sample s, const QStringList &codes, const QStringList &header = QStringList())
{
    s.codes = codes;
    s.header = header;
    return s;
}

// The number beyond its range is not taken: the clock position or the height reads as none.
Sample clockNotTaken(Sample s)
{
    // checkWhatWasRead compares only the first observation's fields here, and only this one, as a
    // subset of what recordFields gives.
    s.observations = {{QStringLiteral("clockFrom=0")}};
    return s;
}

Sample heightNotTaken(Sample s)
{
    // This replaces the sample's whole header expectation, so a section name expected before is no
    // longer checked.
    s.header = QStringList{QStringLiteral("height=0")};
    return s;
}

// Reports are matched by substring, so these two texts serve every XML format. The fixed-column
// samples expect other ranges, such as 0 to 9999 for the height.
const QString kClockMessage = QStringLiteral("\"13\" liegt nicht zwischen 0 und 12");
const QString kHeightMessage = QStringLiteral("\"1e99\" liegt nicht zwischen 0 und 99999.99");

QString today()
{
    // The date is taken when the Format is built, and is then matched against the header a missing
    // fixed-column file loads with.
    return QStringLiteral("date=") + QDate::currentDate().toString(Qt::ISODate);
}

// --- EN 13508-2 ---

Format en135082()
{
    Format f;
    f.name = QStringLiteral("EN 13508-2");
    f.normKind = NormEN135082;
    f.fileName = QStringLiteral("H12.xml");
    f.fixture = kFixtures + QStringLiteral("en/inspection.xml");
    f.sideFixture = kFixtures + QStringLiteral("en/inspection.dat");
    // The samples put their records between head and tail. The truncated sample leaves out the
    // tail and ends inside an element name, so the document stops midway.
    const QByteArray head = "<DATA><ZB><AAA>H1</AAA>";
    const QByteArray tail = "</ZB></DATA>";
    // A null QByteArray makes loadRefused write no file at all, which is the missing case.
    // QByteArray("") is not null, so it writes a file of zero bytes.
    f.broken = {
        sample(QStringLiteral("missing file"), QByteArray(), {}, Result::Failed),
        sample(QStringLiteral("empty file"), QByteArray(""), {}, Result::Failed),
        sample(QStringLiteral("not XML"), QByteArray("AAA;H1\nZC;BAB;1.00\n"), {}, Result::Failed),
        sample(QStringLiteral("another kind of file"), QByteArray("<Test><Header/></Test>"), {QStringLiteral("Wurzelelement")},
               Result::Failed),
        sample(QStringLiteral("truncated"), head + "<ZC><A>BAB</A><I>1.00</I></ZC><ZC><A>BA", {}),
    };
    // The size "abc" and the distance "x" must both be named in the one report. The second
    // observation still counts with its code BBA although its distance cannot be read; only the
    // first is checked for a distance, 1.5.
    f.partial = sample(QStringLiteral("what can be read"),
                       "<DATA><ZB><AAA>H1</AAA><ACB>abc</ACB><ZC><A>BAB</A><I>1.5</I></ZC><ZC><A>BBA</A><I>x</I></ZC></ZB></DATA>",
                       {QStringLiteral("abc"), QStringLiteral("\"x\"")});
    f.partial.header = QStringList{QStringLiteral("sectionName=H1")};
    f.partial.codes = QStringList{QStringLiteral("BAB"), QStringLiteral("BBA")};
    f.partial.observations = {{QStringLiteral("distance=1.5")}};
    // The path climbs two folders up; the report must quote it as written, and
    // checkNamesStayInside then requires the kept photo name to carry no separator.
    f.escapingNames = {sample(QStringLiteral("photo outside the folder"), head + "<ZC><A>BAB</A><M>../../etc/x.jpg</M></ZC>" + tail,
                              {QStringLiteral("../../etc/x.jpg")})};
    f.outOfRange = {
        sample(QStringLiteral("distance not finite"), head + "<ZC><A>BAB</A><I>nan</I></ZC>" + tail, {QStringLiteral("nan")}),
        clockNotTaken(sample(QStringLiteral("clock beyond the dial"), head + "<ZC><A>BAB</A><G>13</G></ZC>" + tail, {kClockMessage})),
        heightNotTaken(sample(QStringLiteral("height beyond the field"), head + "<ACB>1e99</ACB>" + tail, {kHeightMessage})),
    };
    return f;
}

// --- DWA-M 149-2 ---

// A small file as other programs write it, with the header around the given records.
QByteArray dwaFile(const QByteArray &records, const QByteArray &header = QByteArray())
{
    // The header bytes go into HG after HG001 and before HI, and the records go after HI104. For
    // example, dwaFile("", "<HG306>1e99</HG306>") gives an HG with HG001, then HG306, then an HI
    // holding only its date.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DATA><FD><FD001>04-2010</FD001></FD><HG><HG001>H1</HG001>" + header
           + "<HI><HI104>2025-05-06</HI104>" + records + "</HI></HG></DATA>";
}

Format dwam1492()
{
    Format f;
    f.name = QStringLiteral("DWA-M 149-2");
    f.normKind = NormDWAM1492;
    f.fileName = QStringLiteral("H12.xml");
    f.fixture = kFixtures + QStringLiteral("dwa/inspection.xml");
    f.sideFixture = kFixtures + QStringLiteral("dwa/inspection.dat");
    // In the truncated sample the prolog and the elements up to the first HZ001's end tag fill 148
    // bytes, so left(150) ends the document on the "</" that opens the HZ closing tag. Unlike the
    // ISYBAU 2006 case, that load is expected as Partial.
    f.broken = {
        sample(QStringLiteral("missing file"), QByteArray(), {}, Result::Failed),
        sample(QStringLiteral("empty file"), QByteArray(""), {}, Result::Failed),
        sample(QStringLiteral("not XML"), QByteArray("HG001;H1\nHZ001;1.0\n"), {}, Result::Failed),
        sample(QStringLiteral("truncated"), dwaFile("<HZ><HZ001>1.0</HZ001></HZ><HZ><HZ0").left(150), {}),
        sample(QStringLiteral("another kind of file"), QByteArray("<Identifikation><Version>2006-10</Version></Identifikation>"),
               {QStringLiteral("Wurzelelement")}, Result::Failed),
    };
    // HG004 comes after the unreadable HG306, so the expected endNode S2 shows that reading goes
    // on after a bad number.
    f.partial = sample(QStringLiteral("what can be read"),
                       dwaFile("<HZ><HZ001>1.5</HZ001><HZ002>BAB</HZ002></HZ><HZ><HZ001>x</HZ001><HZ002>BBA</HZ002></HZ>",
                               "<HG306>abc</HG306><HG004>S2</HG004>"),
                       {QStringLiteral("abc"), QStringLiteral("\"x\"")});
    f.partial.header = QStringList{QStringLiteral("sectionName=H1"), QStringLiteral("endNode=S2")};
    f.partial.codes = QStringList{QStringLiteral("BAB"), QStringLiteral("BBA")};
    f.partial.observations = {{QStringLiteral("distance=1.5")}};
    f.escapingNames = {sample(QStringLiteral("photo outside the folder"), dwaFile("<HZ><HZ009>../../etc/x.jpg</HZ009></HZ>"),
                              {QStringLiteral("../../etc/x.jpg")})};
    // Each case puts a single faulty value into an otherwise minimal HZ or HG, so the one report
    // must name exactly that value.
    f.outOfRange = {
        sample(QStringLiteral("distance not finite"), dwaFile("<HZ><HZ001>inf</HZ001></HZ>"), {QStringLiteral("inf")}),
        sample(QStringLiteral("video time out of range"), dwaFile("<HZ><HZ008>25:00:00</HZ008></HZ>"), {QStringLiteral("25:00:00")}),
        clockNotTaken(sample(QStringLiteral("clock beyond the dial"), dwaFile("<HZ><HZ001>1.0</HZ001><HZ006>13</HZ006></HZ>"), {kClockMessage})),
        heightNotTaken(sample(QStringLiteral("height beyond the field"), dwaFile("", "<HG306>1e99</HG306>"), {kHeightMessage})),
    };
    return f;
}

// --- ISYBAU 2006 ---

// A small file as other programs write it: one inspected pipe with the given records.
QByteArray isybauFile(const QByteArray &records, const QByteArray &grunddaten = QByteArray())
{
    // The section name H1 comes from Objektbezeichnung, and grunddaten goes inside RGrunddaten
    // ahead of the Inspektionsdaten that hold the records.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<Identifikation xmlns=\"http://www.ofd-hannover.la/Identifikation\"><Datenkollektive><Zustandsdatenkollektiv>"
           "<InspizierteAbwassertechnischeAnlage><Objektbezeichnung>H1</Objektbezeichnung><OptischeInspektion>"
           "<Rohrleitung><RGrunddaten>"
           + grunddaten + "</RGrunddaten><Inspektionsdaten>" + records
           + "</Inspektionsdaten></Rohrleitung></OptischeInspektion></InspizierteAbwassertechnischeAnlage>"
             "</Zustandsdatenkollektiv></Datenkollektive></Identifikation>";
}

Format isybau2006()
{
    Format f;
    f.name = QStringLiteral("ISYBAU 2006");
    f.normKind = NormIsybau2006;
    f.fileName = QStringLiteral("H12.xml");
    f.fixture = kFixtures + QStringLiteral("isybau2006/inspection.xml");
    f.sideFixture = kFixtures + QStringLiteral("isybau2006/inspection.dat");
    // checkLineBreaksInTexts expects the fields listed here back with each line break turned into
    // a blank, and all other fields with their breaks.
    f.oneLineTexts = {&InspectionHeader::client}; // the side file's line
    // The collective carries the day it was written.
    f.maskWritingDate = [](QByteArray bytes) {
        // Both element names are caught, and everything up to the next '<' is replaced while \1
        // keeps the name. For example, "<Bearbeitungsstand>X</" becomes
        // "<Bearbeitungsstand>yyyy-MM-dd</". checkResavesUnchanged masks both the saved file and
        // the fixture, so only these dates may differ between them.
        static const QRegularExpression written(QStringLiteral("<(Erstellungsdatum|Bearbeitungsstand)>[^<]*</"));
        return QString::fromUtf8(bytes).replace(written, QStringLiteral("<\\1>yyyy-MM-dd</")).toUtf8();
    };
    // Only the opening of a record; each caller appends its own elements and the closing tag.
    const QByteArray record = "<RZustand><Station>1.0</Station>";
    f.broken = {
        sample(QStringLiteral("missing file"), QByteArray(), {}, Result::Failed),
        sample(QStringLiteral("empty file"), QByteArray(""), {}, Result::Failed),
        sample(QStringLiteral("not XML"), QByteArray("Objektbezeichnung;H1\n"), {}, Result::Failed),
        sample(QStringLiteral("truncated"), isybauFile(record + "</RZustand>" + record + "</RZustand>").left(400), {}, Result::Failed),
        sample(QStringLiteral("another kind of file"), QByteArray("<DATA><HG><HG001>H1</HG001></HG></DATA>"),
               {QStringLiteral("Wurzelelement")}, Result::Failed),
    };
    f.partial = sample(QStringLiteral("what can be read"),
                       isybauFile("<RZustand><Station>1.5</Station><InspektionsKode>BAB</InspektionsKode></RZustand>"
                                  "<RZustand><Station>x</Station><InspektionsKode>BBA</InspektionsKode></RZustand>",
                                  "<Profilhoehe>abc</Profilhoehe><KnotenAblauf>S2</KnotenAblauf>"),
                       {QStringLiteral("abc"), QStringLiteral("\"x\"")});
    f.partial.header = QStringList{QStringLiteral("sectionName=H1"), QStringLiteral("endNode=S2")};
    f.partial.codes = QStringList{QStringLiteral("BAB"), QStringLiteral("BBA")};
    f.partial.observations = {{QStringLiteral("distance=1.5")}};
    // With a backslash path the report is expected to name only "x.jpg", not the whole path.
    f.escapingNames = {sample(QStringLiteral("photo outside the folder"), isybauFile(record + "<Fotodatei>..\\x.jpg</Fotodatei></RZustand>"),
                              {QStringLiteral("x.jpg")})};
    // The frame numbers and the clock position each stand alone in a record at station 1.0, so the
    // report has one value to quote.
    f.outOfRange = {
        sample(QStringLiteral("negative frame"), isybauFile(record + "<Frame>-25</Frame></RZustand>"), {QStringLiteral("-25")}),
        sample(QStringLiteral("frame beyond a day"), isybauFile(record + "<Frame>2160000</Frame></RZustand>"), {QStringLiteral("2160000")}),
        clockNotTaken(sample(QStringLiteral("clock beyond the dial"), isybauFile(record + "<PositionVon>13</PositionVon></RZustand>"),
                             {kClockMessage})),
        heightNotTaken(sample(QStringLiteral("height beyond the field"), isybauFile("", "<Profilhoehe>1e99</Profilhoehe>"), {kHeightMessage})),
    };
    return f;
}

// --- ATV M-143-2 and ISYBAU 2001 ---

Format fixedColumns(int normKind)
{
    using namespace FixedColumns;
    const bool atv = normKind == NormATV;
    Format f;
    f.name = atv ? QStringLiteral("ATV M-143-2") : QStringLiteral("ISYBAU 2001");
    f.normKind = normKind;
    f.fileName = atv ? QStringLiteral("H1.h") : QStringLiteral("H1.lh");
    // storedHeader removes "time=" from both sides before header comparisons, since these files
    // keep no time.
    f.notStored = QStringList{QStringLiteral("time")};
    f.oneLineTexts = {&InspectionHeader::client, &InspectionHeader::street, &InspectionHeader::town,
                      &InspectionHeader::inspector};
    // Both variants have their own fixture and side fixture, picked by the norm kind.
    f.fixture = kFixtures + (atv ? QStringLiteral("isybau2001/atv.h") : QStringLiteral("isybau2001/isybau.lh"));
    f.sideFixture = kFixtures + (atv ? QStringLiteral("isybau2001/atv.dat") : QStringLiteral("isybau2001/isybau.dat"));
    // The first record carries the day it was written.
    f.maskWritingDate = [](QByteArray bytes) { return bytes.replace(62, 10, "dd.MM.yyyy"); };
    // Neither saved over nor converted away from the file.
    f.afterRefusedSave = [](Investigation &inv, const QString &folder) {
        // The cast assumes a fixed-column inspection, which holds because only this builder sets
        // the hook. The file name of the other variant is derived from the norm kind, so the check
        // works both ways.
        const QString other = inv.normKind() == NormATV ? QStringLiteral("H1.lh") : QStringLiteral("H1.h");
        // A capture of its own, made just before the conversion, so that the one error counted
        // belongs to convert().
        ReporterCapture capture;
        QVERIFY(!static_cast<Isybau2001 &>(inv).convert());
        QCOMPARE(capture.errors().size(), 1);
        QVERIFY(!QFile::exists(folder + other));
    };
    // With the codes set to an empty list, the missing file must load with no observations and
    // with today's date in its header.
    f.broken = {withCodes(sample(QStringLiteral("missing file"), QByteArray(), {}, Result::Failed), {}, {today()})};

    // The remaining samples are ISYBAU 2001 files, also where the ATV variant would read them the
    // same way: the checks load them as the variant their name says.
    if (atv)
        return f;
    // These two valid observations, at 1.00 and 3.00, enclose the faulty ones, so every sample has
    // readable records before and after the fault.
    const QByteArray before = isybauObservation(QStringLiteral("1.00"), QStringLiteral("000010"), QStringLiteral("BAAO"));
    const QByteArray after = isybauObservation(QStringLiteral("3.00"), QStringLiteral("000030"), QStringLiteral("EH"));
    // A comma decimal "2,5" in the distance and the text "ab" in value 1 must both be named, the
    // first with its line. All four codes are still expected, so the records with faults are kept
    // as well.
    f.partial = sample(QStringLiteral("what can be read"),
                       isybauHeader() + before
                           + isybauObservation(QStringLiteral("2,5"), QStringLiteral("000020"), QStringLiteral("RLAO"))
                           + isybauObservation(QStringLiteral("2.00"), QStringLiteral("000020"), QStringLiteral("RLAO"),
                                               QStringLiteral("ab"))
                           + after,
                       {QStringLiteral("Zeile 7: Entfernung \"2,5\" ist keine Zahl"), QStringLiteral("Wert 1 \"ab\" ist keine Zahl")});
    // The header is cut into fixed fields, so street and end node are checked to show that the
    // fields around the section name were read.
    f.partial.header = QStringList{QStringLiteral("sectionName=H1"), QStringLiteral("street=Weg"), QStringLiteral("endNode=S2")};
    f.partial.codes = QStringList{QStringLiteral("BAAO"), QStringLiteral("RLAO"), QStringLiteral("RLAO"), QStringLiteral("EH")};
    // recordFields writes 1.00 as "1".
    f.partial.observations = {{QStringLiteral("distance=1")}};
    // Numbers must be finite and fit the field they are written back into.
    f.outOfRange = {
        withCodes(sample(QStringLiteral("height beyond the field"), isybauHeaderWithSize(QStringLiteral("1e99"), QStringLiteral(" 300")) + before + after,
                         {QStringLiteral("Zeile 5: \"1e99\" liegt nicht zwischen 0 und 9999")}),
                  {QStringLiteral("BAAO"), QStringLiteral("EH")}),
        withCodes(sample(QStringLiteral("width not finite"), isybauHeaderWithSize(QStringLiteral(" 300"), QStringLiteral(" nan")) + before + after,
                         {QStringLiteral("Zeile 5: \"nan\" ist keine Zahl")}),
                  {QStringLiteral("BAAO"), QStringLiteral("EH")}),
        withCodes(sample(QStringLiteral("photo number beyond the field"),
                         isybauHeader() + before
                             + isybauObservation(QStringLiteral("1.00"), QStringLiteral("000010"), QStringLiteral("FOTO"), QStringLiteral("1e99"))
                             + after,
                         {QStringLiteral("Zeile 7: Wert 1 \"1e99\" liegt nicht zwischen -999.99 und 9999.99")}),
                  {QStringLiteral("BAAO"), QStringLiteral("EH")}),
        withCodes(sample(QStringLiteral("distance beyond the field"),
                         isybauHeader() + before
                             + isybauObservation(QStringLiteral("1e300"), QStringLiteral("000020"), QStringLiteral("RLAO")) + after,
                         {QStringLiteral("Zeile 7: Entfernung \"1e300\" liegt nicht zwischen -99.99 und 999.99")}),
                  {QStringLiteral("BAAO"), QStringLiteral("RLAO"), QStringLiteral("EH")}),
        withCodes(sample(QStringLiteral("clock beyond the dial"),
                         isybauHeader() + before
                             + isybauObservation(QStringLiteral("2.00"), QStringLiteral("000020"), QStringLiteral("RLAO"), QString(),
                                                 QStringLiteral("13 4"))
                             + after,
                         {QStringLiteral("Zeile 7: Uhrzeigerposition \"13\" liegt nicht zwischen 0 und 12")}),
                  {QStringLiteral("BAAO"), QStringLiteral("RLAO"), QStringLiteral("EH")}),
    };
    return f;
}

// --- DanDas ---

Format danDas()
{
    Format f;
    f.name = QStringLiteral("DanDas");
    f.normKind = NormDanDas;
    f.fileName = QStringLiteral("L17.xml");
    f.notStored = QStringList{QStringLiteral("time")};
    f.fixture = kFixtures + QStringLiteral("dandas/inspection.xml");
    f.sideFixture = kFixtures + QStringLiteral("dandas/inspection.dat");
    // The head leaves DZB open, so each sample can add header fields before "</DZB>".
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><DATA><DZB><AAA>L17</AAA>";
    const QStringList l17{QStringLiteral("sectionName=L17")};
    // The truncated DanDas file is expected to keep the whole first observation RB and to drop the
    // one that was cut off. A file of the Dutch layout gives no message text to match.
    f.broken = {
        sample(QStringLiteral("missing file"), QByteArray(), {}, Result::Failed),
        sample(QStringLiteral("empty file"), QByteArray(""), {}, Result::Failed),
        sample(QStringLiteral("not XML"), QByteArray("AAA;L17\nDZC;RB\n"), {}, Result::Failed),
        withCodes(sample(QStringLiteral("truncated"), head + "</DZB><DZC><A>RB</A></DZC><DZC><A>OB</A><C>2", {}), {QStringLiteral("RB")}, l17),
        sample(QStringLiteral("another kind of file"), QByteArray("<?xml version=\"1.0\"?><DATA><ZB><AAA>H1</AAA></ZB></DATA>"), {},
               Result::Failed),
    };
    // The first observation keeps its code RB although its distance "4,5" cannot be read. The
    // second is checked for its distance, 5.
    f.partial = sample(QStringLiteral("what can be read"),
                       head + "<AAK>dreihundert</AAK></DZB><DZC><A>RB</A><C>4,5</C></DZC><DZC><A>OB</A><C>5</C></DZC></DATA>",
                       {QStringLiteral("\"dreihundert\" ist keine Zahl"), QStringLiteral("4,5")});
    f.partial.header = l17;
    f.partial.codes = QStringList{QStringLiteral("RB"), QStringLiteral("OB")};
    f.partial.observations = {{QStringLiteral("code=RB")}, {QStringLiteral("distance=5")}};
    // The second photo has a plain name, so the check sees a refused path and an accepted one in
    // the same file.
    f.escapingNames = {withCodes(sample(QStringLiteral("photo outside the folder"),
                                        head + "</DZB><DZC><A>RB</A><H>../../etc/bild.jpg</H></DZC><DZC><A>OB</A><H>img_1_2.jpg</H></DZC></DATA>",
                                        {QStringLiteral("führt aus dem Ordner")}),
                                 {QStringLiteral("RB"), QStringLiteral("OB")}, l17)};
    // Numbers must be finite and within their field's range.
    f.outOfRange = {
        withCodes(sample(QStringLiteral("size not finite"), head + "<AAK>nan</AAK></DZB><DZC><A>RB</A></DZC></DATA>",
                         {QStringLiteral("\"nan\" ist keine Zahl")}),
                  {QStringLiteral("RB")}, l17),
        withCodes(sample(QStringLiteral("size beyond the range"), head + "<AAL>1e99</AAL></DZB><DZC><A>RB</A></DZC></DATA>",
                         {QStringLiteral("\"1e99\" liegt nicht zwischen 0 und")}),
                  {QStringLiteral("RB")}, l17),
        withCodes(sample(QStringLiteral("distance not finite"), head + "</DZB><DZC><A>RB</A><C>inf</C></DZC></DATA>",
                         {QStringLiteral("\"inf\" ist keine Zahl")}),
                  {QStringLiteral("RB")}, l17),
    };
    return f;
}

// A folder of its own, with the messages of the check captured.
struct Place
{
    // Members are built in order, so the environment exists before the constructor makes the
    // folder under its root. The trailing slash lets file names be appended and makes the folder a
    // prefix that sibling folders such as "H10" do not share.
    TestEnvironment env;
    ReporterCapture capture;
    QString folder;
    Place()
    {
        folder = env.root() + QStringLiteral("/H1/");
        QDir().mkpath(folder);
    }
};

QString sidePath(const QString &path)
{
    // Everything after the last dot is replaced: ".../H12.xml" becomes ".../H12.dat". A name with
    // no dot gives lastIndexOf -1, and left(-1) keeps the whole name, so "H1" becomes "H1.dat".
    return path.left(path.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".dat");
}

// The format's fixture at path, with its side file beside it where it has one.
void placeFixture(const Format &f, const QString &path)
{
    // Side files are needed because some formats keep part of their data beside the main file.
    writeFile(path, readAll(f.fixture));
    if (!f.sideFixture.isEmpty())
        writeFile(sidePath(path), readAll(f.sideFixture));
}

// Whether every entry of part is among whole.
void compareSubset(const QStringList &whole, const QStringList &part)
{
    // Each missing entry fails with the whole list in the message. The failure leaves only this
    // function, so callers check currentTestFailed().
    for (const QString &entry : part)
        QVERIFY2(whole.contains(entry), qPrintable(entry + QStringLiteral(" not in ") + whole.join(QStringLiteral(", "))));
}

// The header fields the format's files hold, as "name=value".
QStringList storedHeader(const Format &f, const InspectionHeader &header)
{
    // Fields are removed with the erase and remove_if idiom. The '=' in the match keeps a field
    // whose name only begins with a listed name.
    QStringList fields = HeaderHelpers::headerFields(header);
    for (const QString &name : f.notStored)
        fields.erase(std::remove_if(fields.begin(), fields.end(),
                                    [&](const QString &field) { return field.startsWith(name + QLatin1Char('=')); }),
                     fields.end());
    return fields;
}

// What the sample says the load gives.
void checkWhatWasRead(const Investigation &inv, const Sample &s)
{
    // The header is checked as a subset, and the check stops there on failure, since the failing
    // QVERIFY returned only from compareSubset.
    compareSubset(HeaderHelpers::headerFields(inv.mainData()), s.header);
    if (QTest::currentTestFailed())
        return;
    const QVector<ObservationRecord> observations = inv.observations();
    // An unset code list skips the check. A set one must match the observations exactly, so an
    // empty list means none were kept.
    if (s.codes) {
        QStringList codes;
        for (const ObservationRecord &o : observations)
            codes << o.code;
        QCOMPARE(codes, *s.codes);
    }
    // Observation expectations apply by index to the first observations; a load may keep more than
    // the sample names.
    QVERIFY(observations.size() >= s.observations.size());
    for (int i = 0; i < s.observations.size(); ++i) {
        compareSubset(recordFields(observations.at(i)), s.observations.at(i));
        if (QTest::currentTestFailed())
            return;
    }
}

// No name read from a file leads out of the folder.
void checkNamesStayInside(const Investigation &inv, const QString &folder)
{
    for (const ObservationRecord &o : inv.observations()) {
        // A kept photo name must be a bare file name: no separator of either kind, and not "..".
        QVERIFY2(!o.photoFile.contains(QLatin1Char('/')) && !o.photoFile.contains(QLatin1Char('\\')) && o.photoFile != QLatin1String(".."),
                 qPrintable(o.photoFile));
    }
    // The paths are cleaned first, so a path with "../" is judged by where it leads. The folder's
    // trailing slash stops a sibling such as "H10/" from passing.
    for (const QString &photo : inv.photoFiles())
        QVERIFY2(QDir::cleanPath(photo).startsWith(folder), qPrintable(photo));
}

// Loads the sample as the format and checks that it is refused, reported once and naming the
// file, with what could be read kept; then that it is not saved over. The inspection is left
// as loaded, for the caller's last step.
std::unique_ptr<Investigation> loadRefused(const Format &f, const Sample &s, Place &place)
{
    const QString path = place.folder + f.fileName;
    // A sample with null content stands for a file that does not exist, so nothing is written, and
    // at the end the file must still not exist.
    const bool exists = !s.content.isNull();
    if (exists)
        writeFile(path, s.content);
    std::unique_ptr<Investigation> inv = makeInspection(f.normKind);
    // The lambda is run at once, so a failing check leaves only the lambda and the inspection is
    // still returned. Every caller tests currentTestFailed() before using it.
    [&] {
        // QEXPECT_FAIL covers only the check that follows, the refused load. With Abort the test
        // ends there when that failure comes as expected.
        if (!s.knownFault.isEmpty())
            QEXPECT_FAIL("", qPrintable(s.knownFault), Abort);
        QVERIFY(!inv->load(path));
        QVERIFY(inv->loadFailed());
        QCOMPARE(inv->loadResult(), s.result);
        QCOMPARE(inv->fileName(), f.fileName);
        // Exactly one error, and it must name the file, so that a user can tell which file was
        // refused.
        QCOMPARE(place.capture.errors().size(), 1);
        const QString report = place.capture.errors().first();
        QVERIFY2(report.contains(f.fileName), qPrintable(report));
        for (const QString &message : s.messages)
            QVERIFY2(report.contains(message), qPrintable(report));
        checkWhatWasRead(*inv, s);
        if (QTest::currentTestFailed())
            return;
        checkNamesStayInside(*inv, place.folder);
        if (QTest::currentTestFailed())
            return;

        // Never saved over.
        place.capture.clear();
        QVERIFY(!inv->save());
        QCOMPARE(place.capture.errors().size(), 1);
        QVERIFY2(place.capture.errors().first().contains(QStringLiteral("wird nicht überschrieben")),
                 qPrintable(place.capture.errors().first()));
        // Only the fixed-column formats set this hook; it adds the check that conversion is
        // refused too.
        if (f.afterRefusedSave) {
            f.afterRefusedSave(*inv, place.folder);
            if (QTest::currentTestFailed())
                return;
        }
        // The file must be as before: still missing if it was missing, otherwise the same bytes.
        QCOMPARE(QFile::exists(path), exists);
        if (exists)
            QCOMPARE(readAll(path), s.content);
    }();
    return inv;
}

} // namespace

QVector<Format> formats()
{
    // ISYBAU 2001 and ATV M-143-2 come from the same builder; the ATV Format keeps only the
    // missing-file sample.
    return {en135082(), dwam1492(), isybau2006(), fixedColumns(NormIsybau2001), fixedColumns(NormATV), danDas()};
}

// Every call builds all six Formats. A name that matches none gives a default Format.
Format format(const QString &name)
{
    for (const Format &f : formats()) {
        if (f.name == name)
            return f;
    }
    return Format();
}

void checkResavesUnchanged(const Format &f)
{
    Place place;
    const QString path = place.folder + f.fileName;
    const QByteArray original = readAll(f.fixture);
    // Guards against a missing fixture, which readAll would give as empty and which would
    // otherwise pass as an empty resave.
    QVERIFY2(!original.isEmpty(), qPrintable(f.fixture));
    writeFile(path, original);
    if (!f.sideFixture.isEmpty())
        writeFile(sidePath(path), readAll(f.sideFixture));

    std::unique_ptr<Investigation> first = makeInspection(f.normKind);
    // A fixture must load with no error and no notice, so any message later comes from the save or
    // the second load.
    QVERIFY2(first->load(path), qPrintable(place.capture.errors().join(QLatin1Char('\n'))));
    QVERIFY(place.capture.errors().isEmpty());
    QVERIFY(place.capture.notices().isEmpty());

    // Saved without edits, the file is the same byte for byte, but for the date of writing.
    QVERIFY(first->save());
    QCOMPARE(f.maskWritingDate(readAll(path)), f.maskWritingDate(original));
    // The side file carries no writing date and is compared unmasked.
    if (!f.sideFixture.isEmpty())
        QCOMPARE(readAll(sidePath(path)), readAll(f.sideFixture));

    // And it loads again as it was.
    std::unique_ptr<Investigation> second = makeInspection(f.normKind);
    QVERIFY(second->load(path));
    // The second load is compared with the first load, not with the fixture, and both pass through
    // storedHeader, so fields the format does not keep are left out on both sides.
    QCOMPARE(storedHeader(f, second->mainData()), storedHeader(f, first->mainData()));
    QCOMPARE(second->observations().size(), first->observations().size());
    for (int i = 0; i < first->observations().size(); ++i)
        QCOMPARE(recordFields(second->observations().at(i)), recordFields(first->observations().at(i)));
    QVERIFY(place.capture.errors().isEmpty());
}

void checkManyObservationsComeBack(const Format &f, int count, bool padding)
{
    Place place;
    const QString path = place.folder + f.fileName;
    placeFixture(f, path);
    std::unique_ptr<Investigation> first = makeInspection(f.normKind);
    QVERIFY(first->load(path));
    // An observation of no continuous defect, without a photo, repeated every 10 cm and second.
    ObservationRecord plain;
    bool found = false;
    for (const ObservationRecord &o : first->observations()) {
        // The test for !found keeps the first match. An observation with a positive distance, no
        // continuous defect and no quantity text can be repeated freely.
        if (!found && o.continuousDefect.isEmpty() && o.quantity1Text.isEmpty() && o.distance > 0) {
            plain = o;
            found = true;
        }
    }
    QVERIFY(found);
    plain.photoFile.clear();
    QVector<ObservationRecord> many;
    for (int i = 0; i < count; ++i) {
        many << plain;
        // The distance is rounded to centimetres as the file holds it. For example, a distance of
        // 1.5 with i = 3 gives 1.8, times 100 is 180, which reads back as exactly 1.80, where 1.5
        // + 0.3 would leave a binary remainder.
        many.last().distance = qRound((plain.distance + 0.1 * i) * 100) / 100.0; // as the file holds it
        // The video times run 1, 2, 3 seconds, so no two observations share a distance or a
        // second.
        many.last().videoTime = QTime(0, 0).addSecs(i + 1);
    }
    first->setObservations(many);
    QVERIFY2(first->save(), qPrintable(place.capture.errors().join(QLatin1Char('\n'))));
    // Taken after the save, so the comparison uses the records as saved and not as they were
    // handed over.
    const QVector<ObservationRecord> saved = first->observations();
    if (padding) {
        QByteArray bytes = readAll(path);
        // 4 << 20 is 4,194,304 bytes of comment, put before the last "</", which is the root's end
        // tag in an XML file. The observations are unchanged, but the file grows far beyond what
        // they need.
        bytes.insert(bytes.lastIndexOf("</"), "<!--" + QByteArray(4 << 20, 'x') + "-->");
        writeFile(path, bytes);
    }
    // The size is taken after the padding, so the memory bound below is measured against the file
    // as loaded.
    const qint64 size = QFileInfo(path).size();

    std::unique_ptr<Investigation> second = makeInspection(f.normKind);
    QVERIFY(second->load(path));
    QVERIFY(place.capture.errors().isEmpty());
    QCOMPARE(second->observations().size(), count);
    for (int i = 0; i < count; ++i)
        QVERIFY2(second->observations().at(i) == saved.at(i), qPrintable(QString::number(i)));
    // The reserved room, capacity times the record size, may be at most twice the file's bytes
    // plus 256 records. A 100,000-byte file allows 200,000 bytes plus 256 records, so reserving by
    // a count read from the file is caught.
    const qint64 room = qint64(second->observations().capacity()) * qint64(sizeof(ObservationRecord));
    QVERIFY2(room <= 2 * size + 256 * qint64(sizeof(ObservationRecord)),
             qPrintable(QStringLiteral("room for %1 observations in a file of %2 bytes").arg(second->observations().capacity()).arg(size)));
}

void checkFieldsKeepTheirPlace(const Format &f)
{
    using H = InspectionHeader;
    // The 34 text fields fit within the 50 letters below. The field at index 5, sectionName, is
    // written as "G7".
    QString H::*const texts[] = {
        &H::client, &H::company, &H::inspector, &H::town, &H::street, &H::sectionName, &H::orderNumber,
        &H::startNode, &H::endNode, &H::startNodeType, &H::endNodeType, &H::profile, &H::profileSource,
        &H::material, &H::materialSource, &H::liningMaterial, &H::lining, &H::protection, &H::inspectionMethod,
        &H::weather, &H::sewerKind, &H::pipeType, &H::installationType, &H::inspectionKind, &H::videoReference,
        &H::videoMedium, &H::videoReferenceKind, &H::startPosition, &H::reason, &H::cleaning, &H::flowControl,
        &H::direction, &H::sewerKindText, &H::materialText};
    // The sizes are all different, so a number read into the wrong field is told apart too.
    double H::*const numbers[] = {&H::height, &H::width, &H::inspectionLength, &H::pipeUnitLength};

    // Each value starts with a letter of its own, so a value cut to a narrow column is still
    // told apart ("A" is left out: a profile starting with it is circular in some formats).
    const QString letters = QStringLiteral("BCDEFGHIJKLMNOPQRSTUVWXYZbcdefghijklmnopqrstuvwxyz");
    H written;
    // Cleared, so that the fields not set here start empty and cannot match a written value by
    // chance.
    written.clear();
    for (std::size_t i = 0; i < std::size(texts); ++i)
        written.*texts[i] = letters.at(int(i)) + QStringLiteral("7");
    const double sizes[] = {1111.0, 2222.0, 33.33, 4.44};
    for (std::size_t i = 0; i < std::size(numbers); ++i)
        written.*numbers[i] = sizes[i];

    Place place;
    const QString path = place.folder + f.fileName;
    std::unique_ptr<Investigation> out = makeInspection(f.normKind);
    // Folder and file name are set without loading, so save() writes a new file from the header
    // alone.
    out->setMainData(written);
    out->setFolder(place.folder);
    out->setFileName(f.fileName);
    QVERIFY(out->save());
    std::unique_ptr<Investigation> in = makeInspection(f.normKind);
    QVERIFY2(in->load(path), qPrintable(place.capture.errors().join(QLatin1Char('\n'))));
    const H read = in->mainData();

    // A field comes back with its own value or without it, never with another field's.
    for (QString H::*field : texts) {
        const QString value = read.*field;
        if (value == written.*field)
            continue;
        for (QString H::*other : texts) {
            QVERIFY2(value.isEmpty() || value != written.*other,
                     qPrintable(QStringLiteral("a field was read back with the value \"%1\" of another").arg(value)));
        }
    }
    // A number may read as 0, but not as another field's size, such as the width coming back as
    // 1111.
    for (double H::*field : numbers) {
        if (read.*field == written.*field)
            continue;
        for (double H::*other : numbers)
            QVERIFY2(read.*field == 0.0 || read.*field != written.*other, qPrintable(QString::number(read.*field)));
    }
    // The fields every format holds come back as written.
    for (QString H::*field : {&H::sectionName, &H::startNode, &H::endNode, &H::street, &H::town})
        QCOMPARE(read.*field, written.*field);
    QCOMPARE(read.height, written.height);
}

void checkRefused(const Format &f, const Sample &s)
{
    Place place;
    std::unique_ptr<Investigation> inv = loadRefused(f, s, place);
    if (QTest::currentTestFailed())
        return;
    // Saving on purpose is possible.
    place.capture.clear();
    // After the refusal, only an explicit permission lets the save write. The save must then
    // succeed without errors, and for a missing file it creates the file.
    inv->allowOverwrite();
    QVERIFY(inv->save());
    QVERIFY2(place.capture.errors().isEmpty(), qPrintable(place.capture.errors().join(QLatin1Char('\n'))));
}

void checkWhatCanBeReadIsKept(const Format &f)
{
    Place place;
    std::unique_ptr<Investigation> inv = loadRefused(f, f.partial, place);
    if (QTest::currentTestFailed())
        return;
    // Saved on purpose under another name, it is written.
    place.capture.clear();
    const QString name = f.fileName;
    // "H12.xml" becomes "H12neu.xml": the inspection is written under the new name while the
    // refused file keeps its bytes.
    inv->setFileName(name.left(name.lastIndexOf(QLatin1Char('.'))) + QStringLiteral("neu") + name.mid(name.lastIndexOf(QLatin1Char('.'))));
    QVERIFY(inv->save());
    QVERIFY(place.capture.errors().isEmpty());
    QCOMPARE(readAll(place.folder + f.fileName), f.partial.content);
}

namespace {

bool isUncarried(QChar c)
{
    const ushort u = c.unicode();
    // Controls below 0x20 other than tab, line feed and carriage return, the noncharacters U+FFFE
    // and U+FFFF, and any lone surrogate half: these are the characters XML 1.0 does not allow.
    return (u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0xFFFE || u == 0xFFFF || c.isSurrogate();
}

// Whether read is written with each character no file can carry left out or made a blank.
bool readsBackWithout(const QString &written, const QString &read)
{
    // Each character that cannot be carried becomes " ?", and all others are escaped literally.
    // For example, "A" U+000B "B" gives ^A ?B$, which accepts "AB" and "A B".
    QString pattern = QStringLiteral("^");
    for (const QChar c : written)
        pattern += isUncarried(c) ? QStringLiteral(" ?") : QRegularExpression::escape(QString(c));
    return QRegularExpression(pattern + QStringLiteral("$")).match(read).hasMatch();
}

} // namespace

void checkTextsWithoutUncarriedCharacters(const Format &f)
{
    // Nine letters divided by eight characters that cannot be carried, among them NUL and a lone
    // high surrogate.
    const QString hostile = QStringLiteral("A") + QChar(0x0B) + QStringLiteral("B") + QChar(0x01) + QStringLiteral("C")
                            + QChar(0x0C) + QStringLiteral("D") + QChar(0x1B) + QStringLiteral("E") + QChar(0xFFFE)
                            + QStringLiteral("F") + QChar(0) + QStringLiteral("G") + QChar(0xFFFF) + QStringLiteral("H")
                            + QChar(0xD800) + QStringLiteral("I");
    Place place;
    const QString path = place.folder + f.fileName;
    placeFixture(f, path);
    std::unique_ptr<Investigation> out = makeInspection(f.normKind);
    QVERIFY(out->load(path));
    QVERIFY(!out->observations().isEmpty());
    // Two header texts and the first remark, so that header and observation writing both meet the
    // characters.
    out->setMainDataText(&InspectionHeader::street, hostile);
    out->setMainDataText(&InspectionHeader::client, hostile);
    ObservationRecord remarked = out->observations().at(0);
    remarked.remark = hostile;
    out->replaceObservation(0, remarked);
    // The save must drop or blank the characters itself, with no error, rather than refuse the
    // inspection.
    QVERIFY(out->save());
    QVERIFY2(place.capture.errors().isEmpty(), qPrintable(place.capture.errors().join(QLatin1Char('\n'))));

    std::unique_ptr<Investigation> in = makeInspection(f.normKind);
    QVERIFY2(in->load(path), qPrintable(place.capture.errors().join(QLatin1Char('\n'))));
    QVERIFY(!in->loadFailed());
    const auto check = [&](const QString &what, const QString &read) {
        // Percent encoding shows invisible characters in the failure message.
        QVERIFY2(readsBackWithout(hostile, read), qPrintable(what + QStringLiteral(": ") + QString::fromLatin1(read.toUtf8().toPercentEncoding())));
    };
    check(QStringLiteral("street"), in->mainData().street);
    check(QStringLiteral("client"), in->mainData().client);
    QVERIFY(!in->observations().isEmpty());
    check(QStringLiteral("remark"), in->observations().at(0).remark);
}

void checkLineBreaksInTexts(const Format &f)
{
    const QString written = QStringLiteral("Stadtwerke\nAbteilung  Tiefbau\n3. OG");
    // Only the breaks become blanks; the double blank in "Abteilung  Tiefbau" must survive as it
    // is.
    const QString oneLine = QString(written).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QVector<QString InspectionHeader::*> fields{&InspectionHeader::client, &InspectionHeader::street,
                                                      &InspectionHeader::town, &InspectionHeader::inspector};
    Place place;
    const QString path = place.folder + f.fileName;
    placeFixture(f, path);
    std::unique_ptr<Investigation> out = makeInspection(f.normKind);
    QVERIFY(out->load(path));
    for (const auto field : fields)
        out->setMainDataText(field, written);
    QVERIFY2(out->save(), qPrintable(place.capture.errors().join(QLatin1Char('\n'))));

    std::unique_ptr<Investigation> in = makeInspection(f.normKind);
    QVERIFY(in->load(path));
    for (const auto field : fields) {
        const QString read = in->mainData().*field;
        // The fields named in oneLineTexts come back with blanks; all others must keep the line
        // breaks.
        const QString expected = f.oneLineTexts.contains(field) ? oneLine : written;
        QVERIFY2(read == expected, qPrintable(QString::fromLatin1(read.toUtf8().toPercentEncoding())));
    }
    // Read as the program shows it, it is a fixed point: saved again, it loads the same.
    in->setFileName(QStringLiteral("zweite") + f.fileName);
    QVERIFY2(in->save(), qPrintable(place.capture.errors().join(QLatin1Char('\n'))));
    std::unique_ptr<Investigation> again = makeInspection(f.normKind);
    QVERIFY(again->load(place.folder + QStringLiteral("zweite") + f.fileName));
    for (const auto field : fields)
        QCOMPARE(again->mainData().*field, in->mainData().*field);
}

void checkReadInEncoding(const Format &f, const QByteArray &encoding, bool byteOrderMark)
{
    Place place;
    const QString path = place.folder + f.fileName;
    placeFixture(f, path);
    std::unique_ptr<Investigation> written = makeInspection(f.normKind);
    QVERIFY(written->load(path));
    QVERIFY(!written->observations().isEmpty());
    // Umlauts and ß, which the encodings under test write differently.
    const QString remark = QStringLiteral("Wurzeleinwuchs über der Muffe, Öffnung größer als 5 cm");
    ObservationRecord remarked = written->observations().at(0);
    remarked.remark = remark;
    written->replaceObservation(0, remarked);
    QVERIFY(written->save());
    // The inspection loaded back from the UTF-8 save is what the file in the foreign encoding must
    // match.
    std::unique_ptr<Investigation> expected = makeInspection(f.normKind);
    QVERIFY(expected->load(path));

    QString text = QString::fromUtf8(readAll(path));
    const QString declared = QStringLiteral("encoding=\"UTF-8\"");
    // The saved file must declare UTF-8. Only the UTF-16 encodings get their declaration
    // rewritten; the others keep the UTF-8 one.
    QVERIFY2(text.contains(declared), qPrintable(text.left(100)));
    if (encoding.startsWith("UTF-16"))
        text.replace(declared, QStringLiteral("encoding=\"UTF-16\""));
    QTextCodec *codec = QTextCodec::codecForName(encoding);
    QVERIFY(codec);
    // IgnoreHeader keeps fromUnicode from writing a byte order mark of its own, so the mark
    // appears only when asked for.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    QByteArray bytes = codec->fromUnicode(text.constData(), text.size(), &state);
    if (byteOrderMark) {
        const QChar mark(0xFEFF);
        // The mark is encoded with the same codec and state, so its byte order matches the text
        // after it.
        bytes.prepend(codec->fromUnicode(&mark, 1, &state));
    }
    writeFile(path, bytes);

    place.capture.clear();
    std::unique_ptr<Investigation> read = makeInspection(f.normKind);
    QVERIFY2(read->load(path), qPrintable(place.capture.errors().join(QLatin1Char('\n'))));
    QVERIFY(place.capture.errors().isEmpty());
    QCOMPARE(storedHeader(f, read->mainData()), storedHeader(f, expected->mainData()));
    QCOMPARE(read->observations().size(), expected->observations().size());
    for (int i = 0; i < expected->observations().size(); ++i)
        QCOMPARE(recordFields(read->observations().at(i)), recordFields(expected->observations().at(i)));
    // The remark must come back exactly, not merely as the other load read it.
    QCOMPARE(read->observations().at(0).remark, remark);
}

void checkFreeTextWritesNothing()
{
    Place place;
    const QString path = place.folder + QStringLiteral("Frei1.xml");
    // The bytes of another kind of file sit where the free text would be saved, so any write would
    // show.
    const QByteArray other = "<DATA><ZB><AAA>H1</AAA></ZB></DATA>";
    writeFile(path, other);
    std::unique_ptr<Investigation> inv = makeInspection(NormFreetext);
    inv->setFolder(place.folder);
    inv->setFileName(QStringLiteral("Frei1.xml"));
    ObservationRecord o;
    o.remark = QStringLiteral("Wurzeln");
    appendObservations(*inv, {o});
    // The save reports success, yet the file must keep its bytes and no side file may appear.
    QVERIFY(inv->save());
    QCOMPARE(readAll(path), other);
    QVERIFY(!QFile::exists(sidePath(path)));
    // Loading keeps what is in memory and reads nothing.
    QVERIFY(inv->load(path));
    QCOMPARE(inv->observations().size(), 1);
    QVERIFY(place.capture.errors().isEmpty());
}

void checkLoadStampsContent(const Format &f, const QByteArray &content)
{
    Place place;
    const QString path = place.folder + f.fileName;
    writeFile(path, content);
    std::unique_ptr<Investigation> inv = makeInspection(f.normKind);
    // The result is ignored, since content may be a file the load refuses; the stamp must match
    // its bytes either way.
    static_cast<void>(inv->load(path));
    QCOMPARE(inv->fileStamp().toBytes(), FileStamp::ofContentAt(path).toBytes());
    QVERIFY(!inv->fileStamp().changedOnDisk(path));

    // The same size and time, one byte of it changed at its end.
    const QDateTime modified = QFileInfo(path).lastModified();
    QByteArray changed = content;
    // The last byte changes between 'x' and 'y', so it differs whatever it was. The content must
    // not be empty.
    changed[changed.size() - 1] = changed.at(changed.size() - 1) == 'x' ? 'y' : 'x';
    writeFile(path, changed);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // The modification time is set back, so size and time are the same as before. The stamp must
    // still see the change, which it can do only by its content.
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();
    QVERIFY(inv->fileStamp().changedOnDisk(path));
}

} // namespace FormatContract
