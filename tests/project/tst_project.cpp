/*
 * Exercises Project, the object that opens, converts, orders, saves and renames a folder of
 * inspections described by its project.xml. Before each test, init builds a fresh environment with
 * an empty project folder P under root and a ReporterCapture. The test then fills P with
 * saveInspection and makeFile, or writes project.xml bytes itself, opens a Project on that path
 * and checks names, order, kinds, videos, the messages captured and the bytes left on disk. The
 * helpers in the anonymous namespace write project.xml files from (name, position) pairs, read
 * entry names and positions back through parse, reduce an opened project to comparable lines, and
 * run work in a memory-capped child process.
 */
#include "project/project.h"

#include "foundation/reporter.h"
#include "foundation/workprogress.h"

#include "support/filesizelimit.h"
#include "support/model/formatcontract.h"
#include "support/model/headerhelpers.h"
#include "support/model/inspections.h"
#include "support/model/recordfields.h"
#include "support/testenv.h"
#include "support/testfiles.h"
#include "support/testsource.h"

#include <QDataStream>
#include <QDir>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>

#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace TestFiles;

namespace {

// An inspection file with both an FD and a ZA element, and an A2 in its header ("fr") before the
// one inside ZA ("it"). The "ZA with FD" row expects the EN 13508-2 kind with language fr, the
// first A2 in the file. The threaded test also uses a copy with "fr" replaced by "en", which gives
// a second catalogue language.
const QByteArray kEnWithFd = "<?xml version=\"1.0\"?><Doc><Kopf><A2>fr</A2></Kopf><FD/><ZA><A2>it</A2></ZA></Doc>";

// The "project.xml" of a project with these entries (name, position), in file order.
QByteArray projectFile(const QString &name, const QList<QPair<QString, QString>> &entries)
{
    // Properties always carry PrintTitle "Titel" and PrintCommentary "Kommentar", which later
    // tests compare against as the untouched values. Names and positions go in as raw bytes with
    // no escaping, so a caller that needs "&" or a character reference in a name must pass it
    // already escaped (the random test escapes with toHtmlEscaped, textsLoseWhatXmlCannotCarry
    // passes "&#0;" on purpose).
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n<ZOZOrureProject version=\"1.0\">\n"
                       " <Properties Name=\"" + name.toUtf8() + "\" PrintTitle=\"Titel\" PrintCommentary=\"Kommentar\"/>\n"
                       " <Inspections>\n";
    // With no entries this yields an empty Inspections element; several tests splice hand-made
    // entries in just before its "</Inspections>".
    for (const auto &entry : entries)
        bytes += "  <Inspection><Name>" + entry.first.toUtf8() + "</Name><Position>" + entry.second.toUtf8()
                 + "</Position></Inspection>\n";
    return bytes + " </Inspections>\n</ZOZOrureProject>\n";
}

// Runs work in a child process that may take only headroom bytes of address space beyond what
// it has; work's result, or -1 when the child did not end normally (an abort).
int runWithLittleMemory(qint64 headroom, const std::function<int()> &work)
{
    // The setup lambda runs in the child before work: it reads the first field of
    // /proc/self/statm, the process's total size in pages, and caps the address space at that size
    // plus headroom. For example, 50,000 pages of 4096 bytes with 48 MiB headroom gives
    // 204,800,000 + 50,331,648 = 255,131,648 bytes. The setup returns false when statm gave no
    // page count or setrlimit failed.
    return runInChild(
        [headroom] {
            long pages = 0;
            // If statm cannot be read, pages stays 0, and the return below reports failure instead
            // of setting a limit of only the headroom.
            std::ifstream("/proc/self/statm") >> pages;
            struct rlimit limit;
            // The soft and hard limits are set alike, so the child cannot raise its own limit
            // back.
            limit.rlim_cur = limit.rlim_max = rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE)) + rlim_t(headroom);
            // An abort in a copy of a process with threads can hang; it ends all the same.
            ::alarm(120);
            return pages > 0 && ::setrlimit(RLIMIT_AS, &limit) == 0;
        },
        work);
}

// Collects, in the order parse yields them, the texts of elements whose path ends in
// "Inspection/Name". A Name nested deeper, such as one inside a Note, has a longer path and does
// not match.
QStringList entryNames(const QString &projectXml)
{
    QStringList names;
    for (const auto &element : parse(projectXml)) {
        if (element.first.endsWith(QLatin1String("Inspection/Name")))
            names << element.second;
    }
    return names;
}

// What a project holds after it opened, to compare two openings: each inspection with its kind,
// names, video, what its load gave and everything it read, then the entries it skipped. The
// header fields named in unstored take the time of the load where the file holds none: only
// their names are kept.
QStringList projectContent(const Project &project, const QStringList &unstored)
{
    // Each inspection gives a fixed run of lines (identity, load result, catalogue, stamps,
    // thread, header fields, observations). Two openings are equal only if every line matches in
    // order, so a test can report the first line that differs.
    QStringList lines;
    for (const Investigation *inspection : project.inspections(true)) {
        // File name, kind, folder, video and write folder together, so a video found for the wrong
        // entry or a wrong folder shows up in this one line.
        lines << QStringLiteral("inspection %1 of kind %2 in %3, video %4, written into %5")
                     .arg(inspection->fileName())
                     .arg(inspection->normKind())
                     .arg(inspection->folder(), inspection->videoFile(), inspection->writeFolder());
        // The result is printed as its integer value next to the load's error text, so two loads
        // that fail the same way but say different things still differ.
        lines << QStringLiteral("load %1: %2").arg(int(inspection->loadResult())).arg(inspection->loadError());
        lines << QStringLiteral("catalogue %1 of %2 codes").arg(inspection->catalogueLanguage()).arg(inspection->codes().size());
        // Both stamps as hex, so a difference in what was noted about the main file or the side
        // file at load time shows.
        lines << QStringLiteral("stamps %1 %2")
                     .arg(QString::fromLatin1(inspection->fileStamp().toBytes().toHex()),
                          QString::fromLatin1(inspection->sideFileStamp().toBytes().toHex()));
        // Records whether the inspection object lives on the calling thread. An inspection built
        // on a reader thread and left there differs from one built on the calling thread.
        lines << (inspection->thread() == QThread::currentThread() ? QStringLiteral("of this thread") : QStringLiteral("of another thread"));
        // Header fields come as "name=value" text. For a name listed in unstored, only the part
        // before '=' is kept, so a value filled in from the time of the load does not make two
        // openings differ.
        for (const QString &field : HeaderHelpers::headerFields(inspection->mainData())) {
            const QString name = field.left(field.indexOf(QLatin1Char('=')));
            lines << (unstored.contains(name) ? name : field);
        }
        // Each observation becomes its record fields joined by '|', followed by its rendered text
        // (raw false), so both the stored values and how they display are compared.
        for (int i = 0; i < inspection->observations().size(); ++i)
            lines << recordFields(inspection->observations().at(i)).join(QLatin1Char('|')) + QLatin1Char('|')
                         + inspection->observationText(i, /*raw=*/false);
    }
    // The skipped entries go last, as one comma-joined line; the line is present even when nothing
    // was skipped.
    lines << QStringLiteral("skipped: ") + project.skippedInspections().join(QLatin1Char(','));
    return lines;
}

// Same walk as entryNames, for the Position texts, as strings exactly as written (the tests expect
// "0", "1", ...).
QStringList entryPositions(const QString &projectXml)
{
    QStringList positions;
    for (const auto &element : parse(projectXml)) {
        if (element.first.endsWith(QLatin1String("Inspection/Position")))
            positions << element.second;
    }
    return positions;
}

} // namespace

// Each private slot is a Qt Test function; a slot ending in "_data" supplies the rows its namesake
// runs once per row. The shared fields are rebuilt by init before every run, so no test sees
// another's files or messages.
class TestProject : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before each test function and before each data row. A new TestEnvironment
    // gives a fresh directory tree, and a new ReporterCapture starts with no messages. The project
    // under test is always folder P inside root, so its name is P; Project::create makes siblings
    // of it.
    void init()
    {
        env.reset(new TestEnvironment);
        capture.reset(new ReporterCapture);
        root = env->root() + QStringLiteral("/Projekte");
        folder = root + QStringLiteral("/P");
        QVERIFY(QDir().mkpath(folder));
    }
    // Drops the capture first and then the environment, the reverse of the order init made them.
    void cleanup()
    {
        capture.reset();
        env.reset();
    }

    // A Project opened on a folder with no project.xml converts the folder: it lists the two saved
    // inspections and writes the file at once. This test then saves properties holding "&", "<"
    // and a non-ASCII letter, and reads them back both as text and through a second Project.
    void fileIsWrittenAndReadBack()
    {
        saveInspection(NormEN135082, QStringLiteral("H1.xml"));
        saveInspection(NormATV, QStringLiteral("H2.h"));
        // create makes a new project folder Q beside P under root and returns its project, with
        // the path root/Q/project.xml.
        std::unique_ptr<Project> project(Project::create(QStringLiteral("Q"), root));
        QVERIFY(project);
        QCOMPARE(project->path(), root + QStringLiteral("/Q/project.xml"));
        delete project.release();

        Project p(folder + QStringLiteral("/project.xml"));
        QCOMPARE(p.name(), QStringLiteral("P"));
        QCOMPARE(p.root(), root);
        QCOMPARE(p.inspectionCount(), 2); // converted from the folder, file written
        const QString file = folder + QStringLiteral("/project.xml");
        QCOMPARE(p.path(), file);
        p.setPrintTitle(QStringLiteral("Titel & <Co>"));
        p.setPrintCommentary(QStringLiteral("Ä"));
        QVERIFY(p.save());

        const QByteArray bytes = readAll(file);
        // The saved file starts with this exact declaration, the root and a child indented by two
        // spaces; the file's bytes follow in the failure message.
        QVERIFY2(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n<ZOZOrureProject version=\"1.0\">\n  <"),
                 bytes.constData());
        const Elements elements = parse(file);
        QCOMPARE(elements.size(), 5);
        QCOMPARE(elements.at(0).first, QStringLiteral("ZOZOrureProject/Properties"));
        QCOMPARE(entryNames(file), p.inspectionNames());
        // Positions are rewritten as 0 and 1 in list order.
        QCOMPARE(entryPositions(file), (QStringList{QStringLiteral("0"), QStringLiteral("1")}));

        Project again(file);
        QCOMPARE(again.inspectionNames(), p.inspectionNames());
        QCOMPARE(again.printTitle(), QStringLiteral("Titel & <Co>"));
        QCOMPARE(again.printCommentary(), QStringLiteral("Ä"));
        QCOMPARE(again.inspectionByName(QStringLiteral("H1.xml"))->normKind(), NormKind(NormEN135082));
        // An inspection's folder is the project folder plus its file name's stem, with a trailing
        // slash: "H2.h" lives in ".../P/H2/".
        QCOMPARE(again.inspectionByName(QStringLiteral("H2.h"))->folder(), folder + QStringLiteral("/H2/"));
        QVERIFY(capture->errors().isEmpty());
    }

    // A side file that is no file does not hold up the project: its inspection opens with what
    // its own file holds, reported and kept from being saved over.
    void inspectionWithNoReadableSideFile_data()
    {
        // addNoReadableFileRows adds one row per kind of thing placed where a side file would be.
        QTest::addColumn<QString>("kind");
        addNoReadableFileRows();
    }
    void inspectionWithNoReadableSideFile()
    {
        QFETCH(QString, kind);
        saveInspection(NormEN135082, QStringLiteral("H1.xml"));
        saveInspection(NormATV, QStringLiteral("H2.h"));
        const QString inspectionFile = folder + QStringLiteral("/H1/H1.xml");
        const QByteArray bytes = readAll(inspectionFile);
        // H1.dat becomes something that cannot be read as a file, in the way the row's kind says;
        // H1.xml itself stays intact.
        placeNoReadableFile(folder + QStringLiteral("/H1/H1.dat"), kind);
        QElapsedTimer timer;
        timer.start();
        Project p(folder + QStringLiteral("/project.xml"));
        // Opening must finish within ten seconds, whatever sits at H1.dat; the elapsed time is
        // printed on failure.
        QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(!p.loadFailed());
        QCOMPARE(p.inspectionCount(), 2);
        Investigation *h1 = p.inspectionByName(QStringLiteral("H1.xml"));
        QVERIFY(h1);
        // Partial: the inspection holds what H1.xml gave even though its side file was not read.
        QCOMPARE(h1->loadResult(), Investigation::LoadResult::Partial);
        // Exactly one error, and it names H1.dat, so the user learns which file was not read.
        QCOMPARE(capture->errors().size(), 1);
        QVERIFY2(capture->errors().first().contains(QStringLiteral("H1.dat")), qPrintable(capture->errors().first()));
        // Saving the partly loaded inspection is refused, and the comparison after it shows H1.xml
        // keeps its bytes.
        QVERIFY(!h1->save());
        QCOMPARE(readAll(inspectionFile), bytes);
    }

    // The 3D view reaches the open project only through the view's own interface.
    void servesTheThreeDViewThroughItsInterface()
    {
        saveInspection(NormEN135082, QStringLiteral("H1.xml"));
        saveInspection(NormATV, QStringLiteral("H2.h"));
        Project project(folder + QStringLiteral("/project.xml"));
        // The same object through its InspectionSource base; every call below goes through that
        // interface alone.
        InspectionSource &source = project;
        QCOMPARE(source.name(), QStringLiteral("P"));
        QCOMPARE(source.rootFolder(), root);
        QCOMPARE(source.inspectionNames(), project.inspectionNames());
        QCOMPARE(source.inspectionNames().size(), 2);
        Investigation *h1 = source.inspectionByName(QStringLiteral("H1.xml"));
        QVERIFY(h1);
        QVERIFY(!source.inspectionByName(QStringLiteral("H3.xml")));
        QVERIFY(source.inspectionFolderExists(QStringLiteral("H1")));
        // ".." exists as a directory but is not accepted as an inspection folder name.
        QVERIFY(!source.inspectionFolderExists(QStringLiteral("..")));

        // Adding an inspection that is already listed leaves the count at two.
        source.addInspection(h1); // already listed: not a second time
        QCOMPARE(project.inspectionCount(), 2);
        // Removing succeeds once; the second removal of the same inspection reports false.
        QVERIFY(source.removeInspection(h1));
        QVERIFY(!source.removeInspection(h1));
        QCOMPARE(project.inspectionCount(), 1);
        source.addInspection(h1); // the project owns it again
        // A removed inspection added again goes to the end of the list.
        QCOMPARE(source.inspectionNames().last(), QStringLiteral("H1.xml"));
    }

    void positionsOrderAndRenumber()
    {
        // Four inspections exist on disk; only the entries of the file written below decide what
        // the project lists.
        for (const QString &name : {QStringLiteral("A.h"), QStringLiteral("B.h"), QStringLiteral("C.h"), QStringLiteral("D.h")})
            saveInspection(NormATV, name);
        const QString file = folder + QStringLiteral("/project.xml");
        // Positions 0, 5, 2, 2: D.h and C.h share position 2, so the later entry, C.h, takes it
        // and D.h is dropped. Sorted by position, this gives A.h (0), C.h (2), B.h (5).
        writeFile(file, projectFile(QStringLiteral("P"), {{QStringLiteral("A.h"), QStringLiteral("0")},
                                                          {QStringLiteral("B.h"), QStringLiteral("5")},
                                                          {QStringLiteral("D.h"), QStringLiteral("2")},
                                                          {QStringLiteral("C.h"), QStringLiteral("2")}}));
        const QByteArray original = readAll(file);
        Project p(file);
        QCOMPARE(p.inspectionNames(), (QStringList{QStringLiteral("A.h"), QStringLiteral("C.h"), QStringLiteral("B.h")}));
        QCOMPARE(p.printTitle(), QStringLiteral("Titel"));
        // Neither the dropped entry nor the gap in positions makes the opening rewrite the file.
        QCOMPARE(readAll(file), original); // opening writes nothing

        // Swapping indexes 0 and 2 of A, C, B gives B, C, A, and the save writes positions
        // renumbered 0, 1, 2.
        QVERIFY(p.swapInspections(0, 2));
        QCOMPARE(entryNames(file), (QStringList{QStringLiteral("B.h"), QStringLiteral("C.h"), QStringLiteral("A.h")}));
        QCOMPARE(entryPositions(file), (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}));
        // The backup keeps the oldest state.
        QCOMPARE(readAll(file + QStringLiteral(".bak")), original);
        QVERIFY(p.swapInspections(0, 1));
        QCOMPARE(readAll(file + QStringLiteral(".bak")), original);
        // Index 3 is past the three entries, so the swap is refused.
        QVERIFY(!p.swapInspections(0, 3));
    }

    void kindTable_data()
    {
        // fileName decides the suffix; content is what goes on disk; kind is the expected kind, or
        // UnknownKind when no inspection should load; language, when not empty, is what
        // catalogLanguage must return.
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("language");
        // For ".h" and ".lh" files the content stays empty: kindTable saves a real inspection of
        // the expected kind instead of writing bytes.
        QTest::newRow(".h") << "K.h" << QByteArray() << int(NormATV) << "";
        QTest::newRow(".lh") << "K.lh" << QByteArray() << int(NormIsybau2001) << "";
        QTest::newRow("ZA with FD") << "K.xml" << kEnWithFd << int(NormEN135082) << "fr";
        // Without an A2, catalogLanguage itself gives "de", the value the body compares when the
        // column is not empty.
        QTest::newRow("ZA without A2") << "K.xml" << QByteArray("<Doc><ZA><A1>x</A1></ZA></Doc>") << int(NormEN135082) << "de";
        // Files from the field may leave the optional header out.
        QTest::newRow("ZB_A without ZA") << "K.xml" << QByteArray("<DATA><ZB_A><AAA>1</AAA><ZC><A>BCD</A></ZC></ZB_A></DATA>")
                                         << int(NormEN135082) << "de";
        QTest::newRow("ZB_C without ZA") << "K.xml" << QByteArray("<DATA><ZB_C><CAA>S1</CAA></ZB_C><FD/></DATA>")
                                         << int(NormEN135082) << "de";
        // The rows from here set the precedence: ZA alone or with FD gives EN 13508-2, FD without
        // ZA gives DWA-M 149-2 even when a DZA comes first, and DZA alone gives DanDas.
        QTest::newRow("FD") << "K.xml" << QByteArray("<Doc><FD><A2>en</A2></FD></Doc>") << int(NormDWAM1492) << "";
        QTest::newRow("DZA") << "K.xml" << QByteArray("<Doc><DZA/><FA/></Doc>") << int(NormDanDas) << "";
        QTest::newRow("DZA before FD") << "K.xml" << QByteArray("<Doc><DZA/><FD/></Doc>") << int(NormDWAM1492) << "";
        QTest::newRow("FD before a ZA with prefix")
            << "K.xml" << QByteArray("<Doc><FD/><n:ZA xmlns:n=\"urn:n\"/></Doc>") << int(NormEN135082) << "de";
        QTest::newRow("FD, ZA only in text")
            << "K.xml" << QByteArray("<Doc><FD/><!-- <ZA/> --><T>ZA &lt;ZA></T><DZA/></Doc>") << int(NormDWAM1492) << "";
        QTest::newRow("FD before ZA in UTF-16")
            << "K.xml"
            << QByteArray("\xff\xfe") + QByteArray(reinterpret_cast<const char *>(u"<Doc><FD/><ZA/></Doc>"), 42)
            << int(NormEN135082) << "de";
        // 0xF8 is never a valid UTF-8 byte, and the declaration names no encoding; the DZA after
        // it must still be found.
        QTest::newRow("DZA in Windows-1252") << "K.xml" << QByteArray("<?xml version=\"1.0\"?><Doc><A>Gr\xf8n</A><DZA/></Doc>")
                                            << int(NormDanDas) << "";
        // Well-formed XML with none of the deciding elements counts as ISYBAU 2006; it is not
        // refused as unknown.
        QTest::newRow("none") << "K.xml" << QByteArray("<Doc><Kopf/><Befund/></Doc>") << int(NormIsybau2006) << "";
        QTest::newRow("names that only begin like the deciding ones")
            << "K.xml" << QByteArray("<Doc><ZAB/><FDX/><DZAY/><x:ZAX xmlns:x=\"urn:x\"/></Doc>") << int(NormIsybau2006) << "";
        QTest::newRow("ZA ended by a line break")
            << "K.xml" << QByteArray("<Doc><FD/><ZA\n/></Doc>") << int(NormEN135082) << "de";
        QTest::newRow("deciding elements after a long comment and an instruction")
            << "K.xml"
            << QByteArray("<?xml version=\"1.0\"?>\n<!-- ") + QByteArray(20000, '-').replace("--", "- ")
                   + QByteArray(" -->\n<?tool run?>\n<Doc><FD/><ZA/></Doc>")
            << int(NormEN135082) << "de";
        QTest::newRow("ISYBAU 2006 in Windows-1252")
            << "K.xml" << QByteArray("<?xml version=\"1.0\"?><Identifikation><A>Gr\xf8n</A></Identifikation>")
            << int(NormIsybau2006) << "";
        QTest::newRow("ISYBAU 2006 cut short after its header")
            << "K.xml" << QByteArray("<Identifikation><Version>2006</Version><Admin") << int(Project::UnknownKind) << "";
        // A video file is not parsed: the body skips detectXmlKind for it and expects a free-text
        // inspection whose video is the file itself.
        QTest::newRow("video") << "K.mpg" << QByteArray("video") << int(NormFreetext) << "";
        QTest::newRow("truncated") << "K.xml" << QByteArray("<Doc><Kopf><Strasse>Ha") << int(Project::UnknownKind) << "";
        QTest::newRow("empty") << "K.xml" << QByteArray("") << int(Project::UnknownKind) << "";
        // A ZA and an A2 read before the document breaks still decide the kind and the language
        // "nl".
        QTest::newRow("truncated after ZA") << "K.xml" << QByteArray("<Doc><A2>nl</A2><ZA><B") << int(NormEN135082) << "nl";
        // The body makes a directory at this path instead of writing the empty content.
        QTest::newRow("unreadable") << "K.xml" << QByteArray() << int(Project::UnknownKind) << "";
        // Names that only look like deciding elements in the bytes (character data, instructions,
        // a name of two prefixes), elements that only an entity makes, and a first "A2" whose text
        // the parser changes: the kind and language are the parser's.
        QTest::newRow("ZA only in character data")
            << "K.xml" << QByteArray("<Doc><FD/><T><![CDATA[<ZA/> <A2>xx</A2>]]></T></Doc>") << int(NormDWAM1492) << "";
        QTest::newRow("ZA only in an instruction") << "K.xml" << QByteArray("<Doc><?p <ZA/>?><DZA/></Doc>") << int(NormDanDas) << "";
        QTest::newRow("ZA from an entity")
            << "K.xml" << QByteArray("<!DOCTYPE Doc [<!ENTITY z \"<ZA/>\">]><Doc><FD/>&z;</Doc>") << int(NormEN135082) << "de";
        QTest::newRow("ZA after the document breaks") << "K.xml" << QByteArray("<Doc><FD/><X></Y><ZA/></Doc>") << int(NormDWAM1492)
                                                      << "";
        QTest::newRow("A2 with an attribute holding >")
            << "K.xml" << QByteArray("<Doc><ZA><A2 t=\"a>b\" u='>'>pl</A2></ZA></Doc>") << int(NormEN135082) << "pl";
        QTest::newRow("A2 with an entity") << "K.xml" << QByteArray("<Doc><ZA><A2>p&#108;</A2></ZA></Doc>") << int(NormEN135082)
                                           << "pl";
        QTest::newRow("A2 with markup") << "K.xml" << QByteArray("<Doc><ZA><A2>p<!-- x --><B>l</B></A2></ZA></Doc>")
                                        << int(NormEN135082) << "pl";
        QTest::newRow("A2 holding the ZA") << "K.xml" << QByteArray("<Doc><FD/><A2>nl<ZA/></A2></Doc>") << int(NormDWAM1492) << "";
        // XML line-end handling turns "\r\n" and a lone "\r" into "\n", so the language is the
        // text as the parser hands it, not the raw bytes.
        QTest::newRow("A2 with a line end") << "K.xml" << QByteArray("<Doc><ZA><A2>\r\nfi\r</A2></ZA></Doc>") << int(NormEN135082)
                                            << "\nfi\n";
        QTest::newRow("A2 in another encoding")
            << "K.xml" << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Doc><ZA><A2>d\xe5</A2></ZA></Doc>")
            << int(NormEN135082) << "d\u00e5";
        QTest::newRow("empty A2") << "K.xml" << QByteArray("<Doc><ZA><A2></A2><A2>fr</A2></ZA></Doc>") << int(NormEN135082)
                                  << "";
        // Prefixes on ZA and A2, and a blank before ">" in the A2 tags, still match.
        QTest::newRow("prefixed A2 and ZA") << "K.xml" << QByteArray("<Doc xmlns:e=\"urn:e\"><e:ZA><e:A2 >es</e:A2 ></e:ZA></Doc>")
                                            << int(NormEN135082) << "es";
        QTest::newRow("name of two prefixes") << "K.xml" << QByteArray("<Doc xmlns:a=\"urn:a\"><FD/><a:b:ZA/></Doc>")
                                              << int(NormDWAM1492) << "";
        QTest::newRow("foreign XML") << "K.xml" << QByteArray("<?xml version=\"1.0\"?>\n<html><body><p>Hallo</p></body></html>\n")
                                     << int(NormIsybau2006) << "";
    }

    // Each row writes or saves one file into folder/K, checks the static detection for ".xml"
    // files, then loads the file as a project would. When a load happens, it also compares that
    // load with a direct load by an inspection of the expected kind.
    void kindTable()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(int, kind);
        QFETCH(QString, language);
        const QString path = folder + QStringLiteral("/K/") + fileName;
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/K")));
        // Matches both ".h" and ".lh", which saveInspection writes with the row's kind.
        if (fileName.endsWith(QLatin1String("h"))) {
            saveInspection(kind, fileName);
        } else if (QByteArray(QTest::currentDataTag()) == "unreadable") {
            QVERIFY(QDir().mkpath(path)); // exists, but cannot be opened as a file
        } else {
            writeFile(path, content);
        }
        if (fileName.endsWith(QLatin1String(".xml"))) {
            QCOMPARE(Project::detectXmlKind(path), kind);
            if (!language.isEmpty())
                QCOMPARE(Project::catalogLanguage(path), language);
        }
        // Messages from saving or detecting are cleared, so errors and notices below hold only
        // what loadInspectionFile said.
        capture->clear();
        std::unique_ptr<Investigation> inspection(Project::loadInspectionFile(path));
        const QStringList errors = capture->errors();
        const QStringList notices = capture->notices();
        if (kind == Project::UnknownKind) {
            QVERIFY(!inspection);
            // A file of no known kind gives no inspection and no message of its own.
            QCOMPARE(errors, QStringList()); // the project reports those files, once for all
            QCOMPARE(notices, QStringList());
            return;
        }
        QVERIFY(inspection);
        QCOMPARE(inspection->normKind(), kind);
        if (kind != NormFreetext) {
            // The user hears what a load of that kind says, no more and no less.
            capture->clear();
            // The direct load runs on the same path after a fresh clear, so its messages can be
            // compared with the ones kept from the project-style load. Free text is left out of
            // this comparison.
            auto direct = makeInspection(kind);
            direct->load(path);
            QCOMPARE(errors, capture->errors());
            QCOMPARE(notices, capture->notices());
            QCOMPARE(inspection->loadResult(), direct->loadResult());
            QCOMPARE(inspection->mainData().sectionName, direct->mainData().sectionName);
        }
        QCOMPARE(inspection->fileName(), fileName);
        if (kind == NormEN135082) {
            QVERIFY(qobject_cast<EN135082 *>(inspection.get()));
            // A file that names no language is read with the first catalogue of the standard's.
            const QString named = Project::catalogLanguage(path);
            // The EN inspection's language is what catalogLanguage reads, or "de" when that comes
            // back empty.
            QCOMPARE(qobject_cast<EN135082 *>(inspection.get())->language(), named.isEmpty() ? QStringLiteral("de") : named);
        }
        if (kind == NormFreetext) {
            QVERIFY(qobject_cast<Freetext *>(inspection.get()));
            QCOMPARE(inspection->folder(), folder + QStringLiteral("/K/"));
            // A free-text inspection's folder is the one holding the video, and its video file is
            // the opened path.
            QCOMPARE(inspection->videoFile(), path);
        }
    }

    // The files the formats write, opened as a project opens them, hold what their own load reads.
    void kindOfWrittenFiles_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("EN 13508-2") << int(NormEN135082);
        QTest::newRow("DWA-M 149-2") << int(NormDWAM1492);
        QTest::newRow("DanDas") << int(NormDanDas);
        QTest::newRow("ISYBAU 2006") << int(NormIsybau2006);
    }
    void kindOfWrittenFiles()
    {
        // Each row writes a real file of one format with the format's own save, then checks that
        // loadInspectionFile reads the same as that format's direct load.
        QFETCH(int, kind);
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/K")));
        {
            // The block ends the writer's lifetime before the file is read back.
            auto written = makeInspection(kind);
            InspectionHeader h = written->mainData();
            h.sectionName = QStringLiteral("H7");
            h.street = QStringLiteral("Lange Straße");
            written->setMainData(h);
            const QStringList codes = written->codes();
            // Up to three observations; the code index is i*5 modulo the catalogue size, so with 7
            // codes the indexes are 0, 5 and 3. An empty catalogue gives none. The remarks hold
            // "<" and "&", so escaping is exercised on the way out and in.
            for (int i = 0; i < 3 && !codes.isEmpty(); ++i) {
                ObservationRecord o;
                o.code = codes.at(i * 5 % codes.size());
                o.distance = i * 2.5;
                o.remark = QStringLiteral("Bemerkung <%1> & mehr").arg(i);
                appendObservations(*written, {o});
            }
            // Folder without a trailing slash and a fixed file name, so the file lands at
            // folder/K/K.xml, the path read below.
            written->setFolder(folder + QStringLiteral("/K"));
            written->setFileName(QStringLiteral("K.xml"));
            QVERIFY(written->save());
        }
        const QString path = folder + QStringLiteral("/K/K.xml");
        capture->clear();
        std::unique_ptr<Investigation> opened(Project::loadInspectionFile(path));
        const QStringList errors = capture->errors();
        auto direct = makeInspection(kind);
        direct->load(path);
        QVERIFY(opened);
        QCOMPARE(opened->normKind(), NormKind(kind));
        QCOMPARE(opened->loadResult(), direct->loadResult());
        // The written file must open without any error.
        QCOMPARE(errors, QStringList());
        QCOMPARE(opened->mainData().sectionName, QStringLiteral("H7"));
        QCOMPARE(opened->mainData().street, direct->mainData().street);
        QCOMPARE(opened->observations().size(), direct->observations().size());
        for (int i = 0; i < opened->observations().size(); ++i) {
            QCOMPARE(opened->observations().at(i).code, direct->observations().at(i).code);
            QCOMPARE(opened->observations().at(i).remark, direct->observations().at(i).remark);
        }
        // The file read once to tell its kind is noted as a load of its own notes it, so that a
        // change on disk shows before a save replaces it.
        QCOMPARE(opened->fileStamp().toBytes(), direct->fileStamp().toBytes());
        QCOMPARE(opened->sideFileStamp().toBytes(), direct->sideFileStamp().toBytes());
        QVERIFY(!opened->fileStamp().changedOnDisk(path));
        // One appended byte changes the file, and the stamp taken at the opening must see that.
        writeFile(path, readAll(path) + ' ');
        QVERIFY(opened->fileStamp().changedOnDisk(path));
    }
    // While messages are held (at start-up), a file of no known kind still gives no message, and
    // one that fails to load as ISYBAU 2006 gives its load's message once they are let go.
    void heldMessagesFollowTheKind()
    {
        // B.xml ends inside a tag and holds no deciding element, so its kind is unknown. F.xml is
        // well-formed with none of the deciding elements, so it is taken as ISYBAU 2006, and that
        // load fails.
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/K")));
        const QString broken = folder + QStringLiteral("/K/B.xml");
        const QString foreign = folder + QStringLiteral("/K/F.xml");
        writeFile(broken, "<Identifikation><Admin");
        writeFile(foreign, "<Doc><Kopf/></Doc>");
        capture->clear();
        // Between hold and release, messages are kept back; the check at 460 shows that nothing
        // reaches the capture before release.
        Reporter::hold();
        std::unique_ptr<Investigation> none(Project::loadInspectionFile(broken));
        std::unique_ptr<Investigation> failed(Project::loadInspectionFile(foreign));
        QVERIFY(capture->errors().isEmpty());
        Reporter::release();
        QVERIFY(!none);
        QVERIFY(failed);
        QCOMPARE(failed->loadResult(), Investigation::LoadResult::Failed);
        // After release, only the failed load's message comes through; the file of no known kind
        // added none.
        QCOMPARE(capture->errors().size(), 1);
        QVERIFY2(capture->errors().at(0).contains(QStringLiteral("F.xml")), qPrintable(capture->errors().at(0)));
    }

    void olderFolderIsConverted()
    {
        // Folder layout: K1 and K3 hold only a video, K4 a video whose stem differs from its
        // folder, and K5 a text file. K2 holds an inspection, an XML file and a video; K6 holds an
        // ".xml" file of one byte, "x".
        makeFile(QStringLiteral("K1/K1.mpg"));
        makeFile(QStringLiteral("K3/K3.AVI"));
        makeFile(QStringLiteral("K4/K4_alt.mpg")); // named otherwise: its entry would not find it
        makeFile(QStringLiteral("K5/readme.txt"));
        saveInspection(NormATV, QStringLiteral("K2.h"));
        writeFile(folder + QStringLiteral("/K2/K2.xml"), "<Doc><ZA/></Doc>");
        makeFile(QStringLiteral("K2/K2.mpg"));
        makeFile(QStringLiteral("K6/K6.xml")); // not an inspection file one can read
        // The older order list: a stream of names written in Qt 5.15's format, naming K2.h, a
        // missing X.xml and K3.AVI in that order.
        QByteArray order;
        {
            QDataStream stream(&order, QIODevice::WriteOnly);
            stream.setVersion(QDataStream::Qt_5_15);
            stream << QStringList{QStringLiteral("K2.h"), QStringLiteral("X.xml"), QStringLiteral("K3.AVI")};
        }
        writeFile(folder + QStringLiteral("/.project"), order);

        Project p(folder + QStringLiteral("/project.xml"));
        // Names from the order list come first, in its order, with X.xml dropped because nothing
        // answers to it. The rest follow, here only K1.mpg. K4 and K5 give no entry, and the
        // folder K2 gives the single entry K2.h.
        QCOMPARE(p.inspectionNames(), (QStringList{QStringLiteral("K2.h"), QStringLiteral("K3.AVI"), QStringLiteral("K1.mpg")}));
        QCOMPARE(p.inspectionByName(QStringLiteral("K2.h"))->normKind(), NormKind(NormATV));
        // K2's video is the ".mpg" beside its inspection, found by the shared stem.
        QCOMPARE(p.inspectionByName(QStringLiteral("K2.h"))->videoFile(), folder + QStringLiteral("/K2/K2.mpg"));
        Investigation *k1 = p.inspectionByName(QStringLiteral("K1.mpg"));
        QCOMPARE(k1->normKind(), NormKind(NormFreetext));
        QCOMPARE(k1->folder(), folder + QStringLiteral("/K1/"));
        QCOMPARE(k1->videoFile(), folder + QStringLiteral("/K1/K1.mpg"));
        // With false, only K2.h is named; the video-only entries K1.mpg and K3.AVI are left out.
        QCOMPARE(p.inspectionNames(false), QStringList{QStringLiteral("K2.h")});
        // The older order list is left in place after the conversion.
        QVERIFY(QFile::exists(folder + QStringLiteral("/.project")));
        QCOMPARE(p.skippedInspections(), QStringList{QStringLiteral("K6.xml")});
        QCOMPARE(capture->errors().size(), 1);
        QVERIFY(capture->errors().first().contains(QStringLiteral("K6.xml")));
        // The unreadable K6.xml is skipped and reported once, yet the written file keeps its entry
        // after the listed ones, and the check after this one shows K6.xml's bytes are not
        // touched.
        QCOMPARE(entryNames(p.path()), p.inspectionNames() << QStringLiteral("K6.xml"));
        QCOMPARE(readAll(folder + QStringLiteral("/K6/K6.xml")), QByteArray("x"));

        // The entries find their folders again.
        Project reopened(p.path());
        QCOMPARE(reopened.inspectionNames(), p.inspectionNames());
        QCOMPARE(reopened.skippedInspections(), QStringList{QStringLiteral("K6.xml")});
        QCOMPARE(reopened.inspectionByName(QStringLiteral("K3.AVI"))->videoFile(), folder + QStringLiteral("/K3/K3.AVI"));
    }

    // Opening tells its progress an entry at a time, finds each inspection's video among the
    // entries of its folder, and a cancel ends it with no project and nothing written: no file for
    // an older folder, and a project's file as it was. So does a cancel that comes with the last
    // entry, while the opening still has to tell what it skipped.
    void openReportsProgressAndStopsWhenCancelled_data()
    {
        // withFile says whether project.xml exists before the cancelled open; cancelAt is the
        // number of entries done when the progress cancels, 2 in the middle or 4 at the last of
        // the four.
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<int>("cancelAt");
        QTest::newRow("project file") << true << 2;
        QTest::newRow("older folder") << false << 2;
        QTest::newRow("project file, at its last entry") << true << 4;
        QTest::newRow("older folder, at its last entry") << false << 4;
    }
    void openReportsProgressAndStopsWhenCancelled()
    {
        QFETCH(bool, withFile);
        QFETCH(int, cancelAt);
        saveInspection(NormEN135082, QStringLiteral("H1.xml"));
        saveInspection(NormATV, QStringLiteral("H2.h"));
        saveInspection(NormDWAM1492, QStringLiteral("H3.xml"));
        saveInspection(NormIsybau2006, QStringLiteral("H4.xml"));
        makeFile(QStringLiteral("H1/H1.mpg"));
        makeFile(QStringLiteral("H2/H2.MP4"));
        // H33.avi does not share H3's stem, so H3 gets no video.
        makeFile(QStringLiteral("H3/H33.avi")); // another inspection's name
        const QString file = folder + QStringLiteral("/project.xml");
        if (withFile)
            QCOMPARE(Project(file).inspectionCount(), 4);
        // The bytes before the cancelled open; for the rows without a file this reads the missing
        // file.
        const QByteArray before = readAll(file);

        class CancelAt : public WorkProgress
        {
        public:
            explicit CancelAt(int at)
                : m_at(at)
            {
            }

        protected:
            // Called as work advances; cancelling when done() reaches the chosen count stops the
            // open at exactly that entry.
            void advanced(qint64) override
            {
                if (done() == m_at)
                    cancel();
            }

        private:
            const int m_at;
        } cancelled(cancelAt);
        // A cancelled open returns no project; total is still four, and done is the count at which
        // it stopped.
        QVERIFY(!Project::open(file, cancelled));
        QCOMPARE(cancelled.total(), qint64(4));
        QCOMPARE(cancelled.done(), qint64(cancelAt));
        // Cancelling leaves the disk as it was: no file is created for the older folder, and an
        // existing file keeps its bytes.
        QCOMPARE(QFile::exists(file), withFile);
        QCOMPARE(readAll(file), before);

        WorkProgress whole;
        const std::unique_ptr<Project> project = Project::open(file, whole);
        QVERIFY(project);
        QCOMPARE(whole.total(), qint64(4));
        QCOMPARE(whole.done(), qint64(4));
        QCOMPARE(project->inspectionNames(),
                 (QStringList{QStringLiteral("H1.xml"), QStringLiteral("H2.h"), QStringLiteral("H3.xml"), QStringLiteral("H4.xml")}));
        QCOMPARE(project->inspectionByName(QStringLiteral("H1.xml"))->videoFile(), folder + QStringLiteral("/H1/H1.mpg"));
        QCOMPARE(project->inspectionByName(QStringLiteral("H2.h"))->videoFile(), folder + QStringLiteral("/H2/H2.MP4"));
        // H3.xml's folder holds only H33.avi, which does not match, so its video is empty.
        QCOMPARE(project->inspectionByName(QStringLiteral("H3.xml"))->videoFile(), QString());
        QCOMPARE(entryNames(file), project->inspectionNames());
        QVERIFY(capture->errors().isEmpty());
    }

    // The entries of a project read on several threads give what reading them one after the
    // other gives: the same inspections in the same order, each with all it read, its load's
    // result, its video and its file stamps, the same entries skipped, and the same messages in
    // the same order. Each format's file as the program writes it with its side file, files of it
    // read in part and refused files, several of each; beside them videos, ".xml" files of no
    // known kind or of a catalogue language of their own, names outside their folder and names
    // twice; the entries in orders drawn from a fixed seed. Read on threads first, so that run
    // alone the test also builds the catalogues on several threads at once.
    void readingOnThreadsGivesWhatReadingInTurnGives_data()
    {
        QTest::addColumn<QStringList>("formats");
        QStringList all;
        // One row per format alone, then one with all of them together.
        for (const FormatContract::Format &format : FormatContract::formats()) {
            QTest::newRow(qPrintable(format.name)) << QStringList{format.name};
            all << format.name;
        }
        QTest::newRow("every format") << all;
    }
    void readingOnThreadsGivesWhatReadingInTurnGives()
    {
        QFETCH(QStringList, formats);
        // A fixed seed makes each round's order the same on every run, and every failure message
        // names the seed and the round.
        const quint32 seed = 83;
        QRandomGenerator random(seed);
        QList<QPair<QString, QString>> entries;
        QStringList unstored;
        int made = 0;
        // Each call makes a folder E000, E001, ... and adds one entry named after it. A null
        // content or side file writes no file, so an entry can point to a folder without the file
        // it names.
        const auto addFile = [&](const QString &suffix, const QByteArray &content, const QByteArray &side) {
            // made is formatted in three zero-padded digits before it is incremented: the first
            // call gives "E000".
            const QString base = QStringLiteral("E%1").arg(made++, 3, 10, QLatin1Char('0'));
            QVERIFY(QDir().mkpath(folder + QLatin1Char('/') + base));
            if (!content.isNull())
                writeFile(folder + QLatin1Char('/') + base + QLatin1Char('/') + base + suffix, content);
            if (!side.isNull())
                writeFile(folder + QLatin1Char('/') + base + QLatin1Char('/') + base + QStringLiteral(".dat"), side);
            // Every third one has its video.
            if (made % 3 == 0)
                writeFile(folder + QLatin1Char('/') + base + QLatin1Char('/') + base + QStringLiteral(".mpg"), "x");
            // Positions stay empty here; each round writes them from the shuffled order.
            entries << qMakePair(base + suffix, QString());
        };
        for (const QString &name : qAsConst(formats)) {
            const FormatContract::Format format = FormatContract::format(name);
            // The suffix is everything from the last '.' of the format's file name, so the copies
            // carry the format's own extension.
            const QString suffix = format.fileName.mid(format.fileName.lastIndexOf(QLatin1Char('.')));
            // The header fields this format fills in at load time, reduced to their names by
            // projectContent.
            unstored << format.notStored;
            QVector<FormatContract::Sample> samples = format.broken + format.escapingNames + format.outOfRange;
            samples << format.partial;
            // Four copies of the fixture with its side file and of every sample, so several
            // readers meet files of the same kind at once.
            for (int copy = 0; copy < 4; ++copy) {
                addFile(suffix, readAll(format.fixture), readAll(format.sideFixture));
                for (const FormatContract::Sample &sample : qAsConst(samples))
                    addFile(suffix, sample.content, QByteArray());
            }
        }
        // Per copy, five extra entries: EN files with languages fr and en, a file of no known
        // kind, an ISYBAU 2006 file whose load fails, and a video.
        for (int copy = 0; copy < 3; ++copy) {
            addFile(QStringLiteral(".xml"), kEnWithFd, QByteArray());
            addFile(QStringLiteral(".xml"), QByteArray(kEnWithFd).replace("fr", "en"), QByteArray());
            addFile(QStringLiteral(".xml"), "<Identifikation><Admin", QByteArray()); // of no known kind
            addFile(QStringLiteral(".xml"), "<Doc><Kopf/></Doc>", QByteArray());     // ISYBAU 2006 that fails
            addFile(QStringLiteral(".mpg"), "x", QByteArray());                      // free text
        }
        // The stem of "...mpg" before its last '.' is "..", and "../P.xml" climbs out of the
        // project folder, so both names point outside any inspection folder of the project.
        entries << qMakePair(QStringLiteral("...mpg"), QString()) << qMakePair(QStringLiteral("../P.xml"), QString());
        // The first entry and the middle one appear twice, so duplicates must be treated alike in
        // both modes.
        entries << entries.first() << entries.at(entries.size() / 2);
        const QString file = folder + QStringLiteral("/project.xml");

        // Notices and errors in the one order they came in.
        QStringList messages;
        // Installs a handler that records notices and errors in arrival order; the destructor puts
        // the previous handler back when the test function returns, also when a check returns
        // early.
        struct Listening
        {
            Reporter::Handler previous;
            ~Listening() { Reporter::setHandler(previous); }
        } listening{Reporter::setHandler([&messages](Reporter::Kind kind, const QString &text) {
            messages << (kind == Reporter::Kind::Notice ? QStringLiteral("notice: ") : QStringLiteral("error: ")) + text;
        })};
        // Opens the project with the given number of readers. Each entry, duplicates included,
        // must count as one step of progress. The project's content lines and the messages said
        // during this open go into the two outputs.
        const auto open = [&](int readers, QStringList &content, QStringList &said) {
            messages.clear();
            WorkProgress work;
            const std::unique_ptr<Project> project = Project::open(file, work, readers);
            QVERIFY(project);
            QCOMPARE(work.done(), qint64(entries.size()));
            content = projectContent(*project, unstored);
            said = messages;
        };
        for (int round = 0; round < 4; ++round) {
            // QRandomGenerator serves as the shuffle's random source, so the order depends only on
            // the seed.
            std::shuffle(entries.begin(), entries.end(), random);
            QList<QPair<QString, QString>> positioned;
            for (int i = 0; i < entries.size(); ++i)
                positioned << qMakePair(entries.at(i).first, QString::number(i));
            writeFile(file, projectFile(QStringLiteral("P"), positioned));
            QStringList onThreads, onThreadsSaid, inTurn, inTurnSaid;
            open(4, onThreads, onThreadsSaid);
            open(1, inTurn, inTurnSaid);
            // A failed check inside open only returns from the lambda, so the round stops here
            // instead of comparing half-filled lists.
            if (QTest::currentTestFailed())
                break;
            const QString where = QStringLiteral("seed %1, round %2").arg(seed).arg(round);
            // More lines than entries shows that inspections were actually read; the list is not
            // empty.
            QVERIFY2(onThreads.size() > entries.size(), qPrintable(where));
            // The broken and refused files must say something, so an empty message list would mean
            // the comparison proves nothing.
            QVERIFY2(!inTurnSaid.isEmpty(), qPrintable(where));
            // Line-by-line comparison first, so a failure prints the first differing line from
            // both openings; the size check follows.
            for (int i = 0; i < std::min(onThreads.size(), inTurn.size()); ++i)
                QVERIFY2(onThreads.at(i) == inTurn.at(i), qPrintable(where + QStringLiteral(", line %1:\n%2\n%3").arg(i).arg(onThreads.at(i), inTurn.at(i))));
            QCOMPARE(onThreads.size(), inTurn.size());
            QCOMPARE(onThreadsSaid, inTurnSaid);
        }
    }

    // The order list of an older folder is a count and the names: a damaged count must neither
    // reserve gigabytes nor stop the folder from opening in the order of its names.
    void damagedOrderListGivesTheNamesOrder_data()
    {
        QTest::addColumn<QByteArray>("order");
        QTest::newRow("count of two billion") << QByteArray::fromHex("7fffffff");
        QTest::newRow("count beyond the names") << QByteArray::fromHex("000000050000000400420000");
        // Made at run time: a valid list naming K2.mpg then K1.mpg, extended to just over 20 MiB
        // by resize, which adds zero bytes without writing them.
        QTest::newRow("larger than 20 MB") << QByteArray(); // sparse
    }
    void damagedOrderListGivesTheNamesOrder()
    {
        QFETCH(QByteArray, order);
        makeFile(QStringLiteral("K1/K1.mpg"));
        makeFile(QStringLiteral("K2/K2.mpg"));
        const QString list = folder + QStringLiteral("/.project");
        if (order.isEmpty()) {
            QDataStream stream(&order, QIODevice::WriteOnly);
            stream.setVersion(QDataStream::Qt_5_15);
            stream << QStringList{QStringLiteral("K2.mpg"), QStringLiteral("K1.mpg")};
            writeFile(list, order);
            QFile sparse(list);
            QVERIFY(sparse.resize(20 * 1024 * 1024 + 1));
        } else {
            writeFile(list, order);
        }
        Project p(folder + QStringLiteral("/project.xml"));
        // Whatever the damaged list says, the project opens with both videos in the order of their
        // names, K1.mpg before K2.mpg.
        QCOMPARE(p.inspectionNames(), (QStringList{QStringLiteral("K1.mpg"), QStringLiteral("K2.mpg")}));
        // The damaged list gives exactly one notice, naming ".project", and no more.
        QCOMPARE(capture->notices().size(), 1);
        QVERIFY(capture->notices().first().contains(QStringLiteral(".project")));
    }

    // Inputs in the fuzz target's form: the first byte chooses a "project.xml" (odd) or the order
    // list of an older folder of two inspections (even). Names starting "bad-" are reported; the
    // project opens either way.
    void fuzzedFiles_data()
    {
        QTest::addColumn<QString>("path");
        // Every file of the regression folder becomes a row, in name order, with the file name as
        // its tag.
        const QDir dir(TestSource::folder() + QStringLiteral("/regressions/project"));
        for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(name)) << dir.filePath(name);
    }
    void fuzzedFiles()
    {
        QFETCH(QString, path);
        const QByteArray bytes = readAll(path);
        QVERIFY(!bytes.isEmpty());
        // The low bit of the first byte chooses what the rest of the input becomes; that byte
        // itself is not written.
        const bool projectXml = bytes.at(0) & 1;
        if (projectXml) {
            writeFile(folder + QStringLiteral("/project.xml"), bytes.mid(1));
        } else {
            makeFile(QStringLiteral("K1/K1.mpg"));
            makeFile(QStringLiteral("K2/K2.mpg"));
            writeFile(folder + QStringLiteral("/.project"), bytes.mid(1));
        }
        Project p(folder + QStringLiteral("/project.xml"));
        if (!projectXml)
            QCOMPARE(p.inspectionCount(), 2);
        if (QFileInfo(path).fileName().startsWith(QLatin1String("bad-")))
            QCOMPARE(capture->errors().size() + capture->notices().size(), 1);
    }

    // An inspection file too large to read is listed, and its load says why it is not read.
    void oversizedInspectionIsListedAndReported()
    {
        saveInspection(NormEN135082, QStringLiteral("H1.xml"));
        const QString path = folder + QStringLiteral("/H1/H1.xml");
        // Resized to one byte past 200 MiB; the added bytes are not written to disk.
        QVERIFY(QFile(path).resize(200LL * 1024 * 1024 + 1)); // sparse
        Project p(folder + QStringLiteral("/project.xml"));
        Investigation *inspection = p.inspectionByName(QStringLiteral("H1.xml"));
        QVERIFY(inspection);
        // The entry is still listed with its EN 13508-2 kind, but its load failed.
        QCOMPARE(inspection->normKind(), NormKind(NormEN135082));
        QVERIFY(inspection->loadFailed());
        QCOMPARE(capture->errors().size(), 1);
        // The single error names the 200 MB limit, so the user learns why the file was not read.
        QVERIFY2(capture->errors().first().contains(QStringLiteral("200 MB")), qPrintable(capture->errors().first()));
        QVERIFY(!inspection->save());
        // The refused save leaves the file at its full size.
        QCOMPARE(QFileInfo(path).size(), 200LL * 1024 * 1024 + 1);
    }

    // An inspection file larger than the memory left: the program says so and goes on, the
    // project keeps the entry.
    void inspectionTooLargeForMemoryIsReported()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer reserves more address space than the limit leaves");
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
        // clang's address sanitizer ends the process when memory runs out instead of throwing.
        QSKIP("the address sanitizer ends a process out of memory instead of throwing");
#endif
#endif
        saveInspection(NormEN135082, QStringLiteral("H1.xml"));
        const QString path = folder + QStringLiteral("/H1/H1.xml");
        QByteArray bytes = readAll(path);
        // The comment goes before the last end tag, so the file stays well-formed but holds 84 MiB
        // more text.
        const int end = bytes.lastIndexOf("</");
        QVERIFY(end > 0);
        bytes.insert(end, "<!--" + QByteArray(84 * 1024 * 1024, 'x') + "-->");
        writeFile(path, bytes);
        // The parent's copy of the enlarged file is freed before the child is made.
        bytes.clear();
        bytes.squeeze();
        // 48 MiB of headroom is less than the 84 MiB comment alone, so reading the file runs out
        // of memory in the child. Result 1 means the load step misbehaved, 2 the project step; -1
        // means the child did not end normally.
        const int result = runWithLittleMemory(48 * 1024 * 1024, [&] {
            ReporterCapture inChild;
            bool reported = false;
            // The load must give no inspection, set reported, and leave exactly one error saying
            // the file is too large for the memory available.
            const std::unique_ptr<Investigation> loaded = Project::loadInspectionFile(path, &reported);
            if (loaded || !reported || inChild.errors().size() != 1
                || !inChild.errors().first().contains(QStringLiteral("zu groß für den verfügbaren Speicher")))
                return 1;
            // The project lists it as an entry it keeps, and says nothing of an unknown kind.
            inChild.clear();
            Project p(folder + QStringLiteral("/project.xml"));
            // The project keeps H1.xml as a skipped entry with one error, and no second error
            // about an unknown kind.
            if (p.inspectionCount() != 0 || p.skippedInspections() != QStringList{QStringLiteral("H1.xml")}
                || inChild.errors().size() != 1)
                return 2;
            return 0;
        });
        QCOMPARE(result, 0);
    }

    // A folder that may be read but not entered: the load fails and says why, nothing is written.
    void folderThatCannotBeEntered()
    {
        saveInspection(NormEN135082, QStringLiteral("H1.xml"));
        { Project written(folder + QStringLiteral("/project.xml")); }
        // The folder's listing, hidden files included, to compare after the failed open.
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // Mode 0644 keeps the folder readable but removes its search bit, so its listing can be
        // read while the files inside cannot be opened.
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0644) == 0);
        capture->clear();
        bool saved = true;
        bool failed = false;
        {
            Project p(folder + QStringLiteral("/project.xml"));
            failed = p.loadFailed();
            saved = p.save();
        }
        // The mode is restored before any check, because a failing QVERIFY returns at once and
        // would leave a folder that the environment could not remove.
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
        QVERIFY(failed);
        QVERIFY(!saved);
        QVERIFY(!capture->errors().isEmpty());
        QVERIFY2(capture->errors().first().contains(QStringLiteral("kann nicht geöffnet werden")),
                 qPrintable(capture->errors().first()));
        // No error speaks of opening for writing, so nothing tried to write into the folder.
        for (const QString &error : capture->errors())
            QVERIFY2(!error.contains(QStringLiteral("zum Schreiben")), qPrintable(error));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    }

    // The folder of the running program (an exported viewer lies beside its projects) is never
    // made a project.
    void programFolderIsNoProject()
    {
        // The test program's own folder, which holds no project.xml before and after.
        const QString program = QCoreApplication::applicationDirPath();
        QVERIFY(!QFileInfo::exists(program + QStringLiteral("/project.xml")));
        {
            Project p(program + QStringLiteral("/project.xml"));
            QVERIFY(p.loadFailed());
            QVERIFY(!p.save());
        }
        QVERIFY(!QFileInfo::exists(program + QStringLiteral("/project.xml")));
        // A path spelled with a trailing "/." is recognized as the program folder too.
        QVERIFY(Project::isProgramFolder(program + QStringLiteral("/.")));
        QVERIFY(!Project::isProgramFolder(folder));
    }

    void queries()
    {
        saveInspection(NormATV, QStringLiteral("A.h"));
        saveInspection(NormDWAM1492, QStringLiteral("B.xml"));
        makeFile(QStringLiteral("C/C.mpg"));
        Project p(folder + QStringLiteral("/project.xml"));
        QCOMPARE(p.inspectionNames(), (QStringList{QStringLiteral("A.h"), QStringLiteral("B.xml"), QStringLiteral("C.mpg")}));
        // A name that is not listed gives index 0.
        QCOMPARE(p.indexOfInspection(QStringLiteral("nope")), 0);
        QCOMPARE(p.indexOfInspection(QStringLiteral("C.mpg")), 2);
        // Name lookups are case-sensitive, and so are the folder checks below.
        QVERIFY(!p.inspectionByName(QStringLiteral("a.h")));
        QCOMPARE(p.inspectionNamesOfType(NormDWAM1492), QStringList{QStringLiteral("B.xml")});
        // The titles list is one longer than the three names; the first name, A.h, sits at index
        // 1.
        QCOMPARE(p.inspectionTitles(false).size(), 4);
        QCOMPARE(p.inspectionTitles(false).at(1), QStringLiteral("A.h"));
        QVERIFY(p.inspectionFolderExists(QStringLiteral("C")));
        QVERIFY(!p.inspectionFolderExists(QStringLiteral("c")));
        QVERIFY(!p.inspectionFolderExists(QStringLiteral("..")));

        // Index 3 is out of range and "nope" is not listed, so both calls leave the order as it
        // was.
        p.moveInspection(QStringLiteral("A.h"), 3);
        p.moveInspection(QStringLiteral("nope"), 0);
        QCOMPARE(p.inspectionNames(), (QStringList{QStringLiteral("A.h"), QStringLiteral("B.xml"), QStringLiteral("C.mpg")}));
        // Moving C.mpg to index 0 exchanges it with A.h: the result C.mpg, B.xml, A.h keeps B.xml
        // in the middle.
        p.moveInspection(QStringLiteral("C.mpg"), 0);
        QCOMPARE(p.inspectionNames(), (QStringList{QStringLiteral("C.mpg"), QStringLiteral("B.xml"), QStringLiteral("A.h")}));

        Investigation *b = p.inspectionByName(QStringLiteral("B.xml"));
        QVERIFY(p.removeInspection(b));
        // A second removal of the same inspection reports false.
        QVERIFY(!p.removeInspection(b));
        p.addInspection(b);
        // B.xml goes back to the end only once; the second add changes nothing, so the order is
        // C.mpg, A.h, B.xml.
        p.addInspection(b);
        QCOMPARE(p.inspectionCount(), 3);
        auto *replacement = new Isybau2006;
        replacement->setFileName(QStringLiteral("N.xml"));
        // Index 3 is past the three entries and is refused. Index 2 replaces B.xml. Index 0 is
        // refused because the replacement is already listed.
        QVERIFY(!p.replaceInspection(3, replacement));
        QVERIFY(p.replaceInspection(2, replacement));
        QVERIFY(!p.replaceInspection(0, replacement));
        QCOMPARE(p.inspectionNames(), (QStringList{QStringLiteral("C.mpg"), QStringLiteral("A.h"), QStringLiteral("N.xml")}));

        // Indexes 1 and 2 are A.h and N.xml, giving two entries named "Inhalt". Index 0 alone is
        // the free-text C.mpg, which gives none.
        const PrintJob toc = Project::createTOC(p.inspections(), {1, 2}, QStringLiteral("Inhalt"));
        QCOMPARE(toc.type, QStringLiteral("createTOC"));
        QCOMPARE(toc.sectionName, QStringLiteral("Inhalt"));
        QCOMPARE(toc.entries.size(), 2);
        QCOMPARE(Project::createTOC(p.inspections(), {0}, QString()).entries.size(), 0); // free text never
    }

    // A file that cannot be read or parsed is reported, opens empty and is never saved over
    // until the user means to.
    void unreadableProjectFileIsKept_data()
    {
        // directory puts a folder where project.xml should be; content is otherwise written as the
        // file.
        QTest::addColumn<bool>("directory");
        QTest::addColumn<QByteArray>("content");
        // The first 150 bytes of a valid file, cut off before the document ends.
        QTest::newRow("broken") << false << projectFile(QStringLiteral("P"), {{QStringLiteral("A.h"), QStringLiteral("0")}}).left(150);
        QTest::newRow("empty") << false << QByteArray();
        QTest::newRow("unreadable") << true << QByteArray();
        // Another program's document under the project's name: read, it would be an empty project.
        QTest::newRow("another program's document")
            << false << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                   "width=\"10\" height=\"10\"><rect width=\"10\" height=\"10\"/></svg>\n");
        // Our elements under a root named "Projekt" instead of the expected one.
        QTest::newRow("a root not ours, with our elements")
            << false << projectFile(QStringLiteral("P"), {{QStringLiteral("A.h"), QStringLiteral("0")}}).replace("ZOZOrureProject", "Projekt");
        // Hostile files: each would exhaust the stack, memory or time of the document reader.
        const QByteArray valid = projectFile(QStringLiteral("P"), {{QStringLiteral("A.h"), QStringLiteral("0")}});
        QByteArray nested = valid;
        // 50000 nested X elements inside Inspections, opened and then closed.
        nested.replace("<Inspections>", "<Inspections>" + QByteArray("<X>").repeated(50000) + QByteArray("</X>").repeated(50000));
        QTest::newRow("nested 50000 levels deep") << false << nested;
        // The stream reader stops at the reference to NUL; the tree's parser reads on, and the end
        // tags in the instruction before it close nothing.
        const QByteArray head = valid.left(valid.indexOf("<Inspections>") + 13);
        const QByteArray tail = valid.mid(valid.indexOf("</Inspections>"));
        QTest::newRow("100000 levels behind an instruction and a reference to NUL")
            << false << deepPastTheStreamReader(head, 100010, "X", 100000, tail);
        QTest::newRow("40000 levels behind an instruction and a reference to NUL")
            << false << deepPastTheStreamReader(head, 100010, "X", 40000, tail);
        QTest::newRow("40 levels behind an instruction and a reference to NUL")
            << false << deepPastTheStreamReader(head, 100, "X", 40, tail);
        QByteArray expanding = valid;
        // An entity of 5000 characters, referenced 20000 times in PrintTitle, would expand to
        // 100,000,000 characters.
        expanding.replace("<ZOZOrureProject ", "<!DOCTYPE ZOZOrureProject [<!ENTITY e \"" + QByteArray("x").repeated(5000)
                                                     + "\">]>\n<ZOZOrureProject ");
        expanding.replace("PrintTitle=\"Titel\"", "PrintTitle=\"" + QByteArray("&e;").repeated(20000) + "\"");
        QTest::newRow("one entity expanded 20000 times") << false << expanding;
        // Blank lines after the root are well-formed: only the size is wrong.
        QTest::newRow("larger than 20 MB") << false << valid + QByteArray(20 * 1024 * 1024, '\n');
    }
    void unreadableProjectFileIsKept()
    {
        QFETCH(bool, directory);
        QFETCH(QByteArray, content);
        saveInspection(NormATV, QStringLiteral("A.h"));
        const QString file = folder + QStringLiteral("/project.xml");
        if (directory)
            QVERIFY(QDir().mkpath(file));
        else
            writeFile(file, content);

        Project p(file);
        // Each row fails the load with no inspections, keeps the folder's name P and gives one
        // error naming project.xml.
        QVERIFY(p.loadFailed());
        QCOMPARE(p.inspectionCount(), 0);
        QCOMPARE(p.name(), QStringLiteral("P"));
        QCOMPARE(capture->errors().size(), 1);
        QVERIFY(capture->errors().first().contains(QStringLiteral("project.xml")));
        // Cleared, so the next checks see the errors that the refused save, swap and rename give.
        capture->clear();
        QVERIFY(!p.save());
        QVERIFY(!p.swapInspections(0, 0));
        QVERIFY(!p.rename(QStringLiteral("P2")));
        QVERIFY(!capture->errors().isEmpty());
        QVERIFY(QFileInfo::exists(folder));
        // Nothing was saved over the file, not even a backup.
        QVERIFY(!QFileInfo::exists(file + QStringLiteral(".bak")));
        if (!directory) {
            QCOMPARE(readAll(file), content);
            // Once the user allows it, the save goes through and the unreadable bytes survive as
            // the backup.
            p.allowOverwrite();
            QVERIFY(p.save());
            QCOMPARE(readAll(file + QStringLiteral(".bak")), content);
        }
    }

    // A project file names its inspections as its document tree reads: each entry's own "Name"
    // and "Position" (the first thing in them, blanks alone being nothing), in the order of the
    // positions, a later entry of a position in place of the earlier; the last properties count.
    void entriesReadAsTheDocumentTreeReadsThem_data()
    {
        QTest::addColumn<QByteArray>("inspections");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("title");
        // One entry with its Name and Position given as raw bytes.
        const auto entry = [](const char *name, const char *position) {
            return QByteArray("<Inspection><Name>") + name + "</Name><Position>" + position + "</Position></Inspection>\n";
        };
        QTest::newRow("positions out of order") << entry("A.h", "2") + entry("B.h", "0") + entry("C.h", "1")
                                                << QStringList{"B.h", "C.h", "A.h"} << "Titel";
        QTest::newRow("a later entry of a position in place of the earlier")
            << entry("A.h", "0") + entry("B.h", "0") << QStringList{"B.h"} << "Titel";
        // The Name inside Note is not the entry's own name, the CDATA section gives B.h, and the
        // comment, blanks and Other element are ignored.
        QTest::newRow("blanks, comments and elements around the fields")
            << QByteArray("<Inspection>\n  <!-- eins -->\n  <Note><Name>C.h</Name></Note>\n  <Name>A.h</Name>\n"
                          "  <Position>1</Position>\n</Inspection>\n"
                          "<Inspection><Position>0</Position><Name><![CDATA[B.h]]></Name><Other/></Inspection>\n")
            << QStringList{"B.h", "A.h"} << "Titel";
        // p:Name is another element, so only the unprefixed Name counts.
        QTest::newRow("names with prefixes are other elements")
            << QByteArray("<Inspection xmlns:p=\"urn:x\"><p:Name>C.h</p:Name><Name>A.h</Name><Position>0</Position>"
                          "</Inspection>\n")
            << QStringList{"A.h"} << "Titel";
        // Character references are resolved, giving names A.h and B.h.
        QTest::newRow("references in a name") << entry("&#65;.h", "1") + entry("B&#x2e;h", "0")
                                              << QStringList{"B.h", "A.h"} << "Titel";
        // C.h has no position and sorts as 0 before A.h at 3. A second Inspections after a second
        // Properties is read as well, and its title "Neu" replaces the first.
        QTest::newRow("entries without a position, properties twice")
            << QByteArray("<Inspection><Name>C.h</Name></Inspection>\n</Inspections>\n<Properties PrintTitle=\"Neu\" PrintCommentary=\"Zweiter\"/>\n"
                          "<Inspections>\n")
                   + entry("A.h", "3")
            << QStringList{"C.h", "A.h"} << "Neu";
    }
    void entriesReadAsTheDocumentTreeReadsThem()
    {
        QFETCH(QByteArray, inspections);
        QFETCH(QStringList, names);
        QFETCH(QString, title);
        for (const char *name : {"A.h", "B.h", "C.h"})
            saveInspection(NormATV, QLatin1String(name));
        const QString file = folder + QStringLiteral("/project.xml");
        // An empty project file, with the row's entries spliced in before "</Inspections>".
        QByteArray content = projectFile(QStringLiteral("P"), {});
        content.insert(content.indexOf("</Inspections>"), inspections);
        writeFile(file, content);
        Project p(file);
        QVERIFY(!p.loadFailed());
        QCOMPARE(p.inspectionNames(), names);
        QCOMPARE(p.printTitle(), title);
        // The properties come together: the last element gives both.
        QCOMPARE(p.printCommentary(), title == QLatin1String("Neu") ? QStringLiteral("Zweiter") : QStringLiteral("Kommentar"));
        QVERIFY(capture->errors().isEmpty());
    }

    // The same at random (fixed seed): entries made of the pieces hand-edited and foreign files
    // hold (blanks, comments, instructions, CDATA, references, nested and prefixed elements, fields
    // twice or missing), each file loaded as the project and compared with a plain file of the
    // entries its document tree holds.
    void entriesReadAsTheDocumentTreeReadsThemAtRandom()
    {
        // AB.h exists so that a name made of the pieces "A" and "B.h", or similar joins, can match
        // a real inspection.
        for (const char *name : {"A.h", "B.h", "AB.h"})
            saveInspection(NormATV, QLatin1String(name));
        QRandomGenerator random(83);
        // For a field's content, 9 choices: blanks, comment, instruction, Note, prefixed Name,
        // CDATA, and three ways to a bare value. Outside fields, only the first 5, so no bare text
        // or CDATA stands between the fields of an entry.
        const auto piece = [&random](bool field) -> QByteArray {
            static const char *const values[] = {"A.h", "B.h", "A", ".h", "AB.h", "&#65;.h", "B&#x2e;h", " 1 ", "2", "-1", "x"};
            switch (random.bounded(field ? 9 : 5)) {
            case 0: return "  \n ";
            case 1: return "<!-- " + QByteArray(values[random.bounded(11)]) + " -->";
            case 2: return "<?pi " + QByteArray(values[random.bounded(11)]) + "?>";
            case 3: return "<Note>" + QByteArray(values[random.bounded(11)]) + "</Note>";
            case 4: return "<p:Name xmlns:p=\"urn:x\">A.h</p:Name>";
            case 5: return "<![CDATA[" + QByteArray(values[random.bounded(11)]) + "]]>";
            default: return values[random.bounded(11)];
            }
        };
        // A field is one to three pieces inside the tag, so a field can hold a mix such as a
        // comment followed by a value.
        const auto field = [&](const char *tag) {
            QByteArray value;
            for (int i = random.bounded(1, 4); i > 0; --i)
                value += piece(true);
            return "<" + QByteArray(tag) + ">" + value + "</" + tag + ">";
        };
        const QString file = folder + QStringLiteral("/project.xml");
        for (int round = 0; round < 200; ++round) {
            QByteArray inspections;
            // One to five entries, each of zero to four parts; a quarter of the parts are Name
            // fields, a quarter Position fields, the rest loose pieces.
            for (int entry = random.bounded(1, 6); entry > 0; --entry) {
                inspections += "<Inspection>";
                for (int part = random.bounded(0, 5); part > 0; --part) {
                    const int kind = random.bounded(4);
                    inspections += kind == 0 ? field("Name") : kind == 1 ? field("Position") : piece(false);
                }
                inspections += "</Inspection>\n";
            }
            QByteArray content = projectFile(QStringLiteral("P"), {});
            content.insert(content.indexOf("</Inspections>"), inspections);

            // The entries as the document tree holds them: each entry's first node of its last
            // "Name" and "Position".
            QDomDocument document;
            // Every generated file must be well-formed, or the comparison would not be meaningful.
            QVERIFY2(document.setContent(content), content.constData());
            QList<QPair<QString, QString>> entries;
            for (QDomElement entry = document.documentElement().firstChildElement(QStringLiteral("Inspections"))
                                         .firstChildElement(QStringLiteral("Inspection"));
                 !entry.isNull(); entry = entry.nextSiblingElement(QStringLiteral("Inspection"))) {
                QString name;
                QString position;
                // Later fields overwrite earlier ones, so a Name or Position given twice keeps its
                // last. Text that does not parse as a number turns into position 0.
                for (QDomElement f = entry.firstChildElement(); !f.isNull(); f = f.nextSiblingElement()) {
                    if (f.tagName() == QLatin1String("Name"))
                        name = f.firstChild().nodeValue();
                    else if (f.tagName() == QLatin1String("Position"))
                        position = QString::number(f.firstChild().nodeValue().toInt());
                }
                // Names are escaped because projectFile inserts them raw. An entry with no
                // position gets "0".
                entries << qMakePair(name.toHtmlEscaped(), position.isEmpty() ? QStringLiteral("0") : position);
            }
            writeFile(file, projectFile(QStringLiteral("P"), entries));
            QStringList expected;
            {
                // The plain file is opened by Project itself, so its own ordering and duplicate
                // rules give the expected names. Only how the messy entries are read is compared.
                Project plain(file);
                QVERIFY(!plain.loadFailed());
                expected = plain.inspectionNames();
            }
            writeFile(file, content);
            Project p(file);
            QVERIFY2(!p.loadFailed(), content.constData());
            // On failure, the message shows the generated entries, the names read and the names
            // expected.
            QVERIFY2(p.inspectionNames() == expected,
                     qPrintable(QStringLiteral("%1\nread %2, the tree holds %3")
                                    .arg(QString::fromUtf8(inspections), p.inspectionNames().join(QLatin1Char('|')),
                                         expected.join(QLatin1Char('|')))));
        }
    }

    // Texts typed or pasted with characters XML cannot carry, and such characters a file gave as
    // references, are saved without them, so the file loads again.
    void textsLoseWhatXmlCannotCarry()
    {
        saveInspection(NormATV, QStringLiteral("A.h"));
        const QString file = folder + QStringLiteral("/project.xml");
        // A reference to character 0 in an entry name and in the commentary: the file still loads,
        // and the saved file must lose that character.
        QByteArray content = projectFile(QStringLiteral("P"), {{QStringLiteral("A.h"), QStringLiteral("0")},
                                                               {QStringLiteral("X&#0;.xml"), QStringLiteral("1")}});
        content.replace("PrintCommentary=\"Kommentar\"", "PrintCommentary=\"Kom&#0;mentar\"");
        writeFile(file, content);
        Project p(file);
        QVERIFY(!p.loadFailed());
        // The title holds control characters, a noncharacter and a lone surrogate; all are dropped
        // on save, leaving "TitelZeile".
        p.setPrintTitle(QStringLiteral("Titel") + QChar(0x0B) + QStringLiteral("Zeile") + QChar(0x1B) + QChar(0xFFFE) + QChar(0xD800));
        QVERIFY(p.save());
        const QByteArray bytes = readAll(file);
        QVERIFY(!bytes.contains('\0'));

        capture->clear();
        Project again(file);
        QVERIFY(!again.loadFailed());
        QCOMPARE(again.printTitle(), QStringLiteral("TitelZeile"));
        QCOMPARE(again.printCommentary(), QStringLiteral("Kommentar"));
        // The entry "X&#0;.xml" comes back as "X.xml".
        QCOMPARE(entryNames(file), (QStringList{QStringLiteral("A.h"), QStringLiteral("X.xml")}));
    }

    // The project is its folder: renamed or copied outside the program, it opens its own
    // inspections, never those of the folder the file names.
    void nameIsTheFolders()
    {
        saveInspection(NormATV, QStringLiteral("A.h"));
        const QString file = folder + QStringLiteral("/project.xml");
        // The file records the name "Anderes", and a folder Anderes/A exists, so following the
        // recorded name would find an inspection folder.
        writeFile(file, projectFile(QStringLiteral("Anderes"), {{QStringLiteral("A.h"), QStringLiteral("0")}}));
        QVERIFY(QDir().mkpath(root + QStringLiteral("/Anderes/A")));
        Project p(file);
        QCOMPARE(p.name(), QStringLiteral("P"));
        QCOMPARE(p.inspectionByName(QStringLiteral("A.h"))->folder(), folder + QStringLiteral("/A/"));
        QVERIFY(p.save());
        // The save records the folder's name, P, in place of the name the file held.
        checkRecordedName(file, QStringLiteral("P"));
    }

    // Inspection files whose kind cannot be told are skipped, reported once, and kept in the file.
    void unknownInspectionsAreKept()
    {
        saveInspection(NormATV, QStringLiteral("A.h"));
        // X/X.xml is rewritten with a document cut short, a file of no known kind.
        makeFile(QStringLiteral("X/X.xml"));
        writeFile(folder + QStringLiteral("/X/X.xml"), "<Doc><Kopf><Strasse>Ha");
        const QString file = folder + QStringLiteral("/project.xml");
        // X.xml cannot be read, Y.xml has no folder at all, and "../Q/Q.h" climbs out of the
        // project folder.
        writeFile(file, projectFile(QStringLiteral("P"), {{QStringLiteral("X.xml"), QStringLiteral("0")},
                                                          {QStringLiteral("Y.xml"), QStringLiteral("1")},
                                                          {QStringLiteral("A.h"), QStringLiteral("2")},
                                                          {QStringLiteral("../Q/Q.h"), QStringLiteral("3")}}));
        Project p(file);
        QCOMPARE(p.inspectionNames(), QStringList{QStringLiteral("A.h")});
        QCOMPARE(p.skippedInspections(), (QStringList{QStringLiteral("X.xml"), QStringLiteral("Y.xml"), QStringLiteral("../Q/Q.h")}));
        const QStringList errors = capture->errors();
        // Two errors: the first names the entry outside the folder, and the second lists X.xml and
        // Y.xml together, one per line.
        QCOMPARE(errors.size(), 2);
        QVERIFY(errors.at(1).contains(QStringLiteral("X.xml\nY.xml")));
        QVERIFY(errors.at(0).contains(QStringLiteral("../Q/Q.h")));
        QVERIFY(p.save());
        // The save writes the listed A.h first and then keeps the skipped entries, in their order.
        QCOMPARE(entryNames(file), (QStringList{QStringLiteral("A.h"), QStringLiteral("X.xml"), QStringLiteral("Y.xml"),
                                                QStringLiteral("../Q/Q.h")}));
        QCOMPARE(readAll(folder + QStringLiteral("/X/X.xml")), QByteArray("<Doc><Kopf><Strasse>Ha"));
    }

    void createRefusesAnExistingProject()
    {
        const QString file = folder + QStringLiteral("/project.xml");
        const QByteArray content = projectFile(QStringLiteral("P"), {{QStringLiteral("A.h"), QStringLiteral("0")}});
        writeFile(file, content);
        // P already holds a project file, and "../P" from root leaves root; both are refused and
        // the file stays as it was, with no backup made.
        QVERIFY(!Project::create(QStringLiteral("P"), root));
        QVERIFY(!Project::create(QStringLiteral("../P"), root));
        QCOMPARE(readAll(file), content);
        QVERIFY(!QFileInfo::exists(file + QStringLiteral(".bak")));
    }

    // Without a path or a folder there is nothing to take a name from: nothing is converted or
    // written, wherever the program runs.
    void noFolderNoProject()
    {
        // The working directory holds an inspection, so an empty path resolved against it would
        // find something to convert.
        QVERIFY(QDir::setCurrent(folder));
        saveInspection(NormATV, QStringLiteral("A.h"));
        // Braces, because "Project empty(QString())" would declare a function.
        Project empty{QString()};
        QVERIFY(empty.name().isEmpty());
        QCOMPARE(empty.inspectionCount(), 0);
        QVERIFY(!empty.save());
        Freetext loose;
        // An inspection in no folder belongs to no project.
        QVERIFY(!Project::projectOfInspection(&loose));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/project.xml")));
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/project.xml")));
        // Restores the working directory to the environment root for the tests that follow.
        QVERIFY(QDir::setCurrent(env->root()));
    }

    void saveFailureIsReported()
    {
        // Opening the empty folder writes project.xml at once, as the next check confirms.
        Project p(folder + QStringLiteral("/project.xml"));
        QVERIFY(QFile::exists(p.path()));
        // With the folder gone, the save fails and reports exactly one error.
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(!p.save());
        QCOMPARE(capture->errors().size(), 1);
    }

    void renameFollowsTheFolder()
    {
        saveInspection(NormATV, QStringLiteral("A.h"));
        makeFile(QStringLiteral("A/A.mpg"));
        makeFile(QStringLiteral("C/C.mpg"));
        Project p(folder + QStringLiteral("/project.xml"));
        // A folder named Belegt already exists, so renaming to it must be refused.
        QVERIFY(QDir().mkpath(root + QStringLiteral("/Belegt")));

        // Refused: a taken name, a name that leaves the root, a name too long for the file system.
        const QString tooLong(300, QLatin1Char('n'));
        // Each refused name gives exactly one error and leaves the name, the path, the folder and
        // the recorded name as they were.
        for (const QString &name : {QStringLiteral("Belegt"), QStringLiteral("../X"), QString(), tooLong}) {
            capture->clear();
            QVERIFY(!p.rename(name));
            QCOMPARE(capture->errors().size(), 1);
            QCOMPARE(p.name(), QStringLiteral("P"));
            QCOMPARE(p.path(), folder + QStringLiteral("/project.xml"));
            QVERIFY(QFileInfo::exists(folder));
            checkRecordedName(p.path(), QStringLiteral("P"));
        }

        // The rename moves the whole folder: the old one is gone and the file records the new
        // name.
        QVERIFY(p.rename(QStringLiteral("Neu")));
        const QString renamed = root + QStringLiteral("/Neu");
        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(p.path(), renamed + QStringLiteral("/project.xml"));
        checkRecordedName(p.path(), QStringLiteral("Neu"));
        // Inspection folders and videos follow the moved folder.
        QCOMPARE(p.inspectionByName(QStringLiteral("A.h"))->folder(), renamed + QStringLiteral("/A/"));
        QCOMPARE(p.inspectionByName(QStringLiteral("A.h"))->videoFile(), renamed + QStringLiteral("/A/A.mpg"));
        QCOMPARE(p.inspectionByName(QStringLiteral("C.mpg"))->folder(), renamed + QStringLiteral("/C/"));
        // Later saves reach the renamed folder.
        QVERIFY(p.swapInspections(0, 1));
        QCOMPARE(entryNames(p.path()), (QStringList{QStringLiteral("C.mpg"), QStringLiteral("A.h")}));
        QVERIFY(p.inspectionByName(QStringLiteral("A.h"))->save());

        // projectOfInspection returns a new Project, owned here, for the inspection's folder; it
        // has the same path and names as p.
        std::unique_ptr<Project> of(Project::projectOfInspection(p.inspectionByName(QStringLiteral("A.h"))));
        QCOMPARE(of->path(), p.path());
        QCOMPARE(of->inspectionNames(), p.inspectionNames());
    }

private:
    // The "Name" the project file records.
    static void checkRecordedName(const QString &file, const QString &name)
    {
        // A plain substring search for the Name attribute with this value.
        const QByteArray bytes = readAll(file);
        QVERIFY2(bytes.contains("Name=\"" + name.toUtf8() + "\""), bytes.constData());
    }

    // An inspection of that kind saved into its folder of the project P.
    void saveInspection(int normKind, const QString &fileName)
    {
        // The subfolder is the stem before the last '.': "H2.h" goes to folder/H2. As with any
        // QVERIFY in a helper, a failure returns only from the helper but still fails the test.
        const QString sub = folder + QLatin1Char('/') + fileName.left(fileName.lastIndexOf(QLatin1Char('.')));
        QVERIFY(QDir().mkpath(sub));
        auto inspection = makeInspection(normKind);
        inspection->setFolder(sub);
        inspection->setFileName(fileName);
        // A section name of "S-" plus the file name gives each saved inspection a distinct header.
        inspection->setMainDataText(&InspectionHeader::sectionName, QStringLiteral("S-") + fileName);
        QVERIFY(inspection->save());
    }

    void makeFile(const QString &relative)
    {
        // Creates any missing parent folders, then writes the one byte "x".
        const QString path = folder + QLatin1Char('/') + relative;
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        writeFile(path, "x");
    }

    // Rebuilt by init for every test function and data row.
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<ReporterCapture> capture;
    // root is <environment>/Projekte and folder is root/P, the project under test.
    QString root;
    QString folder;
};

// The moc output is included because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestProject)
#include "tst_project.moc"
