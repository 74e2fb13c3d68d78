// test-needs: x11
// A viewer package as the export writes it, started on a customer's machine: through its start
// script, with the company data and settings exported beside the program, by someone whose home
// holds nothing of the program.
#include "app/startup.h"
#include "foundation/config.h"
#include "foundation/firmstore.h"
#include "foundation/global.h"
#include "foundation/records/printpage.h"
#include "reports/printer.h"
#include "app/mainwindow.h"
#include "support/pagecontent.h"
#include "support/testenv.h"
#include "support/videotestmain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QtTest>

namespace {

// Everything below folder, as paths relative to it.
QStringList contentsOf(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    found.sort();
    return found;
}

// A package folder holding the real start script beside a stand-in for the program that writes
// what it was given (the two package variables, then its arguments) one a line to stdout.
bool preparePackage(const QString &package)
{
    if (!QDir().mkpath(package + QStringLiteral("/data")))
        return false;
    const QString script = package + QStringLiteral("/zozorure-viewer.sh");
    if (!QFile::copy(QStringLiteral(ZZ_APP_DIR "/zozorure-viewer.sh"), script))
        return false;
    QFile program(package + QStringLiteral("/zozorure"));
    if (!program.open(QIODevice::WriteOnly))
        return false;
    program.write("#!/bin/sh\nprintf '%s\\n' \"$ZOZORURE_PROJECTS_ROOT\" \"$ZOZORURE_DATA_DIR\" \"$@\"\n");
    program.close();
    return program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
}

// The lines the stand-in wrote when the script ran (called by its full path from another
// folder, as a file manager does), or nothing when it failed.
QStringList runScript(const QString &package, const QStringList &arguments)
{
    QProcess script;
    script.setWorkingDirectory(QDir::tempPath());
    script.start(package + QStringLiteral("/zozorure-viewer.sh"), arguments);
    if (!script.waitForFinished(30000) || script.exitStatus() != QProcess::NormalExit || script.exitCode() != 0)
        return {};
    QString out = QString::fromLocal8Bit(script.readAllStandardOutput());
    if (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return out.split(QLatin1Char('\n'));
}

QImage exportedLogo()
{
    QImage logo(60, 40, QImage::Format_ARGB32);
    logo.fill(QColor(20, 140, 60));
    return logo;
}

} // namespace

class TestViewerStart : public QObject
{
    Q_OBJECT

private slots:
    // The script names the medium (one folder above it) as projects root and the data folder
    // beside it, wherever the medium is mounted, and hands the arguments on unchanged.
    void theScriptPassesThePackageFolders_data()
    {
        QTest::addColumn<QString>("medium");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("plain") << QStringLiteral("stick") << QStringList();
        QTest::newRow("blanks and umlauts") << QStringLiteral("USB Stick Müller & Söhne")
                                            << QStringList{QStringLiteral("a b"), QStringLiteral("")};
    }
    void theScriptPassesThePackageFolders()
    {
        QFETCH(QString, medium);
        QFETCH(QStringList, arguments);
        QTemporaryDir dir;
        const QString root = dir.path() + QLatin1Char('/') + medium;
        const QString package = root + QStringLiteral("/Viewer");
        QVERIFY(preparePackage(package));
        QCOMPARE(runScript(package, arguments), QStringList({root, package + QStringLiteral("/data")}) + arguments);
    }

    // One start per process: Global is built once, by the start-up.
    void theExportedCompanyIsShownAndPrintedAndTheHomeStaysEmpty()
    {
        TestEnvironment env;
        // A fresh account: every per-user folder inside the home.
        for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            qunsetenv(name);
        const QString home = env.home();
        QCOMPARE(contentsOf(home), QStringList());

        // The package as the export leaves it on the stick: the exporter's company and settings,
        // whose projects root is a folder of the exporter's machine.
        const QString medium = env.root() + QStringLiteral("/USB Stick");
        const QString package = medium + QStringLiteral("/Viewer");
        QVERIFY(preparePackage(package));
        const QString data = package + QStringLiteral("/data");
        Firm firm;
        firm.setName(QStringLiteral("Kanal Müller GmbH"));
        firm.setAddress(QStringLiteral("Kanal Müller GmbH, Rohrweg 7, 12345 Entwässerungsstadt"));
        firm.setContact(QStringLiteral("Tel. 0123 456789"));
        firm.setLogo(exportedLogo());
        {
            FirmStore store(data);
            QVERIFY(store.addFirm(Firm()));
            QVERIFY(store.addFirm(firm));
            store.setCurrentFirm(firm.name());
            QVERIFY(store.save());
            Config config(data);
            config.setProjectPath(QStringLiteral("/home/exporteur/Dokumente/ZazudIradezod"));
            QVERIFY(config.save());
        }
        const QStringList packageBefore = contentsOf(package);

        // The environment the script gives the program.
        const QStringList given = runScript(package, {});
        QCOMPARE(given.size(), 2);
        qputenv("ZOZORURE_PROJECTS_ROOT", QFile::encodeName(given.at(0)));
        qputenv("ZOZORURE_DATA_DIR", QFile::encodeName(given.at(1)));

        QStringList notices;
        const Reporter::Handler previous =
            Reporter::setHandler([&](Reporter::Kind, const QString &text) { notices << text; });
        const Startup::Started started = Startup::start();
        Reporter::setHandler(previous);
        qunsetenv("ZOZORURE_PROJECTS_ROOT");
        qunsetenv("ZOZORURE_DATA_DIR");
        QVERIFY(started.window->isVisible());

        Global *global = Global::instance();
        QCOMPARE(global->dataDirectory(), data + QLatin1Char('/'));
        QCOMPARE(global->config()->projectPath(), medium);
        QCOMPARE(global->firmStore()->currentFirm().name(), firm.name());
        // Nothing to announce: the projects root is the medium's.
        QCOMPARE(notices, QStringList());

        // A report printed from the stick carries the exported letterhead.
        PrintJob job;
        job.sectionName = QStringLiteral("Kanalnetz");
        const QVector<PrintPage> pages = Printer::runTocPages(job);
        QVERIFY(!pages.isEmpty());
        QStringList richTexts;
        bool logoFound = false;
        for (const PageContent::Placed &placed : PageContent::elements(pages.first())) {
            if (placed.element.kind() == PrintElement::RichText)
                richTexts << placed.element.text();
            if (placed.element.kind() == PrintElement::Image
                && placed.element.image().convertToFormat(QImage::Format_ARGB32) == exportedLogo())
                logoFound = true;
        }
        QVERIFY2(richTexts.contains(firm.address()), qPrintable(richTexts.join(QLatin1Char('|'))));
        QVERIFY2(richTexts.contains(firm.contact()), qPrintable(richTexts.join(QLatin1Char('|'))));
        QVERIFY(logoFound);

        // The window's settings, written as on closing, stay with the package.
        QVERIFY(started.window->close());
        global->settings()->sync();
        QCOMPARE(global->settings()->status(), QSettings::NoError);
        QVERIFY(global->settings()->contains(QStringLiteral("geometry")));
        QVERIFY(contentsOf(package).size() > packageBefore.size());
        QVERIFY2(contentsOf(home).isEmpty(), qPrintable(contentsOf(home).join(QLatin1Char(' '))));
    }
};

ZZ_VIDEO_X11_TEST_MAIN(TestViewerStart)
#include "tst_viewerstart.moc"
