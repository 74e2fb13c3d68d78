/*
 * Tests the shared inspection model through TestInvestigation. The first group covers the XML file
 * and its one-line side file: round trips, tolerant reading of unknown elements, and refusal of
 * broken files, of DTD entities and of side files that are no plain file. Saving is checked for
 * replacing files whole and for clearing stale temporaries. A guard keeps a file that failed to
 * load from being saved over until allowOverwrite. Other slots cover photos and their numbering,
 * observations kept and shown in distance order, print jobs, summary rows, overlay pages, sort
 * orders and renaming the folder with only its own files. init gives each slot a fresh
 * TestEnvironment and ReporterCapture, so errors counted in one slot never come from another.
 */
#include "support/model/inspections.h"
#include "support/model/testinvestigation.h"
#include "support/testenv.h"
#include "support/testfiles.h"

#include <QCompleter>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <unistd.h>

#include <algorithm>
#include <numeric>
#include <random>

using namespace TestFiles;

namespace {

// Builds an observation whose video time is 00:01:ss, ss being the distance truncated and bounded
// to 0..59. So 12 gives 00:01:12, -1.5 gives int(-1.5) = -1 and then 00:01:00, and 40 gives
// 00:01:40.
ObservationRecord observation(double distance, const QString &code, const QString &photo = QString(), int clockFrom = 0)
{
    ObservationRecord o;
    o.distance = distance;
    o.code = code;
    o.photoFile = photo;
    o.clockFrom = clockFrom;
    o.videoTime = QTime(0, 1, qBound(0, int(distance), 59));
    return o;
}

// Writes a small solid-colour JPEG. A failing QVERIFY here returns only from this helper; the
// current test is still marked failed.
void writeJpeg(const QString &path, const QColor &color)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(color);
    QVERIFY(image.save(path, "JPG"));
}

// A valid file: header length 30, one observation 1.5 before the start and one at 12 with a video
// time and a photo. Several tests load it, truncate it or compare saved bytes with it.
const QByteArray kValidFile =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Test>\n <Header>\n  <Street>Hauptstraße</Street>\n"
    "  <Section>H1</Section>\n  <Length>30.00</Length>\n  <Date>2025-05-06</Date>\n </Header>\n"
    " <Obs><Distance>-1.50</Distance><Code>BCD</Code></Obs>\n"
    " <Obs><Distance>12.00</Distance><Code>BAB</Code><Time>000112</Time><Photo>img_1_3.jpg</Photo></Obs>\n"
    "</Test>\n";

} // namespace

// Slots run in declaration order, with init before and cleanup after each, so the members below
// never carry state between slots.
class TestInvestigation_ : public QObject
{
    Q_OBJECT

private slots:
    // The capture is made after the environment and before anything can report. folder ends with a
    // slash so tests append file names directly.
    void init()
    {
        env.reset(new TestEnvironment);
        capture.reset(new ReporterCapture);
        folder = env->root() + QStringLiteral("/H1/");
        QDir().mkpath(folder);
    }
    // Releases in the reverse of init's order, dropping the capture before the environment it
    // watched.
    void cleanup()
    {
        capture.reset();
        env.reset();
    }

    void saveAndLoadRoundTrip()
    {
        TestInvestigation out;
        out.setFolder(folder);
        out.setFileName(QStringLiteral("H1.xml"));
        InspectionHeader header;
        // The CR LF inside the client shows how the side file keeps one line: the pair comes out
        // as two spaces, and the line is ended by CR LF.
        header.client = QStringLiteral("Stadt Musterhausen\r\nAbteilung Tiefbau");
        header.street = QStringLiteral("Hauptstraße");
        header.sectionName = QStringLiteral("H1");
        header.inspectionLength = 30;
        header.date = QDate(2025, 5, 6);
        out.setMainData(header);
        appendObservations(out, {observation(-1.5, QStringLiteral("BCD")),
                                 observation(12, QStringLiteral("BAB"), QStringLiteral("img_1_3.jpg"), 3)});
        // Saving writes H1.xml and, beside it, the side file H1.dat that holds the client.
        QVERIFY(out.save());
        QVERIFY(capture->errors().isEmpty());
        // The side file is one line, exchanged with Windows installations.
        QCOMPARE(readAll(folder + QStringLiteral("H1.dat")), QByteArray("Stadt Musterhausen  Abteilung Tiefbau\r\n"));

        TestInvestigation in;
        // Loading from a full path splits it into the folder, with its trailing slash, and the
        // bare file name, as the next checks show.
        QVERIFY(in.load(folder + QStringLiteral("H1.xml")));
        QVERIFY(capture->errors().isEmpty());
        QVERIFY(!in.loadFailed());
        QCOMPARE(in.folder(), folder);
        QCOMPARE(in.fileName(), QStringLiteral("H1.xml"));
        // The client is read back from the side file, so it keeps the flattened form, not the
        // original line break.
        QCOMPARE(in.mainData().client, QStringLiteral("Stadt Musterhausen  Abteilung Tiefbau"));
        QCOMPARE(in.mainData().street, QStringLiteral("Hauptstraße"));
        QCOMPARE(in.mainData().date, QDate(2025, 5, 6));
        QCOMPARE(in.observations().size(), 2);
        QCOMPARE(in.observations().at(1).photoFile, QStringLiteral("img_1_3.jpg"));
        QCOMPARE(in.observations().at(1).clockFrom, 3);
        // The video time read back is the one observation() derived from distance 12; clock
        // position 3 survives as well.
        QCOMPARE(in.observations().at(1).videoTime, QTime(0, 1, 12));
    }

    void negativeOffsetIsCountedOnceAndNeverStored()
    {
        const QString path = folder + QStringLiteral("H1.xml");
        writeFile(path, kValidFile);
        // Three load and save cycles prove the 1.5 metres before the start are never folded into
        // the stored length. It stays 30 while the shown length is 30 + 1.5 = 31.5 each time.
        for (int cycle = 0; cycle < 3; ++cycle) {
            TestInvestigation inv;
            QVERIFY(inv.load(path));
            QCOMPARE(inv.mainData().inspectionLength, 30.0);
            QCOMPARE(inv.inspectedLength(), 31.5);
            QVERIFY(inv.save());
        }
        TestInvestigation inv;
        QVERIFY(inv.load(path));
        QCOMPARE(inv.mainData().inspectionLength, 30.0);

        // An observation beyond the stored length stretches the shown length.
        appendObservations(inv, {observation(40, QStringLiteral("BAB"))});
        // The farthest observation, at 40, now sets the shown length: 40 + 1.5 = 41.5.
        QCOMPARE(inv.inspectedLength(), 41.5);
        inv.setObservations({});
        // With no observations there is nothing before the start, so the stored 30 is shown as it
        // is.
        QCOMPARE(inv.inspectedLength(), 30.0);
    }

    void unexpectedElementsAndCompactFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Unknown elements, even with nested children, inside a header or observation record or
        // between records are skipped. The fields that follow them are still read.
        QTest::newRow("unknown element with children inside a record")
            << QByteArray("<Test><Header><Street>A</Street><Vendor><X>1</X><Y/></Vendor><Section>H1</Section>"
                          "<Length>30</Length></Header>"
                          "<Obs><Distance>1</Distance><Extra><Deep>z</Deep></Extra><Code>BAB</Code></Obs>"
                          "<Unknown/><Obs><Distance>2</Distance><Code>BAC</Code></Obs></Test>");
        // Only the start of the street is checked for this row, so the test fixes no rule for the
        // text of the inner element.
        QTest::newRow("markup inside a text element")
            << QByteArray("<Test><Header><Street>A<b>!</b></Street><Section>H1</Section><Length>30</Length></Header>"
                          "<Obs><Distance>1</Distance><Code>BAB</Code></Obs>"
                          "<Obs><Distance>2</Distance><Code>BAC</Code></Obs></Test>");
    }
    void unexpectedElementsAndCompactFiles()
    {
        QFETCH(QByteArray, content);
        const QString path = folder + QStringLiteral("H1.xml");
        writeFile(path, content);
        TestInvestigation inv;
        QVERIFY(inv.load(path));
        // Neither layout reports any error, and both yield the same header and two observations.
        QVERIFY(capture->errors().isEmpty());
        QVERIFY(inv.mainData().street.startsWith(QLatin1Char('A')));
        QCOMPARE(inv.mainData().sectionName, QStringLiteral("H1"));
        QCOMPARE(inv.mainData().inspectionLength, 30.0);
        QCOMPARE(inv.observations().size(), 2);
        QCOMPARE(inv.observations().at(0).code, QStringLiteral("BAB"));
        QCOMPARE(inv.observations().at(1).code, QStringLiteral("BAC"));
    }

    void brokenFilesAreReportedAndNeverSavedOver_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        // missing and empty both carry empty content; exists decides whether the file is written
        // at all.
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("not XML") << QByteArray("Haltung;H1;30\nBAB;12\n") << true;
        // Cut just before the second observation's code, so the document ends inside a record.
        QTest::newRow("truncated") << kValidFile.left(kValidFile.indexOf("<Code>BAB")) << true;
        // Well-formed XML whose length is not a number.
        QTest::newRow("bad number") << QByteArray("<Test><Header><Length>dreißig</Length></Header></Test>") << true;
    }
    void brokenFilesAreReportedAndNeverSavedOver()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        const QString path = folder + QStringLiteral("H1.xml");
        if (exists)
            writeFile(path, content);

        TestInvestigation inv;
        // Every case fails, reports exactly one error naming the file, and still takes the file
        // name, so a later save would aim at that very file.
        QVERIFY(!inv.load(path));
        QVERIFY(inv.loadFailed());
        QCOMPARE(capture->errors().size(), 1);
        QVERIFY(capture->errors().first().contains(QStringLiteral("H1.xml")));
        QCOMPARE(inv.fileName(), QStringLiteral("H1.xml"));

        capture->clear();
        // The save is refused with one further error, and the file on disk, or its absence, stays
        // exactly as it was.
        QVERIFY(!inv.save());
        QCOMPARE(capture->errors().size(), 1);
        QCOMPARE(QFile::exists(path), exists);
        if (exists)
            QCOMPARE(readAll(path), content);

        // Saved on purpose by the user.
        inv.allowOverwrite();
        // Once the guard is lifted the save goes through, even for the missing file, and what it
        // writes loads again.
        QVERIFY(inv.save());
        TestInvestigation reread;
        QVERIFY(reread.load(path));
    }

    // The changed mark: set by the editors, cleared only by a load or save that succeeded, for
    // the base class's writer and for the fixed-column writer of its own.
    void changedMarkFollowsLoadAndSave_data()
    {
        QTest::addColumn<int>("normKind");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("xml writer") << -1 << QStringLiteral("H1.xml");
        QTest::newRow("fixed columns") << int(NormIsybau2001) << QStringLiteral("H1.lh");
    }
    void changedMarkFollowsLoadAndSave()
    {
        QFETCH(int, normKind);
        QFETCH(QString, fileName);
        // -1 selects TestInvestigation and the base class's XML writer; any other kind is built by
        // makeInspection, here the fixed-column writer.
        auto make = [normKind]() -> std::unique_ptr<Investigation> {
            if (normKind < 0)
                return std::make_unique<TestInvestigation>();
            return makeInspection(normKind);
        };
        const QString path = folder + fileName;

        auto inv = make();
        QVERIFY(!inv->isChanged());
        inv->setFolder(folder);
        inv->setFileName(fileName);
        inv->setMainDataText(&InspectionHeader::sectionName, QStringLiteral("H1"));
        // setMainDataText alone marks TestInvestigation changed; setting the mark by hand gives
        // both writers the same start.
        inv->setChanged(true);
        QVERIFY(inv->save());
        QVERIFY(!inv->isChanged());

        // A save that cannot write keeps the mark.
        inv->setChanged(true);
        // A subfolder that was never created cannot be opened for writing, so this save fails.
        inv->setFolder(folder + QStringLiteral("fehlt/"));
        QVERIFY(!inv->save());
        QVERIFY(inv->isChanged());
        // Each failed save or load reports an error, so the capture is cleared to keep it to the
        // step at hand.
        capture->clear();

        // A failed load keeps it, a load that succeeds clears it.
        QVERIFY(!inv->load(folder + QStringLiteral("fehlt/") + fileName));
        QVERIFY(inv->isChanged());
        capture->clear();
        // Loading the file saved at the start succeeds and clears the mark.
        QVERIFY(inv->load(path));
        QVERIFY(!inv->isChanged());
    }

    void savingAsAnotherFileIsAllowedAfterFailedLoad()
    {
        const QString path = folder + QStringLiteral("H1.xml");
        // Not XML, so the load fails and arms the guard for H1.xml only.
        writeFile(path, "kaputt");
        TestInvestigation inv;
        QVERIFY(!inv.load(path));
        inv.setFileName(QStringLiteral("H1_neu.xml"));
        // Another file name is not guarded, so this save succeeds while the broken file keeps its
        // bytes.
        QVERIFY(inv.save());
        QCOMPARE(readAll(path), QByteArray("kaputt"));
    }

    // The guard of a file that failed to load follows the file: renamed by the inspection, or
    // moved outside it and the inspection pointed at the new place, it is still not saved over.
    void guardFollowsTheFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("renamed") << "renamed";
        QTest::newRow("folder moved") << "folder moved";
        QTest::newRow("file renamed") << "file renamed";
    }
    void guardFollowsTheFile()
    {
        QFETCH(QString, how);
        // Well-formed but with a bad length, so the load ends as LoadResult::Partial, which arms
        // the guard.
        const QByteArray content("<Test><Header><Length>dreißig</Length></Header></Test>");
        writeFile(folder + QStringLiteral("H1.xml"), content);
        TestInvestigation inv;
        QVERIFY(!inv.load(folder + QStringLiteral("H1.xml")));
        QCOMPARE(inv.loadResult(), Investigation::LoadResult::Partial);

        QString moved;
        if (how == QLatin1String("renamed")) {
            // rename moves the folder to a sibling H2 and the file to H2.xml, as
            // renameMovesFolderFilesAndVideo checks.
            QVERIFY(inv.rename(QStringLiteral("H2")));
            moved = env->root() + QStringLiteral("/H2/H2.xml");
        } else if (how == QLatin1String("folder moved")) {
            // The folder is moved outside the inspection, which is then pointed at the new place.
            QVERIFY(QDir().rename(folder, env->root() + QStringLiteral("/Archiv")));
            inv.setFolder(env->root() + QStringLiteral("/Archiv"));
            moved = env->root() + QStringLiteral("/Archiv/H1.xml");
        } else {
            QVERIFY(QFile::rename(folder + QStringLiteral("H1.xml"), folder + QStringLiteral("H1_alt.xml")));
            inv.setFileName(QStringLiteral("H1_alt.xml"));
            moved = folder + QStringLiteral("H1_alt.xml");
        }
        // filePath joins folder and file name, so in every case it names the file that failed to
        // load.
        QCOMPARE(inv.filePath(), moved);
        capture->clear();
        QVERIFY(!inv.save());
        QCOMPARE(capture->errors().size(), 1);
        // The one refusal says nicht überschrieben, and the moved file still holds the bytes that
        // failed to load.
        QVERIFY(capture->errors().first().contains(QStringLiteral("nicht überschrieben")));
        QCOMPARE(readAll(moved), content);

        inv.allowOverwrite();
        // allowOverwrite lifts the guard wherever the file now lies.
        QVERIFY(inv.save());
    }

    // A save killed midway leaves temporary files beside the inspection and its side file; the
    // next save removes them, and nothing else.
    void staleSaveFilesAreRemoved()
    {
        const QStringList stale = leaveStaleSaveFiles(folder + QStringLiteral("H1.xml"))
                                  + leaveStaleSaveFiles(folder + QStringLiteral("H1.dat"));
        // The two calls leave six stale files in all, which the save below must remove.
        QCOMPARE(stale.size(), 6);
        // Look-alikes the save must keep: a backup suffix, a suffix on another inspection's name,
        // and a photo.
        const QStringList kept{folder + QStringLiteral("H1.xml.backup"), folder + QStringLiteral("H2.xml.AbCdEf"),
                               folder + QStringLiteral("img_1_1.jpg")};
        for (const QString &path : kept)
            writeOldFile(path, "eigen");

        TestInvestigation inv;
        inv.setFolder(folder);
        inv.setFileName(QStringLiteral("H1.xml"));
        QVERIFY(inv.save());
        // Hidden entries are listed too, so a hidden leftover would also make the comparison fail.
        QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        QStringList expected{QStringLiteral("H1.dat"), QStringLiteral("H1.xml")};
        for (const QString &path : kept)
            expected << QFileInfo(path).fileName();
        expected.sort();
        // Only the two saved files and the three kept ones remain, in name order.
        QCOMPARE(left, expected);
    }

    void saveReplacesFilesWhole()
    {
        const QString path = folder + QStringLiteral("H1.xml");
        writeFile(path, kValidFile);
        writeFile(folder + QStringLiteral("H1.dat"), "alt\r\n");
        // Hard links share the current files' contents. A save that wrote into the same files
        // would change old.xml and old.dat as well.
        QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(folder + QStringLiteral("old.xml")).constData()) == 0);
        QVERIFY(::link(QFile::encodeName(folder + QStringLiteral("H1.dat")).constData(), QFile::encodeName(folder + QStringLiteral("old.dat")).constData()) == 0);
        TestInvestigation inv;
        QVERIFY(inv.load(path));
        // The client is the side file's first line without its CR LF.
        QCOMPARE(inv.mainData().client, QStringLiteral("alt"));
        InspectionHeader h = inv.mainData();
        h.client = QStringLiteral("neu");
        inv.setMainData(h);
        QVERIFY(inv.save());
        // The old files were replaced, not written in place.
        QCOMPARE(readAll(folder + QStringLiteral("old.xml")), kValidFile);
        QCOMPARE(readAll(folder + QStringLiteral("old.dat")), QByteArray("alt\r\n"));
        // The side file is written anew with the changed client and the CR LF line end.
        QCOMPARE(readAll(folder + QStringLiteral("H1.dat")), QByteArray("neu\r\n"));
    }

    void unwritableTargetIsReported()
    {
        TestInvestigation inv;
        inv.setFolder(env->root() + QStringLiteral("/does/not/exist/"));
        inv.setFileName(QStringLiteral("H1.xml"));
        QVERIFY(!inv.save());
        QCOMPARE(capture->errors().size(), 1);
        // The message is matched literally, trailing newline included, so its wording must not
        // change.
        QVERIFY(capture->errors().first().startsWith(QStringLiteral("Die Datei ")));
        QVERIFY(capture->errors().first().contains(QStringLiteral("konnte nicht zum Schreiben geöffnet werden!\n")));
    }

    void sideFileAcceptsBothLineEnds()
    {
        const QString path = folder + QStringLiteral("H1.xml");
        writeFile(path, kValidFile);
        // The client line ends at CR LF or at a lone LF alike; the second line is not part of it.
        for (const QByteArray &side : {QByteArray("Kunde A\r\nzweite\r\n"), QByteArray("Kunde A\nzweite\n")}) {
            writeFile(folder + QStringLiteral("H1.dat"), side);
            TestInvestigation inv;
            QVERIFY(inv.load(path));
            QCOMPARE(inv.mainData().client, QStringLiteral("Kunde A"));
        }
        // A file name without a suffix under a dotted folder keeps its side file beside it.
        QDir().mkpath(env->root() + QStringLiteral("/Projekt.2025/H2"));
        TestInvestigation inv;
        inv.setFolder(env->root() + QStringLiteral("/Projekt.2025/H2"));
        inv.setFileName(QStringLiteral("H2"));
        QVERIFY(inv.save());
        QVERIFY(QFile::exists(env->root() + QStringLiteral("/Projekt.2025/H2/H2.dat")));
    }

    // Something other than a side file in its place is refused at once and named; the inspection
    // is read without it and not saved over, and the thing is left as it was.
    void sideFileThatIsNoFile_data()
    {
        QTest::addColumn<QString>("kind");
        // Rows come from addNoReadableFileRows; the checks at the end show they include a folder,
        // a device link and a sparse file.
        addNoReadableFileRows();
    }
    void sideFileThatIsNoFile()
    {
        QFETCH(QString, kind);
        const QString path = folder + QStringLiteral("H1.xml");
        const QString side = folder + QStringLiteral("H1.dat");
        writeFile(path, kValidFile);
        // The row's kind decides what is put at H1.dat in place of a side file.
        placeNoReadableFile(side, kind);
        QElapsedTimer timer;
        timer.start();
        TestInvestigation inv;
        QVERIFY(!inv.load(path));
        // The load is timed, and if it takes 10000 ms or more the message shows how long it took.
        QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
        // The XML itself is read, so street and both observations are there, yet the result is
        // Partial and arms the save guard.
        QCOMPARE(inv.loadResult(), Investigation::LoadResult::Partial);
        QCOMPARE(inv.mainData().street, QStringLiteral("Hauptstraße"));
        QCOMPARE(inv.observations().size(), 2);
        QCOMPARE(capture->errors().size(), 1);
        QVERIFY2(capture->errors().first().contains(QStringLiteral("H1.dat")), qPrintable(capture->errors().first()));
        // The guard refuses the save, so the XML keeps its bytes.
        QVERIFY(!inv.save());
        QCOMPARE(readAll(path), kValidFile);
        const QFileInfo info(side);
        // Each thing is still in place with its own type: only the folder is a directory, only the
        // device a link, only the sparse one a plain file.
        QCOMPARE(info.isDir(), kind == QLatin1String("folder"));
        QCOMPARE(info.isSymLink(), kind == QLatin1String("device"));
        QCOMPARE(info.isFile(), kind == QLatin1String("sparse"));
    }

    // Bytes handed over by a caller pass the same guard as a file read: a document declaring its
    // own entities is refused however it is encoded, and a plain one loads.
    void loadedContentIsGuardedLikeAFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("refused");
        // The street refers to entity e, which only the internal document type declares.
        const QByteArray body = "<Test><Header><Street>&e;</Street></Header><Obs><Code>BAB</Code></Obs></Test>";
        const QByteArray type = "<!DOCTYPE Test [<!ENTITY e \"Hauptstra\xc3\x9f" "e\">]>";
        const QByteArray utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
        QTest::newRow("plain") << kValidFile << false;
        // Every refused row puts that declaration behind a different start: none, XML declaration,
        // comment, processing instruction, Latin-1 declaration or UTF-8 byte order mark. The
        // refusal must not depend on what comes before it.
        QTest::newRow("no declaration") << type + body << true;
        QTest::newRow("UTF-8 declared") << utf8 + type + body << true;
        QTest::newRow("after a comment") << utf8 + "<!-- x -->" + type + body << true;
        QTest::newRow("after an instruction") << utf8 + "\n<?x y?>\n" + type + body << true;
        QTest::newRow("Latin-1 declared")
            << QByteArray("<?xml version='1.0' encoding='ISO-8859-1'?>") + type + body << true;
        QTest::newRow("UTF-8 mark") << "\xef\xbb\xbf" + utf8 + type + body << true;
        const QString wide = QString::fromUtf8(type + body);
        // The FF FE mark followed by the QString's UTF-16 units, two bytes for each character.
        QTest::newRow("UTF-16")
            << QByteArray("\xff\xfe") + QByteArray(reinterpret_cast<const char *>(wide.utf16()), wide.size() * 2)
            << true;
    }
    void loadedContentIsGuardedLikeAFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, refused);
        const QString path = folder + QStringLiteral("H1.xml");
        TestInvestigation inv;
        // No file is written; loadContent gets the bytes directly with the path, and it returns
        // true exactly for the plain row.
        QCOMPARE(inv.loadContent(path, content), !refused);
        QCOMPARE(capture->errors().size(), refused ? 1 : 0);
        if (refused)
            QVERIFY(capture->errors().first().contains(QStringLiteral("Entitäten")));
        else
            QCOMPARE(inv.mainData().street, QStringLiteral("Hauptstraße"));
    }

    // The client line reads as a UTF-8 text stream in text mode reads a first line.
    void sideFileFirstLine_data()
    {
        // Rows cover CR LF, no line end, empty input, stray and lone carriage returns, bytes that
        // are not UTF-8, byte order marks, a NUL and empty lines only.
        QTest::addColumn<QByteArray>("side");
        QTest::newRow("umlauts, CR LF") << QByteArray("Stadtwerke M\xc3\xbcnchen\r\nzweite\r\n");
        QTest::newRow("no line end") << QByteArray("Kunde");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("carriage returns inside") << QByteArray("Kun\rde\r\r\nB\n");
        QTest::newRow("only carriage returns") << QByteArray("Kunde A\rKunde B\r");
        QTest::newRow("not UTF-8") << QByteArray("Gr\xf8n \xe9t\xe9\nB");
        QTest::newRow("UTF-8 mark") << QByteArray("\xef\xbb\xbfKunde\r\n");
        QTest::newRow("UTF-16 mark")
            << QByteArray("\xff\xfe") + QByteArray(reinterpret_cast<const char *>(u"K\u00fcnde\r\nB"), 18);
        // The explicit size 7 keeps the NUL byte and what follows it inside the array.
        QTest::newRow("NUL inside") << QByteArray("Ku\0nde\n", 7);
        QTest::newRow("carriage return before a mark") << QByteArray("\r\xef\xbb\xbfKunde\r\n");
        QTest::newRow("empty lines only") << QByteArray("\r\n\r\n");
    }
    void sideFileFirstLine()
    {
        QFETCH(QByteArray, side);
        const QString path = folder + QStringLiteral("H1.xml");
        writeFile(path, kValidFile);
        writeFile(folder + QStringLiteral("H1.dat"), side);
        QFile file(folder + QStringLiteral("H1.dat"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QTextStream stream(&file);
        stream.setCodec("UTF-8");
        // The expected client is computed at run time by Qt's text-mode UTF-8 readLine, so the
        // model must match it byte for byte in every row.
        const QString expected = stream.readLine();
        TestInvestigation inv;
        QVERIFY(inv.load(path));
        QCOMPARE(inv.mainData().client, expected);
    }

    void photos()
    {
        TestInvestigation inv;
        inv.setFolder(folder);
        appendObservations(inv, {observation(1, QStringLiteral("BAB"), QStringLiteral("img_3_12.jpg")),
                                 observation(2, QStringLiteral("BAC")),
                                 observation(3, QStringLiteral("BAB"), QStringLiteral("img_3_7.jpg")),
                                 observation(4, QStringLiteral("BDA"), QStringLiteral("img_3_9.jpg"))});
        // The number is taken after the last underscore, and the largest wins: 12 from img_3_12,
        // over 7 and 9.
        QCOMPARE(inv.lastPhotoNumber(), 12);
        writeJpeg(folder + QStringLiteral("img_3_12.jpg"), Qt::red);
        writeJpeg(folder + QStringLiteral("img_3_7.jpg"), Qt::blue);
        writeJpeg(folder + QStringLiteral("ximg_3_9.jpg"), Qt::green); // only ends like a photo name
        writeFile(folder + QStringLiteral("img_3_[9].jpg"), "x");       // a pattern in a name is just a name

        // Only files under the exact names are found, in observation order; no img_3_9.jpg exists,
        // so the BDA observation adds none.
        QCOMPARE(inv.photoFiles(), (QStringList{folder + "img_3_12.jpg", folder + "img_3_7.jpg"}));

        const QVector<PrintJob> jobs = inv.photoJobs();
        QCOMPARE(jobs.size(), 1);
        const PrintJob &job = jobs.first();
        QCOMPARE(job.type, QStringLiteral("fotoPages"));
        QCOMPARE(job.photos.size(), 2);
        // Testing the centre pixel above 200 allows for JPEG loss and shows the images come in
        // order, red then blue.
        QVERIFY(qRed(job.photos.at(0).pixel(4, 3)) > 200);
        QVERIFY(qBlue(job.photos.at(1).pixel(4, 3)) > 200);
        // Each photo gets three texts: the video time, the distance with two decimals, and code
        // bei distance.
        QCOMPARE(job.photoTexts, (QStringList{"00:01:01", "1.00m", "BAB bei 1.00", "00:01:03", "3.00m", "BAB bei 3.00"}));
    }

    void lastPhotoNumber_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("number");
        QTest::newRow("none") << QStringList{} << 0;
        QTest::newRow("largest wins") << QStringList{"img_3_12.jpg", "img_3_7.jpg"} << 12;
        // With no underscore the whole stem is the number; a stem that is no number counts as 0.
        QTest::newRow("no underscore, not a number") << QStringList{"foto.jpg"} << 0;
        QTest::newRow("no underscore, a number") << QStringList{"17.jpg"} << 17;
    }
    void lastPhotoNumber()
    {
        QFETCH(QStringList, names);
        QFETCH(int, number);
        TestInvestigation inv;
        for (const QString &n : names)
            appendObservations(inv, {observation(1, QStringLiteral("BAB"), n)});
        QCOMPARE(inv.lastPhotoNumber(), number);
    }

    void codesAndCompleter()
    {
        TestInvestigation inv;
        // With the second argument true the code must match whole, so BA is only a prefix match;
        // matching is case sensitive.
        QVERIFY(inv.containsCode(QStringLiteral("BA"), false));
        QVERIFY(!inv.containsCode(QStringLiteral("BA"), true));
        QVERIFY(inv.containsCode(QStringLiteral("BAB"), true));
        QVERIFY(!inv.containsCode(QStringLiteral("bab"), true));
        QVERIFY(inv.completer());
        // The completer's model has one row for each code.
        QCOMPARE(inv.completer()->model()->rowCount(), inv.codes().size());
    }

    void sideFlags_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("side");
        // 1 is the upper half and 0 the lower: positions 10 through 3 give 1, positions 4 through
        // 9 give 0, and no clock position counts as upper.
        QTest::newRow("no clock") << 0 << 0 << 1;
        for (int c : {10, 11, 12, 1, 2, 3})
            QTest::addRow("%d to %d", c, c) << c << c << 1;
        for (int c = 4; c <= 9; ++c)
            QTest::addRow("%d to %d", c, c) << c << c << 0;
        // A single clock position is drawn on its own half.
        QTest::newRow("2 without second") << 2 << 0 << 1;
        QTest::newRow("3 without second") << 3 << 0 << 1;
        QTest::newRow("6 without second") << 6 << 0 << 0;
        QTest::newRow("12 without second") << 12 << 0 << 1;
        // A range that lies around 6 is lower; one from 11 to 1 around 12 is upper.
        QTest::newRow("5 to 7") << 5 << 7 << 0;
        QTest::newRow("11 to 1") << 11 << 1 << 1;
    }
    void sideFlags()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, side);
        QCOMPARE(Investigation::sideFlag(from, to), side);
    }

    void rowsComeInDistanceOrderAndLeaveTheListAsItIs()
    {
        TestInvestigation inv;
        ObservationRecord first = observation(5, QStringLiteral("BAB"));
        first.character1 = QStringLiteral("A");
        first.character2 = QStringLiteral("B");
        first.damageClass = 3;
        // BAB and BAC share distance 5, with BAB first in the list.
        inv.setObservations({first, observation(1, QStringLiteral("BDA")), observation(5, QStringLiteral("BAC"))});
        // The mark is cleared so the check that building rows leaves it clear means something.
        inv.setChanged(false);
        const QVector<ObservationRow> rows = inv.observationRows();
        QCOMPARE(inv.observations().at(0).code, QStringLiteral("BAB"));
        QCOMPARE(inv.observations().at(1).code, QStringLiteral("BDA"));
        QCOMPARE(inv.observations().at(2).code, QStringLiteral("BAC"));
        QVERIFY(!inv.isChanged());
        QCOMPARE(rows.size(), 3);
        // Along the pipe, equal distances in the list's order, each row naming its observation.
        QCOMPARE(rows.at(0).index, 1);
        QCOMPARE(rows.at(1).index, 0);
        QCOMPARE(rows.at(2).index, 2);
        // The label joins code and both characterisations, BAB + A + B. The text is the code, bei
        // and the distance with two decimals.
        QCOMPARE(rows.at(1).label, QStringLiteral("BABAB"));
        QCOMPARE(rows.at(1).text, QStringLiteral("BAB bei 5.00"));
        QCOMPARE(rows.at(1).category, 1);
        // BAB gets category 1 and BDA category 4; the damage class is passed through and no colour
        // is set.
        QCOMPARE(rows.at(0).category, 4);
        QCOMPARE(rows.at(1).damageClass, 3);
        QVERIFY(!rows.at(1).color.isValid());
    }

    // Lists of every order: each row is the observation a stable sort along the pipe puts there,
    // labelled with its code and whichever characterisations it has.
    void rowsFollowAStableSortAlongThePipe_data()
    {
        QTest::addColumn<QString>("order");
        QTest::addRow("shuffled, many equal distances") << "shuffled";
        QTest::addRow("kept along the pipe") << "ascending";
        QTest::addRow("against the pipe") << "descending";
        QTest::addRow("all at one distance") << "equal";
    }

    void rowsFollowAStableSortAlongThePipe()
    {
        QFETCH(QString, order);
        // A fixed seed makes every run build the same list.
        std::mt19937 random(8311);
        QVector<ObservationRecord> list;
        for (int i = 0; i < 2000; ++i) {
            // shuffled uses quarter steps from 0 to 74.75, so 2000 draws over 300 values repeat
            // most distances. ascending adds 0.05 every third step and still rises: 0.05, 0.1,
            // 0.2, 0.35. descending runs from 200.0 down to 0.1.
            const double distance = order == QLatin1String("equal") ? 4.5
                                    : order == QLatin1String("shuffled") ? int(random() % 300) * 0.25
                                    : order == QLatin1String("ascending") ? i * 0.1 + int(i % 3 == 0) * 0.05
                                                                          : (2000 - i) * 0.1;
            ObservationRecord o = observation(distance, QStringLiteral("B%1").arg(i));
            o.character1 = random() % 2 ? QStringLiteral("A") : QString();
            o.character2 = random() % 3 ? QString() : QStringLiteral("C");
            list << o;
        }
        // Equal neighbours in a list kept along the pipe, so that it is sorted with ties.
        if (order == QLatin1String("ascending"))
            list[11].distance = list[10].distance;
        TestInvestigation inv;
        inv.setObservations(list);
        QVector<int> expected(list.size());
        std::iota(expected.begin(), expected.end(), 0);
        // The expected order is the list's indices sorted stably with lessByDistance, the same
        // test the model's rows must agree with.
        std::stable_sort(expected.begin(), expected.end(),
                         [&list](int a, int b) { return lessByDistance(list.at(a), list.at(b)); });
        // RowTexts::Later is passed for this list of 2000; only index, distance and label are
        // checked.
        const QVector<ObservationRow> rows = inv.observationRows(Investigation::RowTexts::Later);
        QCOMPARE(rows.size(), list.size());
        for (int row = 0; row < rows.size(); ++row) {
            const ObservationRecord &o = list.at(expected.at(row));
            // index is the observation's position in the list, so among equal distances the rows
            // must keep list order.
            QCOMPARE(rows.at(row).index, expected.at(row));
            QCOMPARE(rows.at(row).distance, o.distance);
            QCOMPARE(rows.at(row).label, o.code + o.character1 + o.character2);
        }
    }

    // The edits of the observations keep a list in distance order, an observation at a distance
    // already there going behind those; each edit marks the inspection changed.
    void editingKeepsTheOrder_data()
    {
        QTest::addColumn<QVector<double>>("distances"); // of the list A, B, C ...
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("distance"); // of the new observation N
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("changed");
        const QVector<double> three{1, 3, 5};
        const QVector<double> equal{1, 3, 3, 5};
        QTest::newRow("add to an empty list") << QVector<double>() << "add" << -1 << 2.0 << "N" << 0 << true;
        QTest::newRow("add in front") << three << "add" << -1 << 0.0 << "NABC" << 0 << true;
        QTest::newRow("add between") << three << "add" << -1 << 4.0 << "ABNC" << 2 << true;
        QTest::newRow("add at the end") << three << "add" << -1 << 7.0 << "ABCN" << 3 << true;
        // N at 3 goes behind both existing 3s: A B C, then N, then D, returned index 3.
        QTest::newRow("add behind equal distances") << equal << "add" << -1 << 3.0 << "ABCND" << 3 << true;
        QTest::newRow("replace, same distance") << three << "replace" << 1 << 3.0 << "ANC" << 1 << true;
        // A replacement at the same distance stays where it is even in an unsorted list.
        QTest::newRow("replace, same distance, list out of order")
            << QVector<double>{5, 1, 3} << "replace" << 0 << 5.0 << "NBC" << 0 << true;
        // Replacing A by N at 4 moves it behind B at 3 and before C at 5: B N C, index 1.
        QTest::newRow("replace, farther") << three << "replace" << 0 << 4.0 << "BNC" << 1 << true;
        QTest::newRow("replace, nearer") << three << "replace" << 2 << 0.0 << "NAB" << 0 << true;
        // N at 3 goes behind B and C at 3: B C N D, index 2.
        QTest::newRow("replace, onto equal distances") << equal << "replace" << 0 << 3.0 << "BCND" << 2 << true;
        // An index past the end changes nothing, returns -1 and leaves the mark clear; removing at
        // -1 does the same.
        QTest::newRow("replace outside the list") << three << "replace" << 3 << 3.0 << "ABC" << -1 << false;
        QTest::newRow("remove") << three << "remove" << 1 << 0.0 << "AC" << -1 << true;
        QTest::newRow("remove outside the list") << three << "remove" << -1 << 0.0 << "ABC" << -1 << false;
    }
    void editingKeepsTheOrder()
    {
        QFETCH(QVector<double>, distances);
        QFETCH(QString, operation);
        QFETCH(int, index);
        QFETCH(double, distance);
        QFETCH(int, result);
        TestInvestigation inv;
        QVector<ObservationRecord> list;
        for (int i = 0; i < distances.size(); ++i)
            list << observation(distances.at(i), QString(QChar('A' + i)));
        inv.setObservations(list);
        inv.setChanged(false);

        const ObservationRecord added = observation(distance, QStringLiteral("N"));
        // removeObservation gives no index here, so the remove rows expect -1.
        int returned = -1;
        if (operation == QLatin1String("add"))
            returned = inv.addObservation(added);
        else if (operation == QLatin1String("replace"))
            returned = inv.replaceObservation(index, added);
        else
            inv.removeObservation(index);

        QString order;
        for (const ObservationRecord &o : inv.observations())
            order += o.code;
        QTEST(order, "order");
        QCOMPARE(returned, result);
        if (returned >= 0)
            QCOMPARE(inv.observations().at(returned).code, QStringLiteral("N"));
        QTEST(inv.isChanged(), "changed");
    }

    void headerWritersMarkTheInspectionChanged()
    {
        TestInvestigation inv;
        // setMainDataText writes one header field through a member pointer and marks the
        // inspection changed.
        inv.setMainDataText(&InspectionHeader::street, QStringLiteral("Weg"));
        QCOMPARE(inv.mainData().street, QStringLiteral("Weg"));
        QVERIFY(inv.isChanged());
        inv.setChanged(false);
        InspectionHeader h = inv.mainData();
        h.height = 300;
        // setMainData replaces the whole header; the street survives only because h was copied
        // from mainData.
        inv.setMainData(h);
        QCOMPARE(inv.mainData().height, 300.0);
        QCOMPARE(inv.mainData().street, QStringLiteral("Weg"));
        QVERIFY(inv.isChanged());
    }

    void printJobsAndSummary()
    {
        TestInvestigation inv;
        inv.setFolder(folder);
        InspectionHeader h;
        h.sectionName = QStringLiteral("H1");
        h.street = QStringLiteral("Weg");
        h.startNode = QStringLiteral("S1");
        h.endNode = QStringLiteral("S2");
        h.date = QDate(2025, 2, 3);
        h.height = 300.4;
        h.width = 299.6;
        h.material = QStringLiteral("B");
        h.sewerKind = QStringLiteral("KR");
        h.videoReference = QStringLiteral("7");
        h.inspectionLength = 20;
        inv.setMainData(h);
        appendObservations(inv, {observation(3, QStringLiteral("BDA"))});

        const QVector<PrintJob> all = inv.printJobs();
        // Two jobs: the inspection pages first, then the photo pages, though the one observation
        // has no photo.
        QCOMPARE(all.size(), 2);
        QCOMPARE(all.at(0).type, QStringLiteral("inspectionPages"));
        QCOMPARE(all.at(1).type, QStringLiteral("fotoPages"));
        const PrintJob &job = all.at(0);
        QCOMPARE(job.shortHeader, (QStringList{"TEST", "H1"}));
        QCOMPARE(job.normHeader, (QStringList{"TEST", "H1", "Weg"}));
        QCOMPARE(job.startNode, QStringLiteral("S1"));
        QCOMPARE(job.endNode, QStringLiteral("S2"));
        QCOMPARE(job.sectionName, QStringLiteral("H1"));
        QCOMPARE(job.length, 20.0);
        QCOMPARE(job.rows.size(), 1);

        TocEntry entry = inv.summaryRow();
        QCOMPARE(entry.date, QStringLiteral("03.02.2025"));
        // Height and width are rounded to whole millimetres: 300.4 and 299.6 both print as 300mm.
        QCOMPARE(entry.height, QStringLiteral("300mm"));
        QCOMPARE(entry.width, QStringLiteral("300mm"));
        // Codes are shown as texts: material B reads Beton and sewer kind KR reads Regenwasser.
        QCOMPARE(entry.material, QStringLiteral("Beton"));
        QCOMPARE(entry.sewerText, QStringLiteral("Regenwasser"));
        QCOMPARE(entry.lengthText, QStringLiteral("20.00"));
        QCOMPARE(entry.videoReference, QStringLiteral("7"));
        QCOMPARE(entry.kind, 1);
        // With only a BDA observation the colour is opaque black; adding a BAB turns it to opaque
        // 200, 0, 0.
        QCOMPARE(entry.color, QColor(0, 0, 0, 255));
        appendObservations(inv, {observation(4, QStringLiteral("BAB"))});
        entry = inv.summaryRow();
        QCOMPARE(entry.color, QColor(200, 0, 0, 255));
    }

    void renameMovesFolderFilesAndVideo()
    {
        const QString path = folder + QStringLiteral("H1.xml");
        writeFile(path, kValidFile);
        writeFile(folder + QStringLiteral("H1.dat"), "Kunde\r\n");
        writeFile(folder + QStringLiteral("H1_old.avi"), "v");
        writeFile(folder + QStringLiteral("img_1_3.jpg"), "p");
        TestInvestigation inv;
        QVERIFY(inv.load(path));
        // The video is set after the load, so rename has one to carry along.
        inv.setVideoFile(folder + QStringLiteral("H1_old.avi"));
        // The folder H1 moves to a sibling H2, xml and dat take H2's name, the video's leading H1
        // becomes H2, and the photo keeps its name.
        QVERIFY(inv.rename(QStringLiteral("H2")));
        const QString moved = env->root() + QStringLiteral("/H2/");
        QCOMPARE(inv.folder(), moved);
        QCOMPARE(inv.fileName(), QStringLiteral("H2.xml"));
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(QDir(moved).entryList(QDir::Files, QDir::Name),
                 (QStringList{"H2.dat", "H2.xml", "H2_old.avi", "img_1_3.jpg"}));
        QCOMPARE(inv.videoFile(), moved + QStringLiteral("H2_old.avi"));
        // The renamed inspection saves at its new place.
        QVERIFY(inv.save());
    }

    // Only the inspection's own files follow the new name, and only in the part that is its name:
    // files of the folder whose names merely begin with the same letters keep theirs.
    void renameTouchesOnlyItsOwnFiles_data()
    {
        QTest::addColumn<QString>("oldBase");
        QTest::addColumn<QString>("newBase");
        QTest::addColumn<QString>("video");
        QTest::addColumn<QStringList>("others");
        QTest::addColumn<QString>("newVideo");
        const QStringList photos{"img_1_3.jpg", "img_2_5.jpg"};
        // Old names that are prefixes of img leave the photos alone; only the video, the xml and
        // the dat follow.
        QTest::newRow("i") << "i" << "H7" << "i.mpg" << photos << "H7.mpg";
        QTest::newRow("im") << "im" << "H7" << "im.mpg" << photos << "H7.mpg";
        QTest::newRow("img") << "img" << "H7" << "img.mpg" << photos << "H7.mpg";
        // The photo img_1_3.jpg begins with the old name img_1 and an underscore, yet it keeps its
        // name; no video is set.
        QTest::newRow("img_1") << "img_1" << "H7" << QString() << photos << QString();
        QTest::newRow("A to B") << "A" << "B" << "A.mpg" << QStringList{"Anhang Auftrag.pdf", "img_1_3.jpg", "AA.txt"}
                                << "B.mpg";
        // Files that merely begin with H1 keep their names. The video H1_alt.avi, the old name
        // followed by an underscore, becomes H2_alt.avi.
        QTest::newRow("prefix of others") << "H1" << "H2" << "H1_alt.avi"
                                          << QStringList{"H10.xml", "H10.dat", "H1H1.txt", "H1.xml.bak", "img_1_3.jpg"}
                                          << "H2_alt.avi";
        QTest::newRow("video named otherwise") << "H1" << "H2" << "Film H1.avi" << QStringList{"img_1_3.jpg"}
                                               << "Film H1.avi";
        // A longer name such as H10.avi, or one with H1 elsewhere in it, keeps its name.
        QTest::newRow("video of a longer name") << "H1" << "H2" << "H10.avi" << QStringList{"img_1_3.jpg"} << "H10.avi";
        // HH begins with H, yet the old part is swapped only once, H.mpg becoming HH.mpg, while
        // H_1.txt stays.
        QTest::newRow("new name begins with the old") << "H" << "HH" << "H.mpg" << QStringList{"img_1_3.jpg", "H_1.txt"}
                                                      << "HH.mpg";
    }
    void renameTouchesOnlyItsOwnFiles()
    {
        QFETCH(QString, oldBase);
        QFETCH(QString, newBase);
        QFETCH(QString, video);
        QFETCH(QStringList, others);
        QFETCH(QString, newVideo);
        const QString oldFolder = env->root() + QLatin1Char('/') + oldBase + QLatin1Char('/');
        QVERIFY(QDir().mkpath(oldFolder));
        writeFile(oldFolder + oldBase + QStringLiteral(".xml"), kValidFile);
        writeFile(oldFolder + oldBase + QStringLiteral(".dat"), "Kunde\r\n");
        if (!video.isEmpty())
            writeFile(oldFolder + video, "v");
        // JPEG names get real images; the other names get a small text file.
        for (const QString &name : others) {
            if (name.endsWith(QLatin1String(".jpg")))
                writeJpeg(oldFolder + name, Qt::red);
            else
                writeFile(oldFolder + name, "o");
        }
        TestInvestigation inv;
        QVERIFY(inv.load(oldFolder + oldBase + QStringLiteral(".xml")));
        if (!video.isEmpty())
            inv.setVideoFile(oldFolder + video);
        QVERIFY(inv.rename(newBase));

        const QString moved = env->root() + QLatin1Char('/') + newBase + QLatin1Char('/');
        QCOMPARE(inv.folder(), moved);
        QCOMPARE(inv.fileName(), newBase + QStringLiteral(".xml"));
        QStringList expected = others;
        expected << newBase + QStringLiteral(".xml") << newBase + QStringLiteral(".dat");
        if (!newVideo.isEmpty())
            expected << newVideo;
        expected.sort();
        // Hidden entries are listed too, so the rename must leave nothing hidden behind.
        QStringList found = QDir(moved).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        found.sort();
        QCOMPARE(found, expected);
        QCOMPARE(inv.videoFile(), newVideo.isEmpty() ? QString() : moved + newVideo);

        // The observation's photo is still found, and the renamed inspection reads back whole.
        QCOMPARE(inv.photoFiles(), QStringList{moved + QStringLiteral("img_1_3.jpg")});
        TestInvestigation reopened;
        QVERIFY(reopened.load(moved + newBase + QStringLiteral(".xml")));
        // The side file moved with the inspection, so the client still reads Kunde.
        QCOMPARE(reopened.mainData().client, QStringLiteral("Kunde"));
        QCOMPARE(reopened.photoFiles(), QStringList{moved + QStringLiteral("img_1_3.jpg")});
    }

    void renameRefusesNamesOutsideTheFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("dot") << ".";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("separator") << "../H9";
        // A backslash is refused as well, though the POSIX build splits paths only at the forward
        // slash.
        QTest::newRow("backslash") << "a\\b";
    }
    void renameRefusesNamesOutsideTheFolder()
    {
        QFETCH(QString, name);
        TestInvestigation inv;
        inv.setFolder(folder);
        inv.setFileName(QStringLiteral("H1.xml"));
        // Each refused name leaves the folder, the file name and the folder on disk as they were,
        // with exactly one error.
        QVERIFY(!inv.rename(name));
        QCOMPARE(inv.folder(), folder);
        QCOMPARE(inv.fileName(), QStringLiteral("H1.xml"));
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(capture->errors().size(), 1);
    }

    // A name whose folder part is ".." ("...mpg", read from a project file) puts the inspection
    // in the folder above its own; renaming it touches nothing there.
    void renameRefusesAFolderAboveItsOwn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("video") << "...mpg";
        QTest::newRow("fixed columns") << "...h";
        QTest::newRow("XML") << "...xml";
    }
    void renameRefusesAFolderAboveItsOwn()
    {
        QFETCH(QString, name);
        const QString projects = env->root() + QStringLiteral("/Projekte");
        // The name is written directly in Projekte, the folder that P/.. resolves to.
        writeFile(projects + QLatin1Char('/') + name, "v");
        // A real folder named ... holding a file, and an unrelated project K1: the refused rename
        // must leave both.
        writeFile(projects + QStringLiteral("/.../inner.txt"), "i");
        writeFile(projects + QStringLiteral("/P/K1/K1.mpg"), "v");
        const QStringList before = QDir(projects).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
        TestInvestigation inv;
        inv.setFolder(projects + QStringLiteral("/P/../"));
        inv.setFileName(name);
        QVERIFY(!inv.rename(QStringLiteral("X")));
        // The listing of Projekte, hidden entries included, is unchanged after the refusal.
        QCOMPARE(QDir(projects).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name), before);
        QCOMPARE(inv.fileName(), name);
        QVERIFY(QFileInfo::exists(projects + QStringLiteral("/P/K1/K1.mpg")));
    }

    void sortOrders()
    {
        TestInvestigation a;
        TestInvestigation b;
        InspectionHeader ha;
        InspectionHeader hb;
        ha.date = hb.date = QDate(2025, 1, 1);
        ha.time = QTime(9, 0);
        hb.time = QTime(8, 0);
        ha.videoReference = QStringLiteral("10");
        hb.videoReference = QStringLiteral("9");
        a.setMainData(ha);
        b.setMainData(hb);
        // Equal dates fall back to the time: 8:00 before 9:00.
        QVERIFY(Investigation::lessByDate(&b, &a));
        QVERIFY(!Investigation::lessByDate(&a, &b));
        // Video references compare as numbers, 9 before 10, where text order would put 10 first.
        QVERIFY(Investigation::lessByVideoNumber(&b, &a));
        hb.videoReference = QStringLiteral("Band A");
        b.setMainData(hb);
        // A reference that is no number, Band A, sorts after the number 10 either way round.
        QVERIFY(Investigation::lessByVideoNumber(&a, &b));
        QVERIFY(!Investigation::lessByVideoNumber(&b, &a));
        a.setFileName(QStringLiteral("A.xml"));
        b.setFileName(QStringLiteral("B.xml"));
        // File names compare as text, A.xml before B.xml.
        QVERIFY(Investigation::lessByFileName(&a, &b));
    }

    void overlayPages()
    {
        const int perPage = ModelUtils::TextTable::linesPerPage();
        TestInvestigation inv;
        // Lines: an empty one and perPage - 2 of the first table, then a blank that fills the page
        // and the second table's line: perPage + 1 lines, two pages.
        inv.headerTables = {perPage - 2, 1};
        ObservationRecord first = observation(1, QStringLiteral("BAB"));
        first.videoTime = QTime(0, 0, 0); // loses against the first header page
        ObservationRecord second = observation(1, QStringLiteral("BAC"));
        second.videoTime = QTime(0, 0, 30);
        inv.setObservations({first, second});

        // With zero durations no pages are built.
        inv.buildOverlayPages(0, 0);
        QVERIFY(inv.overlayPages().isEmpty());

        inv.buildOverlayPages(5, 4);
        const auto &pages = inv.overlayPages().pages();
        // Three pages keyed by start time in milliseconds: 0 for the first header page, 5000 for
        // the second after 5 seconds, and 30000 for BAC at its video time 0:00:30.
        QCOMPARE(pages.size(), 3);
        // The first page is full at perPage lines, its second line being Zeile 1.
        QCOMPARE(pages.value(0).lines.size(), perPage);
        QCOMPARE(pages.value(0).lines.at(1), QStringLiteral("Zeile 1"));
        // The second header page holds the single leftover line, Zeile perPage - 1, and lasts the
        // header's 5 seconds.
        QCOMPARE(pages.value(5000).lines, QStringList{QStringLiteral("Zeile %1").arg(perPage - 1)});
        QCOMPARE(pages.value(5000).duration, 5);
        // The BAC page shows a blank line and its text for the observation duration 4 with kind 1.
        QCOMPARE(pages.value(30000).lines, (QStringList{QString(), QStringLiteral("BAC bei 1.00")}));
        QCOMPARE(pages.value(30000).duration, 4);
        QCOMPARE(pages.value(30000).kind, 1);

        // Building again replaces the pages rather than adding to them, so there are still three.
        inv.buildOverlayPages(5, 4);
        QCOMPARE(inv.overlayPages().pages().size(), 3);
    }

private:
    // Made anew by init for each slot and released by cleanup.
    QScopedPointer<TestEnvironment> env;
    QScopedPointer<ReporterCapture> capture;
    QString folder;
};

// Builds a main that creates the application object and runs each private slot in order.
QTEST_MAIN(TestInvestigation_)
#include "tst_investigation.moc"
