/*
 * Tests Isybau2001, which reads, writes and converts fixed-column files of 80-column records in
 * two variants: ATV M-143-2 (".h" files, "H"/"HI" records) and ISYBAU 2001 (".lh" files, "LH"/"LI"
 * records), each with a ".dat" side file. Each slot runs between init and cleanup. It gets a fresh
 * TestEnvironment, a fresh ReporterCapture whose errors() and notices() hold only that slot's
 * reports, and an empty "H1/" folder. Helpers in the anonymous namespace build one header and five
 * observations for most round trips and compare records field by field after a reload. Data-driven
 * slots take their rows from the matching _data function through QFETCH.
 */
#include "model/isybau2001.h"
#include "support/model/fixedcolumns.h"
#include "support/model/inspections.h"
#include "support/testenv.h"
#include "support/testfiles.h"
#include "support/testsource.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLoggingCategory>
#include <QTextCodec>
#include <QtTest>

#include <unistd.h>

// Registers ObservationRecord with the meta-type system so that adjacentObservations_data can use
// it as a column type and QFETCH can take it back out of each row.
Q_DECLARE_METATYPE(ObservationRecord)

using namespace FixedColumns;
using namespace TestFiles;

namespace {

// Folder of the sample files atv.h, atv.dat, isybau.lh and isybau.dat, which the fixture and
// atomic-save tests copy into the test folder before loading; the trailing slash lets a file name
// be appended directly.
const QString kFixtures = TestSource::folder() + QStringLiteral("/fixtures/isybau2001/");

// Creates a tiny grey JPEG so that a photo name an observation refers to exists in the folder. If
// the save fails, QVERIFY marks the running slot failed but returns from this helper only, so the
// caller carries on.
void writeJpeg(const QString &path)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QVERIFY(image.save(path, "JPG"));
}

// Splits bytes into lines at each line feed and drops the empty piece after a final line feed, so
// "a\r\nb\r\n" gives "a\r" and "b\r". Each line keeps its carriage return, which is why
// saveLoadCycle expects 81 bytes per line and fixedColumnVariants chops the CR before ending lines
// again.
QList<QByteArray> linesOf(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The five ISYBAU header records shared by the tests that build files from FixedColumns pieces;
// the "header cut short" row keeps 3 × 82 bytes of it and expects three whole records, so each
// record here takes 82 bytes.
const QByteArray kIsybauHeader = isybauHeader();

// Builds the header that round trips save and expect back. The atv flag picks values each variant
// can hold: a section name with a blank and a stored length of 123.45 for ATV, and a hyphenated
// section name with length 0 for ISYBAU, whose files store no length (isybauFixture reads 0.0).
// The town and inspector have letters outside ASCII, the street is long, the client holds a CR LF
// and the sewer-kind text a tab.
InspectionHeader storedHeader(bool atv)
{
    InspectionHeader h;
    h.date = QDate(2023, 11, 2);
    h.town = QStringLiteral("Łódź-Süd"); // not all of it fits Windows-1252; the side file keeps it
    h.inspector = QStringLiteral("Jörg Weiß");
    h.sectionName = atv ? QStringLiteral("Haltung 4711-4712") : QStringLiteral("H4711-4712-AB");
    h.street = QStringLiteral("Straße mit einem sehr langen Namen am Stadtrand");
    h.startNode = atv ? QStringLiteral("SCH4711-ALT") : QStringLiteral("SCHACHT-4711-A");
    h.endNode = QStringLiteral("S4712");
    h.profile = QStringLiteral("3");
    h.height = 1200;
    h.width = 800;
    h.material = QStringLiteral("PEHD");
    h.direction = QStringLiteral("U");
    h.videoReference = QStringLiteral("042");
    h.inspectionLength = atv ? 123.45 : 0.0;
    // saveLoadCycle expects this client back as "Stadt  Tiefbauamt": the CR and the LF each become
    // one blank, so the text turns into one line of the side file with two blanks in the middle.
    h.client = QStringLiteral("Stadt\r\nTiefbauamt");
    h.sewerKind = QStringLiteral("7");
    // The tab survives the cycle: saveLoadCycle changes only the client in its expected header, so
    // compareHeader checks this text unchanged.
    h.sewerKindText = QStringLiteral("Sonder\tsystem");
    h.materialText = QStringLiteral("Glas");
    return h;
}

// Five observations in the order HA, KSAO, BAAO, II, EH. The second lies 0.75 before the start and
// is entered in capitals. The third fills every number and has a continuous-defect number, a photo
// and a remark of four pieces in either variant. The fourth is an II free text with its remark,
// and the fifth lies at 99.99. Tests index into this list, so the order matters: index 2 is the
// record numbersBeyondTheirColumnAreNotSaved edits.
QVector<ObservationRecord> storedObservations()
{
    QVector<ObservationRecord> list;
    ObservationRecord o;
    o.code = QStringLiteral("HA");
    o.videoTime = QTime(0, 0, 2);
    list << o;

    o.clear();
    o.code = QStringLiteral("KSAO"); // written as the catalogue names it
    o.distance = -0.75;
    o.videoTime = QTime(0, 0, 40);
    o.quantity1 = 2.5;
    o.damageClass = 4;
    o.continuousDefect = QStringLiteral("E");
    // Written as "12 3" in the four clock columns; saveLoadCycle checks those columns of the KsAO
    // line.
    o.clockFrom = 12;
    o.clockTo = 3;
    list << o;

    o.clear();
    o.code = QStringLiteral("BAAO");
    o.distance = 12.34;
    o.videoTime = QTime(1, 2, 3);
    o.quantity1 = 1234.56;
    o.quantity2 = 7.5;
    o.damageClass = 2;
    o.continuousDefect = QStringLiteral("A");
    o.continuousDefectNumber = 7;
    o.clockFrom = 10;
    o.clockTo = 0;
    // Pieces of both variants that end with blanks (one of them a line break), an umlaut and a
    // leading blank.
    o.remark = QStringLiteral(" Riss über zwei Muff\nen breit, Wurzeln am Rohr, Sohle und Scheitel im Abzweig");
    // The name joins the observation's video time 01:02:03 as "010203" with photo number 4.
    // saveLoadCycle writes a JPEG of this name before saving, and the reload compares the name
    // unchanged.
    o.photoFile = QStringLiteral("img_010203_4.jpg");
    list << o;

    o.clear();
    // A free-text observation: code II with a remark and no measures. typedBlanks refuses to save
    // it once this remark is only blanks.
    o.code = QStringLiteral("II");
    o.distance = 13;
    o.videoTime = QTime(1, 2, 30);
    o.remark = QStringLiteral("Anmerkung ohne Code");
    list << o;

    o.clear();
    o.code = QStringLiteral("EH");
    o.distance = 99.99;
    o.videoTime = QTime(1, 10, 0);
    list << o;
    return list;
}

// Compares two headers one field at a time, so a failure names the field that differs. A failed
// QCOMPARE returns from this helper, so after the first difference the later fields go unchecked.
void compareHeader(const InspectionHeader &a, const InspectionHeader &b)
{
    QCOMPARE(a.date, b.date);
    QCOMPARE(a.town, b.town);
    QCOMPARE(a.inspector, b.inspector);
    QCOMPARE(a.sectionName, b.sectionName);
    QCOMPARE(a.street, b.street);
    QCOMPARE(a.startNode, b.startNode);
    QCOMPARE(a.endNode, b.endNode);
    QCOMPARE(a.profile, b.profile);
    QCOMPARE(a.height, b.height);
    QCOMPARE(a.width, b.width);
    QCOMPARE(a.material, b.material);
    QCOMPARE(a.direction, b.direction);
    QCOMPARE(a.videoReference, b.videoReference);
    QCOMPARE(a.inspectionLength, b.inspectionLength);
    QCOMPARE(a.client, b.client);
    QCOMPARE(a.sewerKind, b.sewerKind);
    QCOMPARE(a.sewerKindText, b.sewerKindText);
    QCOMPARE(a.materialText, b.materialText);
}

// The same check for observations, over every field the tests set, the photo file name included.
void compareObservation(const ObservationRecord &a, const ObservationRecord &b)
{
    QCOMPARE(a.code, b.code);
    QCOMPARE(a.distance, b.distance);
    QCOMPARE(a.videoTime, b.videoTime);
    QCOMPARE(a.quantity1, b.quantity1);
    QCOMPARE(a.quantity2, b.quantity2);
    QCOMPARE(a.damageClass, b.damageClass);
    QCOMPARE(a.continuousDefect, b.continuousDefect);
    QCOMPARE(a.continuousDefectNumber, b.continuousDefectNumber);
    QCOMPARE(a.clockFrom, b.clockFrom);
    QCOMPARE(a.clockTo, b.clockTo);
    QCOMPARE(a.remark, b.remark);
    QCOMPARE(a.photoFile, b.photoFile);
}

} // namespace

// QTest runs each private slot in declaration order on one object; env, capture and folder are
// replaced for each slot by init.
class TestIsybau2001File : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first slot and turns off debug messages of the zz.model.* logging
    // categories, so loads and saves do not fill the test output.
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("zz.model.*.debug=false"));
    }
    // Runs before each slot. A new TestEnvironment provides the root, and a new ReporterCapture
    // starts empty, so checks such as capture->errors().size() == 1 count only the current slot's
    // reports. The "H1/" folder under the root is created here because most slots write straight
    // into it.
    void init()
    {
        env.reset(new TestEnvironment);
        capture.reset(new ReporterCapture);
        folder = env->root() + QStringLiteral("/H1/");
        QDir().mkpath(folder);
    }
    // Runs after each slot and releases the capture before the environment, the reverse of the
    // order init creates them in.
    void cleanup()
    {
        capture.reset();
        env.reset();
    }

    // Loads the ATV sample with its side file and checks header fields, all eight codes in order
    // and selected measures. It then saves without edits and expects identical bytes.
    void atvFixture()
    {
        const QString path = folder + QStringLiteral("H1.h");
        const QByteArray original = readAll(kFixtures + QStringLiteral("atv.h"));
        QVERIFY(!original.isEmpty());
        writeFile(path, original);
        writeFile(folder + QStringLiteral("H1.dat"), readAll(kFixtures + QStringLiteral("atv.dat")));
        writeJpeg(folder + QStringLiteral("img_000317_1.jpg")); // taken two seconds after the observation

        // No setNormKind here: the object reads this ATV file as it is, and
        // clockToWithoutClockFromIsNotStored and savingIsAtomicAndFailuresAreReported likewise
        // write and read ".h" files without choosing a kind.
        Isybau2001 inv;
        const bool loaded = inv.load(path);
        // On failure the message lists the collected errors, one per line.
        QVERIFY2(loaded, qPrintable(capture->errors().join('\n')));
        QVERIFY(capture->errors().isEmpty());
        QVERIFY(capture->notices().isEmpty());
        const InspectionHeader h = inv.mainData();
        QCOMPARE(h.date, QDate(2024, 3, 15));
        QCOMPARE(h.town, QStringLiteral("Musterstadt"));
        QCOMPARE(h.inspector, QStringLiteral("Jörg Weiß"));
        QCOMPARE(h.sectionName, QStringLiteral("Haltung 100-200"));
        QCOMPARE(h.street, QStringLiteral("Am langen Graben zwischen Nord und Süd"));
        QCOMPARE(h.startNode, QStringLiteral("S100"));
        QCOMPARE(h.endNode, QStringLiteral("S200"));
        QCOMPARE(h.profile, QStringLiteral("1"));
        QCOMPARE(h.height, 400.0);
        QCOMPARE(h.width, 600.0);
        QCOMPARE(h.material, QStringLiteral("STZ"));
        QCOMPARE(h.direction, QStringLiteral("O"));
        QCOMPARE(h.inspectionLength, 42.5);
        QCOMPARE(h.videoReference, QStringLiteral("007"));
        QCOMPARE(h.client, QStringLiteral("Stadtentwässerung Musterstadt"));
        QCOMPARE(h.sewerKind, QStringLiteral("2"));
        QCOMPARE(h.sewerKindText, QString());

        const QVector<ObservationRecord> obs = inv.observations();
        QCOMPARE(obs.size(), 8);
        QStringList codes;
        for (const ObservationRecord &o : obs)
            codes << o.code;
        // Codes come back as the file writes them: "KsAO" keeps its small letter, and "C-BO" and
        // "W--F" keep their dashes.
        QCOMPARE(codes, (QStringList{"HA", "BAAO", "KsAO", "II", "RQAU", "C-BO", "W--F", "EH"}));
        QCOMPARE(obs.at(0).videoTime, QTime(0, 0, 5));
        QCOMPARE(obs.at(1).distance, 3.5);
        QCOMPARE(obs.at(1).videoTime, QTime(0, 1, 10));
        QCOMPARE(obs.at(1).quantity1, 12.5);
        QCOMPARE(obs.at(1).quantity2, 3.0);
        QCOMPARE(obs.at(1).damageClass, 3);
        QCOMPARE(obs.at(1).continuousDefect, QStringLiteral("A"));
        QCOMPARE(obs.at(1).continuousDefectNumber, 0);
        QCOMPARE(obs.at(1).clockFrom, 2);
        QCOMPARE(obs.at(1).clockTo, 4);
        // Three pieces of 24, 24 and 1 characters, the blanks at the piece ends kept.
        QCOMPARE(obs.at(1).remark, QStringLiteral("Riss an der Muffe, sehr breit; Wurzeln sichtbar !"));
        QCOMPARE(obs.at(2).damageClass, 2);
        QCOMPARE(obs.at(2).continuousDefect, QStringLiteral("A"));
        QCOMPARE(obs.at(2).quantity1, 4.0);
        QCOMPARE(obs.at(3).distance, 9.0);
        QCOMPARE(obs.at(3).remark, QStringLiteral("Freier Text zum Zustand"));
        QCOMPARE(obs.at(4).clockFrom, 12);
        QCOMPARE(obs.at(4).clockTo, 0);
        // A JPEG of this name was written before loading, and the name found in the folder is
        // kept; isybauFixture has no such file and instead gets a name built from its
        // observation's own time.
        QCOMPARE(obs.at(4).photoFile, QStringLiteral("img_000317_1.jpg"));
        // Both numbers hold the same measure here; oneMeasureIsRefusedAsTyped covers codes that
        // keep one measure in both columns.
        QCOMPARE(obs.at(5).quantity1, 21.0);
        QCOMPARE(obs.at(5).quantity2, 21.0);
        QCOMPARE(obs.at(7).distance, 42.5);
        QCOMPARE(obs.at(7).videoTime, QTime(0, 10, 0));

        // Saved again unchanged, the file is the same, its date of writing too.
        const QByteArray read = readAll(path);
        // The bytes were read before this save because save rewrites the same path.
        QVERIFY(inv.save());
        QCOMPARE(readAll(path), read);
    }

    // Loads the ISYBAU sample after choosing the kind. It checks the sewer-kind and material texts
    // that this variant carries, that the stored length stays 0 while inspectedLength() comes from
    // the observations, and how photo names are rebuilt.
    void isybauFixture()
    {
        const QString path = folder + QStringLiteral("H1.lh");
        const QByteArray original = readAll(kFixtures + QStringLiteral("isybau.lh"));
        QVERIFY(!original.isEmpty());
        writeFile(path, original);
        writeFile(folder + QStringLiteral("H1.dat"), readAll(kFixtures + QStringLiteral("isybau.dat")));

        Isybau2001 inv;
        // The caller chooses the variant before load; malformedFiles shows that an "HI" file
        // loaded as ISYBAU is reported, not read as ATV.
        inv.setNormKind(NormIsybau2001);
        QVERIFY(inv.load(path));
        QVERIFY(capture->errors().isEmpty());
        const InspectionHeader h = inv.mainData();
        QCOMPARE(h.date, QDate(2024, 3, 15));
        QCOMPARE(h.sectionName, QStringLiteral("HALTUNG-12345678"));
        QCOMPARE(h.street, QStringLiteral("Am langen Graben zwischen Nord und Süd"));
        QCOMPARE(h.startNode, QStringLiteral("SCHACHT-100"));
        QCOMPARE(h.endNode, QStringLiteral("SCHACHT-200"));
        QCOMPARE(h.profile, QStringLiteral("1"));
        QCOMPARE(h.height, 400.0);
        QCOMPARE(h.width, 600.0);
        QCOMPARE(h.material, QStringLiteral("SON"));
        QCOMPARE(h.direction, QStringLiteral("U"));
        QCOMPARE(h.videoReference, QStringLiteral("007"));
        QCOMPARE(h.sewerKind, QStringLiteral("7"));
        QCOMPARE(h.sewerKindText, QStringLiteral("Druckleitung Sonderabwasser"));
        QCOMPARE(h.materialText, QStringLiteral("Steinzeug mit Innenbeschichtung"));
        // The variant stores no length; the length shown comes from the observations.
        QCOMPARE(h.inspectionLength, 0.0);
        QCOMPARE(inv.inspectedLength(), 42.5);
        // mainDataList() gives the header as a list of texts, and the test expects index 8 to hold
        // the material text read from the file.
        QCOMPARE(inv.mainDataList().at(8), QStringLiteral("Steinzeug mit Innenbeschichtung"));

        const QVector<ObservationRecord> obs = inv.observations();
        QCOMPARE(obs.size(), 8);
        QCOMPARE(obs.at(1).code, QStringLiteral("BAAO"));
        QCOMPARE(obs.at(1).remark, QStringLiteral("Riss an der Muffe im Scheitel, Wurzeln am Stutzen"));
        QCOMPARE(obs.at(2).code, QStringLiteral("KsAO"));
        QCOMPARE(obs.at(3).code, QStringLiteral("II"));
        QCOMPARE(obs.at(3).remark, QStringLiteral("Freier Text zum Zustand"));
        // No photo of that number in the folder: the name is rebuilt from the observation's time.
        QCOMPARE(obs.at(4).photoFile, QStringLiteral("img_000315_1.jpg"));
        QCOMPARE(obs.at(6).code, QStringLiteral("W--F"));
        // Saved again unchanged: see the format contract suite.
    }

    // Two rows run the same cycle once per variant. The kind travels as an int because that is the
    // column's type.
    void saveLoadCycle_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("ATV M-143-2") << int(NormATV);
        QTest::newRow("ISYBAU 2001") << int(NormIsybau2001);
    }
    // Writes the stored header and observations, checks the raw lines, and reloads. It compares
    // everything except the two changes a cycle makes, then saves the reloaded object and expects
    // the same bytes.
    void saveLoadCycle()
    {
        QFETCH(int, kind);
        const bool atv = kind == NormATV;
        // ".h" for ATV and ".lh" for ISYBAU 2001, the same suffixes that convert switches between.
        const QString name = atv ? QStringLiteral("H1.h") : QStringLiteral("H1.lh");
        Isybau2001 out;
        out.setNormKind(kind);
        out.setFolder(folder);
        out.setFileName(name);
        out.setMainData(storedHeader(atv));
        out.setObservations(storedObservations());
        writeJpeg(folder + QStringLiteral("img_010203_4.jpg"));
        QVERIFY(out.save());
        QVERIFY(capture->errors().isEmpty());

        // Every line of a written file is exactly 80 columns plus its carriage return, whatever
        // the length of the field contents.
        const QList<QByteArray> lines = linesOf(readAll(folder + name));
        for (const QByteArray &line : lines)
            QCOMPARE(line.size(), 81); // 80 characters and "\r"
        // The remark of the third observation: its pieces on lines of their own.
        const int width = atv ? 24 : 21;
        const int remarkLength = storedObservations().at(2).remark.size();
        // Ceiling division: the third remark has 77 characters, so ATV gives (77 + 23) / 24 = 4
        // pieces and ISYBAU gives (77 + 20) / 21 = 4 pieces.
        const int pieces = (remarkLength + width - 1) / width;
        // With 4 pieces the file has 5 + 1 + 1 + 1 + 4 + 1 + 1 + 1 = 15 lines: the header records,
        // the HA, KSAO and BAAO lines, the remark pieces, and three lines after them.
        QCOMPARE(lines.size(), 5 + 1 + 1 + 1 + pieces + 1 + 1 + 1);
        // From column 49 (ATV) or 52 (ISYBAU), seven characters hold code, damage class,
        // continuous-defect mark and its number: "BAAO" + "2" + "A" + "7" from the third
        // observation.
        QCOMPARE(lines.at(7).mid(atv ? 49 : 52, 7), QByteArray("BAAO2A7"));
        // The KSAO entered in capitals is written "KsAO"; class 4 and mark E are followed by a
        // blank, because this observation has no continuous-defect number.
        QCOMPARE(lines.at(6).mid(atv ? 49 : 52, 7), QByteArray("KsAO4E "));
        // The clock positions take columns 76 to 79, two each and right-aligned, so 12 and 3 give
        // "12 3".
        QCOMPARE(lines.at(6).mid(76, 4), QByteArray("12 3"));
        // The ninth line (index 8) holds the first remark piece of BAAO. It carries the code II,
        // with blanks where class and marks go.
        QCOMPARE(lines.at(8).mid(atv ? 49 : 52, 7), QByteArray("II     "));

        Isybau2001 in;
        in.setNormKind(kind);
        QVERIFY(in.load(folder + name));
        QVERIFY(capture->errors().isEmpty());
        QVERIFY(capture->notices().isEmpty());
        InspectionHeader expected = storedHeader(atv);
        expected.client = QStringLiteral("Stadt  Tiefbauamt"); // one line of the side file
        compareHeader(in.mainData(), expected);

        QVector<ObservationRecord> expectedObs = storedObservations();
        // The code comes back as written, not as entered.
        expectedObs[1].code = QStringLiteral("KsAO");
        // The line break inside the remark is read back as a blank.
        expectedObs[2].remark.replace(QLatin1Char('\n'), QLatin1Char(' '));
        const QVector<ObservationRecord> obs = in.observations();
        QCOMPARE(obs.size(), expectedObs.size());
        for (int i = 0; i < obs.size(); ++i)
            compareObservation(obs.at(i), expectedObs.at(i));

        // A second cycle changes nothing.
        const QByteArray first = readAll(folder + name);
        // Saving the object that was loaded from this file must reproduce it byte for byte.
        QVERIFY(in.save());
        QCOMPARE(readAll(folder + name), first);
    }

    // A clockTo without a clockFrom is not written: the four clock columns of the only observation
    // line stay blank, and the file has five header lines plus that one.
    void clockToWithoutClockFromIsNotStored()
    {
        Isybau2001 out;
        out.setFolder(folder);
        out.setFileName(QStringLiteral("H1.h"));
        ObservationRecord o;
        o.code = QStringLiteral("BAAO");
        o.clockTo = 5;
        appendObservations(out, {o});
        QVERIFY(out.save());
        const QList<QByteArray> lines = linesOf(readAll(folder + QStringLiteral("H1.h")));
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines.at(5).mid(76, 4), QByteArray("    "));
    }

    // Each row is a complete five-record ISYBAU header with "Jörg Weiß" in the LI 1 record and no
    // observations; complete says whether load accepts it and reports no error.
    void fileEncodings_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("complete");
        const QString umlauts = QStringLiteral("Jörg Weiß");
        QString full(80, QLatin1Char(' '));
        // The LI 1 record is 80 characters: "LI 1" at the start and the inspector from column 44.
        // In UTF-8 the line takes 82 bytes, because ö and ß take two bytes each.
        full.replace(0, 4, QStringLiteral("LI 1")).replace(44, umlauts.size(), umlauts);
        const QByteArray head = record({{0, "LH0601"}}) + record({{0, "LH"}});
        const QByteArray rest = record({{0, "LI 2"}, {4, "H1"}}) + record({{0, "LI 3"}, {4, "H1"}});
        // Windows-1252 bytes with CR LF, one byte per letter and 80 bytes in all.
        QTest::newRow("Windows-1252") << head + cp1252(full) + "\r\n" + rest << true;
        QTest::newRow("UTF-8, full lines") << head + full.toUtf8() + "\r\n" + rest << true;
        // UTF-8 with the trailing blanks cut and a bare LF; load still takes it as a whole record.
        QTest::newRow("UTF-8, trailing blanks cut") << head + full.trimmed().toUtf8() + "\n" + rest << true;
        // A Windows-1252 line made too long by two extra bytes that are not valid UTF-8: load
        // refuses it and does not read it as UTF-8.
        QTest::newRow("not UTF-8 although lines are too long")
            << head + cp1252(full) + "\xe4\xe4\r\n" + rest << false;
        // A UTF-16 file with its byte-order mark is refused.
        QTest::newRow("UTF-16") << QByteArray("\xff\xfe", 2) + QTextCodec::codecForName("UTF-16LE")->fromUnicode(full) << false;
    }
    // For every accepted row the inspector must come back as the same text, whichever encoding the
    // file used.
    void fileEncodings()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, complete);
        const QString path = folder + QStringLiteral("H1.lh");
        writeFile(path, content);
        Isybau2001 inv;
        inv.setNormKind(NormIsybau2001);
        QCOMPARE(inv.load(path), complete);
        QCOMPARE(capture->errors().isEmpty(), complete);
        if (complete)
            QCOMPARE(inv.mainData().inspector, QStringLiteral("Jörg Weiß"));
    }

    // Empty lines, a line of three blanks, bare LF line ends and a last line without a line end
    // are all accepted. Three observations come back, the last being EH, and the header street
    // "Weg" from kIsybauHeader.
    void emptyLinesAndBareLineEnds()
    {
        const QString path = folder + QStringLiteral("H1.lh");
        QByteArray content = kIsybauHeader + isybauObservation("1.00", "000010", "BAAO") + "\r\n\r\n   \r\n"
                             + isybauObservation("2.00", "000020", "RLAO") + "\n" + isybauObservation("3.00", "000030", "EH");
        // After this replace the file contains no CR at all.
        content.replace("\r\n", "\n");
        writeFile(path, content);
        Isybau2001 inv;
        inv.setNormKind(NormIsybau2001);
        QVERIFY(inv.load(path));
        QCOMPARE(inv.observations().size(), 3);
        QCOMPARE(inv.observations().at(2).code, QStringLiteral("EH"));
        QCOMPARE(inv.mainData().street, QStringLiteral("Weg"));
    }

    // The format has no end record: a file ends with its last observation line, so only a cut
    // inside the five header records can be told. Each such cut of a written file is reported
    // and the file kept; the whole file is not.
    void fileCutAtALineEnd_data()
    {
        QTest::addColumn<int>("normKind");
        QTest::addColumn<int>("lines"); // the lines kept; -1 for the whole file
        // Twelve rows: for each variant, cuts after 0 to 4 header lines, plus one row that keeps
        // the whole file.
        for (int kind : {int(NormATV), int(NormIsybau2001)}) {
            for (int lines = 0; lines < 5; ++lines)
                QTest::addRow("%s, %d of 5 header lines", kind == NormATV ? "ATV" : "ISYBAU", lines) << kind << lines;
            QTest::addRow("%s, whole file", kind == NormATV ? "ATV" : "ISYBAU") << kind << -1;
        }
    }
    // Saves a full file, cuts it after the row's number of line feeds, and expects load to fail
    // with one "unvollständig (n von 5 Zeilen)" error, keep no observations, and refuse to save
    // over the cut file.
    void fileCutAtALineEnd()
    {
        QFETCH(int, normKind);
        QFETCH(int, lines);
        Isybau2001 out;
        out.setNormKind(normKind);
        out.setFolder(folder);
        out.setFileName(normKind == NormATV ? QStringLiteral("H1.h") : QStringLiteral("H1.lh"));
        out.setMainData(storedHeader(normKind == NormATV));
        out.setObservations(storedObservations());
        QVERIFY(out.save());
        const QString path = out.filePath();
        QByteArray content = readAll(path);
        if (lines >= 0) {
            int end = 0;
            // Each step moves end past the next line feed; with lines = 2, end lands on the first
            // byte of the third line. A missing line feed makes indexOf return -1 and end 0, which
            // the check below catches.
            for (int i = 0; i < lines; ++i)
                end = content.indexOf('\n', end) + 1;
            QVERIFY(end > 0 || lines == 0);
            content.truncate(end);
            writeFile(path, content);
        }

        Isybau2001 in;
        in.setNormKind(normKind);
        const bool loaded = in.load(path);
        QCOMPARE(loaded, lines < 0);
        // The whole file loads with no error and all five observations.
        if (lines < 0) {
            QVERIFY2(capture->errors().isEmpty(), qPrintable(capture->errors().join(QLatin1Char('\n'))));
            QCOMPARE(in.observations().size(), storedObservations().size());
            return;
        }
        QCOMPARE(capture->errors().size(), 1);
        QVERIFY2(capture->errors().first().contains(QStringLiteral("unvollständig (%1 von 5 Zeilen)").arg(lines)),
                 qPrintable(capture->errors().first()));
        QVERIFY(in.observations().isEmpty());
        // Without allowOverwrite the cut file is not replaced; its bytes stay those written just
        // above.
        QVERIFY(!in.save());
        QCOMPARE(readAll(path), content);
    }

    // Files other programs write: a DOS end mark (Ctrl-Z), blanks after the last column and each
    // kind of line end. Each loads whole, takes an edit, and keeps its form on save.
    void fixedColumnVariants_data()
    {
        // Three line ends, each with or without Ctrl-Z and with or without three trailing blanks,
        // give 12 rows.
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::addColumn<bool>("endMark");
        QTest::addColumn<bool>("trailingBlanks");
        const QPair<const char *, QByteArray> ends[] = {{"CRLF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}};
        for (const auto &end : ends) {
            for (bool mark : {false, true}) {
                for (bool blanks : {false, true})
                    QTest::addRow("%s%s%s", end.first, mark ? ", end mark" : "", blanks ? ", blanks after column 80" : "")
                        << end.second << mark << blanks;
            }
        }
    }
    // The expected bytes come from a fresh save of the edited list in another folder, put into the
    // row's form. The file under test is a save of the unedited list in the same form. After
    // loading it, changing one value and saving, the two must match byte for byte, so the line
    // ends, trailing blanks and end mark survive the edit.
    void fixedColumnVariants()
    {
        QFETCH(QByteArray, lineEnd);
        QFETCH(bool, endMark);
        QFETCH(bool, trailingBlanks);
        // A file this program writes, in the form of the row.
        const auto variant = [&](const QByteArray &written) {
            QByteArray bytes;
            // Each line is taken by value because chop changes it.
            for (QByteArray line : linesOf(written)) {
                if (line.endsWith('\r'))
                    line.chop(1);
                // The CR that linesOf leaves on each written line is chopped first, so a CR LF row
                // gives "\r\n" and not "\r\r\n". The blanks go after column 80 and before the
                // row's line end.
                bytes += line + (trailingBlanks ? QByteArray("   ") : QByteArray()) + lineEnd;
            }
            // The end mark 0x1a is added once, after the last line end.
            return endMark ? bytes + '\x1a' : bytes;
        };
        const auto written = [&](const QString &in, const QVector<ObservationRecord> &observations) {
            Isybau2001 out;
            out.setNormKind(NormATV);
            out.setFolder(in);
            out.setFileName(QStringLiteral("H1.h"));
            out.setMainData(storedHeader(true));
            out.setObservations(observations);
            return out.save() ? readAll(out.filePath()) : QByteArray();
        };
        QVector<ObservationRecord> edited = storedObservations();
        edited[2].quantity2 = 8.5;
        // A folder of its own keeps the save of the edited list from writing over H1.h in folder.
        const QString other = env->root() + QStringLiteral("/edited/");
        QDir().mkpath(other);
        const QByteArray expected = variant(written(other, edited));
        QVERIFY(!expected.isEmpty());
        QVERIFY(!written(folder, storedObservations()).isEmpty());
        const QString path = folder + QStringLiteral("H1.h");
        writeFile(path, variant(readAll(path)));

        Isybau2001 in;
        in.setNormKind(NormATV);
        QVERIFY2(in.load(path), qPrintable(capture->errors().join(QLatin1Char('\n'))));
        // Loaded, not Partial: the form of the file alone is no reason for a partial load.
        QCOMPARE(int(in.loadResult()), int(Investigation::LoadResult::Loaded));
        QVERIFY2(capture->notices().isEmpty(), qPrintable(capture->notices().join(QLatin1Char('\n'))));
        QCOMPARE(in.observations().size(), storedObservations().size());
        QCOMPARE(in.observations().last().code, QStringLiteral("EH"));
        ObservationRecord changed = in.observations().at(2);
        changed.quantity2 = 8.5;
        // The test expects the index it passed, 2, back from replaceObservation.
        QCOMPARE(in.replaceObservation(2, changed), 2);
        QVERIFY2(in.save(), qPrintable(capture->errors().join(QLatin1Char('\n'))));
        QCOMPARE(readAll(path), expected);

        Isybau2001 again;
        again.setNormKind(NormATV);
        QVERIFY(again.load(path));
        QCOMPARE(again.observations().at(2).quantity2, 8.5);
        QVERIFY(capture->errors().isEmpty());
    }

    // Blanks the file drops are not written, so a value typed with them saves and comes back
    // without them; where nothing is left, the refusal names the field.
    void typedBlanks_data()
    {
        // 24 rows: each variant, each of new and reopened, and six typed values.
        QTest::addColumn<int>("normKind");
        QTest::addColumn<bool>("reopened"); // typed into a file read, not a new one
        QTest::addColumn<int>("observation"); // -1: the header's video number
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("back"); // null: refused
        // "Riss" plus these 60 blanks is 64 characters: ATV pieces of 24, 24 and 16, or ISYBAU
        // pieces of 21, 21, 21 and 1, all but the first only blanks.
        const QString blanks(60, QLatin1Char(' '));
        for (int kind : {int(NormATV), int(NormIsybau2001)}) {
            for (bool reopened : {false, true}) {
                const QByteArray name = QByteArray(kind == NormATV ? "ATV" : "ISYBAU") + (reopened ? ", reopened" : ", new");
                QTest::addRow("%s, video number with a leading blank", name.constData())
                    << kind << reopened << -1 << QStringLiteral(" 42") << QStringLiteral("42");
                QTest::addRow("%s, video number between blanks", name.constData())
                    << kind << reopened << -1 << QStringLiteral(" 7 ") << QStringLiteral("7");
                // QString("") is empty but not null: a remark of blanks on the KSAO saves and
                // comes back empty. Only the null QString() in the last row means refused.
                QTest::addRow("%s, remark of blanks", name.constData())
                    << kind << reopened << 1 << QStringLiteral("   ") << QString("");
                QTest::addRow("%s, remark whose last piece is blank", name.constData())
                    << kind << reopened << 1 << QStringLiteral("Riss") + blanks << QStringLiteral("Riss");
                QTest::addRow("%s, long remark ending in blanks", name.constData())
                    << kind << reopened << 2 << QStringLiteral("Wurzeln am Rohr, an der Sohle und am Scheitel ") + blanks
                    << QStringLiteral("Wurzeln am Rohr, an der Sohle und am Scheitel");
                // The II observation at index 3 cannot be saved once its only text is blanks, so
                // back is null.
                QTest::addRow("%s, free text of blanks", name.constData())
                    << kind << reopened << 3 << QStringLiteral("  ") << QString();
            }
        }
    }
    // out is either used as a new file or saved first and loaded into read, so the same typed
    // value is checked on a fresh object and on one that holds lines read from disk.
    void typedBlanks()
    {
        QFETCH(int, normKind);
        QFETCH(bool, reopened);
        QFETCH(int, observation);
        QFETCH(QString, typed);
        QFETCH(QString, back);
        const bool atv = normKind == NormATV;
        Isybau2001 out;
        out.setNormKind(normKind);
        out.setFolder(folder);
        out.setFileName(atv ? QStringLiteral("H1.h") : QStringLiteral("H1.lh"));
        out.setMainData(storedHeader(atv));
        out.setObservations(storedObservations());
        Isybau2001 read;
        Isybau2001 *typedInto = &out;
        if (reopened) {
            QVERIFY(out.save());
            read.setNormKind(normKind);
            QVERIFY(read.load(out.filePath()));
            typedInto = &read;
        }
        if (observation < 0) {
            InspectionHeader header = typedInto->mainData();
            header.videoReference = typed;
            typedInto->setMainData(header);
        } else {
            ObservationRecord changed = typedInto->observations().at(observation);
            changed.remark = typed;
            QCOMPARE(typedInto->replaceObservation(observation, changed), observation);
        }
        // The bytes before the attempt, so a refused save can be shown to leave the file as it
        // was.
        const QByteArray before = readAll(typedInto->filePath());
        if (back.isNull()) {
            QVERIFY(!typedInto->save());
            QCOMPARE(capture->errors().size(), 1);
            const QString report = capture->errors().first();
            // The report counts observations from 1, so index 3 is "Beobachtung 4 (II)". It names
            // no "Zeile", because the text was typed and not read from a line.
            QVERIFY2(report.contains(QStringLiteral("Beobachtung %1 (II) hat keinen Text im Kommentar").arg(observation + 1)),
                     qPrintable(report));
            QVERIFY2(!report.contains(QStringLiteral("Zeile")), qPrintable(report));
            QCOMPARE(readAll(typedInto->filePath()), before);
            return;
        }
        QVERIFY2(typedInto->save(), qPrintable(capture->errors().join(QLatin1Char('\n'))));
        Isybau2001 in;
        in.setNormKind(normKind);
        QVERIFY(in.load(typedInto->filePath()));
        // A third object reads the file, so the value checked is what the file holds.
        QCOMPARE(observation < 0 ? in.mainData().videoReference : in.observations().at(observation).remark, back);
    }

    // A remark changed in a file read, where a piece now ends in a blank on a line whose piece
    // ended in a letter at the last column: the piece keeps its blank, so that the remark comes
    // back as typed.
    void remarkPieceEndingInABlank_data()
    {
        QTest::addColumn<int>("normKind");
        QTest::newRow("ATV") << int(NormATV);
        QTest::newRow("ISYBAU 2001") << int(NormIsybau2001);
    }
    void remarkPieceEndingInABlank()
    {
        QFETCH(int, normKind);
        const bool atv = normKind == NormATV;
        // With ATV width 24, the first save of "A" × 24 + "B" gives a first piece ending in a
        // letter at its last column. The edit "C" × 23 + " D" makes that piece 23 letters and a
        // blank, and the reload must keep the blank.
        const int width = atv ? 24 : 21;
        Isybau2001 out;
        out.setNormKind(normKind);
        out.setFolder(folder);
        out.setFileName(atv ? QStringLiteral("H1.h") : QStringLiteral("H1.lh"));
        out.setMainData(storedHeader(atv));
        QVector<ObservationRecord> observations = storedObservations();
        observations[1].remark = QString(width, QLatin1Char('A')) + QStringLiteral("B");
        out.setObservations(observations);
        QVERIFY(out.save());

        Isybau2001 read;
        read.setNormKind(normKind);
        QVERIFY(read.load(out.filePath()));
        ObservationRecord changed = read.observations().at(1);
        changed.remark = QString(width - 1, QLatin1Char('C')) + QStringLiteral(" D");
        QCOMPARE(read.replaceObservation(1, changed), 1);
        QVERIFY2(read.save(), qPrintable(capture->errors().join(QLatin1Char('\n'))));
        Isybau2001 in;
        in.setNormKind(normKind);
        QVERIFY(in.load(out.filePath()));
        QCOMPARE(in.observations().at(1).remark, changed.remark);
    }

    // Records another program wrote in lines the writer would make otherwise (a remark cut after
    // its text and broken in two, a photo line at a time of its own or without one, a byte the
    // encoding lacks, text beside the fields, a line broken by a bare line feed in a file of CR LF
    // lines, a last line cut after its CR) come back as they stood when they did not change: saved under another name the file
    // is the same, and a changed header changes its line only.
    void unchangedRecordsKeepTheirLines_data()
    {
        // Each row is a file whose lines this program would write differently; normKind picks the
        // suffix and the reader.
        QTest::addColumn<int>("normKind");
        QTest::addColumn<QByteArray>("content");
        // Two remark lines at the same place and time, the first cut straight after its text.
        QTest::newRow("remark cut and broken") << int(NormIsybau2001)
                                               << kIsybauHeader + isybauObservation("1.00", "000010", "RLAO")
                                                      + isybauRemark("1.00", "000010", "Riss ").trimmed() + "\r\n"
                                                      + isybauRemark("1.00", "000010", "breit");
        // A FOTO line five seconds after the BAAO line, kept as a separate photo observation.
        QTest::newRow("photo line at its own time")
            << int(NormIsybau2001)
            << kIsybauHeader + isybauObservation("2.00", "000020", "BAAO") + isybauObservation("2.00", "000025", "FOTO", "4.00");
        // A free-text line whose one character is a byte the encoding lacks.
        QTest::newRow("free text of a byte the encoding lacks")
            << int(NormIsybau2001)
            << kIsybauHeader + isybauObservation("1.00", "000010", "RLAO")
                   + isybauRemark("3.00", "000030", QStringLiteral("X")).replace('X', '\x8d');
        // ATV lines with text in places the fields do not cover.
        QTest::newRow("text beside the fields")
            << int(NormATV)
            << QByteArray("H 06ji\r\nH\r\nHI 115.03.2024Mu \r\nHI 2 \r\nHI 3un\r\n"
                          "HI 4Haltung 10  3.50    00011000     keis \xff\xff\xff\xff\xff\xff\xff\xff\r\n"
                          "HI 4Hkeisng 10  3.50    00011000                 II e\r\n");
        // Five ATV header records; the fifth stops well before column 80.
        const QByteArray atvHeader = "H 0601                                                        01.01.2000        \r\n"
                                     "H                                                                               \r\n"
                                     "HI 115.03.2024Musterstadt                   Test                              \r\n"
                                     "HI 2Haltung 10     Am langen Graben                                             \r\n"
                                     "HI 3Haltung 10S100 0       2 4\r\n";
        // The second observation line has nothing in its time columns.
        QTest::newRow("photo line without a time")
            << int(NormATV)
            << atvHeader + "HI 4Haltung 10  0.00    00000500                 HA        0.00    0.0          \r\n"
                           "HI 4Haltung                                       FOTO      0.00                 \r\n";
        // The file ends with a CR and no LF after the last line.
        QTest::newRow("file cut after a CR")
            << int(NormATV) << atvHeader + "HI 4Haltung 10  0.00    00000500                 HA        0.00    0.0          \r";
        // One record is split by a bare LF inside a file of CR LF lines.
        QTest::newRow("line broken by a line feed")
            << int(NormATV)
            << atvHeader + "HI 4Haltung 10  3.50    00011000                 II     Riss an der Muffe, \n"
                           "ehr \r\n"
                           "HI 4Haltung 10  3.50    00011000                 II     breit;1Wurzeln sichtbar \r\n";
    }
    // Loads the row's file, saves it as H2 and expects the same lines. It then loads the file
    // again, changes only the inspector, saves over H1 and expects only the third line (index 2),
    // the record holding the inspector, to differ.
    void unchangedRecordsKeepTheirLines()
    {
        QFETCH(int, normKind);
        QFETCH(QByteArray, content);
        const QString suffix = normKind == NormATV ? QStringLiteral(".h") : QStringLiteral(".lh");
        const QString path = folder + QStringLiteral("H1") + suffix;
        writeFile(path, content);
        Isybau2001 copy;
        copy.setNormKind(normKind);
        QVERIFY2(copy.load(path), qPrintable(copy.loadError()));
        copy.setFileName(QStringLiteral("H2") + suffix);
        QVERIFY2(copy.save(), qPrintable(capture->errors().join(QLatin1Char('\n'))));
        // Splitting at '\n' makes a failure point at the first differing line; the CR stays on
        // each piece, so line ends are compared as well.
        QCOMPARE(readAll(copy.filePath()).split('\n'), content.split('\n'));

        Isybau2001 edited;
        edited.setNormKind(normKind);
        QVERIFY(edited.load(path));
        InspectionHeader header = edited.mainData();
        header.inspector = QStringLiteral("Neu");
        edited.setMainData(header);
        QVERIFY2(edited.save(), qPrintable(capture->errors().join(QLatin1Char('\n'))));
        const QList<QByteArray> before = content.split('\n');
        const QList<QByteArray> after = readAll(path).split('\n');
        QCOMPARE(after.size(), before.size());
        for (int i = 0; i < before.size(); ++i) {
            if (i != 2)
                QCOMPARE(after.at(i), before.at(i));
        }
        // The new inspector lands in that third line.
        QVERIFY(after.at(2).contains("Neu"));
    }

    void malformedFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("reported");
        const QByteArray before = isybauObservation("1.00", "000010", "BAAO");
        const QByteArray after = isybauObservation("3.00", "000030", "EH");
        // A line of 40 characters that stops before the code columns; it is kept as an observation
        // with an empty code.
        QTest::newRow("line ends before the code")
            << kIsybauHeader + before + isybauObservation("2.00", "000020", QString()).left(40) + "\r\n" + after
            << QStringList{"BAAO", "", "EH"} << QStringLiteral("Zeile 7 ist zu kurz");
        QTest::newRow("distance not a number")
            << kIsybauHeader + before + isybauObservation("2,5", "000020", "RLAO") + after
            << QStringList{"BAAO", "RLAO", "EH"} << QStringLiteral("Zeile 7: Entfernung \"2,5\" ist keine Zahl");
        QTest::newRow("value not a number")
            << kIsybauHeader + before + isybauObservation("2.00", "000020", "RLAO", "ab") + after
            << QStringList{"BAAO", "RLAO", "EH"} << QStringLiteral("Wert 1 \"ab\" ist keine Zahl");
        QTest::newRow("clock not a number")
            << kIsybauHeader + before + isybauObservation("2.00", "000020", "RLAO", QString(), "x3 4") + after
            << QStringList{"BAAO", "RLAO", "EH"} << QStringLiteral("Uhrzeigerposition \"x3\" ist keine Zahl");
        QTest::newRow("time not a time")
            << kIsybauHeader + before + isybauObservation("2.00", "009960", "RLAO") + after
            << QStringList{"BAAO", "RLAO", "EH"} << QStringLiteral("Zeit \"009960\" ist ungültig");
        QTest::newRow("class not a digit")
            << kIsybauHeader + before + isybauObservation("2.00", "000020", "RLAOX") + after
            << QStringList{"BAAO", "RLAO", "EH"} << QStringLiteral("Schadensklasse \"X\" ist ungültig");
        QTest::newRow("a second section")
            << kIsybauHeader + before + kIsybauHeader + after << QStringList{"BAAO"}
            << QStringLiteral("Ab Zeile 7 folgt eine weitere Haltung");
        // Three records of 82 bytes each, so the header is reported as 3 of 5 lines.
        QTest::newRow("header cut short")
            << kIsybauHeader.left(3 * 82) << QStringList() << QStringLiteral("unvollständig (3 von 5 Zeilen)");
        QTest::newRow("other variant") << QByteArray(kIsybauHeader).replace("LI ", "HI ") + before
                                       << QStringList{"BAAO"} << QStringLiteral("Zeile 3: Satzkennung \"HI 1\" statt \"LI 1\"");
        // Numbers beyond the field they are written back into: see the format contract suite.
        QTest::newRow("text beyond the record")
            << kIsybauHeader + before.left(80) + "weiter\r\n" + after << QStringList{"BAAO", "EH"}
            << QStringLiteral("Zeile 6: Text nach Spalte 80");
    }
    void malformedFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, codes);
        QFETCH(QString, reported);
        // Each malformed file fails to load with one report, keeps what was read, and refuses both
        // save and convert until allowOverwrite is called.
        const QString path = folder + QStringLiteral("H1.lh");
        writeFile(path, content);
        Isybau2001 inv;
        inv.setNormKind(NormIsybau2001);
        QVERIFY(!inv.load(path));
        QVERIFY(inv.loadFailed());
        QCOMPARE(capture->errors().size(), 1);
        QVERIFY2(capture->errors().first().contains(reported), qPrintable(capture->errors().first()));
        QStringList read;
        for (const ObservationRecord &o : inv.observations())
            read << o.code;
        QCOMPARE(read, codes);

        // What was read is not saved over the file, nor converted away from it.
        capture->clear();
        QVERIFY(!inv.save());
        QVERIFY(!inv.convert());
        // One error comes from the refused save and one from the refused convert.
        QCOMPARE(capture->errors().size(), 2);
        QVERIFY(capture->errors().first().contains(QStringLiteral("wird nicht überschrieben")));
        QCOMPARE(readAll(path), content);
        // convert would write the ATV name H1.h, which must not appear.
        QVERIFY(!QFile::exists(folder + QStringLiteral("H1.h")));
        // Saving on purpose is possible.
        inv.allowOverwrite();
        // After allowOverwrite the same object saves.
        QVERIFY(inv.save());
    }

    // A size that is no number of the field is not taken: it is reported, and saving on purpose
    // writes no number made up by a conversion (the height "1e99" once came back as "-214"): the
    // file keeps its text until the user enters a height.
    void sizeOutsideItsFieldIsNotTaken()
    {
        // The height field holds "1e99", which load does not take as a size; the width " 300" is
        // read normally.
        const QString path = folder + QStringLiteral("H1.lh");
        writeFile(path, isybauHeaderWithSize("1e99", " 300") + isybauObservation("1.00", "000010", "BAAO"));
        Isybau2001 inv;
        inv.setNormKind(NormIsybau2001);
        QVERIFY(!inv.load(path));
        // Partial: the file loads with the height left at 0 and the width at 300.
        QCOMPARE(inv.loadResult(), Investigation::LoadResult::Partial);
        QCOMPARE(inv.mainData().height, 0.0);
        QCOMPARE(inv.mainData().width, 300.0);
        inv.allowOverwrite();
        QVERIFY(inv.save());
        // Columns 50 to 58 of the fifth line hold both sizes; with no height entered, the text
        // "1e99" is written back as it stood.
        QCOMPARE(linesOf(readAll(path)).at(4).mid(50, 9), QByteArray("1e99  300"));
        InspectionHeader h = inv.mainData();
        h.height = 250;
        inv.setMainData(h);
        QVERIFY(inv.save());
        // Once a height is set, 250 is written right-aligned as " 250".
        QCOMPARE(linesOf(readAll(path)).at(4).mid(50, 9), QByteArray(" 250  300"));
    }

    void unknownCodesAreKeptAndNamed()
    {
        const QString path = folder + QStringLiteral("H1.lh");
        // ZZAO and BAXO are codes load does not know; KSAO and GEN load without a notice.
        writeFile(path, kIsybauHeader + isybauObservation("1.00", "000010", "ZZAO") + isybauObservation("2.00", "000020", "BAXO")
                            + isybauObservation("3.00", "000030", "KSAO") + isybauObservation("4.00", "000040", "GEN"));
        Isybau2001 inv;
        inv.setNormKind(NormIsybau2001);
        QVERIFY(inv.load(path));
        QVERIFY(capture->errors().isEmpty());
        QCOMPARE(capture->notices().size(), 1);
        // One notice lists the unknown codes in file order, and the load still succeeds.
        QVERIFY2(capture->notices().first().contains(QStringLiteral(": ZZAO, BAXO")), qPrintable(capture->notices().first()));
        QCOMPARE(inv.observations().size(), 4);
        QVERIFY(inv.save());
        QVERIFY(inv.load(path));
        QCOMPARE(inv.observations().at(0).code, QStringLiteral("ZZAO"));
        // A code stays as the file writes it; one the user enters is written as this program
        // writes the sanitation codes.
        QCOMPARE(inv.observations().at(2).code, QStringLiteral("KSAO"));
        ObservationRecord changed = inv.observations().at(2);
        changed.code = QStringLiteral("KSBO");
        inv.replaceObservation(2, changed);
        QVERIFY(inv.save());
        QVERIFY(inv.load(path));
        // A code the user entered is written with the small letter, so KSBO comes back as "KsBO".
        QCOMPARE(inv.observations().at(2).code, QStringLiteral("KsBO"));
    }

    void remarkAndPhotoLinesJoin()
    {
        const QString path = folder + QStringLiteral("H1.lh");
        // Remark pieces of foreign files whose lines stop after the text are joined as they are.
        const QByteArray remarkCut = isybauRemark("1.00", "000010", "Riss ").trimmed() + "\r\n"
                                     + isybauRemark("1.00", "000010", "breit");
        // Seven lines give four observations: RLAO with two remark lines, BAAO, a FOTO line at its
        // own time, and EH with a free-text line at its place and time.
        writeFile(path, kIsybauHeader + isybauObservation("1.00", "000010", "RLAO") + remarkCut
                            // a photo line at another time than the line before stays a photo observation
                            + isybauObservation("2.00", "000020", "BAAO") + isybauObservation("2.00", "000025", "FOTO", "4.00")
                            // a free text at the place and time of the observation before becomes its remark
                            + isybauObservation("3.00", "000030", "EH") + isybauRemark("3.00", "000030", "Ende"));
        Isybau2001 inv;
        inv.setNormKind(NormIsybau2001);
        QVERIFY(inv.load(path));
        const QVector<ObservationRecord> obs = inv.observations();
        QCOMPARE(obs.size(), 4);
        // The pieces join without a blank, because the first line was cut right after "Riss".
        QCOMPARE(obs.at(0).remark, QStringLiteral("Rissbreit"));
        // The FOTO line five seconds later is not taken as the BAAO's photo.
        QCOMPARE(obs.at(1).photoFile, QString());
        QCOMPARE(obs.at(2).code, QStringLiteral("FOTO"));
        // The photo observation's file name is built from its own time, "000025".
        QCOMPARE(obs.at(2).photoFile, QStringLiteral("img_000025_5.jpg"));
        QCOMPARE(obs.at(3).code, QStringLiteral("EH"));
        // The free text at EH's distance and time becomes EH's remark, not an observation of its
        // own.
        QCOMPARE(obs.at(3).remark, QStringLiteral("Ende"));
    }

    void photosKeepTheirNames()
    {
        // Photos are named after the video time at which they were taken, a few seconds away
        // from their observation's time; the file stores only their number.
        writeJpeg(folder + QStringLiteral("img_000107_3.jpg"));
        // Same photo number 3, but a time far from the observation's 00:01:05.
        writeJpeg(folder + QStringLiteral("img_000900_3.jpg"));
        // A time one second before the observation, but a different number; the reload must still
        // choose img_000107_3.jpg, two seconds after it.
        writeJpeg(folder + QStringLiteral("img_000104_13.jpg"));
        Isybau2001 out;
        out.setNormKind(NormIsybau2001);
        out.setFolder(folder);
        out.setFileName(QStringLiteral("H1.lh"));
        ObservationRecord o;
        o.code = QStringLiteral("BAAO");
        o.distance = 5;
        o.videoTime = QTime(0, 1, 5);
        o.photoFile = QStringLiteral("img_000107_3.jpg");
        appendObservations(out, {o});
        o.distance = 6;
        o.videoTime = QTime(0, 2, 0);
        o.photoFile = QStringLiteral("img_000200_8.jpg"); // no such file
        appendObservations(out, {o});
        QVERIFY(out.save());

        Isybau2001 in;
        in.setNormKind(NormIsybau2001);
        QVERIFY(in.load(folder + QStringLiteral("H1.lh")));
        QCOMPARE(in.observations().at(0).photoFile, QStringLiteral("img_000107_3.jpg"));
        // No such file exists, yet the name comes back: built from the time 00:02:00 and number 8,
        // it is the name that was entered.
        QCOMPARE(in.observations().at(1).photoFile, QStringLiteral("img_000200_8.jpg"));
        // photoFiles() lists only the photos found in the folder, with their full paths.
        QCOMPARE(in.photoFiles(), QStringList{folder + QStringLiteral("img_000107_3.jpg")});
    }

    void savingIsAtomicAndFailuresAreReported()
    {
        const QString path = folder + QStringLiteral("H1.h");
        writeFile(path, readAll(kFixtures + QStringLiteral("atv.h")));
        writeFile(folder + QStringLiteral("H1.dat"), readAll(kFixtures + QStringLiteral("atv.dat")));
        // old.h is a hard link to the same file. If save wrote into the existing file, old.h would
        // show the new content too; the test expects it to keep the sample bytes, so save puts a
        // new file under the name.
        QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(folder + QStringLiteral("old.h")).constData()) == 0);
        Isybau2001 inv;
        QVERIFY(inv.load(path));
        inv.setObservations({});
        QVERIFY(inv.save());
        QCOMPARE(readAll(folder + QStringLiteral("old.h")), readAll(kFixtures + QStringLiteral("atv.h")));
        // With the observations removed, the five header lines remain.
        QCOMPARE(linesOf(readAll(path)).size(), 5);

        Isybau2001 lost;
        // A folder that does not exist: save fails with one error naming the file.
        lost.setFolder(env->root() + QStringLiteral("/does/not/exist/"));
        lost.setFileName(QStringLiteral("H2.h"));
        QVERIFY(!lost.save());
        QCOMPARE(capture->errors().size(), 1);
        QVERIFY(capture->errors().first().startsWith(QStringLiteral("Die Datei ")));
        QVERIFY(capture->errors().first().contains(QStringLiteral("konnte nicht zum Schreiben geöffnet werden!\n")));

        // The side file cannot be replaced: reported, the inspection file is written.
        capture->clear();
        // A directory named H3.dat stands where the side file goes.
        QDir(folder).mkdir(QStringLiteral("H3.dat"));
        Isybau2001 side;
        side.setFolder(folder);
        side.setFileName(QStringLiteral("H3.h"));
        // save returns false, yet H3.h is written; the single error names H3.dat.
        QVERIFY(!side.save());
        QCOMPARE(capture->errors().size(), 1);
        QVERIFY(capture->errors().first().contains(QStringLiteral("H3.dat")));
        QVERIFY(QFile::exists(folder + QStringLiteral("H3.h")));
    }

    // A number its column cannot hold is not cut to fit: the save is refused, naming the field
    // and the value, and the file stays as it was.
    void numbersBeyondTheirColumnAreNotSaved_data()
    {
        // Ten rows per variant, plus a length row for ATV only, since ISYBAU files store no
        // length.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("value");
        QTest::addColumn<QStringList>("message");

        for (int kind : {int(NormATV), int(NormIsybau2001)}) {
            const QByteArray name = kind == NormATV ? "ATV " : "ISYBAU 2001 ";
            const auto row = [&](const char *what, const QString &field, double value, const QStringList &message) {
                QTest::newRow(name + what) << kind << field << value << message;
            };
            // The edited record is at index 2, so the report names it "Beobachtung 3 (BAAO)", and
            // it includes the column's range.
            row("distance with four digits", QStringLiteral("distance"), 1234.56,
                {QStringLiteral("Beobachtung 3 (BAAO)"), QStringLiteral("Entfernung 1234.56"), QStringLiteral("-99.99 bis 999.99")});
            row("distance far before the start", QStringLiteral("distance"), -300, {QStringLiteral("Entfernung -300")});
            // 999.996 rounds to 1000.00 at two decimals, beyond 999.99, so it is refused even
            // though the typed value is below the limit.
            row("distance rounding beyond the column", QStringLiteral("distance"), 999.996, {QStringLiteral("Entfernung 999.996")});
            row("value 1", QStringLiteral("quantity1"), 100000, {QStringLiteral("Wert 1 100000"), QStringLiteral("9999.99")});
            // The second value column has one decimal fewer, so its limit is 9999.9.
            row("value 2", QStringLiteral("quantity2"), 10000, {QStringLiteral("Wert 2 10000"), QStringLiteral("9999.9")});
            row("clock", QStringLiteral("clockTo"), 13, {QStringLiteral("Uhrzeigerposition 13")});
            row("damage class", QStringLiteral("damageClass"), 10, {QStringLiteral("Schadensklasse 10")});
            row("height", QStringLiteral("height"), 10000, {QStringLiteral("Profilhöhe 10000"), QStringLiteral("0 bis 9999")});
            row("negative width", QStringLiteral("width"), -5, {QStringLiteral("Profilbreite -5")});
            // The photo number is written into the name as an int, e.g. img_010203_20000.jpg.
            row("photo number", QStringLiteral("photo"), 20000, {QStringLiteral("img_010203_20000.jpg"), QStringLiteral("Wert 1 19999")});
            if (kind == NormATV)
                row("length", QStringLiteral("length"), 1500, {QStringLiteral("Länge 1500"), QStringLiteral("0.00 bis 999.99")});
        }
    }
    void numbersBeyondTheirColumnAreNotSaved()
    {
        QFETCH(int, kind);
        QFETCH(QString, field);
        QFETCH(double, value);
        QFETCH(QStringList, message);

        const QString fileName = kind == NormATV ? QStringLiteral("H1.h") : QStringLiteral("H1.lh");
        Isybau2001 inv;
        inv.setNormKind(NormKind(kind));
        inv.setFolder(folder);
        inv.setFileName(fileName);
        InspectionHeader header = storedHeader(kind == NormATV);
        inv.setMainData(header);
        inv.setObservations(storedObservations());
        // A valid save first, whose main and side file bytes the refused save must leave
        // untouched.
        QVERIFY(inv.save());
        const QByteArray before = readAll(folder + fileName);
        const QByteArray sideBefore = readAll(folder + QStringLiteral("H1.dat"));

        ObservationRecord o = inv.observations().at(2);
        InspectionHeader h = inv.mainData();
        if (field == QLatin1String("distance"))
            o.distance = value;
        else if (field == QLatin1String("quantity1"))
            o.quantity1 = value;
        else if (field == QLatin1String("quantity2"))
            o.quantity2 = value;
        else if (field == QLatin1String("clockTo"))
            o.clockTo = int(value);
        else if (field == QLatin1String("damageClass"))
            o.damageClass = int(value);
        else if (field == QLatin1String("photo"))
            o.photoFile = QStringLiteral("img_010203_%1.jpg").arg(int(value));
        else if (field == QLatin1String("height"))
            h.height = value;
        else if (field == QLatin1String("width"))
            h.width = value;
        else if (field == QLatin1String("length"))
            h.inspectionLength = value;
        // The header changes too, so an unchanged side file and main file show that nothing at all
        // was written.
        h.street = QStringLiteral("Neuer Weg");
        // In its place, whatever its distance: the file is written in the list's order.
        QVector<ObservationRecord> observations = inv.observations();
        observations[2] = o;
        inv.setObservations(observations);
        inv.setMainData(h);

        QVERIFY(!inv.save());
        QCOMPARE(capture->errors().size(), 1);
        const QString report = capture->errors().first();
        QVERIFY2(report.contains(fileName), qPrintable(report));
        for (const QString &part : message)
            QVERIFY2(report.contains(part), qPrintable(report));
        // The main file keeps its bytes after the refused save.
        QCOMPARE(readAll(folder + fileName), before);
        QCOMPARE(readAll(folder + QStringLiteral("H1.dat")), sideBefore);
        // Nor is a cut number written by converting to the other variant (which has no length).
        if (field == QLatin1String("length"))
            return;
        capture->clear();
        // convert is refused for the same value, with one error, and keeps the file and its name.
        QVERIFY(!inv.convert());
        QCOMPARE(capture->errors().size(), 1);
        QCOMPARE(readAll(folder + fileName), before);
        QCOMPARE(inv.fileName(), fileName);
    }

    // The file tells a photo line or a free-text line of the observation before apart from a
    // photo or free-text observation of its own by distance and video time alone. Pairs that
    // a reload would join are refused, naming both; every other pair comes back as it was.
    void adjacentObservations_data()
    {
        // Each row saves two observations; a non-empty refusal lists the texts the single error
        // must contain.
        QTest::addColumn<int>("kind");
        QTest::addColumn<ObservationRecord>("first");
        QTest::addColumn<ObservationRecord>("second");
        QTest::addColumn<QStringList>("refusal"); // empty: saved and read back as it was

        // All records share this time and the distance 75.07, so each row differs only in what it
        // changes.
        const QTime time(0, 16, 48);
        // Builds a record; a photo name joins the time as hhmmss with a number, e.g. 00:16:48 and
        // 2 give img_001648_2.jpg.
        const auto make = [&](const QString &code, double distance, const QTime &at, const QString &remark,
                              bool photo, int photoNumber = 1) {
            ObservationRecord o;
            o.code = code;
            o.distance = distance;
            o.videoTime = at;
            o.remark = remark;
            if (photo)
                o.photoFile = QStringLiteral("img_%1_%2.jpg").arg(at.toString(QStringLiteral("hhmmss"))).arg(photoNumber);
            return o;
        };
        const ObservationRecord code = make(QStringLiteral("RLAO"), 75.07, time, QString(), false);
        const ObservationRecord codeRemark = make(QStringLiteral("RLAO"), 75.07, time, QStringLiteral("Riss"), false);
        const ObservationRecord codePhoto = make(QStringLiteral("RLAO"), 75.07, time, QString(), true, 1);
        const ObservationRecord photo = make(QStringLiteral("FOTO"), 75.07, time, QString(), true, 2);
        const ObservationRecord photoRemark = make(QStringLiteral("FOTO"), 75.07, time, QStringLiteral("Blick"), true, 3);
        const ObservationRecord text = make(QStringLiteral("II"), 75.07, time, QStringLiteral("Anschluss verschlossen"), false);
        const ObservationRecord text2 = make(QStringLiteral("II"), 75.07, time, QStringLiteral("Wurzeln"), false);
        const ObservationRecord textPhoto = make(QStringLiteral("II"), 75.07, time, QStringLiteral("Blick"), true, 4);
        // An II without text, five seconds later than the others.
        const ObservationRecord emptyText = make(QStringLiteral("II"), 75.07, time.addSecs(5), QString(), false);
        const ObservationRecord emptyTextPhoto = make(QStringLiteral("II"), 75.07, time.addSecs(5), QString(), true, 5);
        const auto moved = [](ObservationRecord o, double distance) {
            o.distance = distance;
            return o;
        };
        // Three seconds later; a photo is renamed to the new time with number 9, e.g.
        // img_001651_9.jpg.
        const auto later = [](ObservationRecord o) {
            o.videoTime = o.videoTime.addSecs(3);
            if (!o.photoFile.isEmpty())
                o.photoFile = QStringLiteral("img_%1_9.jpg").arg(o.videoTime.toString(QStringLiteral("hhmmss")));
            return o;
        };
        const QString one = QStringLiteral("Beobachtung 1 (RLAO)");

        for (int kind : {int(NormATV), int(NormIsybau2001)}) {
            const QByteArray name = kind == NormATV ? "ATV " : "ISYBAU 2001 ";
            const auto row = [&](const char *what, const ObservationRecord &a, const ObservationRecord &b,
                                 const QStringList &refusal) { QTest::newRow(name + what) << kind << a << b << refusal; };
            const QString first = QStringLiteral("Beobachtung 1 (%1)");
            const QString second = QStringLiteral("Beobachtung 2 (%1)");
            // Joined by a reload: refused.
            row("code, photo at its place", code, photo, {second.arg("FOTO"), one, QStringLiteral("Entfernung")});
            row("code with photo, photo at its place", codePhoto, photo, {second.arg("FOTO"), one});
            row("code, photo with remark at its place", code, photoRemark, {second.arg("FOTO"), one});
            row("code, text at its place", code, text, {second.arg("II"), one, QStringLiteral("Kommentar")});
            row("code with remark, text at its place", codeRemark, text, {second.arg("II"), one});
            row("code with remark, text elsewhere at its time", codeRemark, moved(text, 80), {second.arg("II"), one});
            row("code with photo, text at its place", codePhoto, text, {second.arg("II"), one});
            row("text, text at its place", text, text2, {second.arg("II"), first.arg("II")});
            row("text, text elsewhere at its time", text, moved(text2, 80), {second.arg("II"), first.arg("II")});
            row("photo, photo at its place", photo, photoRemark, {second.arg("FOTO"), first.arg("FOTO")});
            row("photo, text at its place", photo, text, {second.arg("II"), first.arg("FOTO")});
            row("text, photo at its place", text, photo, {second.arg("FOTO"), first.arg("II")});
            row("text with photo, text at its place", textPhoto, text2, {second.arg("II"), first.arg("II")});
            // Not written at all, or read as a photo observation: refused.
            row("code, text without text", code, emptyText, {second.arg("II"), QStringLiteral("keinen Text")});
            row("code, text without text but with photo", code, emptyTextPhoto, {second.arg("II"), QStringLiteral("FOTO")});
            // Told apart by the file: back as entered.
            row("code, photo a centimetre on", code, moved(photo, 75.08), {});
            // Three seconds are enough for the file to keep two records apart.
            row("code, photo later", code, later(photo), {});
            row("code, text a centimetre on", code, moved(text, 75.08), {});
            row("code, text later", codeRemark, later(text), {});
            row("text, text later", text, later(text2), {});
            row("text, text elsewhere later", text, later(moved(text2, 80)), {});
            row("photo, photo later", photo, later(photoRemark), {});
            // An ordinary code after any record stays a separate observation.
            row("code, code at its place", codeRemark, make(QStringLiteral("BAAO"), 75.07, time, QStringLiteral("Bruch"), true, 6), {});
            row("photo, code at its place", photoRemark, codeRemark, {});
            row("text with photo, code at its place", textPhoto, codePhoto, {});
        }
    }
    void adjacentObservations()
    {
        QFETCH(int, kind);
        QFETCH(ObservationRecord, first);
        QFETCH(ObservationRecord, second);
        QFETCH(QStringList, refusal);

        const QString fileName = kind == NormATV ? QStringLiteral("H1.h") : QStringLiteral("H1.lh");
        Isybau2001 out;
        out.setNormKind(NormKind(kind));
        out.setFolder(folder);
        out.setFileName(fileName);
        appendObservations(out, {first, second});
        // Refused rows go through expectRefusal, which also checks that no file was written.
        if (!refusal.isEmpty()) {
            expectRefusal(out, refusal, "saved what a reload reads as something else");
            return;
        }
        QVERIFY(out.save());
        QVERIFY(capture->errors().isEmpty());
        Isybau2001 in;
        in.setNormKind(NormKind(kind));
        QVERIFY(in.load(folder + fileName));
        QCOMPARE(in.observations().size(), 2);
        // Otherwise both records come back equal field by field.
        compareObservation(in.observations().at(0), first);
        compareObservation(in.observations().at(1), second);
    }

    // What the main file holds in Windows-1252 alone is refused with the letters it lacks; the
    // header texts the side file keeps whole are saved and come back whole.
    void lettersOutsideTheFileEncoding_data()
    {
        // Each row puts one text into one field; refused rows list the field's name and the
        // letters reported missing.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("refusal"); // empty: saved and read back whole

        const QString polish = QStringLiteral("Łódź, ul. Żółta");
        for (int kind : {int(NormATV), int(NormIsybau2001)}) {
            const QByteArray name = kind == NormATV ? "ATV " : "ISYBAU 2001 ";
            const auto row = [&](const char *what, const char *field, const QString &text, const QStringList &refusal) {
                QTest::newRow(name + what) << kind << QString::fromLatin1(field) << text << refusal;
            };
            // The report lists the letters Windows-1252 lacks in the order they appear: Ł, ź, Ż,
            // ł; ó is in Windows-1252 and is not named.
            row("Polish remark", "remark", polish,
                {QStringLiteral("Beobachtung 1 (BAAO): Kommentar"), QStringLiteral(": Ł ź Ż ł")});
            row("Cyrillic remark", "remark", QStringLiteral("Ф12"), {QStringLiteral("Kommentar"), QStringLiteral(": Ф")});
            row("remark beyond the plane", "remark", QStringLiteral("Riss \U0001F600"), {QStringLiteral(": \U0001F600")});
            row("Cyrillic video number", "video", QStringLiteral("Ф12"), {QStringLiteral("Videonummer"), QStringLiteral(": Ф")});
            row("Polish material", "material", QStringLiteral("Ł"), {QStringLiteral("Material"), QStringLiteral(": Ł")});
            // €, – and the German quotes are in Windows-1252 too, so this remark is saved.
            row("Windows-1252 remark", "remark", QStringLiteral("Öl, Straße, 5 € – „Muffe“"), {});
            // The header texts the side file keeps come back whole, whatever their letters.
            row("Polish town", "town", polish, {});
            row("Polish street", "street", polish, {});
            row("Polish inspector", "inspector", polish, {});
            row("Cyrillic start node", "startNode", QStringLiteral("Ф12"), {});
            row("Cyrillic section", "sectionName", QStringLiteral("Ф12-Ф13"), {});
        }
    }
    void lettersOutsideTheFileEncoding()
    {
        QFETCH(int, kind);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QStringList, refusal);

        const QString fileName = kind == NormATV ? QStringLiteral("H1.h") : QStringLiteral("H1.lh");
        Isybau2001 out;
        out.setNormKind(NormKind(kind));
        out.setFolder(folder);
        out.setFileName(fileName);
        InspectionHeader h = storedHeader(kind == NormATV);
        h.client = QStringLiteral("Stadt, Tiefbauamt"); // one line of the side file
        ObservationRecord o;
        o.code = QStringLiteral("BAAO");
        o.distance = 3;
        o.videoTime = QTime(0, 0, 30);
        // Only the row's field receives the text; every other value stays as stored.
        if (field == QLatin1String("remark"))
            o.remark = text;
        else if (field == QLatin1String("video"))
            h.videoReference = text;
        else if (field == QLatin1String("material"))
            h.material = text;
        else if (field == QLatin1String("town"))
            h.town = text;
        else if (field == QLatin1String("street"))
            h.street = text;
        else if (field == QLatin1String("inspector"))
            h.inspector = text;
        else if (field == QLatin1String("startNode"))
            h.startNode = text;
        else if (field == QLatin1String("sectionName"))
            h.sectionName = text;
        out.setMainData(h);
        appendObservations(out, {o});

        // A refused save names the field and the missing letters, and writes no file.
        if (!refusal.isEmpty()) {
            expectRefusal(out, refusal, "saved letters as \"?\"");
            return;
        }
        QVERIFY(out.save());
        Isybau2001 in;
        in.setNormKind(NormKind(kind));
        QVERIFY(in.load(folder + fileName));
        compareHeader(in.mainData(), h);
        QCOMPARE(in.observations().size(), 1);
        compareObservation(in.observations().at(0), o);
    }

    // A code with one measure keeps it in both numbers; the second column has one decimal less.
    // A first number that the second column cannot hold is refused as what the user typed.
    void oneMeasureIsRefusedAsTyped_data()
    {
        // The second column has one decimal fewer, so rounding decides: a value saves only if it
        // still fits at one decimal.
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("saved");
        for (int kind : {int(NormATV), int(NormIsybau2001)}) {
            const QByteArray name = kind == NormATV ? "ATV " : "ISYBAU 2001 ";
            // 9999.94 rounds to 9999.9 at one decimal and fits.
            QTest::newRow(name + "9999.94") << kind << 9999.94 << true;
            // 9999.95 rounds to 10000.0 at one decimal, beyond 9999.9, so the save is refused.
            QTest::newRow(name + "9999.95") << kind << 9999.95 << false;
            QTest::newRow(name + "9999.99") << kind << 9999.99 << false;
            QTest::newRow(name + "-999.94") << kind << -999.94 << true;
            // -999.95 rounds to -1000.0 at one decimal, beyond the column, so the save is refused.
            QTest::newRow(name + "-999.95") << kind << -999.95 << false;
            QTest::newRow(name + "-999.99") << kind << -999.99 << false;
        }
    }
    void oneMeasureIsRefusedAsTyped()
    {
        QFETCH(int, kind);
        QFETCH(double, value);
        QFETCH(bool, saved);

        Isybau2001 out;
        out.setNormKind(NormKind(kind));
        out.setFolder(folder);
        out.setFileName(kind == NormATV ? QStringLiteral("H1.h") : QStringLiteral("H1.lh"));
        ObservationRecord o;
        o.code = QStringLiteral("RLAO"); // crack width in mm, nothing else
        o.distance = 2;
        o.quantity1 = value;
        // Both numbers hold the same value, as a code with one measure keeps it.
        o.quantity2 = value;
        appendObservations(out, {o});
        QCOMPARE(out.save(), saved);
        if (saved) {
            Isybau2001 in;
            in.setNormKind(NormKind(kind));
            QVERIFY(in.load(out.filePath()));
            QCOMPARE(in.observations().at(0).quantity1, value);
            return;
        }
        QCOMPARE(capture->errors().size(), 1);
        const QString report = capture->errors().first();
        // The refusal shows the value as typed under "Wert 1", with the range of values that fit
        // both columns.
        QVERIFY2(report.contains(QStringLiteral("Wert 1 %1").arg(value)), qPrintable(report));
        QVERIFY2(report.contains(QStringLiteral("-999.94 bis 9999.94")), qPrintable(report));
        // Wert 2 is not reported separately, though it is the column that overflows.
        QVERIFY2(!report.contains(QStringLiteral("Wert 2")), qPrintable(report));
    }

    void conversion()
    {
        const QString isybauPath = folder + QStringLiteral("H1.lh");
        Isybau2001 inv;
        inv.setNormKind(NormIsybau2001);
        inv.setFolder(folder);
        inv.setFileName(QStringLiteral("H1.lh"));
        InspectionHeader header = storedHeader(false);
        header.inspectionLength = 0;
        inv.setMainData(header);
        inv.setObservations(storedObservations());
        QVERIFY(inv.save());

        // ISYBAU 2001 to ATV M-143-2 and back.
        QVERIFY(inv.convert());
        QCOMPARE(inv.normKind(), NormATV);
        QCOMPARE(inv.fileName(), QStringLiteral("H1.h"));
        // convert removes the old file once the new one is written.
        QVERIFY(!QFile::exists(isybauPath));
        QVERIFY(readAll(folder + QStringLiteral("H1.h")).startsWith("H 0601"));
        Isybau2001 atv;
        // Loaded without setNormKind, the converted ".h" file reads as ATV.
        QVERIFY(atv.load(folder + QStringLiteral("H1.h")));
        QCOMPARE(atv.observations().size(), storedObservations().size());
        QCOMPARE(atv.mainData().sectionName, header.sectionName);
        // The line break in the remark becomes a blank in the converted file.
        QCOMPARE(atv.observations().at(2).remark, QString(storedObservations().at(2).remark).replace('\n', ' '));

        QVERIFY(atv.convert());
        QCOMPARE(atv.normKind(), NormIsybau2001);
        QCOMPARE(atv.fileName(), QStringLiteral("H1.lh"));
        QVERIFY(!QFile::exists(folder + QStringLiteral("H1.h")));
        QVERIFY(readAll(isybauPath).startsWith("LH0601"));
        Isybau2001 back;
        back.setNormKind(NormIsybau2001);
        QVERIFY(back.load(isybauPath));
        QCOMPARE(back.mainData().startNode, header.startNode);
        QCOMPARE(back.observations().size(), storedObservations().size());
        QVERIFY(capture->errors().isEmpty());

        // When the new file cannot be written, the old one stays and nothing changes.
        QDir(folder).mkdir(QStringLiteral("H1.h"));
        const QByteArray before = readAll(isybauPath);
        QVERIFY(!back.convert());
        QCOMPARE(capture->errors().size(), 1);
        QCOMPARE(back.normKind(), NormIsybau2001);
        QCOMPARE(back.fileName(), QStringLiteral("H1.lh"));
        QCOMPARE(readAll(isybauPath), before);
    }

private:
    // The save of out is refused with one message that names every part of refusal, and writes
    // nothing.
    void expectRefusal(Isybau2001 &out, const QStringList &refusal, const char *saved)
    {
        // saved is the failure message shown if the save succeeds when it should not.
        QVERIFY2(!out.save(), saved);
        QCOMPARE(capture->errors().size(), 1);
        const QString report = capture->errors().first();
        for (const QString &part : refusal)
            QVERIFY2(report.contains(part), qPrintable(report));
        // No file may exist afterwards, which holds only because callers never saved before
        // calling this.
        QVERIFY(!QFile::exists(out.filePath()));
    }

    // Recreated by init for each slot; it provides the root that folder lies under.
    QScopedPointer<TestEnvironment> env;
    // Collects the errors and notices reported during one slot; released before env in cleanup.
    QScopedPointer<ReporterCapture> capture;
    // The slot's working folder "…/H1/", trailing slash included, so file names can be appended
    // directly.
    QString folder;
};

// Generates main() running this class. The moc include below is needed because the Q_OBJECT class
// is declared in this .cpp file.
QTEST_MAIN(TestIsybau2001File)
#include "tst_isybau2001file.moc"
