/*
 * Qt Test cases for the Isybau2006 inspection model, covering its code catalogue and completer,
 * the text built for one observation, the header tables and lists used in reports, the summary
 * row, and the print jobs. Each test builds a fresh Isybau2006, feeds it a header through
 * setMainData and observations through the appendObservations helper, then compares the produced
 * strings with literal expected text. fullHeader supplies one header with every field set, and
 * tests change a few fields to reach other branches. Data-driven slots ending in _data fill the
 * rows that their same-named slot fetches.
 */
#include "model/isybau2006.h"
#include "support/model/inspections.h"
#include "support/model/observations.h"
#include "support/testenv.h"

#include <QCompleter>
#include <QImage>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QtTest>

// Registering ObservationRecord as a metatype lets description_data use it as a QTest column type;
// addColumn<ObservationRecord> needs this.
Q_DECLARE_METATYPE(ObservationRecord)

namespace {

// Every field is filled so that the whole-table comparisons see each row, and the expected strings
// below depend on these exact values; for example, width 400.6 is expected as "Breite:400" in the
// table but as "401mm" in the lists.
InspectionHeader fullHeader()
{
    InspectionHeader h;
    h.client = QStringLiteral("Stadtwerke");
    h.company = QStringLiteral("Kanal-TV GmbH");
    h.inspector = QStringLiteral("K. Meier");
    h.town = QStringLiteral("Musterhausen");
    h.street = QStringLiteral("Hauptstraße");
    h.sectionName = QStringLiteral("H12");
    h.orderNumber = QStringLiteral("A-17");
    h.startNode = QStringLiteral("S1");
    h.startNodeType = QStringLiteral("0");
    h.endNode = QStringLiteral("S2");
    h.endNodeType = QStringLiteral("2");
    h.profile = QStringLiteral("1");
    h.profileSource = QStringLiteral("3");
    h.height = 600.4;
    h.width = 400.6;
    h.material = QStringLiteral("B");
    h.materialSource = QStringLiteral("1");
    h.protection = QStringLiteral("ZMR");
    h.lining = QStringLiteral("3");
    h.sewerKind = QStringLiteral("KR");
    h.pipeType = QStringLiteral("0");
    h.installationType = QStringLiteral("2");
    h.inspectionMethod = QStringLiteral("1");
    h.inspectionKind = QStringLiteral("2");
    h.videoReference = QStringLiteral("0042");
    h.videoMedium = QStringLiteral("6");
    h.startPosition = QStringLiteral("2");
    h.cleaning = QStringLiteral("1");
    h.flowControl = QStringLiteral("2");
    h.direction = QStringLiteral("O");
    h.date = QDate(2025, 5, 6);
    h.time = QTime(9, 30, 15);
    // The length the tests expect does not come from this value alone: with a node observation at
    // 42.5 the lists show "42.50m", and with one at -1.5 the summary shows "41.50".
    h.inspectionLength = 40.0;
    // Expected as "2.00m", the last entry of mainDataListFull; headerLists shows that 0.005 is
    // printed as "keine Angabe" instead.
    h.pipeUnitLength = 2.0;
    return h;
}

// The lines of a header table with text, blanks run together, as one text.
QString tableText(const ModelUtils::TextTable &table)
{
    QStringList lines;
    for (const QString &line : table.lines()) {
        // Blank lines are dropped and simplified() collapses padding to one space, so a label
        // printed with no space before its value ("Operator:K. Meier") means no padding was added
        // after that label.
        if (!line.trimmed().isEmpty())
            lines << line.simplified();
    }
    // An empty table gives an empty string.
    return lines.join(QLatin1Char(' '));
}

} // namespace

// QTest runs each private slot as one test case, each on its own fresh model.
class TestIsybau2006 : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        // codes() must equal the subtype tokens in catalogue order, types first and then their
        // subtypes, and the completer's model must hold that same list.
        Isybau2006 inv;
        QCOMPARE(inv.normKind(), NormIsybau2006);

        QStringList expected;
        for (const NormCatalogType &type : inv.catalogue())
            for (const NormCatalogSubtype &sub : type.subtypes)
                expected << sub.token;
        // This guard keeps an empty catalogue from passing the equality checks trivially.
        QVERIFY(expected.size() > 30);
        QCOMPARE(inv.codes(), expected);
        QVERIFY(inv.completer());
        QCOMPARE(qobject_cast<QStringListModel *>(inv.completer()->model())->stringList(), expected);

        // The fourteen lists of the catalogue, each in its own option list.
        QCOMPARE(inv.systemOptions().value(QStringLiteral("KR")), QStringLiteral("Freispiegelabfluss im geschlossenen Profil, Regenwassersystem"));
        QCOMPARE(inv.materialOptions().value(QStringLiteral("B")), QStringLiteral("Beton"));
        QCOMPARE(inv.protectionOptions().value(QStringLiteral("ZMR")), QStringLiteral("Zementmörtelauskleidung im gesamten Innenraum"));
        QCOMPARE(inv.profileOptions().value(QStringLiteral("0")), QStringLiteral("Kreisprofil"));
        QCOMPARE(inv.nodeTypeOptions().value(QStringLiteral("0")), QStringLiteral("Schacht"));
        QCOMPARE(inv.pipeTypeOptions().value(QStringLiteral("0")), QStringLiteral("Haltung"));
        QCOMPARE(inv.installationTypeOptions().value(QStringLiteral("2")), QStringLiteral("Anschlussleitung"));
        QCOMPARE(inv.directionOptions().value(QStringLiteral("O")), QStringLiteral("von oben, in Fließrichtung"));
        QCOMPARE(inv.startPositionOptions().value(QStringLiteral("1")), QStringLiteral("Mittelpunkt des Startschachtes oder der Inspektionsöffnung"));
        QCOMPARE(inv.flowControlOptions().value(QStringLiteral("2")), QStringLiteral("Zufluss von oberhalb abgesperrt"));
        QCOMPARE(inv.videoMediumOptions().value(QStringLiteral("4")), QStringLiteral("Digital Versatile Disk"));
        QCOMPARE(inv.liningOptions().value(QStringLiteral("0")), QStringLiteral("Nicht vorhanden"));
        QCOMPARE(inv.profileSourceOptions().value(QStringLiteral("1")), QStringLiteral("aus Plänen"));
        QCOMPARE(inv.materialSourceOptions().value(QStringLiteral("1")), QStringLiteral("aus Plänen"));
        // The cleaning options are compared as a whole map, so exactly these two entries must
        // exist.
        QCOMPARE(inv.cleaningOptions(), (OptionMap{{"1", "gereinigt"}, {"0", "nicht gereinigt"}}));
        // This norm offers no reason options.
        QVERIFY(inv.reasonOptions().isEmpty());
    }

    void description_data()
    {
        QTest::addColumn<ObservationRecord>("o");
        QTest::addColumn<QString>("text");

        // The helper takes the code first, then the characterisations.
        ObservationRecord o = observation(QStringLiteral("BAB"), QStringLiteral("B"), QStringLiteral("A"));
        o.quantity1 = 1.5;
        o.clockFrom = 3;
        // quantity1 is printed with two decimals and the unit "mm", and because only clockFrom is
        // set the position reads as a single hour, "bei 3Uhr".
        QTest::newRow("characterisations, unit, clock") << o << "Rissbildung, Riss, in Längsrichtung, 1.50mm, bei 3Uhr";

        // The classes the dialog offers read as the letters picked there; other numbers, which
        // only other programs write, stay numbers.
        const QPair<int, QString> classes[] = {{1, QStringLiteral("C")}, {2, QStringLiteral("B")}, {3, QStringLiteral("A")},
                                               {5, QStringLiteral("5")}, {-1, QStringLiteral("-1")}};
        // Row names must be unique, so each class gets its own name built from its number.
        for (const auto &damageClass : classes) {
            o = observation(QStringLiteral("BAN"));
            o.damageClass = damageClass.first;
            QTest::newRow(qPrintable(QStringLiteral("damage class %1").arg(damageClass.first)))
                << o << QStringLiteral("Poröses Rohr, Schadensklasse %1").arg(damageClass.second);
        }
        // A fresh observation carries no damage class, so the "Schadensklasse" part is left out
        // entirely.
        o = observation(QStringLiteral("BAN"));
        QTest::newRow("no damage class") << o << "Poröses Rohr";

        // The lining and repair codes measure one quantity, asked by characterisation 2; what
        // the catalogue does not ask is not shown.
        o = observation(QStringLiteral("BAK"), QStringLiteral("D"), QStringLiteral("A"));
        o.quantity1 = 5;
        o.quantity2 = 3;
        // quantity1 is shown as "5%" while quantity2 does not appear, so the unit and which
        // quantity is shown follow the code and characterisation 2.
        QTest::newRow("BAK with characterisation 2") << o << "Schaden an der Innenauskleidung, Faltenbildung, in Längsrichtung, 5%";
        o = observation(QStringLiteral("BAK"), QStringLiteral("A"));
        o.quantity1 = 7;
        o.quantity2 = 3;
        // With no characterisation 2 given, neither quantity appears.
        QTest::newRow("BAK without characterisation 2") << o << "Schaden an der Innenauskleidung, Auskleidung abgelöst";
        o = observation(QStringLiteral("BAL"), QStringLiteral("B"), QStringLiteral("C"));
        o.quantity1 = 12;
        o.quantity2 = 4.5;
        // For BAL with characterisation 2 "C", quantity1 is printed in mm and quantity2 (4.5) is
        // dropped.
        QTest::newRow("BAL") << o << "Schadhafte Reparatur, Reparatur eines Lochs schadhaft, komplex, 12mm";
        o = observation(QStringLiteral("BAL"), QStringLiteral("G"), QStringLiteral("D"));
        o.quantity1 = 0;
        // A quantity of zero is still printed as "0mm", so zero is not treated as absent.
        QTest::newRow("BAL crack, width 0") << o << "Schadhafte Reparatur, Riss im Reparaturwerkstoff, spiralförmig, 0mm";
        o = observation(QStringLiteral("BAL"), QStringLiteral("B"), QStringLiteral("Q"));
        o.quantity1 = 12;
        o.quantity2 = 4.5;
        // An unknown characterisation 2 leaves an empty slot after the trailing separator and
        // prints no quantity.
        QTest::newRow("BAL with an unknown characterisation 2") << o << "Schadhafte Reparatur, Reparatur eines Lochs schadhaft, ";

        o = observation(QStringLiteral("BAJ"), QStringLiteral("C"));
        o.quantity1 = 2;
        o.clockFrom = 11;
        o.clockTo = 1;
        o.joint = 1;
        o.damageClass = 3;
        o.continuousDefect = QStringLiteral("A");
        o.continuousDefectNumber = 1;
        o.remark = QStringLiteral("siehe Foto");
        o.photoFile = QStringLiteral("img_1_1.jpg");
        // This row fixes the order of the parts: code, characterisation, quantity in degrees,
        // clock range, joint, class, continuous defect, remark, photo note. The stored continuous
        // defect number 1 is expected as "Nr. 2", and "A" reads as "Anfang".
        QTest::newRow("everything")
            << o
            << "Verschobene Rohrverbindung, Rohrverbindung abgewinkelt (Knick), 2°, von 11 bis 1Uhr, Schaden tritt an der Rohrverbindung auf, "
               "Schadensklasse A, Streckenschaden Nr. 2 Anfang, siehe Foto, Foto angelegt";
        o = observation(QString());
        o.remark = QStringLiteral("x");
        // Without a code the text starts with the separator, followed by the remark.
        QTest::newRow("no code") << o << ", x";
    }
    void description()
    {
        QFETCH(ObservationRecord, o);
        Isybau2006 inv;
        // QTEST compares the result with the "text" column of the current row.
        QTEST(inv.observationDescription(o), "text");
    }

    void startNode()
    {
        Isybau2006 inv;
        // addStartNode returns the code and its text, and it appends exactly one observation
        // carrying characterisation "XP" and the given video time.
        QCOMPARE(inv.addStartNode(QTime(0, 0, 7)), QStringLiteral("BCDXP Anfangsknoten, Rohranfang"));
        QCOMPARE(inv.observations().size(), 1);
        QCOMPARE(inv.observations().first().character1, QStringLiteral("XP"));
        QCOMPARE(inv.observations().first().videoTime, QTime(0, 0, 7));
    }

    void systemText_data()
    {
        QTest::addColumn<QString>("sewerKind");
        QTest::addColumn<QString>("pipeType");
        QTest::addColumn<int>("kind");
        QTest::newRow("storm") << "KR" << "1" << 1;
        QTest::newRow("foul") << "KS" << "1" << 2;
        // An empty pipe type does not change the kind; only the sewer kind decides it.
        QTest::newRow("combined") << "KM" << "" << 3;
        // An unknown or empty sewer kind gives kind 0.
        QTest::newRow("unknown code") << "KQ" << "1" << 0;
        QTest::newRow("none") << "" << "1" << 0;
    }
    void systemText()
    {
        QFETCH(QString, sewerKind);
        QFETCH(QString, pipeType);
        Isybau2006 inv;
        InspectionHeader h = fullHeader();
        h.sewerKind = sewerKind;
        h.pipeType = pipeType;
        inv.setMainData(h);
        QTEST(inv.systemText(), "kind");
        // The first inspection print job must carry the same kind as its flowColorKind.
        QTEST(inv.inspectionPrintJob().first().flowColorKind, "kind");
    }

    void headerTable()
    {
        Isybau2006 inv;
        inv.setMainData(fullHeader());
        // Labels without a blank meet the value when they are the widest of their group.
        QCOMPARE(tableText(inv.mainDataTable()),
                 QStringLiteral("Kennung: A-17 Operator:K. Meier Objekt: H12 Ort: Musterhausen Straße: Hauptstraße "
                                "Datum: 06.05.2025 Uhrzeit:09:30 Anlagentyp: Anschlussleitung "
                                "Reinigung: gereinigt Wasserhaltung: Zufluss von oberhalb abgesperrt Richtung: von oben, in Fließrichtung "
                                "Startpunkt: Innenseite der Wand am Anfangsknoten (Schacht, Bauwerk, Inspektions-öffnung, Auslass, etc.) Zulaufknoten:S1 Typ: Schacht Ablaufknoten:S2 Typ: Bauwerk "
                                "Profil Art: Eiprofil (H/B=3/2) Höhe: 600 Breite:400 Material: Beton Innenschutz: Zementmörtelauskleidung im gesamten Innenraum "
                                "Auskleidung: Vor-Ort-Auskleidung Kanalart: Freispiegelabfluss im geschlossenen Profil, Regenwassersystem "
                                "Videoreferenz: 0042 Speichermedium: sonst. Wechseldatenträger"));
        // The full header yields ten tables; clearing fields below drops this to eight.
        QCOMPARE(inv.mainDataTable().tableCount(), 10);

        InspectionHeader h = fullHeader();
        h.sectionName.clear();
        h.town.clear();
        h.protection.clear();
        h.lining = QStringLiteral("0");
        h.profile = QStringLiteral("4");
        inv.setMainData(h);
        QString text = tableText(inv.mainDataTable());
        // The cleared section name still prints the "Objekt:" label with no value, while the
        // cleared town removes the "Ort" row altogether.
        QVERIFY2(text.startsWith(QStringLiteral("Kennung: A-17 Operator:K. Meier Objekt: Straße: Hauptstraße Datum:")), qPrintable(text));
        // Profile "4" prints one "Durchmesser" value in place of height and width, and both the
        // empty protection and lining "0" drop their rows.
        QVERIFY2(text.contains(QStringLiteral("Profil Art: Kreisprofil (doppelwandig) Durchmesser:600 Material: Beton Kanalart:")), qPrintable(text));
        QCOMPARE(inv.mainDataTable().tableCount(), 8);

        // A profile code that is no number is taken as circular.
        h.profile = QStringLiteral("DN");
        h.lining = QStringLiteral("x");
        inv.setMainData(h);
        text = tableText(inv.mainDataTable());
        QVERIFY2(text.contains(QStringLiteral("Profil Art: DN Durchmesser:600")), qPrintable(text));
        // An unknown lining code is left out as well.
        QVERIFY(!text.contains(QStringLiteral("Auskleidung")));
    }

    void headerLists()
    {
        Isybau2006 inv;
        inv.setMainData(fullHeader());
        // This node observation at 42.5 supplies the "42.50m" length in both lists.
        ObservationRecord far = observation(QStringLiteral("BCE"), QStringLiteral("XP"));
        far.distance = 42.5;
        appendObservations(inv, {far});
        QCOMPARE(inv.mainDataList(),
                 (QStringList{"ISYBAU2006", "06.05.2025", "K. Meier", "Stadtwerke", "Musterhausen", "Hauptstraße", "S1", "S2", "Beton",
                              "Eiprofil (H/B=3/2)", "401mm", "600mm", "Freispiegelabfluss im geschlossenen Profil, Regenwassersystem", "von oben, in Fließrichtung", "0042", "42.50m", ""}));
        QCOMPARE(inv.mainDataListFull(),
                 (QStringList{"ISYBAU2006", "A-17", "06.05.2025", "09:30", "K. Meier", "Stadtwerke", "Musterhausen", "Hauptstraße", "S1",
                              "Schacht", "S2", "Bauwerk", "Haltung", "Anschlussleitung", "von oben, in Fließrichtung",
                              "Freispiegelabfluss im geschlossenen Profil, Regenwassersystem", "Beton",
                              "aus Plänen", "Eiprofil (H/B=3/2)", "Gemessen am Knoten (z.B. mit Bandmaß)", "401mm", "600mm", "0042",
                              "sonst. Wechseldatenträger", "gereinigt", "Zufluss von oberhalb abgesperrt",
                              "Innenseite der Wand am Anfangsknoten (Schacht, Bauwerk, Inspektions-öffnung, Auslass, etc.)",
                              "Zementmörtelauskleidung im gesamten Innenraum", "Vor-Ort-Auskleidung", "42.50m", "2.00m"}));

        InspectionHeader h = fullHeader();
        h.protection.clear();
        h.lining = QStringLiteral("0");
        h.pipeUnitLength = 0.005;
        h.material = QStringLiteral("QQ");
        inv.setMainData(h);
        const QStringList full = inv.mainDataListFull();
        // Empty protection and lining "0" both read "keine Angabe", and so does a unit length of
        // 0.005.
        QCOMPARE(full.mid(27), (QStringList{"keine Angabe", "keine Angabe", "42.50m", "keine Angabe"}));
        // A material code missing from the catalogue is printed as the raw code.
        QCOMPARE(full.at(16), QStringLiteral("QQ"));
        h.lining.clear();
        inv.setMainData(h);
        // An empty lining also reads "keine Angabe", just as "0" does.
        QCOMPARE(inv.mainDataListFull().at(28), QStringLiteral("keine Angabe"));
    }

    void summaryRowAndJobs()
    {
        Isybau2006 inv;
        InspectionHeader h = fullHeader();
        inv.setMainData(h);
        ObservationRecord before = observation(QStringLiteral("BBA"), QStringLiteral("A"));
        // The observation lies before the start, at a negative distance, and the summary length is
        // expected as "41.50".
        before.distance = -1.5;
        appendObservations(inv, {before});
        TocEntry entry = inv.summaryRow();
        QCOMPARE(entry.kind, 1);
        QCOMPARE(entry.material, QStringLiteral("Beton"));
        QCOMPARE(entry.sewerText, QStringLiteral("Freispiegelabfluss im geschlossenen Profil, Regenwassersystem, Haltung"));
        QCOMPARE(entry.lengthText, QStringLiteral("41.50"));
        // With no damage observation the colour is black; once a BAB observation is added it turns
        // red (200, 0, 0).
        QCOMPARE(entry.color, QColor(0, 0, 0));
        appendObservations(inv, {observation(QStringLiteral("BAB"), QStringLiteral("A"))});
        QCOMPARE(inv.summaryRow().color, QColor(200, 0, 0));
        h.pipeType.clear();
        inv.setMainData(h);
        QCOMPARE(inv.summaryRow().sewerText, QStringLiteral("Freispiegelabfluss im geschlossenen Profil, Regenwassersystem"));

        const QVector<PrintJob> jobs = inv.printJobs();
        // Exactly two jobs are expected, inspection pages and then photo pages, both in section 0
        // while the direction is "O".
        QCOMPARE(jobs.size(), 2);
        QCOMPARE(jobs.at(0).type, QStringLiteral("inspectionPages"));
        QCOMPARE(jobs.at(0).section, 0);
        QCOMPARE(jobs.at(0).shortHeader.first(), QStringLiteral("ISYBAU2006"));
        QCOMPARE(jobs.at(0).length, 41.5);
        QCOMPARE(jobs.at(1).type, QStringLiteral("fotoPages"));
        QCOMPARE(jobs.at(1).section, 0);
        // The directions "U", empty and "I" all move both jobs to section 1.
        for (const QString &direction : {QStringLiteral("U"), QString(), QStringLiteral("I")}) {
            h.direction = direction;
            inv.setMainData(h);
            QCOMPARE(inv.inspectionPrintJob().first().section, 1);
            QCOMPARE(inv.photoPrintJob().first().section, 1);
        }
    }

    // The report prints the class as the user picked it in the dialog ("C", "B", "A" stored as
    // 1, 2, 3), in the observation rows and in the captions of the photos.
    void damageClassInReport()
    {
        QTemporaryDir dir;
        Isybau2006 inv;
        inv.setMainData(fullHeader());
        // setFolder points the model at the temporary directory, where each photo file below is
        // written as a real 4×4 JPEG.
        inv.setFolder(dir.path());
        const QString picked[] = {QStringLiteral("C"), QStringLiteral("B"), QStringLiteral("A")};
        for (int damageClass = 1; damageClass <= 3; ++damageClass) {
            ObservationRecord o = observation(QStringLiteral("BAN"));
            // Distances 1, 2 and 3 keep the rows in the same order as the classes, so row i
            // matches picked[i].
            o.distance = damageClass;
            o.damageClass = damageClass;
            o.photoFile = QStringLiteral("img_1_%1.jpg").arg(damageClass);
            QVERIFY(QImage(4, 4, QImage::Format_RGB32).save(dir.filePath(o.photoFile), "JPG"));
            appendObservations(inv, {o});
        }
        const QVector<ObservationRow> rows = inv.inspectionPrintJob().first().rows;
        QCOMPARE(rows.size(), 3);
        const QStringList captions = inv.photoPrintJob().first().photoTexts;
        for (int i = 0; i < 3; ++i) {
            const QString expected = QStringLiteral("Schadensklasse ") + picked[i];
            QVERIFY2(rows.at(i).text.contains(expected), qPrintable(rows.at(i).text));
            // The row keeps the stored number even though its text shows the picked letter.
            QCOMPARE(rows.at(i).damageClass, i + 1);
            // Each letter must appear in exactly one photo caption.
            QVERIFY2(captions.filter(expected).size() == 1, qPrintable(captions.join(QLatin1Char('|'))));
        }
    }
};

// QTEST_MAIN provides main() and runs every slot; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestIsybau2006)
#include "tst_isybau2006.moc"
