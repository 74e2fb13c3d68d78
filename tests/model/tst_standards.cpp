/*
 * Checks the static functions of Standards against one table of norm kinds. For each kind, create
 * must build an Investigation of the expected Qt class that reports that kind and catalogue
 * language, and suffix must give the kind's file suffix. Further slots check that other kinds are
 * refused, which standards the wizard and start lists offer per UI language and under which names,
 * the name of each kind by index, and how a file's suffix maps back to a kind. The tests share no
 * state: each calls Standards directly.
 */
#include "model/dandas.h"
#include "model/dwam1492.h"
#include "model/en135082.h"
#include "model/freetext.h"
#include "model/isybau2001.h"
#include "model/isybau2006.h"
#include "model/standards.h"

#include <QtTest>

// The one table of the standards: each kind makes its own class with its kind set, and the file
// suffixes tell the standards they alone tell.
class TestStandards : public QObject
{
    Q_OBJECT

private slots:
    void everyKindMakesItsClass_data()
    {
        // The kind is an int column so that the NormKind constants can fill it; the language is
        // what create receives.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("className");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("catalogue");
        // ATV M-143-2 and ISYBAU 2001 both make an Isybau2001, so only normKind and the suffix
        // tell these two rows apart.
        QTest::newRow("ATV M-143-2") << int(NormATV) << QString() << QByteArray("Isybau2001") << ".h" << "";
        QTest::newRow("ISYBAU 2001") << int(NormIsybau2001) << QString() << QByteArray("Isybau2001") << ".lh" << "";
        // A null language still gives EN 13508-2 its German catalogue, while "en" gives English.
        QTest::newRow("EN 13508-2") << int(NormEN135082) << QString() << QByteArray("EN135082") << ".xml" << "de";
        QTest::newRow("EN 13508-2 in English") << int(NormEN135082) << "en" << QByteArray("EN135082") << ".xml" << "en";
        // The requested "nl" is reported back as the catalogue language, although no catalogue
        // exists for it; the codes check skips this row.
        QTest::newRow("EN 13508-2 in a language without catalogue")
            << int(NormEN135082) << "nl" << QByteArray("EN135082") << ".xml" << "nl";
        // ISYBAU 2006 reports an empty catalogue language even when asked for "en".
        QTest::newRow("ISYBAU 2006") << int(NormIsybau2006) << "en" << QByteArray("Isybau2006") << ".xml" << "";
        QTest::newRow("DWA-M 149-2") << int(NormDWAM1492) << QString() << QByteArray("DWAM1492") << ".xml" << "";
        QTest::newRow("DanDas") << int(NormDanDas) << QString() << QByteArray("DanDas") << ".xml" << "";
        QTest::newRow("free text") << int(NormFreetext) << QString() << QByteArray("Freetext") << "" << "";
    }
    void everyKindMakesItsClass()
    {
        QFETCH(int, kind);
        QFETCH(QString, language);
        QFETCH(QByteArray, className);
        QFETCH(QString, suffix);
        QFETCH(QString, catalogue);
        // create hands over ownership through unique_ptr; a null result fails at QVERIFY before
        // any member is called.
        const std::unique_ptr<Investigation> inspection = Standards::create(kind, language);
        QVERIFY(inspection);
        // Both names are wrapped in QByteArray so that their text is compared, not the char
        // pointers.
        QCOMPARE(QByteArray(inspection->metaObject()->className()), className);
        QCOMPARE(inspection->normKind(), kind);
        QCOMPARE(inspection->catalogueLanguage(), catalogue);
        QCOMPARE(Standards::suffix(kind), suffix);
        // A standard with a catalogue has its codes, whatever the program's language.
        if (kind != NormFreetext && language != QLatin1String("nl"))
            QVERIFY(!inspection->codes().isEmpty());
    }

    void noStandardForOtherKinds()
    {
        // Kind 6 has a name ("Video", as namesByKind shows) but no class, so create gives nothing
        // for it.
        QVERIFY(!Standards::create(6));
        QVERIFY(!Standards::find(-1));
        QCOMPARE(Standards::suffix(42), QString());
    }

    // The lists of new inspections offer the standards by the names and in the orders users know;
    // the wizard's names are those of a project's list of inspections.
    void namesAndOffers_data()
    {
        QTest::addColumn<int>("offer");
        QTest::addColumn<QString>("uiLanguage");
        QTest::addColumn<QStringList>("names");
        const int wizard = int(Standards::Offer::Wizard);
        const int start = int(Standards::Offer::Start);
        const QStringList all{"Isybau2006", "DWA M-149-2", "EN-13508-2", "Isybau2001", "ATV M-143-2", "DanDas"};
        // The wizard ignores the UI language, offers no DanDas and names EN 13508-2 with its "DIN"
        // prefix.
        QTest::newRow("wizard") << wizard << QString()
                                << QStringList{"DIN EN-13508-2", "Isybau2006", "Isybau2001", "DWA M-149-2", "ATV M-143-2"};
        QTest::newRow("start, German") << start << "de" << all;
        QTest::newRow("start, Danish") << start << "da" << QStringList{"EN-13508-2", "DanDas"};
        // Every other UI language offers EN 13508-2 alone; addRow puts the language into the row
        // name.
        for (const char *language : {"en", "es", "fi", "fr", "hr", "nb", "pl", "ru"})
            QTest::addRow("start, %s", language) << start << language << QStringList{"EN-13508-2"};
    }
    void namesAndOffers()
    {
        QFETCH(int, offer);
        QFETCH(QString, uiLanguage);
        QFETCH(QStringList, names);
        const auto list = Standards::Offer(offer);
        QStringList offered;
        for (const NormKind kind : Standards::offered(list, uiLanguage)) {
            offered << Standards::offeredName(list, kind);
            // Only the wizard's names equal name(kind); the start list drops the "DIN", for
            // example.
            if (list == Standards::Offer::Wizard)
                QCOMPARE(Standards::offeredName(list, kind), Standards::name(kind));
        }
        QCOMPARE(offered, names);
    }

    void namesByKind()
    {
        const QStringList names{"Video", "ATV M-143-2", "Isybau2001", "DIN EN-13508-2", "Isybau2006", "DWA M-149-2",
                                "Video", "DanDas", "Video"};
        QStringList byKind;
        // NormKind counts from 0 here, so kind runs from 0 to 8: kinds 0, 6 and 8 have no standard
        // and read "Video".
        for (NormKind kind = 0; kind < names.size(); ++kind)
            byKind << Standards::name(kind);
        QCOMPARE(byKind, names);
        QCOMPARE(Standards::name(-1), QStringLiteral("Video"));
    }

    // ".h" and ".lh" tell their standard; ".xml" is shared, so its content tells. The fixed-column
    // files are looked for first in a folder.
    void suffixesTellTheirStandards()
    {
        QCOMPARE(Standards::kindOfSuffix(QStringLiteral("/p/H1/H1.h")), NormATV);
        QCOMPARE(Standards::kindOfSuffix(QStringLiteral("/p/H1/H1.lh")), NormIsybau2001);
        // .xml gives -1 because it belongs to several standards, and .avi gives -1 because it
        // belongs to none.
        QCOMPARE(Standards::kindOfSuffix(QStringLiteral("/p/H1/H1.xml")), -1);
        QCOMPARE(Standards::kindOfSuffix(QStringLiteral("/p/H1/H1.avi")), -1);
        // isInspectionFile accepts .xml, although kindOfSuffix cannot name its kind.
        QVERIFY(Standards::isInspectionFile(QStringLiteral("H1.xml")));
        QVERIFY(!Standards::isInspectionFile(QStringLiteral("H1.mpg")));
        QCOMPARE(Standards::suffixes(), (QStringList{".h", ".lh", ".xml"}));
        // The patterns are the suffixes with "*" in front, in the same order.
        QCOMPARE(Standards::filePatterns(), (QStringList{"*.h", "*.lh", "*.xml"}));
    }
};

// QTEST_MAIN builds the application and runs each private slot; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestStandards)
#include "tst_standards.moc"
