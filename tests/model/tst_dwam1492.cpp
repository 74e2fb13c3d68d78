/*
 * Tests the DWAM1492 inspection model: its catalogue, option lists and completer, the observation
 * text built from codes, characterisations, quantities, clock positions, damage classes and
 * continuous defects, and the start node it adds. Further tests cover the system class taken from
 * the pipe use, the header table and lists, the summary row and print jobs, and the format of
 * distances. Each test builds its own DWAM1492. Where a header is needed it sets the one from
 * fullHeader, and it adds observations built with the shared observation helper through
 * appendObservations.
 */
#include "model/dwam1492.h"
#include "support/model/inspections.h"
#include "support/model/observations.h"
#include "support/testenv.h"

#include <QCompleter>
#include <QStringListModel>
#include <QtTest>

// Registers ObservationRecord so the description rows can carry it as a data column.
Q_DECLARE_METATYPE(ObservationRecord)

namespace {

// Every coded field holds a code from the catalogue's lists. The dimensions have fractions so that
// rounding shows: in the lists 600.4 becomes "600mm" and 400.6 becomes "401mm".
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
    h.endNode = QStringLiteral("S2");
    h.profile = QStringLiteral("EI");
    h.height = 600.4;
    h.width = 400.6;
    h.material = QStringLiteral("STZ");
    h.lining = QStringLiteral("C");
    h.liningMaterial = QStringLiteral("GFK");
    h.sewerKind = QStringLiteral("K");
    h.pipeType = QStringLiteral("R");
    h.videoReference = QStringLiteral("0042");
    h.videoMedium = QStringLiteral("DVD");
    h.startPosition = QStringLiteral("B");
    h.reason = QStringLiteral("V");
    h.cleaning = QStringLiteral("J");
    h.flowControl = QStringLiteral("N");
    h.direction = QStringLiteral("I");
    h.date = QDate(2025, 5, 6);
    h.time = QTime(9, 30, 15);
    h.inspectionLength = 40.0;
    h.pipeUnitLength = 1.5;
    return h;
}

// The lines of a header table with text, blanks run together, as one text.
QString tableText(const ModelUtils::TextTable &table)
{
    // Skips blank lines and runs together the column padding, so the comparison depends only on
    // labels and values in order.
    QStringList lines;
    for (const QString &line : table.lines()) {
        if (!line.trimmed().isEmpty())
            lines << line.simplified();
    }
    return lines.join(QLatin1Char(' '));
}

} // namespace

class TestDWAM1492 : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        DWAM1492 inv;
        QCOMPARE(inv.normKind(), NormDWAM1492);

        // Builds the expected codes from each type's subtypes in catalogue order; the code list
        // and the completer's model must both equal it.
        QStringList expected;
        for (const NormCatalogType &type : inv.catalogue())
            for (const NormCatalogSubtype &sub : type.subtypes)
                expected << sub.token;
        // Requiring more than 30 codes keeps an empty catalogue from passing the equality checks
        // trivially.
        QVERIFY(expected.size() > 30);
        QCOMPARE(inv.codes(), expected);
        QVERIFY(inv.completer());
        QCOMPARE(qobject_cast<QStringListModel *>(inv.completer()->model())->stringList(), expected);

        // The catalogue's lists, each in its own option list.
        QCOMPARE(inv.pipeTypeOptions().value(QStringLiteral("R")), QStringLiteral("Regenwasser"));
        // Each option list takes its texts from the matching catalogue list.
        QCOMPARE(inv.systemOptions().value(QStringLiteral("K")), QStringLiteral("Geschlossene Freispiegelleitung"));
        QCOMPARE(inv.materialOptions().value(QStringLiteral("STZ")), QStringLiteral("Steinzeug"));
        QCOMPARE(inv.profileOptions().value(QStringLiteral("DN")), QStringLiteral("Kreisförmig, Kreisquerschnitt"));
        QCOMPARE(inv.liningOptions().value(QStringLiteral("C")), QStringLiteral("Schlauchliner"));
        QCOMPARE(inv.reasonOptions().value(QStringLiteral("V")), QStringLiteral("Vor Sanierung"));
        QCOMPARE(inv.startPositionOptions().value(QStringLiteral("A")), QStringLiteral("Schachtmitte"));
        QCOMPARE(inv.videoMediumOptions().value(QStringLiteral("DVD")), QStringLiteral("DVD-Medium"));
        // The fixed lists.
        QCOMPARE(inv.directionOptions(), (OptionMap{{"I", "in Fließrichtung"}, {"G", "gegen Fließrichtung"}}));
        QCOMPARE(inv.cleaningOptions(), (OptionMap{{"J", "gereinigt"}, {"N", "nicht gereinigt"}}));
        QCOMPARE(inv.flowControlOptions(), (OptionMap{{"J", "mit Vorflutsicherung"}, {"N", "ohne Vorflutsicherung"}}));
        // Lists this standard does not have.
        QVERIFY(inv.nodeTypeOptions().isEmpty());
        // This standard has no node-type or protection lists, so both are empty.
        QVERIFY(inv.protectionOptions().isEmpty());

        // The quantification of BAK and BAL hangs on characterisation 2 in this catalogue.
        int index = -1;
        // findSubtype fills index with BAL's position. The two calls that follow pass it together
        // with characterisation 1 "E" and characterisation 2 "A".
        QVERIFY(inv.findSubtype(QStringLiteral("BAL"), index));
        QVERIFY(inv.hasQuantity1(QStringLiteral("BAL"), index, QStringLiteral("E"), QStringLiteral("A")));
        QCOMPARE(inv.quantity1Unit(QStringLiteral("BAL"), index, QStringLiteral("E"), QStringLiteral("A")), QStringLiteral("mm"));
    }

    void description_data()
    {
        QTest::addColumn<ObservationRecord>("o");
        QTest::addColumn<QString>("text");

        // The quantity 1.5 prints as "1.50mm": a fractional value gets two decimals.
        ObservationRecord o = observation(QStringLiteral("BAB"), QStringLiteral("B"), QStringLiteral("A"));
        o.quantity1 = 1.5;
        QTest::newRow("characterisations and unit") << o << "Rissbildung, Riss, in Längsrichtung, 1.50mm";
        // A whole 150 prints without decimals, as "150%".
        o = observation(QStringLiteral("BBA"), QStringLiteral("A"));
        o.quantity1 = 150;
        QTest::newRow("whole number") << o << "Wurzeleinwuchs, Pfahlwurzel, 150%";
        // Two quantities each carry their unit. A clockFrom alone becomes "bei 2Uhr".
        o = observation(QStringLiteral("BCA"), QStringLiteral("A"), QStringLiteral("A"));
        o.quantity1 = 150;
        o.quantity2 = 100.5;
        o.clockFrom = 2;
        QTest::newRow("two quantifications, one position") << o << "Anschluss, Abzweig (Formstück), offen, 150mm, 100.50mm, bei 2Uhr";

        // A clockFrom of 3 with a clockTo of 9 becomes the range "von 3 bis 9Uhr".
        o = observation(QStringLiteral("BAB"), QStringLiteral("A"), QStringLiteral("B"));
        o.clockFrom = 3;
        o.clockTo = 9;
        QTest::newRow("clock range") << o << "Rissbildung, Oberflächenriss (Haarriss), am Rohrumfang, von 3 bis 9Uhr";
        // When clockFrom is 0, no position is shown, even though clockTo is 5.
        o.clockFrom = 0;
        o.clockTo = 5;
        QTest::newRow("second position alone") << o << "Rissbildung, Oberflächenriss (Haarriss), am Rohrumfang";

        // Odd classes map to letters: 1 to C, 3 to B and 5 to A.
        for (const auto &row : {qMakePair(1, QStringLiteral("C")), qMakePair(3, QStringLiteral("B")), qMakePair(5, QStringLiteral("A"))}) {
            o = observation(QStringLiteral("BAN"));
            o.damageClass = row.first;
            QTest::newRow(qPrintable(QStringLiteral("damage class %1").arg(row.first)))
                << o << QStringLiteral("Poröses Rohr, Schadensklasse %1").arg(row.second);
        }
        // Classes 2, 4, 6 and -1 have no letter and add no class part.
        for (const int damageClass : {2, 4, 6, -1}) {
            o = observation(QStringLiteral("BAN"));
            o.damageClass = damageClass;
            QTest::newRow(qPrintable(QStringLiteral("damage class %1").arg(damageClass))) << o << "Poröses Rohr";
        }

        // joint 1 adds the joint sentence. BAJ's quantity of 0 still prints as "0mm", and
        // continuous defect "A" with stored number 0 shows as "Nr. 1 Anfang".
        o = observation(QStringLiteral("BAJ"), QStringLiteral("B"));
        o.joint = 1;
        o.damageClass = 3;
        o.continuousDefect = QStringLiteral("A");
        o.remark = QStringLiteral("siehe Foto");
        o.photoFile = QStringLiteral("img_1_1.jpg");
        QTest::newRow("joint, class, begin, remark, photo")
            << o
            << "Verschobene Rohrverbindung, Rohrverbindung radial versetzt, 0mm, Schaden tritt an der Rohrverbindung auf, Schadensklasse B, "
               "Streckenschaden Nr. 1 Anfang, siehe Foto, Foto angelegt";
        o = observation(QStringLiteral("BDF"), QStringLiteral("A"));
        o.continuousDefect = QStringLiteral("B");
        o.continuousDefectNumber = 2;
        // The shown number is one more than the stored one: number 2 appears as "Nr. 3".
        QTest::newRow("end") << o << "Atmosphäre in der Leitung, Sauerstoffmangel, 0%, Streckenschaden Nr. 3 Ende";
        // Continuous defect "R" gives the text for one pipe length instead of a number.
        o.continuousDefect = QStringLiteral("R");
        QTest::newRow("over one pipe") << o << "Atmosphäre in der Leitung, Sauerstoffmangel, 0%, Schaden über die Baulänge eines Rohres";
        // BDA is itself the photo, so it gets no "Foto angelegt" note.
        o = observation(QStringLiteral("BDA"));
        o.photoFile = QStringLiteral("img_1_2.jpg");
        QTest::newRow("general photo has no note") << o << "Allgemeines Foto";

        // No code check: an unknown code still gets its clock position and remark.
        o = observation(QStringLiteral("ZZA"));
        o.clockFrom = 3;
        o.remark = QStringLiteral("x");
        QTest::newRow("unknown type") << o << ", bei 3Uhr, x";
        // An empty code gives the same text as the unknown ZZA.
        o.code.clear();
        QTest::newRow("no code") << o << ", bei 3Uhr, x";
    }
    void description()
    {
        QFETCH(ObservationRecord, o);
        DWAM1492 inv;
        QTEST(inv.observationDescription(o), "text");
    }

    void startNode()
    {
        DWAM1492 inv;
        // The one observation is there to show that the start node goes in front of it.
        appendObservations(inv, {observation(QStringLiteral("BAB"), QStringLiteral("A"))});
        // Returns the code, the characterisation and the texts of the inserted node.
        QCOMPARE(inv.addStartNode(QTime(0, 0, 7)), QStringLiteral("BCDXP Anfangsknoten, Rohranfang"));
        QCOMPARE(inv.observations().size(), 2);
        const ObservationRecord start = inv.observations().first();
        QCOMPARE(start.code, QStringLiteral("BCD"));
        QCOMPARE(start.character1, QStringLiteral("XP"));
        // The node sits at distance 0 and takes the video time it was given.
        QCOMPARE(start.distance, 0.0);
        QCOMPARE(start.videoTime, QTime(0, 0, 7));
    }

    void systemText_data()
    {
        // The class comes from the pipe use: R gives 1, S gives 2 and M gives 3, while Z and
        // unknown codes give 0.
        QTest::addColumn<QString>("pipeType");
        QTest::addColumn<QString>("sewerKind");
        QTest::addColumn<int>("kind");
        QTest::newRow("storm") << "R" << "" << 1;
        QTest::newRow("foul") << "S" << "" << 2;
        QTest::newRow("combined") << "M" << "" << 3;
        QTest::newRow("other use") << "Z" << "" << 0;
        QTest::newRow("unknown code") << "Q" << "" << 0;
        // The class comes from the use, never from the sewer kind.
        QTest::newRow("sewer kind only") << "" << "K" << 0;
    }
    void systemText()
    {
        QFETCH(QString, pipeType);
        QFETCH(QString, sewerKind);
        DWAM1492 inv;
        InspectionHeader h = fullHeader();
        h.pipeType = pipeType;
        h.sewerKind = sewerKind;
        inv.setMainData(h);
        QTEST(inv.systemText(), "kind");
        // The inspection print job's flow colour kind equals the system class.
        QTEST(inv.inspectionPrintJob().first().flowColorKind, "kind");
    }

    void headerTable()
    {
        DWAM1492 inv;
        inv.setMainData(fullHeader());
        // The date shows as dd.MM.yyyy and the time without seconds. A non-circular profile shows
        // height and width with two decimals.
        QCOMPARE(tableText(inv.mainDataTable()),
                 QStringLiteral("Kennung: A-17 Firma: Kanal-TV GmbH Operator: K. Meier Kunde: Stadtwerke Ort: Musterhausen "
                                "Straße: Hauptstraße Datum: 06.05.2025 Uhrzeit: 09:30 "
                                "Untersuchungsgrund: Vor Sanierung Reinigung: gereinigt Wasserhaltung: ohne Vorflutsicherung "
                                "Richtung: in Fließrichtung Startpunkt: Rohranfang (Innenkante Schacht) "
                                "Haltung: H12 Knoten oben: S1 Knoten unten: S2 Profil Art: Eiförmig, Eiquerschnitt Höhe: 600.40 Breite: 400.60 "
                                "Material: Steinzeug Auskleidung: Schlauchliner Material: Glasfaserverstärkter Kunststoff "
                                "Kanalart: Geschlossene Freispiegelleitung Regenwasser Videoreferenz: 0042 Speichermedium: DVD-Medium"));
        // With a lining present the header has eight tables.
        QCOMPARE(inv.mainDataTable().tableCount(), 8);

        // A circular profile has one diameter; a code merely beginning with "DN" has both.
        InspectionHeader h = fullHeader();
        // "DN" shows a single Durchmesser that takes the height's value of 600.40. Clearing the
        // lining drops its table, which leaves seven.
        h.profile = QStringLiteral("DN");
        h.lining.clear();
        inv.setMainData(h);
        QString text = tableText(inv.mainDataTable());
        QVERIFY2(text.contains(QStringLiteral("Profil Art: Kreisförmig, Kreisquerschnitt Durchmesser: 600.40 Material: Steinzeug Kanalart:")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("Auskleidung")));
        QCOMPARE(inv.mainDataTable().tableCount(), 7);
        // "DN300" is not in the profile list, so it shows as the code itself, with height and
        // width.
        h.profile = QStringLiteral("DN300");
        inv.setMainData(h);
        text = tableText(inv.mainDataTable());
        QVERIFY2(text.contains(QStringLiteral("Profil Art: DN300 Höhe: 600.40 Breite: 400.60")), qPrintable(text));
    }

    void headerLists()
    {
        DWAM1492 inv;
        inv.setMainData(fullHeader());
        ObservationRecord far = observation(QStringLiteral("BCE"), QStringLiteral("XP"));
        far.distance = 42.5;
        // The observation at 42.5 m exceeds the stored length of 40, and the lists show 42.50m.
        appendObservations(inv, {far});
        // The short list gives width then height rounded to whole mm, joins system and pipe use
        // with ", ", and ends with an empty entry.
        QCOMPARE(inv.mainDataList(),
                 (QStringList{"DWA_M149_2", "06.05.2025", "K. Meier", "Stadtwerke", "Musterhausen", "Hauptstraße", "S1", "S2", "Steinzeug",
                              "Eiförmig, Eiquerschnitt", "401mm", "600mm", "Geschlossene Freispiegelleitung, Regenwasser", "in Fließrichtung", "0042", "42.50m", ""}));
        // The full list adds the time, order, company, reason, cleaning, flow control, medium,
        // start position and lining, and ends with the pipe unit length.
        QCOMPARE(inv.mainDataListFull(),
                 (QStringList{"DWA_M149_2", "06.05.2025", "09:30", "A-17", "Kanal-TV GmbH", "K. Meier", "Stadtwerke", "Musterhausen",
                              "Hauptstraße", "S1", "S2", "in Fließrichtung", "Geschlossene Freispiegelleitung", "Regenwasser", "Vor Sanierung", "gereinigt",
                              "ohne Vorflutsicherung", "Steinzeug", "Eiförmig, Eiquerschnitt", "401mm", "600mm", "0042", "DVD-Medium",
                              "Rohranfang (Innenkante Schacht)", "Schlauchliner", "Glasfaserverstärkter Kunststoff", "42.50m", "1.50m"}));

        // Missing values and codes not in their lists.
        InspectionHeader h = fullHeader();
        // Empty lining fields and a pipe unit length of 0.005 show as "keine Angabe". Material
        // "QQ", which is not in its list, shows as the code itself.
        h.lining.clear();
        h.liningMaterial.clear();
        h.pipeUnitLength = 0.005;
        h.material = QStringLiteral("QQ");
        h.pipeType.clear();
        inv.setMainData(h);
        const QStringList full = inv.mainDataListFull();
        QCOMPARE(full.mid(24), (QStringList{"keine Angabe", "keine Angabe", "42.50m", "keine Angabe"}));
        QCOMPARE(full.at(17), QStringLiteral("QQ"));
        QCOMPARE(inv.mainDataList().at(8), QStringLiteral("QQ"));
        // With no pipe use, the system entry is only the sewer kind's text.
        QCOMPARE(inv.mainDataList().at(12), QStringLiteral("Geschlossene Freispiegelleitung"));
    }

    void summaryRowAndJobs()
    {
        DWAM1492 inv;
        InspectionHeader h = fullHeader();
        inv.setMainData(h);
        ObservationRecord before = observation(QStringLiteral("BBA"), QStringLiteral("A"));
        // Puts an observation 1.5 m before the start: the shown length becomes 40 + 1.5 = 41.50.
        before.distance = -1.5;
        appendObservations(inv, {before});
        TocEntry entry = inv.summaryRow();
        QCOMPARE(entry.kind, 1);
        QCOMPARE(entry.material, QStringLiteral("Steinzeug"));
        QCOMPARE(entry.sewerText, QStringLiteral("Geschlossene Freispiegelleitung, Regenwasser"));
        QCOMPARE(entry.sectionName, QStringLiteral("H12"));
        QCOMPARE(entry.lengthText, QStringLiteral("41.50"));
        // With only BBA the row is black; adding BAB turns it to (200, 0, 0).
        QCOMPARE(entry.color, QColor(0, 0, 0));
        appendObservations(inv, {observation(QStringLiteral("BAB"), QStringLiteral("A"))});
        QCOMPARE(inv.summaryRow().color, QColor(200, 0, 0));
        // The stored length stays as it was; only what is shown is stretched.
        QCOMPARE(inv.mainData().inspectionLength, 40.0);

        // printJobs gives the inspection pages and then the photo pages, each with the stretched
        // length.
        const QVector<PrintJob> jobs = inv.printJobs();
        QCOMPARE(jobs.size(), 2);
        QCOMPARE(jobs.at(0).type, QStringLiteral("inspectionPages"));
        QCOMPARE(jobs.at(0).section, 0);
        QCOMPARE(jobs.at(0).length, 41.5);
        QCOMPARE(jobs.at(0).shortHeader.first(), QStringLiteral("DWA_M149_2"));
        QCOMPARE(jobs.at(1).type, QStringLiteral("fotoPages"));
        QCOMPARE(jobs.at(1).section, 0);

        // Only direction "I" gives section 0. "G", an empty direction and "A" all give section 1
        // for both jobs.
        for (const QString &direction : {QStringLiteral("G"), QString(), QStringLiteral("A")}) {
            h.direction = direction;
            inv.setMainData(h);
            QCOMPARE(inv.inspectionPrintJob().first().section, 1);
            QCOMPARE(inv.photoPrintJob().first().section, 1);
        }
    }

    void distanceText_data()
    {
        // A distance keeps one or two decimals: 12.301 rounds to "12.3", 0.999 rounds up to "1.0",
        // and 12.34 and -1.25 stay as they are.
        QTest::addColumn<double>("distance");
        QTest::addColumn<QString>("text");
        QTest::newRow("decimetres") << 12.3 << "12.3";
        QTest::newRow("whole") << 12.0 << "12.0";
        QTest::newRow("centimetres") << 12.34 << "12.34";
        QTest::newRow("below a centimetre") << 12.301 << "12.3";
        QTest::newRow("rounded up") << 0.999 << "1.0";
        QTest::newRow("negative") << -1.25 << "-1.25";
        QTest::newRow("zero") << 0.0 << "0.0";
    }
    void distanceText()
    {
        QFETCH(double, distance);
        QTEST(DWAM1492::distanceText(distance), "text");
    }
};

QTEST_MAIN(TestDWAM1492)
#include "tst_dwam1492.moc"
