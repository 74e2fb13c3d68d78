#include "project/project.h"

#include "foundation/filehelper.h"
#include "foundation/filestamp.h"
#include "foundation/filesave.h"
#include "foundation/filetext.h"
#include "foundation/global.h"
#include "foundation/platform/platform.h"
#include "foundation/readguard.h"
#include "foundation/reporter.h"
#include "foundation/workprogress.h"
#include "model/investigation.h"
#include "model/standards.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QTextCodec>
#include <QThread>
#include <QThreadPool>
#include <QXmlStreamReader>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace {

const QString kProjectFile = QStringLiteral("project.xml");
const QString kRootTag = QStringLiteral("ZOZOrureProject");

// The file name up to its last "." (the whole name when it has none).
QString baseName(const QString &fileName)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 ? fileName.left(dot) : fileName;
}

// The elements that make a file EN 13508-2: its header "ZA", and the groups of its pipes and
// manholes as files from the field write them, which may leave the optional header out.
template<class Name>
bool isEnElement(const Name &name)
{
    return name == QLatin1String("ZA") || name == QLatin1String("ZB_A") || name == QLatin1String("ZB_C");
}

struct XmlContent
{
    NormKind kind = Project::UnknownKind;
    QString language;
    // The scan was left out: the file is ISYBAU 2006 if it parses to its end, else of no known kind.
    bool unlessBroken = false;
};

enum class Examine {
    Language,
    Kind,
    // As Kind, but a file whose kind only a full parse could settle is left unparsed (see
    // XmlContent::unlessBroken).
    KindLeavingFullParse
};

// Which deciding elements could still turn up and overrule one already seen. A scan that knows
// none can may stop at the first one it meets.
struct LaterElements
{
    bool za = true;
    bool fd = true;
    bool dza = true;
};

// One pass of the stream reader over the document: which of the deciding elements it holds and
// the text of the first "A2". A document that breaks is decided by what came before the break.
XmlContent scanXml(QXmlStreamReader &reader, LaterElements later = LaterElements())
{
    bool za = false;
    bool fd = false;
    bool dza = false;
    bool a2 = false;
    XmlContent content;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringRef name = reader.name();
        if (isEnElement(name)) {
            za = true;
            if (a2)
                break; // nothing later can change the answer
        } else if (name == QLatin1String("FD")) {
            fd = true;
            if (!later.za)
                break;
        } else if (name == QLatin1String("DZA")) {
            dza = true;
            if (!later.za && !later.fd)
                break;
        } else if (!a2 && name == QLatin1String("A2")) {
            a2 = true;
            content.language = reader.readElementText(QXmlStreamReader::IncludeChildElements);
            if (za)
                break;
        }
    }
    if (!a2)
        content.language = QStringLiteral("de");
    if (za)
        content.kind = NormEN135082;
    else if (fd)
        content.kind = NormDWAM1492;
    else if (dza)
        content.kind = NormDanDas;
    else if (!reader.hasError())
        content.kind = NormIsybau2006;
    return content;
}

// Text that is not UTF-8 although the document declares UTF-8 or nothing was written with the
// Windows code page; the readers of the model take it as such, and so does the content test.
bool declaresUtf8(const QByteArray &bytes)
{
    const int end = bytes.indexOf("?>");
    if (!bytes.startsWith("<?xml") || end < 0)
        return true;
    const QByteArray declaration = bytes.left(end).toLower();
    const int at = declaration.indexOf("encoding");
    return at < 0 || declaration.indexOf("utf-8", at) >= 0;
}

// Whether the bytes spell element names in ASCII: no NUL byte (a wide encoding) and no declared
// encoding other than UTF-8, Latin or a Windows code page.
bool spellsNamesInAscii(const QByteArray &bytes)
{
    // memchr: QByteArray looks at one byte after the other.
    if (std::memchr(bytes.constData(), '\0', size_t(bytes.size())))
        return false;
    if (bytes.startsWith("<?xml")) {
        const QByteArray declaration = bytes.left(bytes.indexOf("?>")).toLower();
        const int at = declaration.indexOf("encoding");
        if (at >= 0) {
            const QByteArray rest = declaration.mid(at);
            return rest.contains("utf-8") || rest.contains("iso-8859") || rest.contains("latin")
                   || rest.contains("windows-125") || rest.contains("ascii");
        }
    }
    return true;
}

// Which of the deciding elements the bytes may hold: a "<" followed by a tag name whose local
// part (after a prefix) is the element's name. Each may be present whenever the bytes may not
// spell names in ASCII, so that an element said to be absent is certainly absent.
LaterElements mayHoldElements(const QByteArray &bytes)
{
    const LaterElements unsure;
    if (!spellsNamesInAscii(bytes))
        return unsure;
    LaterElements held;
    held.za = held.fd = held.dza = false;
    const char *const begin = bytes.constData();
    const char *const end = begin + bytes.size();
    const auto endsName = [](char c) {
        return c == '>' || c == '/' || c == ' ' || c == '\t' || c == '\n' || c == '\r';
    };
    for (const char *at = begin; at < end;) {
        const char *open = static_cast<const char *>(std::memchr(at, '<', size_t(end - at)));
        if (!open)
            break;
        const char *name = open + 1;
        const char *nameEnd = name;
        while (nameEnd < end && !endsName(*nameEnd) && *nameEnd != '<') {
            if (*nameEnd == ':')
                name = nameEnd + 1;
            ++nameEnd;
        }
        const QLatin1String local(name, int(nameEnd - name));
        if (isEnElement(local))
            held.za = true;
        else if (local == QLatin1String("FD"))
            held.fd = true;
        else if (local == QLatin1String("DZA"))
            held.dza = true;
        at = nameEnd;
    }
    return held;
}

// For the kind alone: the language matters only where a "ZA" decides, so the scan may stop at
// the first deciding element that nothing later in the file could overrule.
XmlContent examineBytes(const QByteArray &bytes, Examine examine)
{
    LaterElements later;
    if (examine != Examine::Language) {
        later = mayHoldElements(bytes);
        later.fd = later.fd || later.za;
        if (examine == Examine::KindLeavingFullParse && !later.za && !later.fd && !later.dza) {
            XmlContent content;
            content.kind = NormIsybau2006;
            content.unlessBroken = true;
            return content;
        }
    }
    QXmlStreamReader reader(bytes);
    XmlContent content = scanXml(reader, later);
    if (content.kind != Project::UnknownKind || reader.error() != QXmlStreamReader::NotWellFormedError)
        return content;
    // Maybe only the encoding broke the read.
    if (!declaresUtf8(bytes))
        return content;
    QTextCodec::ConverterState state;
    QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return content;
    QXmlStreamReader recoded(QTextCodec::codecForName("Windows-1252")->toUnicode(bytes).toUtf8());
    return scanXml(recoded, later);
}

XmlContent examineXml(const QString &path, Examine examine)
{
    QByteArray bytes;
    QString refusal;
    if (!ReadGuard::readFile(path, ReadGuard::LargeFileLimit, bytes, refusal)) {
        // Too large to read: its start still tells the kind, so that the inspection's own load
        // can say why it is not read.
        QFile file;
        if (ReadGuard::sizeRefusal(path, ReadGuard::LargeFileLimit).isEmpty()
            || !ReadGuard::openFile(file, path, std::numeric_limits<qint64>::max(), refusal))
            return {};
        bytes = file.read(1024 * 1024);
    }
    return examineBytes(bytes, examine);
}

// Only a parse to the end tells an ISYBAU 2006 file from one of no known kind, and its load parses
// it to the end anyway. So the load goes first with its messages held back; a load that found no
// fault settles the kind. Only where it found one is the file scanned on its own: an ISYBAU 2006
// file that failed to load keeps its inspection and its messages, a file of no known kind gives
// neither. Null for the latter. bytes: the file's content where it was read already, else null;
// stamp: the file as it was opened for them.
std::unique_ptr<Investigation> loadIsybau2006UnlessBroken(const QString &path, const QByteArray *bytes, const FileStamp &stamp)
{
    const auto load = [&path, bytes, &stamp](Investigation *inspection) {
        if (bytes)
            inspection->loadContent(path, *bytes, &stamp);
        else
            inspection->load(path);
    };
    const auto kind = [&path, bytes] {
        return (bytes ? examineBytes(*bytes, Examine::Kind) : examineXml(path, Examine::Kind)).kind;
    };
    auto inspection = Standards::create(NormIsybau2006);
    Reporter::Collector messages;
    load(inspection.get());
    if (inspection->loadResult() != Investigation::LoadResult::Loaded && kind() != NormIsybau2006)
        return nullptr;
    messages.pass();
    return inspection;
}

// The inspection of an ".xml" file, loaded; null for a file of no known kind. The file is read
// once: its kind is told from the bytes, and the load parses the same bytes. A file the guard
// refuses still gets the inspection of the kind its start tells, whose load says why it is not
// read.
std::unique_ptr<Investigation> loadXmlInspection(const QString &path)
{
    QByteArray bytes;
    QString refusal;
    // Noted as the file is opened, before the read, as the load itself would.
    FileStamp stamp;
    const bool read = ReadGuard::readFile(path, ReadGuard::LargeFileLimit, bytes, refusal, &stamp);
    const XmlContent content = read ? examineBytes(bytes, Examine::KindLeavingFullParse)
                                    : examineXml(path, Examine::KindLeavingFullParse);
    if (content.unlessBroken)
        return loadIsybau2006UnlessBroken(path, read ? &bytes : nullptr, stamp);
    if (content.kind == Project::UnknownKind)
        return nullptr;
    // A file that fails to load is reported by the model and guarded against being saved over;
    // its inspection stays in the project.
    std::unique_ptr<Investigation> inspection = Standards::create(content.kind, content.language);
    if (read)
        inspection->loadContent(path, bytes, &stamp);
    else
        inspection->load(path);
    return inspection;
}

// Makes and loads the inspection of a file (a free-text one, for any file that is no inspection
// file, named after it, in freeTextFolder); null for an ".xml" file of unknown kind. own: the
// entries of the file's folder that begin with its base name, where they were listed already.
std::unique_ptr<Investigation> loadedInspection(const QString &path, const QString &freeTextFolder,
                                                const FileHelper::NamedEntries *own)
{
    std::unique_ptr<Investigation> inspection;
    const NormKind kind = Standards::kindOfSuffix(path);
    if (kind >= 0) {
        inspection = Standards::create(kind);
        inspection->load(path);
    } else if (Standards::isInspectionFile(path)) {
        // A suffix several standards share: the content tells which.
        inspection = loadXmlInspection(path);
        if (!inspection)
            return nullptr;
    } else {
        inspection = Standards::create(NormFreetext);
        inspection->setFileName(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
        inspection->setFolder(freeTextFolder);
    }
    if (own) {
        const QString suffix = FileHelper::findVideoIn(*own);
        inspection->setVideoFile(suffix.isEmpty() ? QString() : own->folder() + QLatin1Char('/') + own->prefix() + suffix);
    } else {
        inspection->setVideoFile(FileHelper::videoFileFor(path));
    }
    return inspection;
}

// The same; a file too large for the memory left is reported, the program goes on, and null
// comes back with *outOfMemory set.
std::unique_ptr<Investigation> inspectionForFile(const QString &path, const QString &freeTextFolder,
                                                 bool *outOfMemory = nullptr,
                                                 const FileHelper::NamedEntries *own = nullptr)
{
    try {
        return loadedInspection(path, freeTextFolder, own);
    } catch (const std::bad_alloc &) {
        if (outOfMemory)
            *outOfMemory = true;
        Reporter::error(Project::tr("Die Datei %1 ist zu groß für den verfügbaren Speicher; sie wird nicht geöffnet.")
                            .arg(QDir::toNativeSeparators(path)));
        return nullptr;
    }
}

// What reading one entry of a project gives: its inspection (null for a file of no known kind),
// whether its file was too large for the memory left, and the messages of its load, kept back
// until the entry is taken.
struct EntryRead
{
    std::unique_ptr<Investigation> inspection;
    bool outOfMemory = false;
    QVector<Reporter::Message> messages;
};

// Reads the entry name of the project in projectFolder with its video, on any thread; the
// inspection is handed to owner.
void readEntry(const QString &projectFolder, const QString &name, QThread *owner, EntryRead &entry)
{
    Reporter::Collector messages;
    const QString inspectionFolder = projectFolder + QLatin1Char('/') + baseName(name);
    // The folder's entries of the inspection's own name, listed once: its video is found among
    // them.
    const FileHelper::NamedEntries own(inspectionFolder, baseName(name));
    entry.inspection = inspectionForFile(inspectionFolder + QLatin1Char('/') + name, inspectionFolder, &entry.outOfMemory, &own);
    if (entry.inspection && entry.inspection->thread() != owner)
        entry.inspection->moveToThread(owner);
    entry.messages = messages.finish();
}

// The threads a project's inspections are read on: as many as the processors the program may
// use, two at the least, since reading waits for the disk now and then.
int machineReaders()
{
    return std::max(2, Platform::usableProcessors());
}

// Calls read(i) for every i from 0 to count - 1 on up to readers threads, this one among them,
// and take(i) on this thread in the order of i, each once its read has ended. When take gives
// false no read starts any more, the reads under way are waited for, and the result is false.
// What a read throws is thrown again here, by the take of its index.
bool readInOrder(int count, int readers, const std::function<void(int)> &read, const std::function<bool(int)> &take)
{
    const int helpers = std::min(readers, count) - 1;
    std::mutex mutex;
    std::condition_variable ended;
    // Guarded by mutex.
    int next = 0;
    bool stop = false;
    int helping = std::max(0, helpers);
    std::vector<char> done(size_t(count), 0);
    std::vector<std::exception_ptr> failures(static_cast<size_t>(count));

    // The next index no thread has claimed yet, or -1; called under the lock.
    const auto claim = [&] { return stop || next >= count ? -1 : next++; };
    const auto readOne = [&](int i) {
        std::exception_ptr failure;
        try {
            read(i);
        } catch (...) {
            failure = std::current_exception();
        }
        const std::lock_guard<std::mutex> lock(mutex);
        failures[size_t(i)] = failure;
        done[size_t(i)] = 1;
        ended.notify_all();
    };
    QThreadPool pool;
    pool.setMaxThreadCount(std::max(1, helpers));
    for (int h = 0; h < helpers; ++h) {
        QtConcurrent::run(&pool, [&] {
            std::unique_lock<std::mutex> lock(mutex);
            for (int i = claim(); i >= 0; i = claim()) {
                lock.unlock();
                readOne(i);
                lock.lock();
            }
            --helping;
            ended.notify_all();
        });
    }
    // Every way out waits here until no helper touches this frame any more, under the lock
    // the helpers take last (the pool's own wait would do, but happens inside Qt, where the
    // thread sanitizer cannot see it).
    const auto stopReading = [&](bool early) {
        std::unique_lock<std::mutex> lock(mutex);
        stop = stop || early;
        ended.wait(lock, [&] { return helping == 0; });
    };
    // This thread reads too while the entry next in order is not read yet: it never waits for
    // an entry no thread has begun.
    for (int i = 0; i < count; ++i) {
        std::unique_lock<std::mutex> lock(mutex);
        while (!done[size_t(i)]) {
            const int mine = claim();
            if (mine < 0) {
                ended.wait(lock);
                continue;
            }
            lock.unlock();
            readOne(mine);
            lock.lock();
        }
        const std::exception_ptr failure = failures[size_t(i)];
        lock.unlock();
        if (failure) {
            stopReading(true);
            std::rethrow_exception(failure);
        }
        if (!take(i)) {
            stopReading(true);
            return false;
        }
    }
    stopReading(false);
    return true;
}

// What a project file holds: the name of its root element, its print properties, and the file
// names of its inspections by position (a later entry of a position replaces the earlier).
struct ProjectEntries
{
    QString root;
    QString printCommentary;
    QString printTitle;
    QMap<int, QString> byPosition;
};

// The value of a "Name" or "Position" element as a document tree gives it: the value of its first
// child node (a text, of which blanks alone are no node, a CDATA section, a comment or an
// instruction; none for an element). The reader stands behind the element's start tag and is left on its end tag.
QString fieldValue(QXmlStreamReader &reader)
{
    QString value;
    QString text; // the run of text being read
    bool decided = false;
    const auto endText = [&] {
        if (!decided && !text.trimmed().isEmpty()) {
            value = text;
            decided = true;
        }
        text.clear();
    };
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::Characters && depth == 0 && !reader.isCDATA()) {
            text += reader.text();
            continue;
        }
        endText();
        // A CDATA section is a node of its own, blanks alone included.
        if (token == QXmlStreamReader::Characters && depth == 0) {
            if (!decided)
                value = reader.text().toString();
            decided = true;
            continue;
        }
        if (token == QXmlStreamReader::StartElement) {
            // Deeper than a tree is let to nest: refused by the caller, as a tree's read would be.
            if (++depth > ReadGuard::MaxTreeDepth)
                return value;
            decided = true;
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth-- == 0)
                break;
        } else if (depth == 0 && !decided && token == QXmlStreamReader::Comment) {
            value = reader.text().toString();
            decided = true;
        } else if (depth == 0 && !decided && token == QXmlStreamReader::ProcessingInstruction) {
            value = reader.processingInstructionData().toString();
            decided = true;
        }
    }
    return value;
}

// The entries of a project file, read in one pass of the stream reader: a document tree of the
// file took as long to build and to free again as a tenth of the inspections it names took to
// read. False where the reader gives up on the bytes, or they nest deeper than a tree is let to.
bool readEntries(const QByteArray &bytes, ProjectEntries &entries)
{
    QXmlStreamReader reader(bytes);
    // Names as the file writes them, prefixes and all, as a tree without namespaces gives them.
    reader.setNamespaceProcessing(false);
    int depth = 0;
    QString section; // the element of the root's that is read
    bool inInspection = false;
    QString name;
    int position = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (depth == 3 && inInspection)
                entries.byPosition.insert(position, name);
            inInspection = inInspection && depth != 3;
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (++depth > ReadGuard::MaxTreeDepth)
            return false;
        const QStringRef tag = reader.qualifiedName();
        if (depth == 1) {
            entries.root = tag.toString();
        } else if (depth == 2) {
            section = tag.toString();
            if (section == QLatin1String("Properties")) {
                entries.printCommentary = reader.attributes().value(QLatin1String("PrintCommentary")).toString();
                entries.printTitle = reader.attributes().value(QLatin1String("PrintTitle")).toString();
            }
        } else if (depth == 3 && section == QLatin1String("Inspections") && tag == QLatin1String("Inspection")) {
            inInspection = true;
            name.clear();
            position = 0;
        } else if (depth == 4 && inInspection && (tag == QLatin1String("Name") || tag == QLatin1String("Position"))) {
            const bool isName = tag == QLatin1String("Name");
            const QString value = fieldValue(reader);
            if (reader.tokenType() != QXmlStreamReader::EndElement)
                return false;
            --depth; // fieldValue() read the end tag
            if (isName)
                name = value;
            else
                position = value.toInt();
        }
    }
    return !reader.hasError();
}

// The same, of a document tree, which reads on where the stream reader gives up (older saves left
// references to characters XML cannot carry). Empty, or why the bytes are no XML.
QString readEntriesAsTree(const QByteArray &bytes, ProjectEntries &entries)
{
    QDomDocument document;
    QString error;
    int line = 0;
    if (!document.setContent(bytes, &error, &line))
        return Project::tr("Zeile %1: %2").arg(line).arg(error);
    entries.root = document.documentElement().tagName();
    for (QDomElement child = document.documentElement().firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.tagName() == QLatin1String("Properties")) {
            entries.printCommentary = child.attribute(QStringLiteral("PrintCommentary"));
            entries.printTitle = child.attribute(QStringLiteral("PrintTitle"));
        } else if (child.tagName() == QLatin1String("Inspections")) {
            for (QDomElement entry = child.firstChildElement(QStringLiteral("Inspection")); !entry.isNull();
                 entry = entry.nextSiblingElement(QStringLiteral("Inspection"))) {
                QString name;
                int position = 0;
                for (QDomElement field = entry.firstChildElement(); !field.isNull(); field = field.nextSiblingElement()) {
                    if (field.tagName() == QLatin1String("Name"))
                        name = field.firstChild().nodeValue();
                    else if (field.tagName() == QLatin1String("Position"))
                        position = field.firstChild().nodeValue().toInt();
                }
                entries.byPosition.insert(position, name);
            }
        }
    }
    return QString();
}

} // namespace

// --- construction and persistence

Project::Project(const QString &path)
    : m_path(path)
{
    WorkProgress unfollowed;
    static_cast<void>(read(unfollowed));
}

std::unique_ptr<Project> Project::open(const QString &path, WorkProgress &work, int readers)
{
    // The private constructor is out of make_unique's reach.
    std::unique_ptr<Project> project(new Project);
    project->m_path = path;
    project->m_readers = readers;
    if (!project->read(work))
        return nullptr;
    return project;
}

bool Project::read(WorkProgress &work)
{
    // A cancel that comes once the last entry is read, while the opening still reports what it
    // skipped, writes nothing either.
    if (!openFolder(work) || work.isCancelled())
        return false;
    // A folder converted to a project gets its file now. A failure is reported by the store;
    // the project stays as converted, and its next save writes the file.
    if (m_path.isEmpty() && !m_loadFailed && QFileInfo(folder()).isDir())
        static_cast<void>(save());
    return true;
}

Project::~Project()
{
    for (InspectionHolder *holder : qAsConst(m_holders))
        holder->forgetProject(this);
    qDeleteAll(m_inspections);
}

std::unique_ptr<Project> Project::create(const QString &name, const QString &root)
{
    if (!FileHelper::isPlainFileName(name) || root.isEmpty())
        return nullptr;
    const QString folder = QDir(root).absoluteFilePath(name);
    if (QFileInfo::exists(folder + QLatin1Char('/') + kProjectFile))
        return nullptr;
    if (!QDir().mkpath(folder)) {
        Reporter::error(tr("Der Projektordner %1 konnte nicht angelegt werden.").arg(QDir::toNativeSeparators(folder)));
        return nullptr;
    }
    // The private constructor is out of make_unique's reach.
    std::unique_ptr<Project> project(new Project);
    project->m_name = name;
    project->m_root = QDir(root).absolutePath();
    if (!project->save())
        return nullptr;
    return project;
}

std::unique_ptr<Project> Project::projectOfInspection(const Investigation *inspection)
{
    if (!inspection || inspection->folder().isEmpty())
        return nullptr;
    const QString folder = QDir::cleanPath(QFileInfo(inspection->folder()).absoluteFilePath());
    return std::make_unique<Project>(QFileInfo(folder).absolutePath() + QLatin1Char('/') + kProjectFile);
}

QString Project::folder() const
{
    if (m_name.isEmpty() || m_root.isEmpty())
        return QString();
    return m_root + QLatin1Char('/') + m_name;
}

bool Project::openFolder(WorkProgress &work)
{
    if (m_path.isEmpty())
        return true; // no folder to take a name from, nothing to convert
    const QFileInfo file(m_path);
    // The project is named after its folder, whatever name the file records, so that a folder
    // renamed or copied outside the program still finds its own inspections.
    const QDir folder(file.absolutePath());
    m_name = folder.dirName();
    m_root = QFileInfo(folder.absolutePath()).absolutePath();
    // A folder that may be listed but not entered hides its file: it would pass for a folder
    // without one, be converted to nothing and written over.
    if (folder.exists() && !FileHelper::canEnterFolder(folder.absolutePath())) {
        m_loadFailed = true;
        m_loadError = tr("Der Ordner kann nicht geöffnet werden: %1").arg(qt_error_string(EACCES));
        Reporter::error(tr("Der Projektordner %1 kann nicht geöffnet werden: Zugriff verweigert. Es wird nichts "
                           "hineingeschrieben.")
                            .arg(QDir::toNativeSeparators(folder.absolutePath())));
        return true;
    }
    // The folder of the running program (the viewer on an exported medium lies beside the
    // projects) is no project and gets no project file.
    if (isProgramFolder(folder.absolutePath())) {
        m_loadFailed = true;
        m_loadError = tr("Der Ordner %1 ist der Programmordner und kein Projekt.").arg(QDir::toNativeSeparators(folder.absolutePath()));
        Reporter::error(m_loadError);
        return true;
    }
    if (!file.exists()) {
        m_path.clear();
        if (!m_name.isEmpty() && !m_root.isEmpty() && folder.exists())
            return convertFolder(work);
        return true;
    }
    return readFile(work);
}

bool Project::readFile(WorkProgress &work)
{
    QByteArray bytes;
    QString error;
    // Looked at before the read: a change in between then shows as a change.
    m_fileStamp = FileStamp::of(m_path);
    ProjectEntries entries;
    bool guarded = ReadGuard::readXml(m_path, ReadGuard::SmallFileLimit, ReadGuard::XmlUse::Stream, bytes, error);
    // What the stream reader gives up on is read as a tree, within the tree's guard.
    if (guarded && !readEntries(bytes, entries)) {
        entries = ProjectEntries();
        error = ReadGuard::xmlRefusal(bytes, ReadGuard::XmlUse::Tree);
        guarded = error.isEmpty();
        if (guarded)
            error = readEntriesAsTree(bytes, entries);
    }
    // Only content read whole tells the file: a refused one is noted by what the system says.
    if (guarded)
        m_fileStamp.setContent(bytes);
    // Another program's document under this name would open as an empty project, and the next
    // save would put one in its place.
    if (error.isEmpty() && entries.root != kRootTag)
        error = tr("Die Datei ist keine Projektdatei: ihr Wurzelelement ist \"%1\" statt \"%2\".").arg(entries.root, kRootTag);
    if (!error.isEmpty()) {
        m_loadFailed = true;
        m_loadError = error;
        Reporter::error(tr("Die Projektdatei %1 konnte nicht gelesen werden:\n%2\nSie wird nicht überschrieben.")
                            .arg(QDir::toNativeSeparators(m_path), error));
        return true;
    }
    m_printCommentary = entries.printCommentary;
    m_printTitle = entries.printTitle;
    return readInspections(entries.byPosition.values(), work);
}

bool Project::readInspections(const QStringList &fileNames, WorkProgress &work)
{
    // Which entries are read is decided by their names before any is read (a load names its
    // inspection after its file, so an inspection read takes the entry's name): each name once,
    // none the project holds already. The names taken so far, of the inspections and of the
    // entries skipped: a project of hundreds of inspections would otherwise search its list for
    // each entry.
    QSet<QString> taken;
    for (const Investigation *inspection : qAsConst(m_inspections))
        taken.insert(inspection->fileName());
    for (const QString &name : qAsConst(m_skipped))
        taken.insert(name);
    enum class Plan { Pass, Refuse, Read };
    QVector<Plan> plans(fileNames.size(), Plan::Pass);
    for (int i = 0; i < fileNames.size(); ++i) {
        const QString &name = fileNames.at(i);
        if (name.isEmpty() || taken.contains(name))
            continue;
        taken.insert(name);
        // Its folder is the name up to its last dot: "...mpg" would name the folder above the
        // project's, "..mpg" the project folder itself.
        const bool plain = FileHelper::isPlainFileName(name) && FileHelper::isPlainFileName(baseName(name));
        plans[i] = plain ? Plan::Read : Plan::Refuse;
    }

    const QString projectFolder = folder();
    QThread *const thisThread = QThread::currentThread();
    std::vector<EntryRead> reads(size_t(fileNames.size()));
    const auto read = [&](int i) {
        if (plans.at(i) == Plan::Read)
            readEntry(projectFolder, fileNames.at(i), thisThread, reads[size_t(i)]);
    };
    QStringList refused;
    work.setTotal(fileNames.size());
    // Taken in the order of the file, as if read one after the other: the messages of each read
    // are handed on before the next entry is taken.
    const auto take = [&](int i) {
        if (work.isCancelled())
            return false;
        work.advance();
        const QString &name = fileNames.at(i);
        if (plans.at(i) == Plan::Refuse) {
            refused << name;
            m_skipped << name;
        } else if (plans.at(i) == Plan::Read) {
            EntryRead &entry = reads[size_t(i)];
            Reporter::report(entry.messages);
            if (entry.outOfMemory)
                m_tooLarge << name;
            if (entry.inspection) {
                entry.inspection->setWriteFolder(projectFolder);
                m_inspections << entry.inspection.release();
            } else {
                m_skipped << name;
            }
        }
        return true;
    };
    if (!readInOrder(fileNames.size(), m_readers > 0 ? m_readers : machineReaders(), read, take))
        return false;
    if (!refused.isEmpty())
        Reporter::error(tr("Die Projektdatei %1 nennt Haltungen außerhalb ihrer Ordner; sie werden nicht geöffnet:\n%2")
                            .arg(QDir::toNativeSeparators(m_path), refused.join(QLatin1Char('\n'))));
    reportSkipped();
    return true;
}

void Project::reportSkipped()
{
    QStringList unknown;
    for (const QString &name : qAsConst(m_skipped)) {
        if (FileHelper::isPlainFileName(name) && FileHelper::isPlainFileName(baseName(name)) && !m_tooLarge.contains(name))
            unknown << name;
    }
    if (unknown.isEmpty())
        return;
    Reporter::error(tr("Die Art dieser Haltungsdateien ist nicht zu erkennen; sie werden nicht geöffnet, "
                       "bleiben aber im Projekt:\n%1")
                        .arg(unknown.join(QLatin1Char('\n'))));
}

bool Project::convertFolder(WorkProgress &work)
{
    const QDir projectFolder(folder());
    const QStringList videoPatterns = Global::standardVideoFilter().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList subFolders = projectFolder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    work.setTotal(subFolders.size());
    for (const QString &sub : subFolders) {
        if (work.isCancelled())
            return false;
        work.advance();
        const QString subPath = projectFolder.absoluteFilePath(sub);
        const QString base = subPath + QLatin1Char('/') + sub;
        std::unique_ptr<Investigation> inspection;
        const QString file = inspectionFileOf(base);
        if (!file.isEmpty()) {
            bool outOfMemory = false;
            inspection = inspectionForFile(file, subPath, &outOfMemory);
            if (outOfMemory)
                m_tooLarge << sub + file.mid(base.size());
            if (!inspection)
                m_skipped << sub + file.mid(base.size());
        } else if (!QDir(subPath).entryList(videoPatterns, QDir::Files).isEmpty()) {
            // Named after its folder, so that its entry finds the folder again; a folder whose
            // videos are named otherwise gives none.
            const QString suffix = FileHelper::findVideoByBaseName(base);
            if (!suffix.isEmpty()) {
                inspection = Standards::create(NormFreetext);
                inspection->setFolder(subPath + QLatin1Char('/'));
                inspection->setFileName(sub + suffix);
                inspection->setVideoFile(base + suffix);
            }
        }
        if (inspection) {
            inspection->setWriteFolder(folder());
            m_inspections << inspection.release();
        }
    }
    reportSkipped();

    const QString orderPath = projectFolder.absoluteFilePath(QStringLiteral(".project"));
    QFile orderFile;
    QString refusal;
    if (!ReadGuard::openFile(orderFile, orderPath, std::numeric_limits<qint64>::max(), refusal))
        return true;
    QDataStream stream(&orderFile);
    stream.setVersion(QDataStream::Qt_5_15);
    QStringList order;
    const QString tooLarge = ReadGuard::sizeRefusal(orderPath, ReadGuard::SmallFileLimit);
    if (!tooLarge.isEmpty() || !ReadGuard::readStringList(stream, order)) {
        QString text = tr("Die Reihenfolge der Haltungen in %1 konnte nicht gelesen werden; sie sind nach ihren Namen "
                          "geordnet.")
                           .arg(QDir::toNativeSeparators(orderPath));
        if (!tooLarge.isEmpty())
            text += QLatin1Char('\n') + tooLarge;
        Reporter::notice(text);
        return true;
    }
    QStringList present;
    for (const QString &entry : qAsConst(order)) {
        if (subFolders.contains(baseName(entry)))
            present << entry;
    }
    for (int i = 0; i < present.size(); ++i)
        moveInspection(present.at(i), i);
    return true;
}

bool Project::save()
{
    if (m_path.isEmpty()) {
        if (m_name.isEmpty() || m_root.isEmpty())
            return false;
        m_path = folder() + QLatin1Char('/') + kProjectFile;
    }
    if (m_loadFailed) {
        Reporter::error(tr("Die Projektdatei %1 konnte nicht gelesen werden und wird nicht überschrieben.")
                            .arg(QDir::toNativeSeparators(m_path)));
        return false;
    }
    return writeFile(m_path);
}

bool Project::writeFile(const QString &path)
{
    return FileSave::saveStoreFile(path, content(), tr("Die Projektdatei %1 konnte nicht zum Schreiben geöffnet werden!\n%2"),
                                   tr("Die Projektdatei %1 konnte nicht geschrieben werden!\n%2"), m_fileStamp);
}

QByteArray Project::content() const
{
    QDomDocument document;
    document.appendChild(document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ")));
    QDomElement root = document.createElement(kRootTag);
    root.setAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    document.appendChild(root);
    QDomElement properties = document.createElement(QStringLiteral("Properties"));
    properties.setAttribute(QStringLiteral("Name"), m_name);
    properties.setAttribute(QStringLiteral("PrintTitle"), m_printTitle);
    properties.setAttribute(QStringLiteral("PrintCommentary"), m_printCommentary);
    root.appendChild(properties);
    QDomElement list = document.createElement(QStringLiteral("Inspections"));
    root.appendChild(list);
    // Entries that could not be opened keep their place at the end, so that saving does not
    // drop them from the project.
    QStringList names = inspectionNames(true);
    names += m_skipped;
    for (int i = 0; i < names.size(); ++i) {
        QDomElement entry = document.createElement(QStringLiteral("Inspection"));
        QDomElement name = document.createElement(QStringLiteral("Name"));
        name.appendChild(document.createTextNode(names.at(i)));
        QDomElement position = document.createElement(QStringLiteral("Position"));
        position.appendChild(document.createTextNode(QString::number(i)));
        entry.appendChild(name);
        entry.appendChild(position);
        list.appendChild(entry);
    }
    return FileText::xmlDocument(document, 2);
}

bool Project::rename(const QString &newName)
{
    if (!FileHelper::isPlainFileName(newName) || m_name.isEmpty() || m_root.isEmpty()) {
        Reporter::error(tr("\"%1\" ist kein gültiger Projektname.").arg(newName));
        return false;
    }
    if (newName == m_name)
        return true;
    const QString oldName = m_name;
    const QString oldFolder = folder();
    const QString newFolder = m_root + QLatin1Char('/') + newName;
    if (QFileInfo::exists(newFolder)) {
        Reporter::error(tr("Ein Ordner mit dem Namen %1 existiert bereits!").arg(newName));
        return false;
    }
    m_path = oldFolder + QLatin1Char('/') + kProjectFile;
    // The file names the new project before its folder follows.
    m_name = newName;
    if (!save()) {
        m_name = oldName;
        return false;
    }
    if (!FileHelper::renameWithin(oldFolder, newFolder, m_root)) {
        m_name = oldName;
        // The file names the old folder again. Should that fail too (the store says so), no harm
        // is left: a project is named after its folder when it is read.
        static_cast<void>(save());
        Reporter::error(tr("Der Projektordner %1 konnte nicht umbenannt werden.").arg(QDir::toNativeSeparators(oldFolder)));
        return false;
    }
    m_path = newFolder + QLatin1Char('/') + kProjectFile;
    const QString oldPrefix = oldFolder + QLatin1Char('/');
    for (Investigation *inspection : qAsConst(m_inspections)) {
        if (inspection->folder().startsWith(oldPrefix))
            inspection->setFolder(newFolder + QLatin1Char('/') + inspection->folder().mid(oldPrefix.size()));
        inspection->setWriteFolder(newFolder);
        if (inspection->videoFile().startsWith(oldPrefix))
            inspection->setVideoFile(newFolder + QLatin1Char('/') + inspection->videoFile().mid(oldPrefix.size()));
    }
    return true;
}

// --- queries

QList<Investigation *> Project::inspections(bool all) const
{
    if (all)
        return m_inspections;
    QList<Investigation *> list;
    for (Investigation *inspection : m_inspections) {
        if (inspection->normKind() != NormFreetext)
            list << inspection;
    }
    return list;
}

QStringList Project::inspectionNames(bool all) const
{
    QStringList names;
    for (const Investigation *inspection : inspections(all))
        names << inspection->fileName();
    return names;
}

QStringList Project::inspectionNamesOfType(NormKind normKind) const
{
    QStringList names;
    for (const Investigation *inspection : m_inspections) {
        if (inspection->normKind() == normKind)
            names << inspection->fileName();
    }
    return names;
}

QStringList Project::inspectionTitles(bool all) const
{
    QStringList titles;
    for (const Investigation *inspection : inspections(all))
        titles << inspection->mainData().sectionName << inspection->fileName();
    return titles;
}

Investigation *Project::inspectionByName(const QString &fileName) const
{
    for (Investigation *inspection : m_inspections) {
        if (inspection->fileName() == fileName)
            return inspection;
    }
    return nullptr;
}

int Project::indexOfInspection(const QString &fileName) const
{
    for (int i = 0; i < m_inspections.size(); ++i) {
        if (m_inspections.at(i)->fileName() == fileName)
            return i;
    }
    return 0;
}

bool Project::inspectionFolderExists(const QString &folderName) const
{
    if (!FileHelper::isPlainFileName(folderName) || folder().isEmpty())
        return false;
    return QDir(folder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden).contains(folderName);
}

// --- changes of the list

void Project::addInspection(Investigation *inspection)
{
    if (inspection && !m_inspections.contains(inspection)) {
        inspection->setWriteFolder(folder());
        m_inspections << inspection;
    }
}

bool Project::removeInspection(Investigation *inspection)
{
    return m_inspections.removeOne(inspection);
}

bool Project::replaceInspection(int index, Investigation *inspection)
{
    if (!inspection || m_inspections.contains(inspection) || index < 0 || index >= m_inspections.size())
        return false;
    Investigation *replaced = m_inspections.at(index);
    if (!releaseInspection(replaced, inspection))
        return false;
    inspection->setWriteFolder(folder());
    m_inspections[index] = inspection;
    // The list owned it, and every holder let go of it.
    delete replaced;
    return true;
}

bool Project::deleteInspection(Investigation *inspection)
{
    if (!inspection || !m_inspections.contains(inspection) || !releaseInspection(inspection, nullptr))
        return false;
    m_inspections.removeOne(inspection);
    delete inspection;
    return true;
}

bool Project::releaseInspection(Investigation *inspection, Investigation *replacement)
{
    // A copy: a holder may go while it is asked (a window closing under a question).
    const QList<InspectionHolder *> holders = m_holders;
    for (InspectionHolder *holder : holders) {
        if (m_holders.contains(holder) && !holder->mayRelease(inspection, replacement))
            return false;
    }
    for (InspectionHolder *holder : holders) {
        if (m_holders.contains(holder))
            holder->release(inspection, replacement);
    }
    return true;
}

void Project::addHolder(InspectionHolder *holder)
{
    if (holder && !m_holders.contains(holder))
        m_holders << holder;
}

void Project::removeHolder(InspectionHolder *holder)
{
    m_holders.removeAll(holder);
}

bool Project::swapInspections(int i, int j)
{
    if (i < 0 || j < 0 || i >= m_inspections.size() || j >= m_inspections.size())
        return false;
    m_inspections.swapItemsAt(i, j);
    return save();
}

void Project::moveInspection(const QString &fileName, int index)
{
    if (index < 0 || index >= m_inspections.size())
        return;
    Investigation *inspection = inspectionByName(fileName);
    if (!inspection)
        return;
    m_inspections.swapItemsAt(m_inspections.indexOf(inspection), index);
}

// --- one file

QString Project::inspectionFileOf(const QString &base)
{
    // The suffixes that tell their standard go first, as an inspection folder holds one file.
    for (const QString &suffix : Standards::suffixes()) {
        if (QFileInfo::exists(base + suffix))
            return base + suffix;
    }
    return QString();
}

std::unique_ptr<Investigation> Project::loadInspectionFile(const QString &path, bool *reported)
{
    bool outOfMemory = false;
    std::unique_ptr<Investigation> inspection = inspectionForFile(path, QFileInfo(path).absolutePath(), &outOfMemory);
    if (reported)
        *reported = outOfMemory;
    return inspection;
}

bool Project::isProgramFolder(const QString &folder)
{
    const QString program = QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath();
    return !program.isEmpty() && QFileInfo(folder).canonicalFilePath() == program;
}

NormKind Project::detectXmlKind(const QString &path)
{
    return examineXml(path, Examine::Kind).kind;
}

QString Project::catalogLanguage(const QString &path)
{
    return examineXml(path, Examine::Language).language;
}

PrintJob Project::createTOC(const QList<Investigation *> &investigations, const QList<int> &indexes, const QString &text)
{
    PrintJob job;
    job.type = QStringLiteral("createTOC");
    job.sectionName = text;
    for (int i = 0; i < investigations.size(); ++i) {
        Investigation *inspection = investigations.at(i);
        if (inspection->normKind() == NormFreetext || (!indexes.isEmpty() && !indexes.contains(i)))
            continue;
        job.entries << inspection->summaryRow();
    }
    if (!investigations.isEmpty())
        job.client = investigations.first()->mainData().client;
    return job;
}
