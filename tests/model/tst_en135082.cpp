/*
 * Exercises the EN135082 inspection model through its public calls: language-dependent catalogue
 * and option lists, code groups and structural damage, pipe markers, observation descriptions,
 * start-node insertion, sewer-kind mapping, header table and lists, summary rows and print jobs.
 * Each test builds its own inspection, fills it through setMainData and setObservations,
 * appendObservations or addObservation, and compares the outputs with literal texts, mostly
 * German. The _data slots feed rows to the same-named test through QFETCH and QTEST, and no state
 * is shared between tests.
 */
#include "model/en135082.h"
#include "support/model/inspections.h"
#include "support/model/observations.h"
#include "support/testenv.h"

#include <QCompleter>
#include <QStringListModel>
#include <QtTest>

// Needed so that description_data can declare an ObservationRecord column and description can
// QFETCH it.
Q_DECLARE_METATYPE(ObservationRecord)

namespace {

// A header with every field set. The fractional sizes show two rounding rules: the header table
// drops the fraction (800.6 becomes "Breite: 800"), while mainDataList rounds it (800.6 becomes
// "801mm").
InspectionHeader fullHeader()
{
    InspectionHeader h;
    h.client = QStringLiteral("Stadtwerke Musterhausen");
    h.inspector = QStringLiteral("K. Meier");
    h.town = QStringLiteral("Musterhausen");
    h.street = QStringLiteral("Hauptstraße");
    h.sectionName = QStringLiteral("H12");
    h.orderNumber = QStringLiteral("A-2025-17");
    h.startNode = QStringLiteral("S1");
    h.endNode = QStringLiteral("S2");
    h.profile = QStringLiteral("B");
    h.height = 600.4;
    h.width = 800.6;
    h.material = QStringLiteral("D");
    h.lining = QStringLiteral("D");
    h.sewerKind = QStringLiteral("C");
    h.videoReference = QStringLiteral("0042");
    h.startPosition = QStringLiteral("B");
    h.reason = QStringLiteral("C");
    h.cleaning = QStringLiteral("A");
    h.flowControl = QStringLiteral("B");
    h.direction = QStringLiteral("A");
    h.date = QDate(2025, 5, 6);
    h.time = QTime(9, 30);
    h.inspectionLength = 40.0;
    return h;
}

// The non-empty lines of a header table, blanks run together.
QStringList tableLines(const ModelUtils::TextTable &table)
{
    // simplified() turns an all-blank line into an empty string that stays in the list, and
    // headerTable uses those empty entries as block separators.
    QStringList lines;
    for (const QString &line : table.lines())
        lines << line.simplified();
    return lines;
}

} // namespace

class TestEN135082 : public QObject
{
    Q_OBJECT

private slots:
    void construction_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("profileA");
        // A different text per language shows that the option texts come from that language's
        // catalogue.
        QTest::newRow("de") << "de" << "Kreisprofil";
        QTest::newRow("en") << "en" << "Circular";
    }
    void construction()
    {
        QFETCH(QString, language);
        EN135082 inv(language);
        QCOMPARE(inv.normKind(), NormEN135082);
        QCOMPARE(inv.language(), language);

        // Every code of the catalogue, types in token order, codes in file order.
        QStringList expected;
        // The expected list is built from the catalogue itself, so codes() must be exactly its
        // flattening, in the same order.
        for (const NormCatalogType &type : inv.catalogue())
            for (const NormCatalogSubtype &sub : type.subtypes)
                expected << sub.token;
        QCOMPARE(inv.codes(), expected);
        QCOMPARE(inv.codes().first(), QStringLiteral("AEC"));
        for (const char *code : {"BAB", "BAK", "BBA", "BCD", "BCE", "BDA", "BDC"})
            QVERIFY2(inv.containsCode(QLatin1String(code), true), code);
        QVERIFY(inv.completer());
        QCOMPARE(qobject_cast<QStringListModel *>(inv.completer()->model())->stringList(), expected);

        QFETCH(QString, profileA);
        QCOMPARE(inv.profileOptions().value(QStringLiteral("A")), profileA);
        // Every one of these lists must be filled for a language with a catalogue.
        for (const OptionMap &list : {inv.systemOptions(), inv.materialOptions(), inv.profileOptions(), inv.directionOptions(),
                                      inv.startPositionOptions(), inv.flowControlOptions(), inv.liningOptions(), inv.reasonOptions()})
            QVERIFY(!list.isEmpty());
        QVERIFY(inv.pipeTypeOptions().isEmpty());
        // Both the "de" and the "en" rows expect German cleaning texts, so these two options do
        // not come from the catalogue; languageWithoutCatalogue still finds two of them.
        QCOMPARE(inv.cleaningOptions().value(QStringLiteral("A")), QStringLiteral("durchgeführt"));
        QCOMPARE(inv.cleaningOptions().value(QStringLiteral("B")), QStringLiteral("nicht durchgeführt"));

        // The dialogs reach the catalogue through the inspection pointer.
        Investigation *base = &inv;
        // The cast must succeed, so EN135082 must also be an EN135082Structur. Only the flag
        // returned by findSubtype is checked, not the index.
        EN135082Structur *structure = dynamic_cast<EN135082Structur *>(base);
        QVERIFY(structure);
        int index = -1;
        QVERIFY(structure->findSubtype(QStringLiteral("BAB"), index));
    }

    void languageWithoutCatalogue()
    {
        EN135082 inv(QStringLiteral("zz"));
        QVERIFY(inv.catalogue().isEmpty());
        QVERIFY(inv.codes().isEmpty());
        QVERIFY(inv.systemOptions().isEmpty());
        QVERIFY(inv.profileOptions().isEmpty());
        // Without a catalogue every option list is empty, except the two cleaning options.
        QCOMPARE(inv.cleaningOptions().size(), 2);
        // Without texts for the codes, a description is what the observation holds itself.
        ObservationRecord o = observation(QStringLiteral("BAB"), QStringLiteral("A"));
        o.clockFrom = 3;
        o.quantity1 = 2.5;
        o.remark = QStringLiteral("Riss");
        // With no texts, only the observation's own values remain: quantity 2.5 gives "2.50",
        // clockFrom 3 gives "bei 3Uhr", and the remark follows, all joined by ", ".
        QCOMPARE(inv.observationDescription(o), QStringLiteral("2.50, bei 3Uhr, Riss"));
        QCOMPARE(inv.observationDescription(observation(QString())), QString());
    }

    void codeGroupsAndDamage()
    {
        EN135082 inv;
        // The groups follow the second letter of the B codes: A gives 1, B gives 2, C gives 3, D
        // gives 4. A code starting with A, a lowercase code and an empty code all give 0.
        QCOMPARE(inv.codeGroup(QStringLiteral("BAB")), 1);
        QCOMPARE(inv.codeGroup(QStringLiteral("BBA")), 2);
        QCOMPARE(inv.codeGroup(QStringLiteral("BCD")), 3);
        QCOMPARE(inv.codeGroup(QStringLiteral("BDA")), 4);
        QCOMPARE(inv.codeGroup(QStringLiteral("AEC")), 0);
        QCOMPARE(inv.codeGroup(QStringLiteral("ba")), 0);
        QCOMPARE(inv.codeGroup(QString()), 0);

        appendObservations(inv, {observation(QStringLiteral("BBA")), observation(QStringLiteral("BDA"))});
        // Codes of groups 2 and 4 alone do not count as structural damage; adding the group-1 code
        // BAJ does.
        QVERIFY(!inv.hasStructuralDamage());
        appendObservations(inv, {observation(QStringLiteral("BAJ"))});
        QVERIFY(inv.hasStructuralDamage());
    }

    void codeIndexAppends()
    {
        EN135082 inv;
        const QStringList once = inv.codes();
        // The constructor has already built the index once, so a second call appends every code
        // again instead of rebuilding it.
        inv.buildCodeIndex();
        QCOMPARE(inv.codes(), once + once);
    }

    void pipeMarkers()
    {
        EN135082 inv;
        const auto at = [](const QString &code, double distance, int clock = 0) {
            ObservationRecord o = observation(code);
            o.distance = distance;
            o.clockFrom = clock;
            return o;
        };
        inv.setObservations({at(QStringLiteral("BDC"), 30), at(QStringLiteral("BCA"), 9, 6),
                             at(QStringLiteral("BAB"), 5, 1), at(QStringLiteral("BAA"), 2),
                             at(QStringLiteral("BAB"), 5, 2), at(QStringLiteral("BBA"), 3),
                             at(QStringLiteral("BCA"), 10, 12), at(QStringLiteral("BCA"), 11, 3),
                             at(QStringLiteral("BCA"), 12), at(QStringLiteral("BAC"), 13),
                             at(QStringLiteral("BAJ"), 14), at(QStringLiteral("BCB"), 15)});
        // Markers come out sorted by distance, and BBA at 3 gets none, so 12 observations give 11
        // markers. BCA gives kind 0 at clock 6 and kind 1 at clocks 12, 3 and 0. BDC at 30 comes
        // last even though it was given first.
        const QList<PipeMarker> expected{{3, 2.0}, {2, 5.0}, {2, 5.0}, {0, 9.0}, {1, 10.0}, {1, 11.0}, {1, 12.0},
                                         {4, 13.0}, {6, 14.0}, {8, 15.0}, {7, 30.0}};
        QCOMPARE(inv.pipeMarkers(), expected);
        // The markers only read: the list keeps the order it was given.
        QCOMPARE(inv.observations().at(0).code, QStringLiteral("BDC"));
        QCOMPARE(inv.observations().at(2).clockFrom, 1);
        QCOMPARE(inv.observations().at(4).clockFrom, 2);
    }

    void description_data()
    {
        QTest::addColumn<ObservationRecord>("o");
        QTest::addColumn<QString>("text");

        ObservationRecord o = observation(QStringLiteral("BAB"), QStringLiteral("B"), QStringLiteral("A"));
        o.quantity1 = 1.5;
        // Both characterisations are written in the order B then A, and the catalogue adds the
        // unit: 1.5 becomes "1.50mm".
        QTest::newRow("characterisations and unit") << o << "Rissbildung, Riss, längs, 1.50mm";
        o = observation(QStringLiteral("BBA"), QStringLiteral("A"));
        o.quantity1 = 150;
        QTest::newRow("whole number") << o << "Wurzeln, Pfahlwurzel, 150%";
        o.quantity1 = 12.5;
        QTest::newRow("fraction") << o << "Wurzeln, Pfahlwurzel, 12.50%";
        o.quantity1 = 12.004;
        // 12.004 rounds to 12.00 at two decimals and is then written as a whole number. 12.01
        // keeps its decimals, as the next row shows.
        QTest::newRow("fraction below a hundredth") << o << "Wurzeln, Pfahlwurzel, 12%";
        o.quantity1 = 12.01;
        QTest::newRow("one hundredth") << o << "Wurzeln, Pfahlwurzel, 12.01%";
        o = observation(QStringLiteral("BAB"), QStringLiteral("A"), QStringLiteral("B"));
        o.quantity1 = 3;
        // Characterisation B of BAB takes no quantification, so quantity1 = 3 is left out.
        QTest::newRow("option without quantification") << o << "Rissbildung, Oberflächenriss (Haarriss), radial";
        o = observation(QStringLiteral("AEC"), QStringLiteral("A"));
        o.quantity1 = 300;
        o.quantity2 = 200.25;
        QTest::newRow("two quantifications") << o << "Rohrprofilwechsel, Kreisprofil, 300mm, 200.25mm";
        o = observation(QStringLiteral("BAG"));
        o.quantity1 = 20;
        QTest::newRow("code without characterisation 1") << o << "Einragender Anschluss, 20%";
        o = observation(QStringLiteral("BAK"), QStringLiteral("D"), QStringLiteral("A"));
        o.quantity1 = 5;
        // For BAK, the first characterisation (D here) decides which quantification and unit
        // apply.
        QTest::newRow("BAK asked by characterisation 1") << o << "Schadhafte Innenauskleidung, Faltenbildung, in Längsrichtung, 5%";
        o = observation(QStringLiteral("BCD"), QStringLiteral("A"));
        o.quantity1Text = QStringLiteral("S1");
        // The node name in quantity1Text does not appear in the text. A numeric quantity does, as
        // "1.50" with no unit.
        QTest::newRow("start node") << o << "Anfangsknoten, Schacht";
        o.quantity1 = 1.5;
        QTest::newRow("node with a number") << o << "Anfangsknoten, Schacht, 1.50";

        // The second characterisation "Y" has no text and is dropped without a trace.
        o = observation(QStringLiteral("BAB"), QStringLiteral("A"), QStringLiteral("Y"));
        o.clockFrom = 3;
        QTest::newRow("one clock position") << o << "Rissbildung, Oberflächenriss (Haarriss), bei 3Uhr";
        o.clockTo = 9;
        QTest::newRow("clock range") << o << "Rissbildung, Oberflächenriss (Haarriss), von 3 bis 9Uhr";
        o.clockFrom = 0;
        o.clockTo = 5;
        // clockTo without clockFrom writes no clock position at all.
        QTest::newRow("second position alone") << o << "Rissbildung, Oberflächenriss (Haarriss)";

        o = observation(QStringLiteral("BAJ"));
        o.joint = 1;
        o.continuousDefect = QStringLiteral("A");
        o.remark = QStringLiteral("siehe Foto");
        o.photoFile = QStringLiteral("img_1_1.jpg");
        // A continuousDefectNumber of 0 is shown as "Nr. 1", so the shown number is the stored one
        // plus 1; the next row turns 2 into "Nr. 3".
        QTest::newRow("joint, begin, remark, photo")
            << o << "Verschobene Verbindung, Schaden tritt an der Rohrverbindung auf, Streckenschaden Nr. 1 Anfang, siehe Foto, Foto angelegt";
        o = observation(QStringLiteral("BBB"));
        o.continuousDefect = QStringLiteral("B");
        o.continuousDefectNumber = 2;
        QTest::newRow("end") << o << "Anhaftende Stoffe, Streckenschaden Nr. 3 Ende";
        o.continuousDefect = QStringLiteral("R");
        // With "R" the number is not shown.
        QTest::newRow("over one pipe") << o << "Anhaftende Stoffe, Schaden über die Baulänge eines Rohres";
        o = observation(QStringLiteral("BDA"));
        o.photoFile = QStringLiteral("img_1_2.jpg");
        QTest::newRow("general photo has no note") << o << "Allgemeines Foto";

        o = observation(QStringLiteral("BAZ"));
        o.clockFrom = 3;
        // An unknown subtype of a known type still adds the empty code text, so the line starts
        // with ", ". An unknown type adds nothing, so the next row has no leading separator.
        QTest::newRow("unknown code of a known type") << o << ", bei 3Uhr";
        o.code = QStringLiteral("ZZA");
        o.remark = QStringLiteral("x");
        QTest::newRow("unknown type") << o << "bei 3Uhr, x";
        o.code.clear();
        // Without a code the description is empty, even with a clock position and a remark.
        QTest::newRow("no code") << o << "";
    }
    void description()
    {
        QFETCH(ObservationRecord, o);
        EN135082 inv;
        QTEST(inv.observationDescription(o), "text");
    }

    void startNode()
    {
        EN135082 inv;
        inv.addObservation(observation(4, QStringLiteral("BAB"), QStringLiteral("A")));
        // addStartNode inserts BCD with characterisation A at distance 0 and the given video time
        // at the front. It returns code plus characterisation, followed by the description. The
        // earlier observation at distance 4 moves to index 1.
        QCOMPARE(inv.addStartNode(QTime(0, 0, 7)), QStringLiteral("BCDA Anfangsknoten, Schacht"));
        QCOMPARE(inv.observations().size(), 2);
        const ObservationRecord start = inv.observations().first();
        QCOMPARE(start.code, QStringLiteral("BCD"));
        QCOMPARE(start.character1, QStringLiteral("A"));
        QCOMPARE(start.distance, 0.0);
        QCOMPARE(start.videoTime, QTime(0, 0, 7));
        QCOMPARE(inv.observations().at(1).code, QStringLiteral("BAB"));
    }

    void systemText_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("sewerKind");
        QTest::addColumn<int>("kind");
        // Sewer kind C maps to 1, B and D map to 2, A maps to 3, and anything else, including an
        // empty code, maps to 0.
        QTest::newRow("de storm") << "de" << "C" << 1;
        QTest::newRow("de foul") << "de" << "B" << 2;
        QTest::newRow("de trade effluent") << "de" << "D" << 2;
        QTest::newRow("de combined") << "de" << "A" << 3;
        QTest::newRow("de other") << "de" << "Z" << 0;
        QTest::newRow("de unknown code") << "de" << "Q" << 0;
        QTest::newRow("de none") << "de" << "" << 0;
        // Every catalogue language, by the option's code.
        for (const char *language : {"da", "en", "es", "fi", "fr", "hr", "nb", "pl", "ru"}) {
            QTest::addRow("%s storm", language) << language << "C" << 1;
            QTest::addRow("%s foul", language) << language << "B" << 2;
            QTest::addRow("%s combined", language) << language << "A" << 3;
            QTest::addRow("%s other", language) << language << "Z" << 0;
        }
    }
    void systemText()
    {
        QFETCH(QString, language);
        QFETCH(QString, sewerKind);
        EN135082 inv(language);
        InspectionHeader h = inv.mainData();
        h.sewerKind = sewerKind;
        inv.setMainData(h);
        QTEST(inv.systemText(), "kind");
        // The first inspection print job carries the same value as its flowColorKind.
        QTEST(inv.inspectionPrintJob().first().flowColorKind, "kind");
    }

    void headerTable()
    {
        EN135082 inv;
        InspectionHeader h = fullHeader();
        h.inspector.clear();
        h.client.clear();
        // Profile A switches the size line to "Durchmesser", and 299.9 is shown as 299.
        h.profile = QStringLiteral("A");
        h.height = 299.9;
        h.material = QStringLiteral("QQ"); // not in the list
        h.lining.clear();
        inv.setMainData(h);
        QStringList lines = tableLines(inv.mainDataTable());
        // Without inspector and client the first block is the place alone.
        const int first = lines.indexOf(QRegularExpression(QStringLiteral(".+")));
        // The "Ort" line carries the street. With no inspector and no client it forms the whole
        // block, followed by an empty separator line.
        QCOMPARE(lines.value(first), QStringLiteral("Ort: Hauptstraße"));
        QCOMPARE(lines.value(first + 1), QString());
        lines.removeAll(QString());
        // Long values wrap at the page width, so the text is compared as one.
        QCOMPARE(lines.join(QLatin1Char(' ')),
                 QStringLiteral("Ort: Hauptstraße Haltung: H12 Zulaufknoten: S1 Ablaufknoten: S2 Reinigung: durchgeführt "
                                "Wasserhaltung: oberhalb abgesperrt Richtung: in Fließrichtung "
                                "Startpunkt: Innenwand des Anfangsknotens (Rohranfang) Profil: Kreisprofil Durchmesser: 299 "
                                "Material: QQ Abwassertyp: Regenwasser"));

        h = fullHeader();
        h.sewerKind.clear();
        inv.setMainData(h);
        lines = tableLines(inv.mainDataTable());
        const int begin = lines.indexOf(QRegularExpression(QStringLiteral(".+")));
        // The first block runs up to the first empty line: inspector, client, place, in that
        // order.
        QCOMPARE(lines.mid(begin, lines.indexOf(QString(), begin) - begin).join(QLatin1Char(' ')),
                 QStringLiteral("Inspekteur: K. Meier Kunde: Stadtwerke Musterhausen Ort: Hauptstraße"));
        QVERIFY(lines.contains(QStringLiteral("Profil: Rechteckprofil")));
        QVERIFY(lines.contains(QStringLiteral("Höhe: 600")));
        QVERIFY(lines.contains(QStringLiteral("Breite: 800")));
        QVERIFY(lines.contains(QStringLiteral("Auskleidung: Schlauchlining")));
        // An empty sewer kind leaves out the "Abwassertyp" line entirely.
        QVERIFY(!lines.join(QLatin1Char('|')).contains(QStringLiteral("Abwassertyp")));
    }

    void headerLists()
    {
        EN135082 inv;
        inv.setMainData(fullHeader());
        ObservationRecord far = observation(QStringLiteral("BCE"), QStringLiteral("A"));
        far.distance = 42.5;
        appendObservations(inv, {far});
        // Width comes before height, and both are rounded (800.6 becomes 801mm). The length is
        // 42.50m from the BCE observation, not the header's 40.0, and the last entry is empty.
        QCOMPARE(inv.mainDataList(),
                 (QStringList{"EN_13508_2", "06.05.2025", "K. Meier", "Stadtwerke Musterhausen", "Musterhausen", "Hauptstraße", "S1", "S2",
                              "Beton", "Rechteckprofil", "801mm", "600mm", "Regenwasser", "in Fließrichtung", "0042", "42.50m", ""}));
        QCOMPARE(inv.mainDataListFull(),
                 (QStringList{"EN_13508_2", "A-2025-17", "06.05.2025", "09:30", "K. Meier", "Stadtwerke Musterhausen", "Musterhausen",
                              "Hauptstraße", "S1", "S2", "in Fließrichtung", "Regenwasser", "Beton", "Rechteckprofil", "801mm", "600mm",
                              "durchgeführt", "oberhalb abgesperrt", "Innenwand des Anfangsknotens (Rohranfang)",
                              "Routineinspektion des Zustands", "Schlauchlining", "42.50m"}));

        // Codes missing from their lists show as the codes.
        InspectionHeader h = fullHeader();
        h.material = QStringLiteral("QQ");
        h.direction = QStringLiteral("QQ");
        inv.setMainData(h);
        // Index 8 is the material and index 13 the direction in the short list, and index 12 is
        // the material in the full list. Unknown codes are shown as they stand.
        QCOMPARE(inv.mainDataList().at(8), QStringLiteral("QQ"));
        QCOMPARE(inv.mainDataList().at(13), QStringLiteral("QQ"));
        QCOMPARE(inv.mainDataListFull().at(12), QStringLiteral("QQ"));
    }

    void summaryRowAndJobs()
    {
        EN135082 inv;
        inv.setMainData(fullHeader());
        appendObservations(inv, {observation(QStringLiteral("BBA"), QStringLiteral("A"))});
        TocEntry entry = inv.summaryRow();
        // The kind equals systemText for sewer kind C.
        QCOMPARE(entry.kind, 1);
        QCOMPARE(entry.material, QStringLiteral("Beton"));
        // EN inspections have no pipe type, so the sewer kind stands alone.
        QCOMPARE(entry.sewerText, QStringLiteral("Regenwasser"));
        QCOMPARE(entry.sectionName, QStringLiteral("H12"));
        QCOMPARE(entry.height, QStringLiteral("600mm"));
        // lengthText comes from the header's inspection length, 40.0, with two decimals.
        QCOMPARE(entry.lengthText, QStringLiteral("40.00"));
        // Black with only a group-2 observation. Adding the group-1 code BAB makes the colour red.
        QCOMPARE(entry.color, QColor(0, 0, 0));
        appendObservations(inv, {observation(QStringLiteral("BAB"), QStringLiteral("A"))});
        QCOMPARE(inv.summaryRow().color, QColor(200, 0, 0));

        QVector<PrintJob> jobs = inv.printJobs();
        QCOMPARE(jobs.size(), 2);
        QCOMPARE(jobs.at(0).type, QStringLiteral("inspectionPages"));
        QCOMPARE(jobs.at(0).section, 0);
        QCOMPARE(jobs.at(0).shortHeader.first(), QStringLiteral("EN_13508_2"));
        // One row for each of the two observations.
        QCOMPARE(jobs.at(0).rows.size(), 2);
        QCOMPARE(jobs.at(1).type, QStringLiteral("fotoPages"));
        QCOMPARE(jobs.at(1).section, 0);

        InspectionHeader h = fullHeader();
        h.direction = QStringLiteral("B");
        inv.setMainData(h);
        // Direction B moves both print jobs to section 1, while direction A gives 0.
        QCOMPARE(inv.inspectionPrintJob().first().section, 1);
        QCOMPARE(inv.photoPrintJob().first().section, 1);
    }
};


// Creates the application and runs every private slot, with each _data slot feeding its test. The
// moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestEN135082)
#include "tst_en135082.moc"
