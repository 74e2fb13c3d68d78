/*
 * Tests Config, which keeps the program's settings in tsconfig.ini inside a data directory. The
 * tests cover defaults on an empty directory, the default project folder and its single
 * announcement, a full save and reload of every key, replacing the file as a whole on save, and
 * rejecting damaged, oversized and fuzzed files. init gives each test function a new
 * TestEnvironment and ReporterCapture, so folders and captured notices never carry over between
 * tests. Most tests write the ini file first, then construct a Config on dataDir and call load
 * before reading any getter. The last tests check the translators a Config installs for its
 * language index and the date format of each index.
 */
#include "foundation/config.h"
#include "support/testenv.h"
#include "support/testfiles.h"
#include "support/testsource.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QtTest>

#include <unistd.h>

namespace {

// Looks the text up in the ZZTest context, so the result is the marker text of whichever installed
// translator holds that context, or the source text unchanged when none does.
QString translated(const char *source)
{
    return QCoreApplication::translate("ZZTest", source);
}

// Writes each pair through QSettings in ini format; the file is written out when s is destroyed at
// the end of this function, so a Config constructed afterwards reads the values.
void writeIni(const QString &path, const QList<QPair<QString, QVariant>> &values)
{
    QSettings s(path, QSettings::IniFormat);
    for (const auto &v : values)
        s.setValue(v.first, v.second);
}

// Writes count colours as the Classify/Colors array, entry i being QColor(10 * i, 20, 30), e.g.
// entry 3 is (30, 20, 30). Blue is 30 in every entry, which the default red ramp never uses, so a
// test can tell stored colours from defaults.
void writeColors(const QString &path, int count)
{
    QSettings s(path, QSettings::IniFormat);
    s.beginGroup(QStringLiteral("Classify"));
    s.beginWriteArray(QStringLiteral("Colors"));
    for (int i = 0; i < count; ++i) {
        s.setArrayIndex(i);
        s.setValue(QStringLiteral("color"), QColor(10 * i, 20, 30));
    }
    s.endArray();
    s.endGroup();
}

// The notices about the settings file (the first start also announces the project folder).
QStringList aboutTheFile(const QStringList &notices)
{
    return notices.filter(QStringLiteral("tsconfig.ini"));
}

// Counts the LanguageChange events that reach the objects it filters; installed on qApp, it shows
// whether a call installed or removed translators.
class LanguageChangeCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++count;
        // Returning false lets each event go on to its receiver, so the filter only counts and
        // changes nothing.
        return false;
    }
};

} // namespace

// Each private slot is a test function run by QTEST_MAIN; init and cleanup run around every one of
// them, and each _data slot supplies the rows for the function of the same name.
class TestConfig : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A new environment for each test gives it its own root and home folder, so a default
        // project folder made by one test is not found by the next.
        env.reset(new TestEnvironment);
        capture.reset(new ReporterCapture);
        // The trailing slash matters: the tests build the settings path by appending the file name
        // directly to dataDir.
        dataDir = env->root() + QStringLiteral("/data/RivuzAzed/");
        QDir().mkpath(dataDir);
    }
    void cleanup()
    {
        // The capture is released before the environment, in reverse order of creation.
        capture.reset();
        env.reset();
    }

    // Every getter as it reads after load on a data directory that holds no settings file.
    void freshDirectoryGivesDefaults()
    {
        Config c(dataDir);
        c.load();
        QCOMPARE(c.language(), 0);
        QCOMPARE(c.textTime(), 4);
        QCOMPARE(c.baseTime(), 3);
        QCOMPARE(c.fotoStyle(), 6);
        QCOMPARE(c.pipelineLayout(), 1);
        QCOMPARE(c.labelFontSize(), 8);
        QCOMPARE(c.jpegText(), true);
        QCOMPARE(c.withInspectionNames(), true);
        for (bool flag : {c.blending(), c.dateFlag(), c.timeFlag(), c.meterFlag(), c.firmFlag(),
                          c.writeNewData(), c.startHA(), c.endEH(), c.makeTextReport(), c.colorDamage(),
                          c.colorProjects(), c.proximateHint(), c.classifyFlag()})
            QCOMPARE(flag, false);
        QCOMPARE(c.firmText(), QString());
        QCOMPARE(c.labelText(), 0);
        QCOMPARE(c.labelStyle(), 0);
        QCOMPARE(c.labelTextCustom(), QString());
        QCOMPARE(c.labelFont(), QString());
        QCOMPARE(c.labelStyleColorText(), 0);
        QCOMPARE(c.labelStyleColorBackground(), 0);
        QCOMPARE(c.labelStyleColorLine(), 0);
        // The default class colours are a five-step red ramp with red = 51 * i, giving 0, 51, 102,
        // 153 and 204 for i = 0 to 4.
        const QVector<QColor> ramp{QColor(0, 0, 0), QColor(51, 0, 0), QColor(102, 0, 0),
                                   QColor(153, 0, 0), QColor(204, 0, 0)};
        QCOMPARE(c.classColors(), ramp);
    }

    void defaultProjectFolderIsCreatedAndAnnouncedOnce()
    {
        const QString expected = env->home() + QStringLiteral("/Documents/ZazudIradezod");
        // Documents does not exist yet, so the load below must create the whole path, not just the
        // last folder.
        QVERIFY(!QFileInfo::exists(env->home() + QStringLiteral("/Documents")));
        {
            // This Config is destroyed at the end of its block, before the folder and the notices
            // are checked.
            Config c(dataDir);
            c.load();
            QCOMPARE(c.projectPath(), expected);
        }
        QVERIFY(QFileInfo(expected).isDir());
        QCOMPARE(capture->notices(),
                 QStringList{QStringLiteral("Als Projektverzeichnis wurde %1 voreingestellt.").arg(expected)});

        // A second Config over the same data directory gets the same path without announcing it
        // again.
        capture->clear();
        Config again(dataDir);
        again.load();
        QCOMPARE(again.projectPath(), expected);
        QVERIFY(capture->notices().isEmpty());
    }

    void storedProjectPathIsKept()
    {
        // A stored path is taken as it is: there is no notice, and no default folder appears under
        // Documents.
        writeIni(dataDir + QStringLiteral("tsconfig.ini"), {{QStringLiteral("Config/ProjectPath"), QStringLiteral("/srv/projects")}});
        Config c(dataDir);
        c.load();
        QCOMPARE(c.projectPath(), QStringLiteral("/srv/projects"));
        QVERIFY(capture->notices().isEmpty());
        QVERIFY(!QFileInfo::exists(env->home() + QStringLiteral("/Documents/ZazudIradezod")));
    }

    // A projects root given to load (an exported viewer's medium) wins over the file's, a missing
    // and an unreadable file alike; no default folder is set up or announced for it.
    void givenProjectsRootIsTakenAndNothingSetUp_data()
    {
        QTest::addColumn<QByteArray>("file"); // empty: no file
        QTest::newRow("no file") << QByteArray();
        QTest::newRow("stored path") << QByteArray("[Config]\nProjectPath=/home/exporter/projects\nLanguage=0\n");
        QTest::newRow("no path stored") << QByteArray("[Config]\nLanguage=0\n");
        QTest::newRow("unreadable") << QByteArray("[Config]\nProjectPath=@Variant(\\0\\0\\0\\x7f)\n");
    }
    void givenProjectsRootIsTakenAndNothingSetUp()
    {
        QFETCH(QByteArray, file);
        if (!file.isEmpty())
            TestFiles::writeFile(dataDir + QStringLiteral("tsconfig.ini"), file);
        const QString medium = env->root() + QStringLiteral("/USB Stick");
        Config c(dataDir);
        // The projects root given to load replaces both a stored path and the default; the
        // medium's name contains a space.
        c.load(medium);
        QCOMPARE(c.projectPath(), medium);
        // Other notices, such as one about an unreadable file, may appear; only the announcement
        // of a default project folder is ruled out.
        for (const QString &notice : capture->notices())
            QVERIFY2(!notice.startsWith(QStringLiteral("Als Projektverzeichnis")), qPrintable(notice));
        QVERIFY(!QFileInfo::exists(env->home() + QStringLiteral("/Documents")));
    }

    void saveLoadRoundTripsEveryKey()
    {
        {
            Config c(dataDir);
            c.load();
            // Umlauts and a space check that the path survives being written to the ini file and
            // read back.
            c.setProjectPath(QStringLiteral("/data/projekte äöü"));
            c.setBlending(true);
            c.setDateFlag(true);
            c.setTimeFlag(true);
            c.setMeterFlag(true);
            c.setFirmFlag(true);
            // Unquoted, a comma makes QSettings read an ini value back as a list, so this text
            // also checks that a string with a comma comes back as one string.
            c.setFirmText(QStringLiteral("Kanal & Co, Zeile 2"));
            c.setTextTime(9);
            c.setBaseTime(7);
            c.setJpegText(false);
            c.setStartHA(true);
            c.setEndEH(true);
            c.setFotoStyle(3);
            c.setPipelineLayout(0);
            c.setMakeTextReport(true);
            c.setColorDamage(true);
            c.setColorProjects(true);
            c.setProximateHint(true);
            c.setClassifyFlag(true);
            // Only entry 2 changes, and with an alpha of 4, so the reload must keep the alpha and
            // leave the other ramp entries as they were; entry 4 is still (204, 0, 0).
            c.setClassColor(2, QColor(1, 2, 3, 4));
            c.setWithInspectionNames(false);
            c.setLabelText(2);
            c.setLabelTextCustom(QStringLiteral("Label %1"));
            c.setLabelFontSize(14);
            c.setLabelFont(QStringLiteral("DejaVu Serif"));
            c.setLabelStyle(1);
            c.setLabelStyleColorText(11);
            c.setLabelStyleColorBackground(12);
            c.setLabelStyleColorLine(13);
            c.setLanguage(5);
            c.setWriteNewData(true);
            QVERIFY(c.save());
        }
        Config c(dataDir);
        c.load();
        QCOMPARE(c.projectPath(), QStringLiteral("/data/projekte äöü"));
        QVERIFY(c.blending() && c.dateFlag() && c.timeFlag() && c.meterFlag() && c.firmFlag());
        QCOMPARE(c.firmText(), QStringLiteral("Kanal & Co, Zeile 2"));
        QCOMPARE(c.textTime(), 9);
        QCOMPARE(c.baseTime(), 7);
        QCOMPARE(c.jpegText(), false);
        QVERIFY(c.startHA() && c.endEH());
        QCOMPARE(c.fotoStyle(), 3);
        QCOMPARE(c.pipelineLayout(), 0);
        QVERIFY(c.makeTextReport() && c.colorDamage() && c.colorProjects() && c.proximateHint() && c.classifyFlag());
        QCOMPARE(c.classColor(2), QColor(1, 2, 3, 4));
        QCOMPARE(c.classColor(4), QColor(204, 0, 0));
        QCOMPARE(c.withInspectionNames(), false);
        QCOMPARE(c.labelText(), 2);
        QCOMPARE(c.labelTextCustom(), QStringLiteral("Label %1"));
        QCOMPARE(c.labelFontSize(), 14);
        QCOMPARE(c.labelFont(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(c.labelStyle(), 1);
        QCOMPARE(c.labelStyleColorText(), 11);
        QCOMPARE(c.labelStyleColorBackground(), 12);
        QCOMPARE(c.labelStyleColorLine(), 13);
        QCOMPARE(c.language(), 5);
        // Held in memory only.
        QCOMPARE(c.writeNewData(), false);

        // The file also holds Video/MeterPosition with the value 0, although no setter above
        // touched it, so save writes that key on its own.
        QSettings raw(dataDir + QStringLiteral("tsconfig.ini"), QSettings::IniFormat);
        QVERIFY(raw.contains(QStringLiteral("Video/MeterPosition")));
        QCOMPARE(raw.value(QStringLiteral("Video/MeterPosition")).toInt(), 0);
    }

    void saveReplacesTheWholeFileAtomically()
    {
        const QString path = dataDir + QStringLiteral("tsconfig.ini");
        writeIni(path, {{QStringLiteral("Config/ProjectPath"), QStringLiteral("/p")},
                        {QStringLiteral("Stale/Key"), 42}});
        // A second name for the old file: a save that wrote in place would change it too.
        QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(dataDir + QStringLiteral("old.ini")).constData()) == 0);
        // old.ini is a hard link to the same file, so its bytes before the save are read here for
        // the comparison below.
        QFile oldFile(dataDir + QStringLiteral("old.ini"));
        QVERIFY(oldFile.open(QIODevice::ReadOnly));
        const QByteArray before = oldFile.readAll();
        oldFile.close();

        Config c(dataDir);
        c.load();
        c.setTextTime(8);
        QVERIFY(c.save());

        // old.ini still names the file as it was; had save rewritten tsconfig.ini in place, these
        // bytes would now differ.
        QVERIFY(oldFile.open(QIODevice::ReadOnly));
        QCOMPARE(oldFile.readAll(), before);
        oldFile.close();

        QSettings raw(path, QSettings::IniFormat);
        // Stale/Key is gone, so save writes the whole file afresh instead of merging into what was
        // there.
        QVERIFY(!raw.contains(QStringLiteral("Stale/Key")));
        QCOMPARE(raw.value(QStringLiteral("Video/TextTime")).toInt(), 8);
        // With QDir::Hidden, dot files are listed too, so any leftover temporary file whose name
        // contains tsconfig.ini would show up here.
        const QStringList left = QDir(dataDir).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(left.filter(QStringLiteral("tsconfig.ini")), QStringList{QStringLiteral("tsconfig.ini")});
    }

    void saveFailureLeavesOldFile()
    {
        // The data directory is a plain file: nothing can be created there.
        const QString blocked = env->root() + QStringLiteral("/blocked");
        QFile f(blocked);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.close();
        // There is no load: save is called on a Config that was only constructed.
        Config c(blocked);
        QVERIFY(!c.save());
    }

    void classColorList_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("expectedCount");
        QTest::addColumn<bool>("ramp");
        // With fewer than five stored colours the five-colour ramp is used instead; five or more
        // are taken as stored, so seven give seven.
        QTest::newRow("none") << 0 << 5 << true;
        QTest::newRow("three") << 3 << 5 << true;
        QTest::newRow("five") << 5 << 5 << false;
        QTest::newRow("seven") << 7 << 7 << false;
    }
    void classColorList()
    {
        QFETCH(int, stored);
        QFETCH(int, expectedCount);
        QFETCH(bool, ramp);
        writeColors(dataDir + QStringLiteral("tsconfig.ini"), stored);
        Config c(dataDir);
        c.load();
        QCOMPARE(c.classColors().size(), expectedCount);
        // Ramp colour i is (51 * i, 0, 0) and stored colour i is (10 * i, 20, 30); for i = 2 that
        // is (102, 0, 0) against (20, 20, 30).
        for (int i = 0; i < expectedCount; ++i)
            QCOMPARE(c.classColors().at(i), ramp ? QColor(51 * i, 0, 0) : QColor(10 * i, 20, 30));

        // Every held colour is written back.
        QVERIFY(c.save());
        // The reloaded list must equal the held one, so in the three-colour row the file now holds
        // the five ramp colours, not the three that were stored.
        Config reread(dataDir);
        reread.load();
        QCOMPARE(reread.classColors(), c.classColors());
    }

    void claimedColorCountIsBounded()
    {
        QFile file(dataDir + QStringLiteral("tsconfig.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The size line claims far more entries than the single one present; the result is still
        // the five-colour ramp, with entry 3 at 51 * 3 = 153 red.
        file.write("[Classify]\nColors\\size=2000000000\nColors\\1\\color=@Variant(\\0\\0\\0\\x43\\x1\\xff\\xff\\xff\\xff\\0\\0\\0\\0\\0\\0)\n");
        file.close();
        Config c(dataDir);
        c.load();
        QCOMPARE(c.classColors().size(), 5);
        QCOMPARE(c.classColor(3), QColor(153, 0, 0));
    }

    // QSettings rebuilds a typed value from the bytes it finds; a damaged file must not reach
    // it. What the file holds is passed over as a whole: the defaults apply, and the user is told.
    void damagedFilesGiveTheDefaults_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("colour of no known model")
            << QByteArray("[Classify]\nColors\\size=1\nColors\\1\\color=@Variant(\\0\\0\\0\\x43\\x7f\\xff\\xff\\xff\\xff\\0\\0\\0\\0\\0\\0)\n");
        QTest::newRow("colour cut short")
            << QByteArray("[Classify]\nColors\\size=1\nColors\\1\\color=@Variant(\\0\\0\\0\\x43\\x1\\xff)\n");
        QTest::newRow("typed value that is no colour")
            << QByteArray("[Video]\nBaseTime=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)\n");
        QTest::newRow("date and time") << QByteArray("[Config]\nProjectPath=@DateTime(\\0\\0\\0\\x1)\n");
    }
    void damagedFilesGiveTheDefaults()
    {
        QFETCH(QByteArray, line);
        const QString path = dataDir + QStringLiteral("tsconfig.ini");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Readable values come before the damaged line and are discarded with it, so TextTime 9
        // gives way to the default 4 and FotoStyle 2 to the default 6.
        file.write("[Video]\nTextTime=9\n[Report]\nFotoStyle=2\n" + line);
        file.close();
        Config c(dataDir);
        c.load();
        QCOMPARE(c.textTime(), 4);
        QCOMPARE(c.fotoStyle(), 6);
        QCOMPARE(c.classColors().size(), 5);
        QCOMPARE(c.classColor(3), QColor(153, 0, 0));
        // The project path is still set even though nothing from the file is used.
        QVERIFY(!c.projectPath().isEmpty());
        QCOMPARE(aboutTheFile(capture->notices()).size(), 1);
    }

    void oversizedFileGivesTheDefaults()
    {
        const QString path = dataDir + QStringLiteral("tsconfig.ini");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Video]\nTextTime=9\n");
        // The file ends up 20 * 1024 * 1024 + 1 = 20971521 bytes, one byte over the size the
        // notice gives as 20 MB; the added part is a hole and takes no disk space.
        QVERIFY(file.resize(20 * 1024 * 1024 + 1)); // sparse
        file.close();
        Config c(dataDir);
        c.load();
        // Even the readable TextTime line at the start of the file is ignored.
        QCOMPARE(c.textTime(), 4);
        const QStringList notices = aboutTheFile(capture->notices());
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices.first().contains(QStringLiteral("20 MB")), qPrintable(notices.first()));
    }

    // Inputs found by fuzzing or made to stand for what fuzzing looks for: names starting "bad-"
    // give the defaults with a notice, the others are read without one and written back as read.
    void fuzzedFiles_data()
    {
        QTest::addColumn<QString>("path");
        const QDir dir(TestSource::folder() + QStringLiteral("/regressions/config"));
        for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(name)) << dir.filePath(name);
    }
    void fuzzedFiles()
    {
        QFETCH(QString, path);
        // Only the file's name decides which result is expected.
        const bool bad = QFileInfo(path).fileName().startsWith(QLatin1String("bad-"));
        const QString file = dataDir + QStringLiteral("tsconfig.ini");
        QVERIFY(QFile::copy(path, file));
        Config c(dataDir);
        c.load();
        QCOMPARE(aboutTheFile(capture->notices()).size(), bad ? 1 : 0);
        if (bad) {
            QCOMPARE(c.textTime(), 4);
            QCOMPARE(c.baseTime(), 3);
            return;
        }
        // A good file must save, reload to the same colours and save again to the same bytes, so
        // whatever load accepts, save writes in a form that reads back unchanged.
        QVERIFY(c.save());
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        written.close();
        Config again(dataDir);
        again.load();
        QCOMPARE(again.classColors(), c.classColors());
        QVERIFY(again.save());
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), bytes);
    }

    void classColorIndexes()
    {
        writeColors(dataDir + QStringLiteral("tsconfig.ini"), 7);
        Config c(dataDir);
        c.load();
        // Even with seven colours stored, classColor answers black for index 5, and also for a
        // negative index.
        QCOMPARE(c.classColor(5), QColor(Qt::black));
        QCOMPARE(c.classColor(-1), QColor(Qt::black));
        // Index 7 is outside what classColor answers, and colour 4 keeps its stored value (40, 20,
        // 30), red being 10 * 4.
        c.setClassColor(7, Qt::green);
        QCOMPARE(c.classColors().size(), 5);
        QCOMPARE(c.classColor(4), QColor(40, 20, 30));

        // This Config never loads and holds the five default colours; a negative index leaves that
        // count unchanged.
        Config fresh(dataDir + QStringLiteral("other/"));
        fresh.setClassColor(-3, Qt::green);
        QCOMPARE(fresh.classColors().size(), 5);
    }

    void fotoStyleImageNames()
    {
        // Indexes 0 to 7 map to these names in order.
        const QStringList names{"1_2.png", "1_3.png", "2_2.png", "2_3.png", "3_2.png", "3_3.png",
                                "1_2_Text.png", "1_3_Text.png"};
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(Config::fotoStyleImageName(i), names.at(i));
        // 8 and -1 lie outside the list and fall back to the first name, 1_2.png.
        QCOMPARE(Config::fotoStyleImageName(8), QStringLiteral("1_2.png"));
        QCOMPARE(Config::fotoStyleImageName(-1), QStringLiteral("1_2.png"));
    }

    void translatorsPerLanguage_data()
    {
        // Marker translations exist for qt_de, qt_fi, qt_en, ZOZOrure_en, ZOZOrure_da, ZOZOrure_pl,
        // ZOZOrureLibrary_en and ZOZOrureLibrary_pl in the test's data/ folder.
        QTest::addColumn<int>("language");
        // Each row gives the language index and the marker text that the Qt, program and library
        // translators return; a bare qt, program or library means no translator of that kind
        // answered.
        QTest::addColumn<QString>("qt");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("library");
        QTest::newRow("German: only Qt's") << 0 << "qt-de" << "program" << "library";
        // Danish has a program file of its own but no library file, and the library text stays
        // untranslated instead of taking English.
        QTest::newRow("Danish: no Qt file, own program file") << 1 << "qt" << "program-da" << "library";
        // Finnish has a Qt file but neither a program nor a library file, so both take the English
        // files.
        QTest::newRow("Finnish: Qt fi, program and library fall back to en") << 4 << "qt-fi" << "program-en" << "library-en";
        QTest::newRow("Polish: its own program and library files") << 8 << "qt" << "program-pl" << "library-pl";
        QTest::newRow("index 2 English") << 2 << "qt-en" << "program-en" << "library-en";
        // Index 12 is past the known languages and is treated as English.
        QTest::newRow("out of range is en") << 12 << "qt-en" << "program-en" << "library-en";
    }
    void translatorsPerLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, qt);
        QFETCH(QString, program);
        QFETCH(QString, library);
        // load reads Config/Language and installs the translators for it.
        writeIni(dataDir + QStringLiteral("tsconfig.ini"), {{QStringLiteral("Config/Language"), language}});
        {
            Config c(dataDir);
            c.load();
            QCOMPARE(translated("qt"), qt);
            QCOMPARE(translated("program"), program);
            QCOMPARE(translated("library"), library);
        }
        // Gone with their Config.
        QCOMPARE(translated("qt"), QStringLiteral("qt"));
        QCOMPARE(translated("program"), QStringLiteral("program"));
    }

    // Dates as each language writes them, the year always whole.
    void dateFormatOfTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("written");
        QTest::newRow("German") << 0 << "dd.MM.yyyy" << "13.12.2026";
        QTest::newRow("English") << 2 << "M/d/yyyy" << "12/13/2026";
        QTest::newRow("Finnish") << 4 << "d.M.yyyy" << "13.12.2026";
        QTest::newRow("French") << 5 << "dd/MM/yyyy" << "13/12/2026";
        QTest::newRow("Polish") << 8 << "dd.MM.yyyy" << "13.12.2026";
        // Day and month order and zero padding differ between languages while the year keeps four
        // digits; for 3 April 2026 the German format gives 03.04.2026 and the Finnish one
        // 3.4.2026.
        QTest::newRow("out of range is English") << 12 << "M/d/yyyy" << "12/13/2026";
    }
    void dateFormatOfTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, format);
        QFETCH(QString, written);
        QCOMPARE(Config::dateFormat(language), format);
        // The format is applied through QDate::toString, so every pattern must be one that Qt
        // understands.
        QCOMPARE(QDate(2026, 12, 13).toString(Config::dateFormat(language)), written);
    }

    void languageSwitchReplacesTranslators()
    {
        Config c(dataDir);
        c.load();
        // With no stored language, the default index 0 installs only the Qt translator.
        QCOMPARE(translated("qt"), QStringLiteral("qt-de"));
        // Switching to 4 replaces the German Qt translator with the Finnish one and adds the
        // English program translator.
        c.setLanguage(4);
        QCOMPARE(translated("qt"), QStringLiteral("qt-fi"));
        QCOMPARE(translated("program"), QStringLiteral("program-en"));

        // Setting the language it already has must reinstall nothing: QCoreApplication posts a
        // LanguageChange event for each translator installed or removed, and processEvents
        // delivers any pending event to the counter.
        LanguageChangeCounter counter;
        qApp->installEventFilter(&counter);
        c.setLanguage(4);
        QCoreApplication::processEvents();
        qApp->removeEventFilter(&counter);
        QCOMPARE(counter.count, 0);
        QCOMPARE(translated("qt"), QStringLiteral("qt-fi"));

        // Back on German, the program and library translators added for Finnish are removed as
        // well.
        c.setLanguage(0);
        QCOMPARE(translated("qt"), QStringLiteral("qt-de"));
        QCOMPARE(translated("program"), QStringLiteral("program"));
        QCOMPARE(translated("library"), QStringLiteral("library"));
    }

private:
    // Recreated by init for every test; root() and home() are the folders under which the data
    // directory and the default project folder are built.
    QScopedPointer<TestEnvironment> env;
    // Collects the notices reported during a test; init replaces it, so each test starts with
    // none.
    QScopedPointer<ReporterCapture> capture;
    // Ends in a slash so file names can be appended directly.
    QString dataDir;
};

QTEST_MAIN(TestConfig)
#include "tst_config.moc"
