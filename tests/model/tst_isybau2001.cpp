/*
 * Tests the Isybau2001 inspection model with QtTest, checking it against fixed expectations: its
 * catalogue, its code index and lookups, the description text for each observation, marker and row
 * building, and the texts built from the inspection header. Each test slot builds its own
 * Isybau2001, so no state carries from one test function to the next. The helpers observation and
 * at build ObservationRecord values with only a code plus quantities or a distance set. The
 * data-driven tests pair a _data slot, which declares columns and rows, with a slot that reads
 * each row through QFETCH. initTestCase runs once before all of them and silences the model's
 * debug logging.
 */
#include "model/isybau2001.h"
#include "support/model/inspections.h"
#include "support/testenv.h"

#include <QLoggingCategory>
#include <QtTest>

// ObservationRecord has to be registered with Qt's meta-type system because descriptions_data uses
// it as a column type and descriptions reads it back with QFETCH.
Q_DECLARE_METATYPE(ObservationRecord)

namespace {

// Only code, quantity1 and quantity2 are set; every other field keeps ObservationRecord's default.
// This helper serves the description tests, where the numbers decide the text, e.g.
// observation("BAAO", 12.5, 3).
ObservationRecord observation(const QString &code, double q1 = 0, double q2 = 0)
{
    ObservationRecord o;
    o.code = code;
    o.quantity1 = q1;
    o.quantity2 = q2;
    return o;
}

// Sets only a code and a distance. The marker, row and header tests use it because their results
// depend on where observations lie along the section, not on their quantities.
ObservationRecord at(double distance, const QString &code)
{
    ObservationRecord o;
    o.code = code;
    o.distance = distance;
    return o;
}

// The names and texts of all entries, by type.
const QList<QPair<QString, QStringList>> kEntries = {
    {"A", {"A-", "Abzweig", "AN", "Abzweig nicht fachgerecht eingebaut", "AP", "Wurzeleinwuchs durch den Abzweig", "AR",
           "Risse im Abzweig", "AU", "Abzweig verschlossen"}},
    {"B", {"BA", "Fehlendes Rohrstück am Schacht/Bauwerksanschluss", "BC", "Fehlendes Rohrstück im Verbindungsbereich",
           "BK", "Fehlende Klinker", "BR", "Rohrbruch ohne Deformation", "BS", "Fehlende Scherbe", "BT", "Einsturz", "BW",
           "Loch und fehlende Rohrwandung größerer Ausmaße"}},
    {"C", {"C-", "Innenkorrosion", "CC", "Innenkorrosion an der Rohrverbindung", "CM", "Korrosion des Fugenmörtels"}},
    {"D", {"D-", "Deformation biegeweicher Rohre \"primäre Deformation\"", "DR",
           "Deformation in Folge von Rissbildung \"sekundäre Deformation\""}},
    {"F", {"F-", "Fehlanschlüsse"}},
    {"H", {"H-", "Hindernis, allgemein", "HD", "Sedimation", "HE", "Einragendes Hindernis (Sekundärschaden)", "HF",
           "Verfestigte Ablagerung", "HG", "Einragender Dichtring", "HI", "Inkrustation", "HK", "Einragende Klinker", "HM",
           "Einragendes Dichtmaterial", "HP", "Wurzeleinwuchs (Sekundärschaden)", "HS", "Einragende Scherbe", "HZ",
           "Kreuzende Fremdleitung/Kabel"}},
    {"K", {"K-", "Kanalsanierungsmaßnahme", "Ks", "Anschluss, Seitenzulauf nicht fachgerecht ausgeführt", "Kn",
           "Reparaturstelle/punktuelle Sanierung nicht fachgerecht ausgeführt", "Kb",
           "Anbindung an Schacht/Bauwerk nicht fachgerecht ausgeführt", "Ku", "Übergangsbreich nicht fachgerecht ausgeführt",
           "Kv", "Verbindung nicht fachgerecht ausgeführt", "Kf", "Falte", "Ke", "Einbeulung", "Ka", "Ausbeulung", "Kr",
           "Ablösung", "Km", "Materialauflösung"}},
    {"L", {"LB", "Ausbiegung", "LL", "Axialverschiebung", "LH", "Horizontaler Versatz", "LV", "Vertikaler Versatz"}},
    {"R", {"RC", "Riss im Verbindungsbereich", "RL", "Längsriss", "RQ", "Querriss", "RS", "Scherbenbildung", "RX",
           "Risse von einem Punkt ausgehend"}},
    {"S", {"S-", "Stutzen", "SE", "Stutzen einragend", "SN", "Stutzen nicht fachgerecht ausgeführt", "SO",
           "Stutzen außen vorsitzend", "SP", "Wurzeleinwuchs durch den Stutzen", "SR", "Riss im Stutzen", "SU",
           "Stutzen verschlossen"}},
    {"U", {"UA", "Undichte Schacht-/Bauwerksanbindung", "UC", "Undichte Rohrverbindung", "UW", "Undichte Rohrwandung"}},
    {"V", {"V-", "Mechanischer Verschleiß allgemein", "VA", "Mechanischer Verschleiß/Abplatzung am Schacht/Bauwerksanschluss",
           "VC", "Mechanischer Verschleiß/Abplatzung an der Rohrverbindung", "VW", "Abplatzung an der Rohrwand"}},
    {"W", {"W-", "Wasser"}},
    {"X", {"HA", "Haltungsanfang", "EH", "Haltungsende", "HL", "Haltungslänge gemäß Inspektion", "PA", "Rohranfang", "PE",
           "Rohrende", "PL", "Baulänge der Rohre", "GE", "Gegenseite erreicht", "GEN", "Gegenseite nicht erreicht", "IG",
           "Inspektion erfolgt von der Gegenseite", "IGN", "Inspektion von der Gegenseite nicht möglich", "IAB",
           "Abbruch der Inspektion", "IR", "Inspektion erst nach Reinigung möglich", "IS",
           "Inspektion erfolgt zu einem späteren Zeitpunkt", "IA", "Auftraggeber verzichtet auf weitere Untersuchung", "SV",
           "Verdeckter Schacht", "SB", "Schacht durch Fahrzeug blockiert", "SP", "Schacht nicht im Plan eingetragen", "SZ",
           "Zwischenschacht", "SNA", "Schacht nicht anfahrbar", "TVR", "Kamera rutscht", "TVN", "Kamera nicht einsetzbar",
           "TVS", "Kamera kann nicht weiter (STOP)", "TVUW", "Kamera unter Wasser", "TVSD",
           "Schlechte Bildqualität, Dampfbildung", "QVG", "Querschnittsveränderung hinsichtlich Geometrie", "QVN",
           "Nennweitenveränderung", "WV", "Werkstoffveränderung", "EMN", "Genaue Einmessung nicht möglich", "GST",
           "Gewünschte Station erreicht", "FOTO", "Einzelaufnahme angefertigt", "OK", "Keine optischen Mängel", "II",
           "Freier Text", "K", "Krümmer, Bogen"}},
};

} // namespace

// Each private slot is one test function. Slots ending in _data only supply rows for the slot of
// the same name without the suffix.
class TestIsybau2001 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The filter disables debug messages for every category matching zz.model.*, so model
        // logging does not bury the test output. It stays in force for all the later slots.
        QLoggingCategory::setFilterRules(QStringLiteral("zz.model.*.debug=false"));
    }

    // The catalogue must match kEntries exactly: the same types, the same entries in the same
    // order, and the same name and text for each entry.
    void catalogueHoldsEveryEntry()
    {
        Isybau2001 inv;
        QCOMPARE(inv.normKind(), NormATV);
        const QMap<QString, AtvCatalogType> &catalog = inv.catalog();
        // There are 14 types, one for each pair in kEntries, so the catalogue holds no type beyond
        // those listed.
        QCOMPARE(catalog.size(), 14);
        int count = 0;
        for (const auto &expected : kEntries) {
            // QMap::value returns a default-constructed type when the key is missing. A type the
            // catalogue lacks therefore fails at the name comparison rather than crashing.
            const AtvCatalogType type = catalog.value(expected.first);
            QCOMPARE(type.name, expected.first);
            QStringList namesAndTexts;
            // The entries are flattened into alternating name and text, so one comparison checks
            // order and content together against the flat list in kEntries.
            for (const AtvEntry &e : type.entries)
                namesAndTexts << e.name << e.text;
            QCOMPARE(namesAndTexts, expected.second);
            count += type.entries.size();
        }
        // The total across all types is 5+7+3+2+1+11+11+4+5+7+3+4+1+33 = 97, the X control type
        // alone contributing 33.
        QCOMPARE(count, 97);
        // The type texts are not listed in kEntries, so two of them are checked here on their own;
        // the K type's text is the plural form.
        QCOMPARE(catalog.value("K").text, QStringLiteral("Kanalsanierungsmaßnahmen"));
        QCOMPARE(catalog.value("X").text, QStringLiteral("Steuerkürzel"));
    }

    // Checks rules that every catalogue entry must keep, then spot-checks the fields that the
    // descriptions and lookups later depend on.
    void catalogueEntriesAreConsistent()
    {
        Isybau2001 inv;
        for (const AtvCatalogType &type : inv.catalog()) {
            for (const AtvEntry &e : type.entries) {
                const QByteArray where = e.name.toUtf8();
                // Entries of the X type are control codes. They carry neither a condition nor a
                // position, so the damage rules below are skipped for them.
                if (type.name == QLatin1String("X")) {
                    QVERIFY2(e.condition.isEmpty() && e.position.isEmpty(), where);
                    continue;
                }
                // A damage entry's name must start with its type letter; for example "Ks" belongs
                // to K. Both its condition and position strings must also be non-empty.
                QVERIFY2(e.name.startsWith(type.name), where);
                QVERIFY2(!e.condition.isEmpty() && !e.position.isEmpty(), where);
                // Condition and position are comma-separated option lists such as "A,B,E,F,M,-".
                // Every item in them must be a key of the matching options map.
                for (const QString &c : ModelUtils::charactersExceptCommas(e.condition))
                    QVERIFY2(inv.conditionOptions().contains(c), where + " condition " + c.toUtf8());
                for (const QString &p : ModelUtils::charactersExceptCommas(e.position))
                    QVERIFY2(inv.positionOptions().contains(p), where + " position " + p.toUtf8());
                // The coded-value fields are comma lists too. Empty parts are skipped, so an empty
                // field contributes no keys, and every key present must exist in snumOptions.
                for (const QString &key : e.snumadd1.split(',', Qt::SkipEmptyParts) + e.snumadd2.split(',', Qt::SkipEmptyParts))
                    QVERIFY2(inv.snumOptions().contains(key), where + " coded value " + key.toUtf8());
                // The rule enforced here: a unit text is only allowed where a number field is also
                // present.
                QVERIFY2(e.numadd1Text.isEmpty() || !e.numadd1.isEmpty(), where);
            }
        }
        // What the descriptions and lookups rely on.
        QVERIFY(inv.matchingEntry("KsAO"));
        QVERIFY(inv.matchingEntry("W--F") && inv.matchingEntry("W--G"));
        // A- and AU allow only the "-" condition, which is why codes such as "A--O" and "AU-R"
        // appear elsewhere in these tests.
        for (const AtvEntry &e : inv.catalog().value("A").entries) {
            if (e.name == QLatin1String("A-") || e.name == QLatin1String("AU"))
                QCOMPARE(e.condition, QStringLiteral("-"));
        }
        const AtvEntry *ba = inv.matchingEntry("BAAO");
        QVERIFY(ba);
        QCOMPARE(ba->condition, QStringLiteral("A,B,E,F,M,-"));
        QCOMPARE(ba->position, QStringLiteral("O,R,U,L,-"));
        QCOMPARE(ba->numadd1, QStringLiteral("cm²"));
        QCOMPARE(ba->numadd2, QStringLiteral("cm²"));
        // For C- the coded-value field is a list of keys, which snumAdd1Value indexes into: index
        // 0 gives "11" and index 5 gives "51".
        QCOMPARE(inv.matchingEntry("C-AO")->snumadd1, QStringLiteral("11,12,13,21,22,51"));
        // For QVG the field holds "Profil" instead of keys, and its choices come from the profile
        // options. Those options number four, as checked further down.
        QCOMPARE(inv.matchingEntry("QVG")->snumadd1, QStringLiteral("Profil"));
        QCOMPARE(inv.matchingEntry("K")->numadd1, QStringLiteral("Grad"));
        QCOMPARE(inv.matchingEntry("HL")->numadd1, QStringLiteral("m"));
        QCOMPARE(inv.matchingEntry("PL")->numadd1, QStringLiteral("m"));

        QCOMPARE(inv.conditionOptions().size(), 10);
        QCOMPARE(inv.positionOptions().size(), 13);
        QCOMPARE(inv.snumOptions().size(), 13);
        QCOMPARE(inv.profileOptions().size(), 4);
        // QMap::keys returns keys in sorted order, so this one comparison pins down both the exact
        // set of material keys and their order.
        QCOMPARE(inv.materialOptions().keys(),
                 (QStringList{"AZ", "B", "CNS", "FZ", "GFK", "GG", "GGG", "MA", "MIX", "OB", "P", "PC", "PCC", "PEHD",
                              "PH", "PHB", "PP", "PVC", "PVCU", "SB", "SON", "SPB", "ST", "STZ"}));
        for (const QString &text : inv.materialOptions())
            QVERIFY(!text.isEmpty());
        QCOMPARE(inv.materialOptions().value("SON"), QStringLiteral("sonstige Werkstoffe"));
        QCOMPARE(inv.systemOptions().size(), 8);
        QCOMPARE(inv.directionOptions().value("U"), QStringLiteral("entgegen der Fließrichtung"));
        QCOMPARE(inv.conditionOptions().value("-"), QStringLiteral("keine Angabe"));
        QCOMPARE(inv.positionOptions().value("-"), QStringLiteral("Gesamter Rohrumfang"));
    }

    // codes() is the flat index of every code the model accepts. It begins with "A--O" and ends
    // with the bend control code "K".
    void codeIndex()
    {
        Isybau2001 inv;
        const QStringList codes = inv.codes();
        QCOMPARE(codes.first(), QStringLiteral("A--O"));
        QCOMPARE(codes.last(), QStringLiteral("K"));
        // Damage names in upper case with each condition and position; control codes alone.
        for (const char *code : {"KSAO", "BAAO", "BA--", "W--F", "HA", "TVUW", "QVG", "FOTO", "II"})
            QVERIFY2(codes.contains(QString::fromUtf8(code)), code);
        // "KsAO" is missing because the index uses upper case only. "BAXO" is missing because X is
        // not among BA's conditions, and "W--O" because W- does not allow that fourth character.
        for (const char *code : {"KsAO", "BAXO", "W--O"})
            QVERIFY2(!codes.contains(QString::fromUtf8(code)), code);
        // Each code appears only once, even though many entries share conditions and positions.
        QCOMPARE(codes.count("BAAO"), 1);
        // The second argument changes the result for the partial string "KS": it is accepted with
        // false and rejected with true.
        QVERIFY(inv.containsCode("KS", false));
        QVERIFY(!inv.containsCode("KS", true));
    }

    void lookups()
    {
        Isybau2001 inv;
        // Only the exact control name counts as a control code. "SPAO" is a damage code even
        // though "SP" alone is a control code.
        QVERIFY(inv.isControlCode("HA"));
        QVERIFY(inv.isControlCode("SP")); // also a damage name of the "S" type
        QVERIFY(!inv.isControlCode("SPAO"));
        QVERIFY(!inv.isControlCode("BAAO"));
        // The bend "K" and any damage code give 2, and so does the unknown "ZZZZ". Among the cases
        // shown, only the control code "HA" gives 0.
        QCOMPARE(inv.positionKind("K"), 2);
        QCOMPARE(inv.positionKind("HA"), 0);
        QCOMPARE(inv.positionKind("BAAO"), 2);
        QCOMPARE(inv.positionKind("ZZZZ"), 2);

        // The sanitation names are found as the code list writes them and as the files do.
        QCOMPARE(inv.numAdd1Text("KsAO"), QStringLiteral("cm"));
        // Lookups fold the upper-case file spelling "KSAO" onto the catalogue's mixed-case name
        // "Ks", so both spellings give "cm".
        QCOMPARE(inv.numAdd1Text("KSAO"), QStringLiteral("cm"));
        QVERIFY(inv.hasNumAdd1("KSAO"));
        QCOMPARE(inv.numAdd1Text("KVA-"), QStringLiteral("mm"));
        QVERIFY(!inv.hasNumAdd1("KNAO"));
        // Both spellings resolve to the same entry pointer, so the comparison holds only if they
        // reach the very same catalogue entry.
        QCOMPARE(inv.matchingEntry("KFAA"), inv.matchingEntry("KfAA"));
        QVERIFY(inv.matchingEntry("KFAA"));
        // The case-folded lookup still checks position: Kf does not allow O, so no entry is
        // returned.
        QVERIFY(!inv.matchingEntry("KFAO")); // a position the entry does not allow
        QVERIFY(!inv.matchingEntry("KX")); // no such control code
        QCOMPARE(inv.numAdd1Text("HL"), QStringLiteral("m"));
        QCOMPARE(inv.numAdd2Text("BAAO"), QStringLiteral("cm²"));
        // "BAXO" has a condition that BA lacks, so no entry matches and the unit text is empty.
        QCOMPARE(inv.numAdd1Text("BAXO"), QString());
        // The W- codes differ only in their last character: F and G carry no number, while S does,
        // and it is printed as a percentage in the descriptions.
        QVERIFY(!inv.hasNumAdd1("W--F"));
        QVERIFY(!inv.hasNumAdd1("W--G"));
        QVERIFY(inv.hasNumAdd1("W--S"));
        // hasNumAdd1 can be true without any unit text, so callers must not use an empty unit to
        // decide whether to ask for a number.
        QVERIFY(inv.hasNumAdd1("K-AO")); // no unit, still a number
        QVERIFY(!inv.hasNumAdd1("KnAO"));
        QVERIFY(inv.hasNumAdd2("BAAO"));
        QVERIFY(!inv.hasNumAdd2("RLAO"));
    }

    // snumAdd1Value picks the coded value at the given index from the code's list. Any index
    // outside the list, including -1 for nothing selected, gives an empty string, as do codes
    // without coded values or without an entry.
    void codedValues_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("value");
        QTest::newRow("first") << "C-AO" << 0 << "11";
        QTest::newRow("last") << "C-AO" << 5 << "51";
        QTest::newRow("past the end") << "C-AO" << 6 << "";
        QTest::newRow("none selected") << "C-AO" << -1 << "";
        // QVG takes its values from the four profile options, so index 3 is the last valid one and
        // index 4 is past the end.
        QTest::newRow("profile change") << "QVG" << 3 << "3";
        QTest::newRow("profile change past the end") << "QVG" << 4 << "";
        QTest::newRow("other control code") << "HA" << 0 << "";
        QTest::newRow("entry without coded values") << "BAAO" << 0 << "";
        QTest::newRow("no entry") << "ZZAO" << 0 << "";
        QTest::newRow("empty code") << "" << 0 << "";
    }
    // Runs once for each row of codedValues_data, each time on a fresh model.
    void codedValues()
    {
        QFETCH(QString, code);
        QFETCH(int, index);
        QFETCH(QString, value);
        Isybau2001 inv;
        QCOMPARE(inv.snumAdd1Value(code, index), value);
    }

    void codedValueTexts()
    {
        Isybau2001 inv;
        // hasSnumAdd1 is true both for key lists such as CM's and for the profile choice of QVG.
        QVERIFY(inv.hasSnumAdd1("CMAO"));
        QVERIFY(inv.hasSnumAdd1("QVG"));
        QVERIFY(!inv.hasSnumAdd1("BAAO"));
        // The list fills a choice whose entry is then selected by snumText: it holds texts.
        QCOMPARE(inv.snumAdd1List("QVG"), (QStringList{"Kreisprofil", "Eiprofil", "Maulprofil", "Rechteckprofil"}));
        QCOMPARE(inv.snumAdd1List("CMAO"), (QStringList{"Fugenmörtel fehlt teilweise", "Fugenmörtel fehl ganz"}));
        QCOMPARE(inv.snumAdd1List("HA"), QStringList());
        // snumText turns a numeric key into its text and returns an empty string for a key that
        // has none.
        QCOMPARE(inv.snumText(21), QStringLiteral("Bewehrung sichtbar, korrodiert"));
        QCOMPARE(inv.snumText(99), QString());
        // The list texts come from snumText: VWAO's list contains the text for key 41.
        QVERIFY(inv.snumAdd1List("VWAO").contains(inv.snumText(41)));
    }

    // A description joins its parts with ", ": the entry text, the condition and position texts,
    // the numbers with their units, then clock, class, continuous defect, remark and photo. Whole
    // numbers print without decimals; others get two, so 12.5 becomes "12.50" and 4.004 becomes
    // "4".
    void descriptions_data()
    {
        QTest::addColumn<ObservationRecord>("observation");
        QTest::addColumn<QString>("text");
        const QString ba = QStringLiteral("Fehlendes Rohrstück am Schacht/Bauwerksanschluss, Sichtbarer Wasseraustritt, Scheitel");
        const QString ks = QStringLiteral("Anschluss, Seitenzulauf nicht fachgerecht ausgeführt, Sichtbarer Wasseraustritt, Scheitel");

        QTest::newRow("K code typed in capitals") << observation("KSAO", 4) << ks + ", 4cm";
        QTest::newRow("K code as stored") << observation("KsAO", 4) << ks + ", 4cm";
        // quantity2 = 3 is dropped because BA's second unit equals its first (both cm²), leaving
        // only "12.50cm²".
        QTest::newRow("second number with the same unit left out") << observation("BAAO", 12.5, 3) << ba + ", 12.50cm²";
        QTest::newRow("tiny fraction") << observation("BAAO", 4.004) << ba + ", 4cm²";
        QTest::newRow("fraction") << observation("BAAO", 4.25) << ba + ", 4.25cm²";
        QTest::newRow("hundredth") << observation("BAAO", 4.01) << ba + ", 4.01cm²";
        QTest::newRow("negative") << observation("BAAO", -2.5) << ba + ", -2.50cm²";
        ObservationRecord freeText = observation("II");
        freeText.remark = QStringLiteral("Wurzeln im Stutzen");
        QTest::newRow("free text") << freeText << QStringLiteral("Freier Text, Wurzeln im Stutzen");
        // With only clockFrom set the text reads "bei 3Uhr". Once clockTo is set as well it reads
        // "von 3 bis 9Uhr". The 0.3 prints as "0.30mm".
        ObservationRecord clock = observation("RLAO", 0.3);
        clock.clockFrom = 3;
        QTest::newRow("one clock position") << clock << QStringLiteral("Längsriss, Sichtbarer Wasseraustritt, Scheitel, 0.30mm, bei 3Uhr");
        clock.clockTo = 9;
        QTest::newRow("clock range") << clock << QStringLiteral("Längsriss, Sichtbarer Wasseraustritt, Scheitel, 0.30mm, von 3 bis 9Uhr");
        // A two-character code that is not a control code gives "ERROR: " plus the code. "HA" and
        // "K" are just as short but succeed because they are control codes.
        QTest::newRow("code too short") << observation("AB") << QStringLiteral("ERROR: AB");
        QTest::newRow("no code") << observation("") << QStringLiteral("ERROR: ");
        QTest::newRow("control code") << observation("HA") << QStringLiteral("Haltungsanfang");
        QTest::newRow("control code with a unit") << observation("HL", 42.5) << QStringLiteral("Haltungslänge gemäß Inspektion, 42.50m");
        QTest::newRow("bend") << observation("K", 45) << QStringLiteral("Krümmer, Bogen, 45Grad");
        // quantity1 selects a profile by position: 2 picks the third text, "Maulprofil".
        QTest::newRow("profile change") << observation("QVG", 2) << QStringLiteral("Querschnittsveränderung hinsichtlich Geometrie, Maulprofil");
        // quantity1 here is a coded-value key, so 21 is printed as snumText(21) instead of a
        // number.
        QTest::newRow("coded value") << observation("C-AO", 21)
                                     << QStringLiteral("Innenkorrosion, Sichtbarer Wasseraustritt, Scheitel, Bewehrung sichtbar, korrodiert");
        // W- has no condition text, so "Wasser" is followed directly by the text for the fourth
        // character.
        QTest::newRow("no condition") << observation("W--F") << QStringLiteral("Wasser, Fremdwasser");
        QTest::newRow("water level") << observation("W--S", 30) << QStringLiteral("Wasser, Rückstau, 30%");
        QTest::newRow("branch") << observation("A--O", 150) << QStringLiteral("Abzweig, Scheitel, 150mm");
        // An unknown damage name leaves the first part empty. The condition and position
        // characters are still resolved, so the text starts with ", ".
        QTest::newRow("unknown damage") << observation("ZZAO") << QStringLiteral(", Sichtbarer Wasseraustritt, Scheitel");

        // Position "-" adds no text here. Even a zero quantity prints with its unit as "0cm²".
        ObservationRecord damage = observation("BAA-");
        damage.damageClass = 3;
        // The printed number is continuousDefectNumber plus one: 1 gives "Nr. 2" and 0 gives "Nr.
        // 1". A damageClass of 0 leaves out the class part.
        damage.continuousDefect = QStringLiteral("E");
        damage.continuousDefectNumber = 1;
        QTest::newRow("class and end of a damage")
            << damage << QStringLiteral("Fehlendes Rohrstück am Schacht/Bauwerksanschluss, Sichtbarer Wasseraustritt, 0cm², "
                                        "Schadensklasse 3, Schadensende Nr. 2");
        damage.continuousDefect = QStringLiteral("G");
        damage.continuousDefectNumber = 0;
        damage.damageClass = 0;
        QTest::newRow("whole section") << damage << QStringLiteral("Fehlendes Rohrstück am Schacht/Bauwerksanschluss, "
                                                                   "Sichtbarer Wasseraustritt, 0cm², Schaden in der gesamten Haltung Nr. 1");
        damage.continuousDefect = QStringLiteral("R");
        QTest::newRow("one pipe length") << damage << QStringLiteral("Fehlendes Rohrstück am Schacht/Bauwerksanschluss, "
                                                                     "Sichtbarer Wasseraustritt, 0cm², Schaden über die gesamte Baulänge des Rohres Nr. 1");
        damage.continuousDefect = QStringLiteral("A");
        QTest::newRow("begin") << damage << QStringLiteral("Fehlendes Rohrstück am Schacht/Bauwerksanschluss, "
                                                           "Sichtbarer Wasseraustritt, 0cm², Schadensanfang Nr. 1");
        // For sanitation codes the continuous-defect wording is "Sanierungsmaßnahme …" with no
        // number. Condition R contributes two texts, "Altrohr sichtbar" and "Altmaterial
        // sichtbar".
        ObservationRecord repair = observation("KnRU");
        repair.continuousDefect = QStringLiteral("A");
        QTest::newRow("repair begins") << repair << QStringLiteral("Reparaturstelle/punktuelle Sanierung nicht fachgerecht ausgeführt, "
                                                                   "Altrohr sichtbar, Altmaterial sichtbar, Sohle, Sanierungsmaßnahme Anfang");
        repair.continuousDefect = QStringLiteral("E");
        QTest::newRow("repair ends") << repair << QStringLiteral("Reparaturstelle/punktuelle Sanierung nicht fachgerecht ausgeführt, "
                                                                 "Altrohr sichtbar, Altmaterial sichtbar, Sohle, Sanierungsmaßnahme Ende");
        repair.continuousDefect = QStringLiteral("R");
        QTest::newRow("repair over a pipe") << repair << QStringLiteral("Reparaturstelle/punktuelle Sanierung nicht fachgerecht ausgeführt, "
                                                                        "Altrohr sichtbar, Altmaterial sichtbar, Sohle, "
                                                                        "Sanierungsmaßnahme über die gesamte Baulänge des Rohres");
        // A photo file adds "Foto angelegt" after the remark. For the FOTO code itself it is not
        // added.
        ObservationRecord photo = observation("EH");
        photo.photoFile = QStringLiteral("img_000100_2.jpg");
        photo.remark = QStringLiteral("Ende");
        QTest::newRow("photo") << photo << QStringLiteral("Haltungsende, Ende, Foto angelegt");
        photo.code = QStringLiteral("FOTO");
        QTest::newRow("photo observation") << photo << QStringLiteral("Einzelaufnahme angefertigt, Ende");
    }
    // Runs once for each row of descriptions_data, each time on a fresh model.
    void descriptions()
    {
        QFETCH(ObservationRecord, observation);
        QFETCH(QString, text);
        Isybau2001 inv;
        QCOMPARE(inv.observationDescription(observation), text);
    }

    void groupsMarkersAndRows()
    {
        Isybau2001 inv;
        // Group 0 holds the control codes and A-/AU codes with the "-" condition. Other damage
        // codes fall in group 1.
        QCOMPARE(inv.codeGroup("HA"), 0);
        QCOMPARE(inv.codeGroup("K"), 0);
        QCOMPARE(inv.codeGroup("A--O"), 0);
        QCOMPARE(inv.codeGroup("AU-R"), 0);
        QCOMPARE(inv.codeGroup("ANAO"), 1);
        QCOMPARE(inv.codeGroup("BAAO"), 1);

        // Observations holding only a node and a branch count as no structural damage, and the
        // summary row stays black. Adding BAAU turns the row to (200, 0, 0).
        appendObservations(inv, {at(0, "HA"), at(2, "A--O")});
        QVERIFY(!inv.hasStructuralDamage());
        QCOMPARE(inv.summaryRow().color, QColor(0, 0, 0));
        appendObservations(inv, {at(1, "BAAU")});
        QVERIFY(inv.hasStructuralDamage());
        QCOMPARE(inv.summaryRow().color, QColor(200, 0, 0));

        // The list is deliberately unsorted by distance, to check that markers and rows order
        // themselves without changing the stored order.
        inv.setObservations({at(30, "IAB"), at(0, "HA"), at(5, "A--L"), at(2, "A--O"), at(10, "RLAO"),
                             at(12, "DRAV"), at(1, "BAAO"), at(8, "HDGU"), at(9, "LLAO"), at(15, "KsAL"),
                             at(20, "W--F"), at(21, "SEAO"), at(22, "CCAO"), at(23, "GEN")});
        // Markers come in ascending distance. Nine of the fourteen observations yield one; HA,
        // W--F, SEAO, CCAO and GEN yield none. The first member is not the list index: BAAO sits
        // at index 6, yet its marker starts with 4.
        const QList<PipeMarker> expected{{4, 1.0}, {1, 2.0}, {0, 5.0}, {5, 8.0}, {6, 9.0}, {2, 10.0},
                                         {3, 12.0}, {8, 15.0}, {7, 30.0}};
        QCOMPARE(inv.pipeMarkers(), expected);
        // Neither the markers nor the rows reorder the inspection's list.
        QCOMPARE(inv.observations().first().code, QStringLiteral("IAB"));

        // There is one row per observation, sorted by distance. Each row's index points back into
        // the unsorted list: HA at distance 0 is row 0 with index 1.
        const QVector<ObservationRow> rows = inv.observationRows();
        QCOMPARE(inv.observations().first().code, QStringLiteral("IAB"));
        QCOMPARE(rows.size(), 14);
        QCOMPARE(rows.at(0).label, QStringLiteral("HA"));
        QCOMPARE(rows.at(0).index, 1);
        QCOMPARE(rows.at(0).side, 1);
        QCOMPARE(rows.at(0).category, 0);
        QCOMPARE(rows.at(1).label, QStringLiteral("BAAO"));
        QCOMPARE(rows.at(1).side, 1);
        QCOMPARE(rows.at(1).category, 1);
        QCOMPARE(rows.at(3).label, QStringLiteral("A--L"));
        // A--L and HDGU get side 0, while HA and BAAO get side 1.
        QCOMPARE(rows.at(3).side, 0);
        QCOMPARE(rows.at(4).label, QStringLiteral("HDGU"));
        QCOMPARE(rows.at(4).side, 0);
        // A row's text is the description of the observation it points to, so its index must stay
        // valid for the unsorted list.
        QCOMPARE(rows.at(4).text, inv.observationDescription(inv.observations().at(rows.at(4).index)));
        QVERIFY(!rows.at(4).color.isValid());
    }

    // addStartNode appends an HA at distance 0 carrying the given video time and returns that
    // node's code and text.
    void startNode()
    {
        Isybau2001 inv;
        QCOMPARE(inv.addStartNode(QTime(0, 0, 3)), QStringLiteral("HA Haltungsanfang"));
        QCOMPARE(inv.observations().size(), 1);
        QCOMPARE(inv.observations().first().videoTime, QTime(0, 0, 3));
        // With observations already there the text is still the one of the node added.
        inv.setObservations(QVector<ObservationRecord>{at(4, "BAAO")} + inv.observations());
        QCOMPARE(inv.addStartNode(QTime(0, 0, 9)), QStringLiteral("HA Haltungsanfang"));
        QCOMPARE(inv.observations().last().code, QStringLiteral("HA"));
        QCOMPARE(inv.observations().last().distance, 0.0);
    }

    // Checks the header list, the summary row, the system class, the print jobs and the header
    // table for one fully filled header.
    void headerTextsAndLists()
    {
        Isybau2001 inv;
        InspectionHeader h;
        h.date = QDate(2024, 3, 15);
        h.inspector = QStringLiteral("Jörg Weiß");
        h.client = QStringLiteral("Stadt");
        h.town = QStringLiteral("Musterstadt");
        h.street = QStringLiteral("Hauptstraße");
        h.sectionName = QStringLiteral("H1");
        h.startNode = QStringLiteral("S1");
        h.endNode = QStringLiteral("S2");
        h.material = QStringLiteral("SON");
        h.materialText = QStringLiteral("Glas");
        h.profile = QStringLiteral("1");
        h.height = 400.4;
        h.width = 600;
        h.sewerKind = QStringLiteral("7");
        h.sewerKindText = QStringLiteral("Sonderabwasser");
        h.direction = QStringLiteral("U");
        h.videoReference = QStringLiteral("007");
        inv.setMainData(h);
        appendObservations(inv, {at(-1.5, "HA"), at(30, "EH")});
        // Material SON shows its free text "Glas", and profile "1" shows as "Eiprofil". Width
        // comes before height, and 400.4 prints as "400mm". The length 31.50m is the span from HA
        // at -1.5 to EH at 30.
        QCOMPARE(inv.mainDataList(),
                 (QStringList{"ISYBAU2001", "15.03.2024", "Jörg Weiß", "Stadt", "Musterstadt", "Hauptstraße", "S1", "S2",
                              "Glas", "Eiprofil", "600mm", "400mm", "Sonderabwasser", "entgegen der Fließrichtung", "007",
                              "31.50m"}));
        QCOMPARE(inv.mainDataListFull(), QStringList());
        const TocEntry toc = inv.summaryRow();
        QCOMPARE(toc.kind, 0);
        QCOMPARE(toc.material, QStringLiteral("Glas"));
        QCOMPARE(toc.sewerText, QStringLiteral("Sonderabwasser"));
        // Sewer kind "7" maps to class 0, and the first inspection print job reports section 1.
        QCOMPARE(inv.systemText(), 0);
        QCOMPARE(inv.inspectionPrintJob().value(0).section, 1);

        const QString table = inv.mainDataTable().lines().join('\n');
        for (const char *label : {"Operator: ", "Kunde: ", "Ort: ", "Straße: ", "Haltung: ", "oben: ", "unten: ",
                                  "entgegen der Fließrichtung", "Profil: ", "Höhe: ", "Breite: ", "Material: ", "System: ",
                                  "VideoNr: "})
            QVERIFY2(table.contains(QString::fromUtf8(label)), label);
        QVERIFY(table.contains(QStringLiteral("Glas")));
        // Diameter is left out for profile "1" and shown once profile is "0", as checked below.
        QVERIFY(!table.contains(QStringLiteral("Durchmesser")));

        // Without a free text, or with an ordinary option, the option's text shows.
        h.materialText.clear();
        h.sewerKind = QStringLiteral("5");
        h.profile = QStringLiteral("0");
        h.direction = QStringLiteral("O");
        inv.setMainData(h);
        QCOMPARE(inv.materialDisplayText(), QStringLiteral("sonstige Werkstoffe"));
        QCOMPARE(inv.systemDisplayText(), QStringLiteral("Druckleitung Regenwasser"));
        QCOMPARE(inv.systemText(), 1);
        QCOMPARE(inv.photoPrintJob().value(0).section, 0);
        QVERIFY(inv.mainDataTable().lines().join('\n').contains(QStringLiteral("Durchmesser: ")));
    }

    // systemText maps the sewer kind string to a class: 0→1, 1→2, 2→3, 6→2. Kind 3 and any unknown
    // string give 0.
    void sewerClasses_data()
    {
        QTest::addColumn<QString>("sewerKind");
        QTest::addColumn<int>("expected");
        QTest::newRow("storm") << "0" << 1;
        QTest::newRow("foul") << "1" << 2;
        QTest::newRow("combined") << "2" << 3;
        QTest::newRow("drainage") << "3" << 0;
        QTest::newRow("foul under pressure") << "6" << 2;
        QTest::newRow("unknown") << "x" << 0;
    }
    // Runs once for each row of sewerClasses_data, setting only sewerKind on an otherwise default
    // header.
    void sewerClasses()
    {
        QFETCH(QString, sewerKind);
        QFETCH(int, expected);
        Isybau2001 inv;
        InspectionHeader h;
        h.sewerKind = sewerKind;
        inv.setMainData(h);
        QCOMPARE(inv.systemText(), expected);
    }
};

// QTEST_MAIN supplies main() and runs every private slot. The .moc include is needed because the
// Q_OBJECT class is defined inside this .cpp file.
QTEST_MAIN(TestIsybau2001)
#include "tst_isybau2001.moc"
