#include "foundation/config.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

// The export copies the files named in data/viewerFiles.txt into the viewer package; the program
// must start from such a copy with nothing but what the list names.
namespace {

QStringList listedFiles(const QString &app)
{
    QFile file(app + QStringLiteral("/data/viewerFiles.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Whether the export copies the file (relative to the program's folder): a line names it, or
// names a folder holding it.
bool isListed(const QStringList &lines, const QString &file)
{
    return std::any_of(lines.cbegin(), lines.cend(), [&file](const QString &line) {
        return line == file || (line.endsWith(QLatin1Char('/')) && file.startsWith(line));
    });
}

} // namespace

class TestViewerFiles : public QObject
{
    Q_OBJECT

private slots:
    void theListNamesTheProgramAndItsLibrariesOnce()
    {
        const QString app = QStringLiteral(ZZ_APP_DIR);
        const QStringList lines = listedFiles(app);
        QVERIFY(!lines.isEmpty());
        QCOMPARE(QStringList(lines).removeDuplicates(), 0);
        QVERIFY(lines.contains(QStringLiteral("zozorure")));
        QVERIFY(lines.contains(QStringLiteral("lib/")));
        for (const QString &line : lines)
            QVERIFY2(QFileInfo::exists(app + QLatin1Char('/') + line), qPrintable(line));

        // A copy of the program and its library folder alone finds every library of its own.
        QTemporaryDir package;
        QVERIFY(QFile::copy(app + QStringLiteral("/zozorure"), package.filePath(QStringLiteral("zozorure"))));
        QVERIFY(QDir().mkpath(package.filePath(QStringLiteral("lib"))));
        QDirIterator libs(app + QStringLiteral("/lib"), {QStringLiteral("*.so*")}, QDir::Files);
        int copied = 0;
        while (libs.hasNext()) {
            libs.next();
            QVERIFY(QFile::copy(libs.filePath(), package.filePath(QStringLiteral("lib/") + libs.fileName())));
            ++copied;
        }
        QVERIFY(copied > 0);
        QProcess ldd;
        ldd.start(QStringLiteral("ldd"), {package.filePath(QStringLiteral("zozorure"))});
        QVERIFY(ldd.waitForFinished());
        const QString resolved = QString::fromLocal8Bit(ldd.readAllStandardOutput());
        QVERIFY2(!resolved.contains(QStringLiteral("not found")), qPrintable(resolved));
        QVERIFY2(resolved.contains(package.filePath(QStringLiteral("lib/libfoundation.so"))), qPrintable(resolved));
        QVERIFY2(!resolved.contains(app), qPrintable(resolved));
    }

    // A package started in another language shows its panels and dialogs in it: every
    // translation the program loads for a language (its shell's, its subsystems', its library's)
    // travels with it.
    void theListCarriesEveryTranslation()
    {
        const QString app = QStringLiteral(ZZ_APP_DIR);
        const QStringList lines = listedFiles(app);
        QStringList missing;
        for (int language = 1; language <= 9; ++language) {
            const QString code = Config::languageCode(language);
            for (const QString &pattern : {QStringLiteral("i18n/zozorure_%1.qm"), QStringLiteral("data/ZOZOrure_%1.qm"),
                                           QStringLiteral("data/ZOZOrureLibrary_%1.qm")}) {
                const QString file = pattern.arg(code);
                if (!QFileInfo::exists(app + QLatin1Char('/') + file) || !isListed(lines, file))
                    missing << file;
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
    }
};

QTEST_GUILESS_MAIN(TestViewerFiles)
#include "tst_viewerfiles.moc"
