// An inspection report printed in each language of the program carries that language's header
// labels, as a reader of the PDF sees them; and it prints every coded value a file holds, in the
// catalogue's language or as the code where the catalogue has no text for it.
#include "foundation/config.h"
#include "foundation/global.h"
#include "model/investigation.h"
#include "model/standards.h"
#include "reports/printer.h"
#include "reports/printjobs.h"
#include "support/model/foreignfiles.h"
#include "support/model/inspections.h"
#include "support/reportpdf.h"
#include "support/testenv.h"
#include "support/testfiles.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The report of the inspection as a reader of the PDF sees it, in the compatibility form (the
// fonts' ligatures come back as one letter), white space made single blanks.
QString reportText(Investigation *inspection, const QString &folder)
{
    QVector<PrintPage> pages;
    for (const PrintJob &job : collectInspectionJobs(inspection, true, false))
        pages += Printer::runInspectionPages(job, false);
    const QString pdf = folder + QStringLiteral("/report.pdf");
    if (!ReportPdf::write(pdf, pages))
        return QString();
    QString text;
    for (int page = 1; page <= pages.size(); ++page)
        text += ReportPdf::layoutText(pdf, page) + QLatin1Char('\n');
    return text.normalized(QString::NormalizationForm_KC).simplified();
}

} // namespace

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

    void everyCodedValueIsPrinted_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("unknownValue");
        // Codes the catalogue lacks, and an observation of a code it lacks with a value.
        const QByteArray en = QByteArray(ForeignFiles::kRibx)
                                  .replace("<ACK>A</ACK>", "<ACE>AX</ACE><ACK>A</ACK>")
                                  .replace("<A>BBA</A>", "<A>BXA</A>")
                                  .replace("<D>5</D>", "<D>-0.5</D>");
        QTest::newRow("EN 13508-2, codes the catalogue lacks") << int(NormEN135082) << "de" << en << "-0.50";
        QTest::newRow("EN 13508-2, PVC") << int(NormEN135082) << "de"
                                         << QByteArray(ForeignFiles::kRibx).replace("<ACD>AA</ACD>", "<ACD>PVC</ACD>") << "";
        // A catalogue language the program has no texts of: every code as it stands.
        QTest::newRow("EN 13508-2 in Dutch") << int(NormEN135082) << "nl"
                                             << QByteArray(ForeignFiles::kRibx).replace("<A2>de</A2>", "<A2>nl</A2>") << "";
        QTest::newRow("DWA-M 149-2, codes the catalogue lacks")
            << int(NormDWAM1492) << "de"
            << QByteArray(ForeignFiles::kDwa).replace("<HG304>STZ</HG304>", "<HG304>Stz</HG304><HG308>99</HG308><HG309>KA</HG309>") << "";
        QTest::newRow("ISYBAU 2006, codes the catalogue lacks")
            << int(NormIsybau2006) << "de" << QByteArray(ForeignFiles::kIsybau).replace("<Material>STZ</Material>", "<Material>XY</Material>") << "";
    }
    void everyCodedValueIsPrinted()
    {
        QFETCH(int, kind);
        QFETCH(QString, language);
        QFETCH(QByteArray, content);
        QFETCH(QString, unknownValue);
        ReporterCapture capture; // a catalogue language without texts is told, not asked about
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("H1.xml"));
        TestFiles::writeFile(path, content);
        std::unique_ptr<Investigation> inspection = Standards::create(kind, language);
        QVERIFY(inspection->load(path));
        const QString text = reportText(inspection.get(), dir.path());
        QVERIFY(!text.isEmpty());
        QStringList missing;
        // A header value as words of their own (a short code is part of many words); an
        // observation's code begins the word of its code and characterisations.
        const auto find = [&](const QString &what, const QString &value, bool ownWords = true) {
            for (const QString &word : value.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
                const QRegularExpression alone(QStringLiteral("(^|[\\s(,:])%1%2")
                                                   .arg(QRegularExpression::escape(word.normalized(QString::NormalizationForm_KC)),
                                                        ownWords ? QStringLiteral("($|[\\s),:])") : QString()));
                if (!text.contains(alone))
                    missing << QStringLiteral("%1: \"%2\"").arg(what, word);
            }
        };
        // Each coded header value the report has a place for: its text, or the code itself.
        const InspectionHeader &h = inspection->mainData();
        const struct
        {
            const char *name;
            QString InspectionHeader::*field;
            OptionMap options;
        } coded[] = {{"material", &InspectionHeader::material, inspection->materialOptions()},
                     {"profile", &InspectionHeader::profile, inspection->profileOptions()},
                     {"lining", &InspectionHeader::lining, inspection->liningOptions()},
                     {"lining material", &InspectionHeader::liningMaterial, inspection->materialOptions()},
                     {"sewer", &InspectionHeader::sewerKind, inspection->systemOptions()},
                     {"direction", &InspectionHeader::direction, inspection->directionOptions()},
                     {"cleaning", &InspectionHeader::cleaning, inspection->cleaningOptions()},
                     {"start position", &InspectionHeader::startPosition, inspection->startPositionOptions()}};
        for (const auto &field : coded) {
            const QString code = h.*field.field;
            if (!code.isEmpty())
                find(QLatin1String(field.name), field.options.value(code, code).isEmpty() ? code : field.options.value(code, code));
        }
        for (const ObservationRecord &o : inspection->observations())
            find(o.code, o.code, false);
        find(QStringLiteral("the value of the code the catalogue lacks"), unknownValue);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n')) + QStringLiteral("\nin:\n") + text));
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

    // The video found beside an inspection whose header names none is printed as its name once
    // the file is opened again.
    void foundVideoIsPrinted_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("EN 13508-2") << int(NormEN135082);
        QTest::newRow("ISYBAU 2006") << int(NormIsybau2006);
    }
    void foundVideoIsPrinted()
    {
        QFETCH(int, kind);
        Global::instance()->config()->setLanguage(0);
        ReporterCapture capture; // an ISYBAU 2006 header this short is saved with a notice
        QTemporaryDir dir;
        auto inspection = reopenedWithFoundVideo(kind, dir.path(), QStringLiteral("H1 Film.mpg"));
        QVERIFY(inspection);
        const QString text = reportText(inspection.get(), dir.path());
        QVERIFY2(text.contains(QStringLiteral("Videoname : H1 Film.mpg")), qPrintable(text));
    }

    void cleanupTestCase() { Global::instance()->config()->setLanguage(0); }
};

QTEST_MAIN(TestReportLanguages)
#include "tst_reportlanguages.moc"
