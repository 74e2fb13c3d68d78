/*
 * Exercises the EN 13508-2 catalogue reader against a small fixture catalogue and against the
 * embedded German catalogue. initTestCase loads both once, and every other slot only queries them,
 * so each expectation depends on that load and on the exact content of the fixture. Most queries
 * take a code together with the index that findSubtype left for it, which indexOf fetches. The
 * data-driven slots run the same queries over many codes, tokens and indexes. One of them checks
 * that every query answers empty, false or zero when the index does not belong to the code.
 */
#include "model/en135082structur.h"
#include "support/testsource.h"

#include <QtTest>

namespace {

// Location of the fixture catalogue, built on TestSource::folder() so that it follows whatever
// folder that returns.
const QString kFixture = TestSource::folder() + QStringLiteral("/fixtures/en/catalogue.xml");

} // namespace

class TestEN135082Structur : public QObject
{
    Q_OBJECT

private:
    // Loaded from kFixture in initTestCase. Its types, codes and options are what most
    // expectations below are written against.
    EN135082Structur fixture;
    // Loaded from the embedded German catalogue resource, with no option lists requested.
    EN135082Structur german;
    // Filled with the fixture's "system" option list through the pointer that initTestCase hands
    // to readCatalogFile.
    QMap<QString, QString> systemList;

    // Ignores findSubtype's true/false, because a code without characterisation-1 options returns
    // false yet still stores its index. The result is -1 only when findSubtype leaves the index
    // untouched.
    int indexOf(const EN135082Structur &catalogue, const QString &code)
    {
        int index = -1;
        catalogue.findSubtype(code, index);
        return index;
    }

private slots:
    // Runs once before every other slot. If either read fails here, QtTest runs none of the test
    // functions.
    void initTestCase()
    {
        // Each entry pairs a list name with the map to fill; only "system" is asked for here.
        QVERIFY(fixture.readCatalogFile(kFixture, {{QStringLiteral("system"), &systemList}}));
        QVERIFY(german.readCatalogFile(QStringLiteral(":/norm/EN_135082_de.xml"), {}));
    }

    // Checks the parsed structure directly rather than through the query methods: type keys and
    // texts, code order, each code's flags, and its option and quantification maps.
    void readsTheLayout()
    {
        const EN135082Structur::Catalogue &catalogue = fixture.catalogue();
        QCOMPARE(catalogue.keys(), (QStringList{QStringLiteral("BA"), QStringLiteral("BD")}));
        QCOMPARE(catalogue.value(QStringLiteral("BA")).text, QStringLiteral("Bau"));

        const QList<NormCatalogSubtype> &codes = catalogue.value(QStringLiteral("BA")).subtypes;
        QStringList tokens;
        for (const NormCatalogSubtype &sub : codes)
            tokens << sub.token;
        // A code whose "extend" is missing ends with its own element and swallows nothing.
        QCOMPARE(tokens, (QStringList{QStringLiteral("BAB"), QStringLiteral("BAK"), QStringLiteral("BAN"), QStringLiteral("BAO")}));
        // Index 2 is BAN, the code without "extend". Its flag reads false, and BAO after it still
        // comes out as a separate entry with its own text and position.
        QCOMPARE(codes.at(2).extend, false);
        QCOMPARE(codes.at(3).text, QStringLiteral("nach dem Code ohne Ende"));
        QCOMPARE(codes.at(3).position, 1);

        const NormCatalogSubtype &bab = codes.at(0);
        // Position and extend of BAB as a whole: 2 and true.
        QCOMPARE(bab.position, 2);
        QCOMPARE(bab.extend, true);
        // character1 is keyed by option token, and value() on an absent token yields a
        // default-constructed option. A mistyped token would therefore fail on the compared field
        // rather than crash.
        QCOMPARE(bab.character1.value(QStringLiteral("A")).allowedCharacter2, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
        const NormCatalogOption wide = bab.character1.value(QStringLiteral("B"));
        QCOMPARE(wide.text, QStringLiteral("breit"));
        QCOMPARE(wide.quant1, QStringLiteral("A"));
        QCOMPARE(wide.quant2, QStringLiteral("-"));
        QCOMPARE(wide.position, 1);
        // Token X-1 carries no references: quant1 is "-", position is -1 and it allows no
        // characterisation 2.
        const NormCatalogOption plain = bab.character1.value(QStringLiteral("X-1"));
        QCOMPARE(plain.quant1, QStringLiteral("-"));
        QCOMPARE(plain.position, -1);
        QVERIFY(plain.allowedCharacter2.isEmpty());
        // quantify1 is keyed by the token that an option's quant1 names, here "A" as named by
        // option B.
        const NormCatalogQuantity width = bab.quantify1.value(QStringLiteral("A"));
        QCOMPARE(width.name, QStringLiteral("mm"));
        QCOMPARE(width.text, QStringLiteral("Breite"));

        // Option lists: code and text are the first two children, whatever their names; a list
        // nobody asked for does not leak into another.
        QCOMPARE(systemList.size(), 2);
        QCOMPARE(systemList.value(QStringLiteral("A")), QStringLiteral("Mischwasser"));
        QCOMPARE(systemList.value(QStringLiteral("B")), QStringLiteral("Regenwasser"));
    }

    // Both a resource that does not exist and a truncated XML file must make readCatalogFile
    // return false.
    void missingOrBrokenFile()
    {
        EN135082Structur none;
        QVERIFY(!none.readCatalogFile(QStringLiteral(":/norm/EN_135082_zz.xml"), {}));
        // A failed read leaves the catalogue empty.
        QVERIFY(none.catalogue().isEmpty());

        QTemporaryFile broken;
        QVERIFY(broken.open());
        // The document is cut off inside a subtype, so it is not well-formed XML.
        broken.write("<DIN_EN_13508_2><type><token>BA</token><text>Bau</text><subtype><token>BAB</token>");
        broken.close();
        EN135082Structur partial;
        QVERIFY(!partial.readCatalogFile(broken.fileName(), {}));
        int index = -1;
        QVERIFY(!partial.findSubtype(QStringLiteral("BAB"), index)); // nothing usable, and no crash
    }

    // findSubtype writes the index only when it finds the code. The sentinel 7 shows the cases
    // where it was left alone.
    void findSubtype()
    {
        int index = 7;
        QVERIFY(fixture.findSubtype(QStringLiteral("BAB"), index));
        QCOMPARE(index, 0);
        // Without characterisation-1 options: false, but the index is stored.
        QVERIFY(!fixture.findSubtype(QStringLiteral("BAO"), index));
        QCOMPARE(index, 3);
        index = 7;
        // BAX has an existing type but no such code, ZZA has no type, and the empty string matches
        // nothing. None of them changes the index.
        QVERIFY(!fixture.findSubtype(QStringLiteral("BAX"), index));
        QCOMPARE(index, 7);
        QVERIFY(!fixture.findSubtype(QStringLiteral("ZZA"), index));
        QVERIFY(!fixture.findSubtype(QString(), index));
        QCOMPARE(index, 7);
    }

    // Option lists render each entry as "token - text" in token order, and the token getters map
    // such an entry back to its token.
    void characterisations()
    {
        const int bab = indexOf(fixture, QStringLiteral("BAB"));
        const QString code = QStringLiteral("BAB");
        QCOMPARE(fixture.character1List(code, bab),
                 (QStringList{QStringLiteral("A - fein"), QStringLiteral("B - breit"), QStringLiteral("X-1 - mit Strich")}));
        QCOMPARE(fixture.character1Tokens(code, bab), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("X-1")}));
        // An entry is matched back by its text; a token with a dash splits at the wrong place.
        QCOMPARE(fixture.character1Token(code, bab, QStringLiteral("B - breit")), QStringLiteral("B"));
        QCOMPARE(fixture.character1Token(code, bab, QStringLiteral("X-1 - mit Strich")), QString());
        // A bare text without the token prefix maps to no token.
        QCOMPARE(fixture.character1Token(code, bab, QStringLiteral("breit")), QString());

        // True only for an option that allows characterisation 2: A allows A and B, X-1 allows
        // none, and Q is no option at all.
        QVERIFY(fixture.hasCharacter2(code, bab, QStringLiteral("A")));
        QVERIFY(!fixture.hasCharacter2(code, bab, QStringLiteral("X-1")));
        QVERIFY(!fixture.hasCharacter2(code, bab, QStringLiteral("Q")));
        // Only the characterisation-2 options that option A allows are listed, each rendered as
        // "token - text".
        QCOMPARE(fixture.character2List(code, bab, QStringLiteral("A")), (QStringList{QStringLiteral("A - längs"), QStringLiteral("B - quer")}));
        QCOMPARE(fixture.character2Tokens(code, bab, QStringLiteral("B")), QStringList{QStringLiteral("B")});
        QVERIFY(fixture.character2List(code, bab, QStringLiteral("Q")).isEmpty());
        QCOMPARE(fixture.character2Token(code, bab, QStringLiteral("B - quer")), QStringLiteral("B"));

        // Option B has its own position, 1. Option A and the unknown Q both get 2, which is BAB's
        // own position.
        QCOMPARE(fixture.positionKind(code, bab, QStringLiteral("B")), 1);
        QCOMPARE(fixture.positionKind(code, bab, QStringLiteral("A")), 2);
        QCOMPARE(fixture.positionKind(code, bab, QStringLiteral("Q")), 2);
        // Follows the code's extend flag: true for BAB, false for BAO.
        QVERIFY(fixture.isExtendable(code, bab));
        QVERIFY(!fixture.isExtendable(QStringLiteral("BAO"), indexOf(fixture, QStringLiteral("BAO"))));
    }

    // Each row gives a code, its two characterisation tokens, and the expected presence and unit
    // of both quantifications.
    void quantifications_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("c1");
        QTest::addColumn<QString>("c2");
        QTest::addColumn<bool>("has1");
        QTest::addColumn<QString>("unit1");
        QTest::addColumn<bool>("has2");
        QTest::addColumn<QString>("unit2");
        QTest::newRow("option with quant1") << "BAB" << "B" << "" << true << "mm" << false << "";
        QTest::newRow("option without") << "BAB" << "A" << "A" << false << "" << false << "";
        QTest::newRow("unknown option") << "BAB" << "Q" << "" << false << "" << false << "";
        // Without characterisation-1 options the code's own quantifications count, unit of "A".
        QTest::newRow("no characterisation 1") << "BDE" << "" << "" << true << "cm" << false << "";
        // BDA has neither options nor quantifications, so both answers are empty.
        QTest::newRow("no quantification at all") << "BDA" << "" << "" << false << "" << false << "";
        // Characterisation 1 names the first quantification; the second, which it leaves open,
        // comes from the characterisation 2 it allows.
        QTest::newRow("BAK both characterisations") << "BAK" << "D" << "A" << true << "mm" << true << "m";
        QTest::newRow("BAK characterisation 2 without") << "BAK" << "D" << "B" << true << "mm" << false << "";
        QTest::newRow("BAK no characterisation 2") << "BAK" << "D" << "" << true << "mm" << false << "";
        QTest::newRow("BAK characterisation 2 not allowed") << "BAK" << "D" << "C" << true << "mm" << false << "";
        // A characterisation-2 token is no characterisation-1 option.
        QTest::newRow("BAK characterisation-2 token alone") << "BAK" << "A" << "" << false << "" << false << "";
        QTest::newRow("BAK unknown characterisation 1") << "BAK" << "Q" << "A" << false << "" << false << "";
    }
    // All four queries get the same code, index and tokens, so the presence and the unit must
    // agree row by row.
    void quantifications()
    {
        QFETCH(QString, code);
        QFETCH(QString, c1);
        QFETCH(QString, c2);
        const int index = indexOf(fixture, code);
        // A code missing from the fixture would give -1 here, and the row would then only test the
        // empty case.
        QVERIFY(index >= 0);
        QTEST(fixture.hasQuantity1(code, index, c1, c2), "has1");
        QTEST(fixture.quantity1Unit(code, index, c1, c2), "unit1");
        QTEST(fixture.hasQuantity2(code, index, c1, c2), "has2");
        QTEST(fixture.quantity2Unit(code, index, c1, c2), "unit2");
    }

    // The expected text is the code's text followed by the text of each given characterisation,
    // joined by ", ". The tokens "Y" and "-" add nothing, and an unknown code or type gives an
    // empty string.
    void characterText_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("c1");
        QTest::addColumn<QString>("c2");
        QTest::addColumn<QString>("text");
        QTest::newRow("bare") << "BAB" << "" << "" << "Riss";
        QTest::newRow("both") << "BAB" << "A" << "B" << "Riss, fein, quer";
        QTest::newRow("Y leaves out") << "BAB" << "A" << "Y" << "Riss, fein";
        QTest::newRow("dash leaves out") << "BAB" << "-" << "A" << "Riss, längs";
        QTest::newRow("unknown token") << "BAB" << "Q" << "" << "Riss, ";
        QTest::newRow("unknown code") << "BAZ" << "A" << "" << "";
        QTest::newRow("unknown type") << "ZZA" << "" << "" << "";
    }
    // characterText takes no index, so it has to find the code itself.
    void characterText()
    {
        QFETCH(QString, code);
        QFETCH(QString, c1);
        QFETCH(QString, c2);
        QTEST(fixture.characterText(code, c1, c2), "text");
    }

    // Callers pass the index findSubtype left behind, which may never have been set or may
    // belong to another code: every query answers empty.
    void indexNotOfTheCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("index");
        QTest::newRow("never set") << "BAB" << -1;
        // BA has four codes at indexes 0 to 3, so 4 is the first index past the end.
        QTest::newRow("beyond the codes") << "BAB" << 4;
        QTest::newRow("far beyond") << "BAB" << 1000000;
        // Index 1 is BAK's, so a valid index paired with the wrong code must still answer empty.
        QTest::newRow("index of another code") << "BAB" << 1;
        QTest::newRow("unknown code") << "BAZ" << 0;
        QTest::newRow("unknown type") << "ZZA" << 0;
        QTest::newRow("empty code") << "" << 0;
    }
    void indexNotOfTheCode()
    {
        QFETCH(QString, code);
        QFETCH(int, index);
        const QString a = QStringLiteral("A");
        QVERIFY(fixture.character1List(code, index).isEmpty());
        QVERIFY(fixture.character1Tokens(code, index).isEmpty());
        QVERIFY(fixture.character1Token(code, index, QStringLiteral("A - fein")).isEmpty());
        QVERIFY(!fixture.hasCharacter2(code, index, a));
        QVERIFY(fixture.character2List(code, index, a).isEmpty());
        QVERIFY(fixture.character2Tokens(code, index, a).isEmpty());
        QVERIFY(fixture.character2Token(code, index, QStringLiteral("A - längs")).isEmpty());
        // positionKind reports 0 here, whereas for a matching index it falls back to the code's
        // own position.
        QCOMPARE(fixture.positionKind(code, index, a), 0);
        QVERIFY(!fixture.hasQuantity1(code, index, a, a));
        QVERIFY(!fixture.hasQuantity2(code, index, a, a));
        QVERIFY(fixture.quantity1Unit(code, index, a, a).isEmpty());
        QVERIFY(fixture.quantity2Unit(code, index, a, a).isEmpty());
        QVERIFY(!fixture.isExtendable(code, index));
    }

    // Checks facts of the embedded German catalogue that the characterisation and quantification
    // queries depend on.
    void germanCatalogue()
    {
        const QString bak = QStringLiteral("BAK");
        const int index = indexOf(german, bak);
        QVERIFY(index >= 0);
        QVERIFY(german.hasCharacter2(bak, index, QStringLiteral("D")));
        QCOMPARE(german.character2List(bak, index, QStringLiteral("D")),
                 (QStringList{QStringLiteral("A - in Längsrichtung"), QStringLiteral("B - radial am Umfang"),
                              QStringLiteral("C - komplex"), QStringLiteral("D - spiralförmig")}));
        // The EN catalogues put the quantification references of BAK and BAL on
        // characterisation 1: the wrinkles with any of their directions measure a loss of area.
        const int bal = indexOf(german, QStringLiteral("BAL"));
        // No characterisation 2, A and D: the first unit stays the one that option D names,
        // whatever the second token is.
        for (const QString &c2 : {QString(), QStringLiteral("A"), QStringLiteral("D")}) {
            QVERIFY(german.hasQuantity1(bak, index, QStringLiteral("D"), c2));
            QCOMPARE(german.quantity1Unit(bak, index, QStringLiteral("D"), c2), QStringLiteral("%"));
            QCOMPARE(german.quantity1Unit(QStringLiteral("BAL"), bal, QStringLiteral("G"), c2), QStringLiteral("mm"));
        }
        QCOMPARE(german.quantity1Unit(bak, index, QStringLiteral("I"), QString()), QStringLiteral("mm"));
        QVERIFY(!german.hasQuantity1(bak, index, QStringLiteral("A"), QString()));

        // AEC has options that refer to quantification A and has no characterisation 2.
        const QString aec = QStringLiteral("AEC");
        const int aecIndex = indexOf(german, aec);
        QVERIFY(german.hasQuantity1(aec, aecIndex, QStringLiteral("A"), QString()));
        QCOMPARE(german.quantity1Unit(aec, aecIndex, QStringLiteral("A"), QString()), QStringLiteral("mm"));
        QVERIFY(!german.hasCharacter2(aec, aecIndex, QStringLiteral("A")));

        // A code without characterisation-1 options: its own quantification "A".
        int bag = -1;
        // BAG has no characterisation-1 options, so findSubtype returns false but still stores an
        // index.
        QVERIFY(!german.findSubtype(QStringLiteral("BAG"), bag));
        QVERIFY(bag >= 0);
        QVERIFY(german.hasQuantity1(QStringLiteral("BAG"), bag, QString(), QString()));
        QCOMPARE(german.quantity1Unit(QStringLiteral("BAG"), bag, QString(), QString()), QStringLiteral("%"));

        // "Y" adds nothing, so only the texts of the code and of option A appear.
        QCOMPARE(german.characterText(QStringLiteral("BAB"), QStringLiteral("A"), QStringLiteral("Y")),
                 QStringLiteral("Rissbildung, Oberflächenriss (Haarriss)"));
        QCOMPARE(german.characterText(QStringLiteral("BAB"), QString(), QString()), QStringLiteral("Rissbildung"));
    }
};

QTEST_MAIN(TestEN135082Structur)
#include "tst_en135082structur.moc"
