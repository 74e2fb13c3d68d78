// An inspection report printed in each language of the program carries that language's header
// labels, as a reader of the PDF sees them.
#include "foundation/config.h"
#include "foundation/global.h"
#include "reports/printer.h"
#include "support/reportpdf.h"

#include <QTemporaryDir>
#include <QtTest>

class TestReportLanguages : public QObject
{
    Q_OBJECT

private slots:
    void headerLabels_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("labels");
        const auto row = [](const char *name, int language, const QStringList &labels) {
            QTest::newRow(name) << language << labels;
        };
        row("de", 0, {"Haltungs-Bericht:", "Material", "Reinigung", "Kunde"});
        row("da", 1, {"Ledningsrapport:", "Materiale", "Rensning", "Kunde"});
        row("en", 2, {"Pipe section report:", "Material", "Cleaning", "Client"});
        row("es", 3, {"Informe del tramo:", "Material", "Limpieza", "Cliente"});
        row("fi", 4, {"Putkiosuusraportti:", "Materiaali", "Puhdistus", "Asiakas"});
        row("fr", 5, {"Rapport de tronçon :", "Matériau", "Nettoyage", "Client"});
        row("hr", 6, {"Izvješće o dionici:", "Materijal", "Čišćenje", "Naručitelj"});
        row("nb", 7, {"Ledningsrapport:", "Materiale", "Rengjøring", "Kunde"});
        row("pl", 8, {"Raport odcinka", "Materiał", "Czyszczenie", "Zleceniodawca"});
        row("ru", 9, {"Отчёт по участку:", "Материал", "Очистка", "Заказчик"});
    }
    void headerLabels()
    {
        QFETCH(int, language);
        QFETCH(QStringList, labels);
        Global::instance()->config()->setLanguage(language);

        QStringList header{QStringLiteral("EN_13508_2")};
        for (int i = 0; i <= 20; ++i)
            header << QStringLiteral("w%1").arg(i);
        Printer printer;
        printer.setLetterhead(QImage(), QStringLiteral("Adresse"), QStringLiteral("Kontakt"));
        printer.setNormHeader(header);
        printer.setSectionData(QStringLiteral("S1"), QStringLiteral("S2"), 0, QStringLiteral("H7"), 30.0, 1);
        printer.createPipeReport({}, true);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        QVERIFY(ReportPdf::write(path, printer.pages()));
        // One-word labels: longer ones wrap within their column.
        const QString text = ReportPdf::layoutText(path, 1).simplified();
        for (const QString &label : labels)
            QVERIFY2(text.contains(label), qPrintable(label + QStringLiteral(" missing in:\n") + text));
    }

    // The table of contents labels the nodes and the video in the report's language, by the
    // words of the inspection's kind: nodes and video name, or points and video number.
    void tableOfContentsLabels_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("named");
        QTest::addColumn<QStringList>("older");
        const auto row = [](const char *name, int language, const QStringList &named, const QStringList &older) {
            QTest::newRow(name) << language << named << older;
        };
        row("de", 0, {"Zulauf", "Ablauf", "Videoname"}, {"Punkt oben", "Punkt unten", "Videonummer"});
        row("da", 1, {"Opstrøms", "Nedstrøms", "Videonavn"}, {"Øverste punkt", "Nederste punkt", "Videonummer"});
        row("en", 2, {"Upstream", "Downstream", "Video name"}, {"Upper point", "Lower point", "Video number"});
        row("es", 3, {"Aguas arriba", "Aguas abajo", "Nombre del vídeo"}, {"Punto superior", "Punto inferior", "Número de vídeo"});
        row("fi", 4, {"Yläpää", "Alapää", "Videon nimi"}, {"Yläpiste", "Alapiste", "Videon numero"});
        row("fr", 5, {"Amont", "Aval", "Nom de la vidéo"}, {"Point amont", "Point aval", "Numéro de vidéo"});
        row("hr", 6, {"Uzvodno", "Nizvodno", "Naziv videa"}, {"Gornja točka", "Donja točka", "Broj videa"});
        row("nb", 7, {"Oppstrøms", "Nedstrøms", "Videonavn"}, {"Øvre punkt", "Nedre punkt", "Videonummer"});
        row("pl", 8, {"Wlot", "Wylot", "Nazwa wideo"}, {"Punkt górny", "Punkt dolny", "Numer wideo"});
        row("ru", 9, {"Вход", "Выход", "Имя видео"}, {"Верхняя точка", "Нижняя точка", "Номер видео"});
    }
    void tableOfContentsLabels()
    {
        QFETCH(int, language);
        QFETCH(QStringList, named);
        QFETCH(QStringList, older);
        Global::instance()->config()->setLanguage(language);

        // One box of each kind, the older kind first.
        QList<TocEntry> entries;
        for (int kind : {0, 1}) {
            TocEntry entry;
            entry.sectionName = QStringLiteral("H%1").arg(kind);
            entry.kind = kind;
            entries << entry;
        }
        Printer printer;
        printer.addTableOfContents(entries, QStringLiteral("Netz"), Qt::red, false, QString());

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("contents.pdf"));
        QVERIFY(ReportPdf::write(path, printer.pages()));
        const QString text = ReportPdf::layoutText(path, 1).simplified();
        // The older box's labels come before the named box's.
        const QString olderBox = text.left(text.indexOf(QStringLiteral("H1")));
        const QString namedBox = text.mid(text.indexOf(QStringLiteral("H1")));
        for (const QString &label : older)
            QVERIFY2(olderBox.contains(label), qPrintable(label + QStringLiteral(" missing in:\n") + olderBox));
        for (const QString &label : named)
            QVERIFY2(namedBox.contains(label), qPrintable(label + QStringLiteral(" missing in:\n") + namedBox));
    }

    void cleanupTestCase() { Global::instance()->config()->setLanguage(0); }
};

QTEST_MAIN(TestReportLanguages)
#include "tst_reportlanguages.moc"
