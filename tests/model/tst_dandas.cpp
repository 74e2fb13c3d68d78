/*
 * Tests the DanDas inspection model: its code catalogue and option lists, the lookups of
 * characterisations, classes and units, the text built for an observation, the header lists and
 * tables, and the reading and writing of its XML files. Before each test, init makes a fresh
 * TestEnvironment, a ReporterCapture that collects every reported error and notice, and an empty
 * L17 folder under the environment's root. Load tests compare the model with the header from
 * fullHeader and check what was reported. Save tests read back the written bytes and compare
 * either the order of elements or the whole file. Each test builds its own DanDas, so no model
 * state carries over between tests.
 */
#include "model/dandas.h"
#include "foundation/reporter.h"
#include "support/model/foreignfiles.h"
#include "support/model/inspections.h"
#include "support/testenv.h"
#include "support/testfiles.h"
#include "support/testsource.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QXmlStreamReader>
#include <QtTest>

// Registers ObservationRecord with the meta-type system so it can be a QTest data column and be
// read back with QFETCH.
Q_DECLARE_METATYPE(ObservationRecord)

using namespace TestFiles;

namespace {

// Holds the stored files that fixtureLoadsExactly copies, inspection.xml and inspection.dat; the
// trailing slash lets a file name be appended directly.
const QString kFixtures = TestSource::folder() + QStringLiteral("/fixtures/dandas/");

// Sets only the code, the first characterisation and the damage class. Every other field keeps
// ObservationRecord's default, so the class is 0 unless one is given.
ObservationRecord observation(const QString &code, const QString &character1 = QString(), int damageClass = 0)
{
    ObservationRecord o;
    o.code = code;
    o.character1 = character1;
    o.damageClass = damageClass;
    return o;
}

// The element names below a parent, in file order.
QStringList childNames(const QByteArray &xml, const QString &parent, int occurrence = 0)
{
    QXmlStreamReader reader(xml);
    // Starts at -1 so that the first match raises it to 0 and satisfies occurrence 0. For example,
    // childNames(xml, "DZC", 1) returns the children of the second DZC.
    int seen = -1;
    while (!reader.atEnd()) {
        reader.readNext();
        // The match ignores depth: any start element with the parent's name counts, wherever it is
        // nested.
        if (reader.isStartElement() && reader.name() == parent && ++seen == occurrence) {
            QStringList names;
            // Lists direct children only. skipCurrentElement jumps past each child's subtree, so
            // grandchildren never appear, and readNextStartElement returns false at the parent's
            // end tag.
            while (reader.readNextStartElement()) {
                names << reader.name().toString();
                reader.skipCurrentElement();
            }
            return names;
        }
    }
    // Returns an empty list when there are fewer matching elements than occurrence + 1.
    return {};
}

// Fills the header with codes and values that inspection.xml holds field for field, as
// fixtureLoadsExactly checks. The codes show as option texts elsewhere: for example, material "B"
// shows as "Beton" and sewer kind "C" as "Fælles".
InspectionHeader fullHeader()
{
    InspectionHeader h;
    h.sectionName = QStringLiteral("Ledning 17");
    h.startNode = QStringLiteral("B1201");
    h.startNodeType = QStringLiteral("B");
    h.endNode = QStringLiteral("B1202");
    h.endNodeType = QStringLiteral("C");
    h.town = QStringLiteral("Ølstykke");
    h.street = QStringLiteral("Søndergade");
    h.direction = QStringLiteral("B");
    h.client = QStringLiteral("Forsyning Øst");
    h.profile = QStringLiteral("B");
    // In the header lists the width comes first, so these values show as "450mm" followed by
    // "300mm".
    h.height = 300;
    h.width = 450;
    h.date = QDate(2024, 5, 21);
    h.reason = QStringLiteral("Rutineinspektion");
    h.material = QStringLiteral("B");
    h.cleaning = QStringLiteral("A");
    h.inspector = QStringLiteral("Søren Åberg");
    h.sewerKind = QStringLiteral("C");
    h.videoReference = QStringLiteral("17");
    h.videoMedium = QStringLiteral("DVD");
    h.pipeType = QStringLiteral("B");
    h.inspectionKind = QStringLiteral("A");
    h.weather = QStringLiteral("A");
    return h;
}

} // namespace

class TestDanDas : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Silences debug output from the zz.model categories, so a run prints only test results.
        QLoggingCategory::setFilterRules(QStringLiteral("zz.model.*.debug=false"));
    }
    void init()
    {
        // A new environment and capture for every test keep one test's files and reports away from
        // the next.
        env.reset(new TestEnvironment);
        capture.reset(new ReporterCapture);
        folder = env->root() + QStringLiteral("/L17/");
        QDir().mkpath(folder);
    }
    void cleanup()
    {
        // Clears any overwrite question a test installed, then drops the capture before the
        // environment it was created in.
        Reporter::setOverwriteQuestion(nullptr);
        capture.reset();
        env.reset();
    }

    void catalogue()
    {
        // A default-constructed DanDas already carries the whole catalogue; no file load is needed
        // for these lookups.
        DanDas d;
        QCOMPARE(d.normKind(), NormDanDas);
        // The catalogue has four types, keyed A to D; type C holds the construction codes.
        QCOMPARE(d.catalog().keys(), (QStringList{"A", "B", "C", "D"}));
        QCOMPARE(d.catalog().value("C").text, QStringLiteral("Konstruktion koder"));
        // Types in token order, entries in file order.
        QCOMPARE(d.codes(), (QStringList{"RB", "OB", "PF", "DE", "FS", "IS", "RØ", "IN", "AF", "BE", "FO",
                                         "GR", "PH", "PB", "OS", "OP", "OK", "VA"}));
        QVERIFY(d.completer());
        // The node-type option list has ten entries; J is the catch-all "Andet".
        QCOMPARE(d.nodeTypeOptions().size(), 10);
        QCOMPARE(d.nodeTypeOptions().value("J"), QStringLiteral("Andet"));
        QCOMPARE(d.directionOptions().value("A"), QStringLiteral("Modstrøm"));
        QCOMPARE(d.profileOptions().value("A"), QStringLiteral("ø"));
        QCOMPARE(d.materialOptions().value("E"), QStringLiteral("Glaseret ler"));
        QCOMPARE(d.systemOptions().value("C"), QStringLiteral("Fælles"));
        QCOMPARE(d.cleaningOptions().value("B"), QStringLiteral("Nej"));
        QCOMPARE(d.pipeTypeOptions().value("D"), QStringLiteral("Midlertidigt afproppet under TV-inspektion"));
        QCOMPARE(d.inspectionKindOptions().value("C"), QStringLiteral("Manuel inspektion med håndholdt kamera"));
        QCOMPARE(d.weatherOptions().value("C"), QStringLiteral("Snevejr"));
        // An entry's characters map a token to a pair whose second member is the
        // characterisation's full text.
        QCOMPARE(d.entry("PB").characters.value("U").second,
                 QStringLiteral("Påboring placeret under hovedledningens vandrette centerlinie"));
    }

    void lookups()
    {
        DanDas d;
        // Returns the texts of the characterisations in the entry's order; FS has three.
        QCOMPARE(d.characterTexts("FS"), (QStringList{"Forskudt samling", "Retningsændring i samling", "Åben samling"}));
        QCOMPARE(d.characterTokens("IS"), (QStringList{"A", "G", "Å"}));
        // Maps a text back to its token. Tokens may be non-ASCII letters such as "Å", so they are
        // compared as QString.
        QCOMPARE(d.characterToken("IS", "Samlingsmateriale er en gummiring"), QStringLiteral("Å"));
        // For a text that matches nothing, RB still answers "A", while OB, which has no
        // characterisation (see hasCharacter below), answers an empty string.
        QCOMPARE(d.characterToken("RB", "no such text"), QStringLiteral("A"));
        QCOMPARE(d.characterToken("OB", "no such text"), QString());
        // Returns the allowed damage classes as strings: 1 to 3 for RB, only 0 for GR, 0 to 3 for
        // OK, and none for VA, which has no class.
        QCOMPARE(d.classValues("RB"), (QStringList{"1", "2", "3"}));
        QCOMPARE(d.classValues("GR"), QStringList{"0"});
        QCOMPARE(d.classValues("OK"), (QStringList{"0", "1", "2", "3"}));
        QCOMPARE(d.classValues("VA"), QStringList());
        // VA is quantified in percent; RB has no quantity and so no unit.
        QCOMPARE(d.quantityUnit("VA"), QStringLiteral("%"));
        QCOMPARE(d.quantityUnit("RB"), QString());
        // Codes without an entry give empty answers.
        QCOMPARE(d.characterTexts("XX"), QStringList());
        QCOMPARE(d.classValues("XX"), QStringList());
        // For an unknown code, entry gives classMin -1, which marks the missing entry.
        QCOMPARE(d.entry("XX").classMin, -1);

        // SI, EI and CO have neither a characterisation nor a class. OB has a class but no
        // characterisation, and VA has only a quantity.
        for (const char *code : {"VA", "OB", "SI", "EI", "CO"})
            QVERIFY2(!d.hasCharacter(code), code);
        QVERIFY(d.hasCharacter("RB"));
        for (const char *code : {"VA", "SI", "EI", "CO"})
            QVERIFY2(!d.hasClass(code), code);
        QVERIFY(d.hasClass("OB"));
        QVERIFY(d.hasQuantity("VA"));
        QVERIFY(!d.hasQuantity("RB"));
    }

    void descriptions_data()
    {
        // Each row pairs an observation with its expected text. The text joins, with ", ", the
        // entry text, the characterisation text, "observation klasse N", the quantity with its
        // unit, the remark and "foto taget" when a photo file is set.
        QTest::addColumn<ObservationRecord>("observation");
        QTest::addColumn<QString>("text");
        ObservationRecord water = observation("VA");
        water.quantity1 = 35;
        // The quantity 35 prints with two decimals and "%", and there is no class part because VA
        // has no class.
        QTest::newRow("water with its unit, no class") << water << QStringLiteral("Vand, 35.00%");
        QTest::newRow("characterisation and class")
            << observation("RB", "L", 2) << QStringLiteral("Revner/brud, Langsgående, observation klasse 2");
        ObservationRecord surface = observation("OB", QString(), 1);
        surface.remark = QStringLiteral("ved muffe");
        surface.photoFile = QStringLiteral("img_000100_1.jpg");
        QTest::newRow("no characterisation, remark and photo")
            << surface << QStringLiteral("Overfladebeskadigelse, observation klasse 1, ved muffe, foto taget");
        // An unknown characterisation "X" leaves an empty slot between two commas, so the later
        // parts keep their places.
        QTest::newRow("unknown characterisation")
            << observation("FS", "X", 3) << QStringLiteral("Forskudt samling, , observation klasse 3");
        // The special code SI, which has no entry, gives no text at all.
        QTest::newRow("special code without entry") << observation("SI") << QString();
        // An unknown code such as ZZ is not silenced like SI. It gives empty text and
        // characterisation slots and still shows class 0.
        QTest::newRow("unknown code") << observation("ZZ") << QStringLiteral(", , observation klasse 0");
    }
    void descriptions()
    {
        QFETCH(ObservationRecord, observation);
        QFETCH(QString, text);
        DanDas d;
        QCOMPARE(d.observationDescription(observation), text);
    }

    void headerListsAndTables()
    {
        DanDas d;
        d.setMainData(fullHeader());
        // Puts the only observation at 31.5 m; both header lists show it as "31.50m".
        ObservationRecord far = observation("VA");
        far.distance = 31.5;
        appendObservations(d, {far});
        // The short list starts with the standard's name and the date as dd.MM.yyyy. Codes become
        // option texts: profile "B" becomes "v" and direction "B" becomes "Medstrøm". The
        // dimensions follow in mm, width first, and the list ends with an empty entry.
        QCOMPARE(d.mainDataList(),
                 (QStringList{"DANDAS", "21.05.2024", "Søren Åberg", "Forsyning Øst", "Ølstykke", "Søndergade", "B1201",
                              "B1202", "Beton", "v", "450mm", "300mm", "Fælles", "Medstrøm", "17", "31.50m", ""}));
        // The full list adds the node types, the pipe type, the reason, cleaning, the video
        // medium, the inspection kind and the weather, and it has no trailing empty entry.
        QCOMPARE(d.mainDataListFull(),
                 (QStringList{"DANDAS", "21.05.2024", "Søren Åberg", "Forsyning Øst", "Ølstykke", "Søndergade", "B1201",
                              "Brønd", "B1202", "Bygværk", "Medstrøm", "Fælles", "I brug", "Rutineinspektion", "Ja",
                              "Beton", "v", "450mm", "300mm", "17", "DVD", "Drejbart kamera", "Tørvejr", "31.50m"}));
        // Sewer kind "C" gives class 3; see systemClasses for the whole mapping.
        QCOMPARE(d.systemText(), 3);
        // With only a VA observation the summary row is black, and it carries material and sewer
        // kind as option texts.
        const TocEntry toc = d.summaryRow();
        QCOMPARE(toc.kind, 1);
        QCOMPARE(toc.material, QStringLiteral("Beton"));
        QCOMPARE(toc.sewerText, QStringLiteral("Fælles"));
        QCOMPARE(toc.color, QColor(0, 0, 0));

        // The header table must contain each label. Unlike the lists, it writes the date in ISO
        // form, and it shows no diameter because profile "B" is not the circular "A".
        const QString lines = d.mainDataTable().lines().join('\n');
        for (const char *label : {"Operatør:", "Kunden:", "Dato:", "Inspektionretning:", "Slut Punkt:", "Højde:",
                                     "Bredde:", "Materiale:", "I Brug:", "Medie-ID:"})
            QVERIFY2(lines.contains(QString::fromUtf8(label)), label);
        QVERIFY(lines.contains(QStringLiteral("2024-05-21")));
        QVERIFY(!lines.contains(QStringLiteral("Diameter:")));

        // Switching to profile "A" (shown as "ø") makes the table show a diameter.
        InspectionHeader round = fullHeader();
        round.profile = QStringLiteral("A");
        d.setMainData(round);
        QVERIFY(d.mainDataTable().lines().join('\n').contains(QStringLiteral("Diameter:")));
        // The jobs run against the flow when the direction is not "A".
        QCOMPARE(d.inspectionPrintJob().value(0).section, 1);
        // With direction "A" the photo job runs along the flow, so its section is 0.
        round.direction = QStringLiteral("A");
        d.setMainData(round);
        QCOMPARE(d.photoPrintJob().value(0).section, 0);
        // DanDas adds no start node: the call returns empty text and the observation count stays
        // at 1.
        QCOMPARE(d.addStartNode(QTime(0, 0, 1)), QString());
        QCOMPARE(d.observations().size(), 1);
    }

    void systemClasses_data()
    {
        // Maps sewer kind B to 1, A to 2 and C to 3. Both D and an unknown code give 0.
        QTest::addColumn<QString>("sewerKind");
        QTest::addColumn<int>("expected");
        QTest::newRow("rain") << "B" << 1;
        QTest::newRow("foul") << "A" << 2;
        QTest::newRow("combined") << "C" << 3;
        QTest::newRow("drain") << "D" << 0;
        QTest::newRow("unknown") << "Q" << 0;
    }
    void systemClasses()
    {
        QFETCH(QString, sewerKind);
        QFETCH(int, expected);
        DanDas d;
        // Only the sewer kind is set; every other header field keeps its default.
        InspectionHeader h;
        h.sewerKind = sewerKind;
        d.setMainData(h);
        QCOMPARE(d.systemText(), expected);
    }

    // Saved again unchanged, the fixture is the same byte for byte: see the format contract suite.
    void fixtureLoadsExactly()
    {
        // Checking that the fixture is not empty makes a missing file fail here rather than load
        // nothing.
        const QByteArray original = readAll(kFixtures + QStringLiteral("inspection.xml"));
        QVERIFY(!original.isEmpty());
        // Copies the xml and dat fixtures side by side under the name L17; load is given only the
        // xml path.
        writeFile(folder + QStringLiteral("L17.xml"), original);
        writeFile(folder + QStringLiteral("L17.dat"), readAll(kFixtures + QStringLiteral("inspection.dat")));

        DanDas d;
        QVERIFY(d.load(folder + QStringLiteral("L17.xml")));
        // A clean load reports neither errors nor notices.
        QVERIFY(capture->errors().isEmpty());
        QVERIFY(capture->notices().isEmpty());
        const InspectionHeader h = d.mainData();
        const InspectionHeader e = fullHeader();
        QCOMPARE(h.sectionName, e.sectionName);
        QCOMPARE(h.startNode, e.startNode);
        QCOMPARE(h.startNodeType, e.startNodeType);
        QCOMPARE(h.endNode, e.endNode);
        QCOMPARE(h.endNodeType, e.endNodeType);
        QCOMPARE(h.town, e.town);
        QCOMPARE(h.street, e.street);
        QCOMPARE(h.direction, e.direction);
        QCOMPARE(h.client, e.client);
        QCOMPARE(h.profile, e.profile);
        // Height and width are read as numbers, so they are compared with doubles rather than
        // taken from the header's fields.
        QCOMPARE(h.height, 300.0);
        QCOMPARE(h.width, 450.0);
        QCOMPARE(h.date, e.date);
        QCOMPARE(h.reason, e.reason);
        QCOMPARE(h.material, e.material);
        QCOMPARE(h.cleaning, e.cleaning);
        QCOMPARE(h.inspector, e.inspector);
        QCOMPARE(h.sewerKind, e.sewerKind);
        QCOMPARE(h.videoReference, e.videoReference);
        QCOMPARE(h.videoMedium, e.videoMedium);
        QCOMPARE(h.pipeType, e.pipeType);
        QCOMPARE(h.inspectionKind, e.inspectionKind);
        QCOMPARE(h.weather, e.weather);

        // The observations load in file order. The first carries a video time, a distance, a
        // characterisation, a class, a remark and a photo name. The second has a quantity but no
        // class or characterisation, so its class reads as 0.
        const QVector<ObservationRecord> obs = d.observations();
        QCOMPARE(obs.size(), 3);
        QCOMPARE(obs.at(0).code, QStringLiteral("RB"));
        QCOMPARE(obs.at(0).videoTime, QTime(0, 1, 30));
        QCOMPARE(obs.at(0).distance, 4.25);
        QCOMPARE(obs.at(0).character1, QStringLiteral("L"));
        QCOMPARE(obs.at(0).damageClass, 2);
        QCOMPARE(obs.at(0).remark, QStringLiteral("Revne i top"));
        QCOMPARE(obs.at(0).photoFile, QStringLiteral("img_000130_1.jpg"));
        QCOMPARE(obs.at(1).quantity1, 35.0);
        QCOMPARE(obs.at(1).damageClass, 0);
        QCOMPARE(obs.at(1).character1, QString());
        QCOMPARE(obs.at(2).character1, QStringLiteral("Å"));
        QCOMPARE(obs.at(2).distance, 20.1);
    }

    void writerOmitsEmptyTextsAndNegativeClasses()
    {
        DanDas d;
        d.setFolder(folder);
        d.setFileName(QStringLiteral("L17.xml"));
        InspectionHeader h = fullHeader();
        // Leaves the weather empty, makes the street only blanks and clears the date. Compared
        // with a full header, the DZB list below therefore has fewer elements.
        h.weather.clear();
        h.street = QStringLiteral("   ");
        h.date = QDate();
        d.setMainData(h);
        // Class 0 is written as <E>0</E>, while class -1 is left out. Together with the blank
        // remark, this leaves the second DZC with only A to D.
        ObservationRecord zero = observation("OB", QString(), 0);
        zero.distance = 1;
        ObservationRecord negative = observation("VA", QString(), -1);
        negative.distance = 2;
        negative.remark = QStringLiteral("  ");
        appendObservations(d, {zero, negative});
        // Writes to folder plus file name, set above with setFolder and setFileName.
        QVERIFY(d.save());

        const QByteArray xml = readAll(folder + QStringLiteral("L17.xml"));
        // The written declaration names UTF-8 and standalone="yes".
        QVERIFY(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"));
        // DATA holds DZA, then DZB, then one DZC per observation, in that order.
        QCOMPARE(childNames(xml, "DATA"), (QStringList{"DZA", "DZB", "DZC", "DZC"}));
        QCOMPARE(childNames(xml, "DZB"),
                 (QStringList{"AAA", "AAB", "AAC", "AAD", "AAE", "AAF", "AAH", "AAI", "AAJ", "AAK", "AAL", "AAN",
                              "AAO", "AAP", "AAQ", "AAR", "AAS", "AAT", "AAU", "AAV"}));
        QCOMPARE(childNames(xml, "DZC", 0), (QStringList{"A", "B", "C", "D", "E"}));
        QCOMPARE(childNames(xml, "DZC", 1), (QStringList{"A", "B", "C", "D"}));
        QVERIFY(xml.contains("<E>0</E>"));

        // Without "AAW" the header reader runs to the end and every observation is still read.
        DanDas in;
        // The written file loads back with both observations and the section name.
        QVERIFY(in.load(folder + QStringLiteral("L17.xml")));
        QCOMPARE(in.observations().size(), 2);
        QCOMPARE(in.observations().at(1).code, QStringLiteral("VA"));
        QCOMPARE(in.mainData().sectionName, h.sectionName);
        // A file without a date has none: a save adds no date the file did not have.
        QVERIFY(in.mainData().date.isNull());
    }

    void circularProfileHasOneDimension()
    {
        // Gives a circular profile a height of 250 and a width of 0.
        DanDas d;
        d.setFolder(folder);
        d.setFileName(QStringLiteral("L17.xml"));
        InspectionHeader h = fullHeader();
        h.profile = QStringLiteral("A");
        h.height = 250;
        h.width = 0;
        d.setMainData(h);
        QVERIFY(d.save());
        DanDas in;
        QVERIFY(in.load(folder + QStringLiteral("L17.xml")));
        // After a save and reload the width reads 250: a circular profile's single dimension
        // stands for both.
        QCOMPARE(in.mainData().width, 250.0);
    }

    void compactFileAndForeignElements()
    {
        // This compact file has no declaration and no whitespace. It contains an <i> inside AAA,
        // an AAB nested in an unknown X, and an A nested in an unknown Z inside a DZC.
        writeFile(folder + QStringLiteral("L17.xml"),
                  "<DATA><DZA><A2>da</A2></DZA><DZB><AAA>L<i>1</i>7</AAA><X><AAB>nested</AAB></X><AAB>B1</AAB>"
                  "<AAK>200</AAK></DZB><DZC><A>RB</A><Z><A>no</A></Z><C>1.5</C></DZC><DZC><A>VA</A><D>10</D></DZC></DATA>");
        DanDas d;
        QVERIFY(d.load(folder + QStringLiteral("L17.xml")));
        QVERIFY(capture->errors().isEmpty());
        // "L<i>1</i>7" reads as "L17", so text inside a nested element counts as part of the
        // value.
        QCOMPARE(d.mainData().sectionName, QStringLiteral("L17"));
        QCOMPARE(d.mainData().height, 200.0);
        QCOMPARE(d.observations().size(), 2);
        // The code stays "RB": the <A> inside the foreign Z does not replace it.
        QCOMPARE(d.observations().at(0).code, QStringLiteral("RB"));
        QCOMPARE(d.observations().at(0).distance, 1.5);
        QCOMPARE(d.observations().at(1).quantity1, 10.0);
    }

    // An observation's fields are read as the other exchange files read theirs: a video time in
    // the forms other programs write loads, and the file saves unchanged.
    void fieldsReadAsInTheOtherExchangeFiles_data()
    {
        // Each row is a video time as another program may write it, together with the time it must
        // read as. Any frame digits are dropped.
        QTest::addColumn<QByteArray>("time");
        QTest::addColumn<QTime>("read");
        QTest::newRow("hhmmss") << QByteArray("000130") << QTime(0, 1, 30);
        QTest::newRow("blanks around") << QByteArray(" 013005 ") << QTime(1, 30, 5);
        QTest::newRow("hh:mm:ss") << QByteArray("00:01:30") << QTime(0, 1, 30);
        QTest::newRow("h:mm:ss") << QByteArray("1:30:05") << QTime(1, 30, 5);
        // In "01300512" the last two digits are frames, so the time reads as 01:30:05.
        QTest::newRow("hhmmssff") << QByteArray("01300512") << QTime(1, 30, 5);
        QTest::newRow("hh:mm:ss:ff") << QByteArray("23:59:59:24") << QTime(23, 59, 59);
    }
    void fieldsReadAsInTheOtherExchangeFiles()
    {
        QFETCH(QByteArray, time);
        QFETCH(QTime, read);
        // The declaration has no standalone attribute. A save without changes must still give back
        // exactly these bytes, including the time as written and "1.50".
        const QByteArray content = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><DATA><DZB><AAA>L17</AAA></DZB><DZC><A>RB</A><B>" + time
                                   + "</B><C>1.50</C></DZC></DATA>";
        const QString path = folder + QStringLiteral("L17.xml");
        writeFile(path, content);
        DanDas d;
        QVERIFY(d.load(path));
        QCOMPARE(capture->errors(), QStringList());
        QCOMPARE(d.observations().size(), 1);
        QCOMPARE(d.observations().first().videoTime, read);
        QCOMPARE(d.observations().first().distance, 1.5);
        QVERIFY(d.save());
        QCOMPARE(readAll(path), content);
    }

    void malformedFilesLoadWhatTheyCanAndSaySo_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("observations");
        QTest::addColumn<QStringList>("reported");
        // Each row starts from this header group and names its own flaw. The expected texts are
        // parts of the single error message; each names the observation, the element and a
        // position.
        const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><DATA><DZB><AAA>L17</AAA>";
        // A spelled-out number, a comma decimal "4,5" and "x" are each refused, yet both
        // observations still load.
        QTest::newRow("bad numbers")
            << head + "<AAK>dreihundert</AAK></DZB><DZC><A>RB</A><C>4,5</C><E>x</E></DZC><DZC><A>OB</A><C>5</C></DZC></DATA>"
            << 2
            << QStringList{QStringLiteral("\"dreihundert\" ist keine Zahl"),
                           QStringLiteral("Feststellung 1, C (1:115): \"4,5\" ist keine Zahl"),
                           QStringLiteral("Feststellung 1, E (1:123): \"x\" ist keine Zahl")};
        // A date written as dd.MM.yyyy is refused, and so is "1:30", which has no seconds. Compare
        // "1:30:05", which the time rows above accept.
        QTest::newRow("bad date and time")
            << head + "<AAM>21.05.2024</AAM></DZB><DZC><A>RB</A><B>1:30</B></DZC></DATA>" << 1
            << QStringList{QStringLiteral("\"21.05.2024\" ist kein Datum"),
                           QStringLiteral("Feststellung 1, B (1:115): \"1:30\" ist keine Zeit")};
        // The byte \xf8 is not valid UTF-8. The file still loads all three observations, and the
        // remark in G reads as "Søndergade".
        QTest::newRow("wrong encoding")
            << head + "</DZB><DZC><A>RB</A></DZC><DZC><A>OB</A><G>S\xf8ndergade</G></DZC><DZC><A>FS</A></DZC></DATA>" << 3
            << QStringList{QStringLiteral("kein gültiges UTF-8")};
        // A second DZB after an observation is reported as further sections, and only the first
        // section's observation is kept.
        QTest::newRow("a second section")
            << head + "</DZB><DZC><A>RB</A></DZC><DZB><AAA>L18</AAA></DZB><DZC><A>OB</A></DZC></DATA>" << 1
            << QStringList{QStringLiteral("weitere Haltungen")};
        // Files cut off, numbers beyond their range and names leading out of the folder: see the
        // format contract suite.
    }
    // Every reader takes a photo name as the folder's entry by one rule: one that names another
    // folder's entry, or the folder itself, is refused; dots inside a name are part of it.
    void photoNamesOfTheFolder_data()
    {
        // Each case is given once for DanDas and once for EN 13508-2, so both readers are held to
        // the same rule.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("kept");
        for (const int kind : {int(NormDanDas), int(NormEN135082)}) {
            const char *standard = kind == NormDanDas ? "DanDas" : "EN 13508-2";
            QTest::addRow("%s, plain", standard) << kind << "img_1_2.jpg" << true;
            QTest::addRow("%s, two dots before the suffix", standard) << kind << "a..jpg" << true;
            QTest::addRow("%s, dots in front", standard) << kind << "..img.jpg" << true;
            // A name that is the folder or its parent, or that contains a slash or backslash, is
            // refused. A name merely starting with dots is kept.
            QTest::addRow("%s, the folder", standard) << kind << "." << false;
            QTest::addRow("%s, the parent", standard) << kind << ".." << false;
            QTest::addRow("%s, in the parent", standard) << kind << "../x.jpg" << false;
            // "a\\x.jpg" is a C++ escape and holds one backslash.
            QTest::addRow("%s, backslash", standard) << kind << "a\\x.jpg" << false;
        }
    }
    void photoNamesOfTheFolder()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(bool, kept);
        const QByteArray photo = name.toUtf8();
        // For DanDas the file is minimal, with the photo name in H. For EN 13508-2 the photo
        // element M in ForeignFiles::kRibx is swapped for the name under test.
        const QByteArray content =
            kind == NormDanDas
                ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?><DATA><DZB><AAA>L17</AAA></DZB><DZC><A>RB</A><H>" + photo
                      + "</H></DZC></DATA>"
                : QByteArray(ForeignFiles::kRibx).replace("<M>foto1.jpg</M>", "<M>" + photo + "</M>");
        const QString path = folder + QStringLiteral("L17.xml");
        writeFile(path, content);
        // Builds the model that matches the standard's kind.
        std::unique_ptr<Investigation> inv = makeInspection(kind);
        // The load succeeds exactly when the name is kept. A refused name causes one error and
        // does not appear among the observations' photos.
        QCOMPARE(inv->load(path), kept);
        QStringList photos;
        for (const ObservationRecord &o : inv->observations())
            photos << o.photoFile;
        QCOMPARE(photos.contains(name), kept);
        QCOMPARE(capture->errors().size(), kept ? 0 : 1);
    }

    void malformedFilesLoadWhatTheyCanAndSaySo()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, observations);
        QFETCH(QStringList, reported);
        const QString path = folder + QStringLiteral("L17.xml");
        writeFile(path, content);
        DanDas d;
        // load returns false even though data was read, and all problems are gathered into one
        // error message.
        QVERIFY(!d.load(path));
        QCOMPARE(capture->errors().size(), 1);
        for (const QString &problem : reported)
            QVERIFY2(capture->errors().first().contains(problem), qPrintable(capture->errors().first()));
        // The header read before the problem is still present, and so are the observations up to
        // the count given in the row.
        QCOMPARE(d.mainData().sectionName, QStringLiteral("L17"));
        QCOMPARE(d.observations().size(), observations);
        QCOMPARE(d.observations().first().code, QStringLiteral("RB"));
        // Only the encoding row has three observations; its middle one carries the recoded remark.
        if (observations == 3)
            QCOMPARE(d.observations().at(1).remark, QStringLiteral("Søndergade"));
        // No photo name that the reader let through contains a slash.
        for (const ObservationRecord &o : d.observations())
            QVERIFY(!o.photoFile.contains(QLatin1Char('/')));
        // What was read is not written over the file.
        QVERIFY(!d.save());
        QCOMPARE(readAll(path), content);
    }

    // A file read as Windows-1252 is saved over only once the user allows it; a change another
    // program made to it since it was read is then still asked about, as for any other file.
    void recodedFileAsksBeforeReplacingAnotherProgramsChange()
    {
        const QString path = folder + QStringLiteral("L17.xml");
        // The byte \xf8 fails as UTF-8, so load returns false, yet the one observation is read.
        writeFile(path, "<DATA><DZB><AAA>L17</AAA></DZB><DZC><A>RB</A><G>S\xf8ndergade</G></DZC></DATA>");
        DanDas d;
        QVERIFY(!d.load(path));
        QCOMPARE(d.observations().size(), 1);
        // allowOverwrite lifts the save refusal that the failed load set.
        d.allowOverwrite();
        const QByteArray others = "<DATA><DZB><AAA>L18</AAA></DZB></DATA>";
        // Stands for another program rewriting the file after it was read.
        writeFile(path, others);
        QStringList asked;
        // The question records which file it is asked about and answers no; cleanup removes it
        // again.
        Reporter::setOverwriteQuestion([&asked](const QString &file) {
            asked << file;
            return false;
        });
        // Even with overwrite allowed, the outside change is asked about once, and the refusal
        // leaves the other program's content in place.
        QVERIFY(!d.save());
        QCOMPARE(asked.size(), 1);
        QCOMPARE(readAll(path), others);
    }

    // A file without a header group keeps what its observations hold; a header value entered
    // gets a group of its own before them.
    void fileWithoutHeaderGroup()
    {
        // This file has a declaration without an encoding, indentation, a DZA and no DZB. Its DZC
        // holds two F elements and a foreign X between them.
        const QByteArray original = "<?xml version=\"1.0\"?>\n<DATA>\n  <DZA><A2>da</A2></DZA>\n"
                                    "  <DZC>\n    <A>RB</A>\n    <F>L</F>\n    <X>kept</X>\n    <F>M</F>\n  </DZC>\n</DATA>\n";
        const QString path = folder + QStringLiteral("L17.xml");
        writeFile(path, original);
        DanDas d;
        QVERIFY(d.load(path));
        QCOMPARE(d.observations().size(), 1);
        // A save under the new name L18 must reproduce the bytes exactly, including the
        // whitespace, the X element and both F elements.
        d.setFileName(QStringLiteral("L18.xml"));
        QVERIFY2(d.save(), qPrintable(capture->errors().join(QLatin1Char('\n'))));
        QCOMPARE(readAll(folder + QStringLiteral("L18.xml")), original);

        // Setting the town through a member pointer adds a DZB group between DZA and DZC, indented
        // like its neighbours. Removing that group gives back the original.
        d.setMainDataText(&InspectionHeader::town, QStringLiteral("Vejle"));
        QVERIFY2(d.save(), qPrintable(capture->errors().join(QLatin1Char('\n'))));
        const QByteArray written = readAll(folder + QStringLiteral("L18.xml"));
        QVERIFY2(written.contains("</DZA>\n  <DZB>\n    <AAF>Vejle</AAF>\n  </DZB>\n  <DZC>"), written.constData());
        QCOMPARE(QByteArray(written).replace("  <DZB>\n    <AAF>Vejle</AAF>\n  </DZB>\n", ""), original);
        DanDas again;
        QVERIFY(again.load(folder + QStringLiteral("L18.xml")));
        // The added group reads back, and the observation is still there.
        QCOMPARE(again.mainData().town, QStringLiteral("Vejle"));
        QCOMPARE(again.observations().size(), 1);
    }

    // The records stand inside the document's element; a record that is the document itself is
    // no DanDas file.
    void recordAsTheDocumentIsRefused()
    {
        const QString path = folder + QStringLiteral("L17.xml");
        // Tries two documents whose root is a DZC, one empty and one with content.
        for (const QByteArray &content : {QByteArray("<DZC/>"), QByteArray("<DZC><A>RB</A><C>1.5</C></DZC>")}) {
            writeFile(path, content);
            // Clearing the capture on each pass lets each pass check for exactly one error.
            capture->clear();
            DanDas d;
            QVERIFY(!d.load(path));
            // loadFailed is set, and no observation is kept from a DZC that is the document
            // itself.
            QVERIFY(d.loadFailed());
            QCOMPARE(d.observations().size(), 0);
            QCOMPARE(capture->errors().size(), 1);
            QVERIFY2(capture->errors().first().contains(QStringLiteral("keine Feststellung")), qPrintable(capture->errors().first()));
        }
        // A header group as the document still reads as one.
        writeFile(path, "<DZB><AAA>L17</AAA></DZB>");
        // This file has a DZB as its root element.
        capture->clear();
        DanDas header;
        QVERIFY(header.load(path));
        QCOMPARE(header.mainData().sectionName, QStringLiteral("L17"));
        QVERIFY(capture->errors().isEmpty());
    }

    void unknownCodesAreKeptAndNamed()
    {
        const QString path = folder + QStringLiteral("L17.xml");
        // QQ is an unknown code with characterisation Z, SI is a special code, and RB is known.
        writeFile(path, "<DATA><DZB><AAA>L17</AAA></DZB><DZC><A>QQ</A><F>Z</F></DZC><DZC><A>SI</A></DZC>"
                        "<DZC><A>RB</A></DZC></DATA>");
        DanDas d;
        QVERIFY(d.load(path));
        QVERIFY(capture->errors().isEmpty());
        // Only QQ is named, in a single notice. SI causes no notice, and nothing is reported as an
        // error.
        QCOMPARE(capture->notices().size(), 1);
        QVERIFY(capture->notices().first().contains(QStringLiteral(": QQ")));
        QCOMPARE(d.observations().size(), 3);
        // A save and reload keeps the unknown code and its characterisation as they were.
        QVERIFY(d.save());
        DanDas again;
        QVERIFY(again.load(path));
        QCOMPARE(again.observations().first().code, QStringLiteral("QQ"));
        QCOMPARE(again.observations().first().character1, QStringLiteral("Z"));
    }

private:
    // env owns the test's file tree, capture holds the reports, and folder is the L17 path inside
    // env that every file test uses.
    QScopedPointer<TestEnvironment> env;
    QScopedPointer<ReporterCapture> capture;
    QString folder;
};

QTEST_MAIN(TestDanDas)
#include "tst_dandas.moc"
