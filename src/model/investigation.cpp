#include "model/investigation.h"

#include "model/keptxml.h"
#include "model/modellog.h"
#include "model/standards.h"
#include "model/xmlbytereader.h"

#include "foundation/filesave.h"
#include "foundation/filehelper.h"
#include "foundation/filetext.h"
#include "foundation/platform/platform.h"
#include "foundation/readguard.h"
#include "foundation/reporter.h"

#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QBuffer>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

namespace {

// The side file's name of the inspection length, for the files that have no field for it.
const char kInspectionLengthKey[] = "inspectionLength";
// The side file's name of the observations' exact times.
const char kVideoTimesKey[] = "videoTimes";

// Whether the stream reader may meet a document type declaration in bytes, the one place where
// a file declares entities. It cannot where the bytes are read as UTF-8 (no byte-order mark, no
// wide encoding, no other encoding declared) and what comes before the first element holds
// only processing instructions and comments, for the reader takes a declaration only there.
// The guard's own parse, which costs as much as decoding the whole file again, is left for the
// rest.
bool mayDeclareDocumentType(const QByteArray &bytes)
{
    if (bytes.size() < 2 || bytes.at(0) != '<' || bytes.at(1) == '\0')
        return true;
    if (bytes.startsWith("<?xml")) {
        const int end = bytes.indexOf("?>");
        if (end < 0)
            return true;
        const QByteArray declaration = bytes.left(end).toLower();
        const int at = declaration.indexOf("encoding");
        if (at >= 0) {
            QByteArray name = declaration.mid(at + 8).trimmed();
            if (!name.startsWith('='))
                return true;
            name = name.mid(1).trimmed();
            if (name != "\"utf-8\"" && name != "'utf-8'" && !name.startsWith("\"utf-8\" ")
                && !name.startsWith("'utf-8' "))
                return true;
        }
    }
    const char *at = bytes.constData();
    const char *const end = at + bytes.size();
    const auto startsWith = [&end](const char *from, const char *what) {
        const size_t length = std::strlen(what);
        return size_t(end - from) >= length && std::memcmp(from, what, length) == 0;
    };
    // The end of what starts at from and ends with what, or null.
    const auto after = [&end](const char *from, const char *what) -> const char * {
        const size_t length = std::strlen(what);
        for (; from + length <= end; ++from) {
            from = static_cast<const char *>(std::memchr(from, what[0], size_t(end - from)));
            if (!from || from + length > end)
                return nullptr;
            if (std::memcmp(from, what, length) == 0)
                return from + length;
        }
        return nullptr;
    };
    while ((at = static_cast<const char *>(std::memchr(at, '<', size_t(end - at))))) {
        if (startsWith(at, "<?"))
            at = after(at + 2, "?>");
        else if (startsWith(at, "<!--"))
            at = after(at + 4, "-->");
        else
            return at + 1 < end && at[1] == '!'; // a declaration, or the first element
        if (!at)
            return true;
    }
    return false;
}

} // namespace

Investigation::Investigation() = default;

// Out of line, where the completer's type is complete.
Investigation::~Investigation() = default;

void Investigation::setFolder(const QString &folder)
{
    m_folder = folder;
    if (!m_folder.isEmpty() && !m_folder.endsWith(QLatin1Char('/')))
        m_folder += QLatin1Char('/');
}

QString Investigation::filePath() const
{
    return m_folder + m_fileName;
}

void Investigation::setVideoFile(const QString &path)
{
    qCDebug(lcModel) << "setVideoFile" << path << m_videoFile;
    if (path != m_videoFile)
        m_videoCompatible = FileHelper::isCompatibleVideo(path);
    m_videoFile = path;
}

QString Investigation::observationText(int index, bool raw) const
{
    if (index < 0 || index >= m_observations.size())
        return QString();
    return raw ? m_observations.at(index).remark : observationDescription(m_observations.at(index));
}

bool Investigation::containsCode(const QString &code, bool complete) const
{
    if (complete)
        return m_codes.contains(code);
    for (const QString &c : m_codes) {
        if (c.startsWith(code))
            return true;
    }
    return false;
}

// --- editing the header and the observations

void Investigation::setMainData(const InspectionHeader &header)
{
    m_header = header;
    m_changed = true;
}

void Investigation::setMainDataText(QString InspectionHeader::*field, const QString &text)
{
    m_header.*field = text;
    m_changed = true;
}

int Investigation::addObservation(const ObservationRecord &observation)
{
    // Searched from the end: in a list in distance order the new one goes behind every
    // observation at its distance, as a stable sort would put it.
    int index = m_observations.size();
    while (index > 0 && m_observations.at(index - 1).distance > observation.distance)
        --index;
    return insertObservation(index, observation);
}

int Investigation::insertObservation(int index, const ObservationRecord &observation)
{
    index = qBound(0, index, m_observations.size());
    m_observations.insert(index, observation);
    m_sources.insert(index, -1);
    m_changed = true;
    return index;
}

int Investigation::replaceObservation(int index, const ObservationRecord &observation)
{
    if (index < 0 || index >= m_observations.size())
        return -1;
    if (m_observations.at(index).distance == observation.distance) {
        m_observations[index] = observation;
        m_changed = true;
        return index;
    }
    // Taken out and put in again, it is still the observation the file holds.
    const int source = m_sources.at(index);
    m_observations.remove(index);
    m_sources.remove(index);
    const int placed = addObservation(observation);
    m_sources[placed] = source;
    return placed;
}

void Investigation::removeObservation(int index)
{
    if (index < 0 || index >= m_observations.size())
        return;
    m_observations.remove(index);
    m_sources.remove(index);
    m_changed = true;
}

void Investigation::setObservations(const QVector<ObservationRecord> &observations)
{
    m_observations = observations;
    m_sources.fill(-1, observations.size());
    m_changed = true;
}

void Investigation::takeReadObservations(QVector<ObservationRecord> observations, QVector<qint64> places)
{
    m_observations = std::move(observations);
    m_sources.fill(-1, m_observations.size());
    m_readPlaces = std::move(places);
}

void Investigation::addCodes(const QStringList &codes)
{
    m_codes += codes;
}

QVector<int> Investigation::distanceOrder() const
{
    QVector<int> order(m_observations.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return lessByDistance(m_observations.at(a), m_observations.at(b));
    });
    return order;
}

void Investigation::clear()
{
    m_header.clear();
    m_observations.clear();
    m_sources.clear();
}

void Investigation::setPath(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    m_folder = path.left(slash + 1);
    m_fileName = path.mid(slash + 1);
}

void Investigation::createCompleter()
{
    // The next completer() builds it from the codes as they are then.
    m_completer.reset();
}

QCompleter *Investigation::completer() const
{
    if (!m_completer)
        m_completer = std::make_unique<QCompleter>(m_codes);
    return m_completer.get();
}

// --- loading and saving

void Investigation::beginLoad()
{
    m_structureProblems.clear();
    m_readProblems.clear();
    m_nothingRead = false;
    m_loadResult = LoadResult::Loaded;
    m_loadFailed = false;
    m_loadError.clear();
    m_failedPath.clear();
    m_failedIdentity.clear();
    m_fileStamp = FileStamp();
    m_contentChecksum.reset();
    m_contentSummed = false;
    m_sideStamp = FileStamp();
    m_keptBytes.clear();
    m_readHeader = InspectionHeader();
    m_readObservations.clear();
    m_readPlaces.clear();
    m_readAnchors.clear();
    m_sideTimes.clear();
}

void Investigation::noteReadProblem(const QString &problem)
{
    if (!m_readProblems.contains(problem))
        m_readProblems << problem;
}

void Investigation::noteStructureProblem(const QString &problem)
{
    if (!m_structureProblems.contains(problem))
        m_structureProblems << problem;
}

void Investigation::noteLoadFailure(const QString &problem)
{
    m_nothingRead = true;
    noteStructureProblem(problem);
}

bool Investigation::finishLoad(const QString &path)
{
    if (m_contentSummed) {
        m_fileStamp.setChecksum(m_contentChecksum.result());
        m_contentSummed = false;
    }
    // Every reader has read the side file by now; one that reads it its own way left no stamp.
    if (!m_sideStamp.isKnown() && !m_quiet)
        m_sideStamp = FileStamp::ofContentAt(FileHelper::replaceSuffix(path, QStringLiteral("dat")));
    // What the load made of the file, which a save compares with what the inspection then holds.
    // A file of which nothing was read is none of this kind: it is not kept.
    if (m_nothingRead)
        m_keptBytes.clear();
    takeExactTimes();
    const InspectionHeader raw = m_header;
    completeHeader(m_header);
    if (keepsFile()) {
        m_readHeader = raw;
        m_readObservations = m_observations;
        m_sources.resize(m_observations.size());
        std::iota(m_sources.begin(), m_sources.end(), 0);
        if (m_readPlaces.size() != m_observations.size())
            m_readPlaces.fill(-1, m_observations.size());
    }
    if (m_structureProblems.isEmpty() && m_readProblems.isEmpty()) {
        m_loadResult = LoadResult::Loaded;
        m_changed = false;
        return true;
    }
    m_loadResult = m_nothingRead ? LoadResult::Failed : LoadResult::Partial;
    m_loadFailed = true;
    m_failedPath = QFileInfo(path).absoluteFilePath();
    m_failedIdentity = Platform::fileIdentity(path);
    // What concerns the file as a whole comes first: it tells what was not loaded at all, however
    // many single values could not be read.
    const QStringList problems = m_structureProblems + m_readProblems;
    const int shown = 10;
    QStringList lines = problems.mid(0, shown);
    if (problems.size() > shown)
        lines << QCoreApplication::translate("Investigation", "(%1 weitere)").arg(problems.size() - shown);
    m_loadError = lines.join(QLatin1Char('\n'));
    if (m_quiet)
        return false;
    const QString file = QDir::toNativeSeparators(path);
    if (m_nothingRead)
        Reporter::error(QCoreApplication::translate("Investigation", "Die Datei %1 konnte nicht gelesen werden:\n%2").arg(file, m_loadError));
    else
        Reporter::error(QCoreApplication::translate("Investigation", "Die Datei %1 konnte nicht vollständig gelesen werden:\n%2")
                            .arg(file, m_loadError));
    return false;
}

bool Investigation::mayReplaceFiles(const QString &path) const
{
    // Another instance saves both files: one question for the two.
    const QString sidePath = FileHelper::replaceSuffix(path, QStringLiteral("dat"));
    if (!m_fileStamp.changedOnDisk(path) && !m_sideStamp.changedOnDisk(sidePath))
        return true;
    return Reporter::overwriteChanged(path);
}

bool Investigation::mayWrite(const QString &path) const
{
    if (!m_loadFailed)
        return true;
    const QString identity = Platform::fileIdentity(path);
    const bool failedFile = QFileInfo(path).absoluteFilePath() == m_failedPath
                            || (!identity.isEmpty() && identity == m_failedIdentity);
    if (!failedFile)
        return true;
    Reporter::error(QCoreApplication::translate("Investigation",
                                                "Die Datei %1 wurde nicht vollständig gelesen und wird nicht überschrieben.")
                        .arg(QDir::toNativeSeparators(path)));
    return false;
}

bool Investigation::readInput(const QString &path, QByteArray &bytes, bool xml)
{
    QString refusal;
    bool read = false;
    // Looked at before the read: a change in between then shows as a change. A read back has
    // no file of its own to watch. A file read here is looked at as it is opened.
    if (!m_quiet && m_loadingContent)
        m_fileStamp = m_loadingStamp ? *m_loadingStamp : FileStamp::of(path);
    if (m_loadingContent) {
        // Bytes a caller already read from path, within the same limits as a read of the file.
        bytes = *m_loadingContent;
        refusal = bytes.size() > ReadGuard::LargeFileLimit ? ReadGuard::sizeRefusal(path, ReadGuard::LargeFileLimit)
                  : xml && mayDeclareDocumentType(bytes) ? ReadGuard::xmlRefusal(bytes, ReadGuard::XmlUse::Stream)
                                                         : QString();
        read = refusal.isEmpty();
        if (!read)
            bytes.clear();
    } else {
        FileStamp *stamp = m_quiet ? nullptr : &m_fileStamp;
        read = xml ? ReadGuard::readXml(path, ReadGuard::LargeFileLimit, ReadGuard::XmlUse::Stream, bytes, refusal, stamp)
                   : ReadGuard::readFile(path, ReadGuard::LargeFileLimit, bytes, refusal, stamp);
        // One that could not be opened is noted as the system sees it (missing, no file).
        if (!m_quiet && !m_fileStamp.isKnown())
            m_fileStamp = FileStamp::of(path);
    }
    if (read) {
        if (!m_quiet && !m_contentSummed)
            m_fileStamp.setContent(bytes);
        m_keptBytes = bytes;
    } else {
        noteLoadFailure(refusal);
    }
    return read;
}

bool Investigation::readXmlInput(const QString &path, QByteArray &bytes)
{
    m_contentChecksum.reset();
    // readInput() stamps the content only where it is not left to the reader.
    m_contentSummed = true;
    const bool read = readInput(path, bytes, true);
    m_contentSummed = read && !m_quiet;
    return read;
}

bool Investigation::loadContent(const QString &path, const QByteArray &content, const FileStamp *stamp)
{
    m_loadingContent = &content;
    m_loadingStamp = stamp;
    const bool loaded = load(path);
    m_loadingContent = nullptr;
    m_loadingStamp = nullptr;
    return loaded;
}

bool Investigation::load(const QString &path)
{
    beginLoad();
    QByteArray bytes;
    // One read serves both passes.
    if (readInput(path, bytes))
        readXml(path, bytes);
    setPath(path);
    return finishLoad(path);
}

void Investigation::readXml(const QString &path, const QByteArray &bytes)
{
    XmlByteReader header(bytes);
    readMainData(header);
    if (header.hasError())
        noteStructureProblem(ModelUtils::xmlErrorText(header));

    XmlByteReader reader(bytes);
    readObservations(reader);
    // Read to the end, so that a file cut short is noticed wherever the readers stopped.
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
        noteStructureProblem(ModelUtils::xmlErrorText(reader));
    readSideFile(path);
}

bool Investigation::save()
{
    if (m_normKind == NormFreetext) {
        m_changed = false;
        return true; // free-text inspections live in memory only
    }

    const QString path = filePath();
    if (!mayWrite(path))
        return false;
    const QStringList unwritable = unwritableValues();
    if (!unwritable.isEmpty()) {
        reportNotSaved(path, unwritable);
        return false;
    }

    QByteArray bytes;
    QStringList lost;
    if (!keepsFile() || !writeKept(bytes, lost)) {
        bytes = writtenDocument();
        // Written whole, a file of another program loses what this one does not write.
        if (keepsFile() && !bytes.isNull())
            lost = lostWhenWrittenWhole(bytes);
    }
    if (bytes.isNull()) {
        // The writer leaves out what it cannot encode (characters XML does not allow) and says
        // so: such a file is not written at all. Qt's own words for a write given up, from Qt's
        // catalogue, as it reported such a file.
        static const char qtContext[] = "QSaveFile";
        static const char qtText[] = "Writing canceled by application";
        Reporter::error(QCoreApplication::translate("Investigation", "Die Datei %1 konnte nicht geschrieben werden!\n%2")
                            .arg(path, QCoreApplication::translate(qtContext, qtText)));
        return false;
    }
    if (!lost.isEmpty() && !Reporter::writeDespiteLoss(path, lost))
        return false;

    FileSave::Request request = saveRequest(path);
    request.content = bytes;
    request.mayReplace = [this](const QString &file) { return mayReplaceFiles(file); };
    // What is written must come back as it is when the file is opened again.
    std::unique_ptr<Investigation> back;
    QStringList differences;
    request.check = [&] {
        back = readBackOf(path, bytes);
        if (back)
            differences = differencesTo(*back);
        return differences.isEmpty();
    };
    FileStamp stamp;
    if (!FileSave::save(request, &stamp)) {
        if (!differences.isEmpty())
            reportNotSaved(path, differences);
        return false;
    }
    noteFileWritten(stamp);
    if (keepsFile() && back)
        takeKeptState(*back);
    return finishSave(path);
}

FileSave::Request Investigation::saveRequest(const QString &path) const
{
    FileSave::Request request;
    request.path = path;
    request.within = m_writeFolder;
    request.cannotOpen = QCoreApplication::translate("Investigation", "Die Datei %1 konnte nicht zum Schreiben geöffnet werden!\n%2");
    request.cannotWrite = QCoreApplication::translate("Investigation", "Die Datei %1 konnte nicht geschrieben werden!\n%2");
    return request;
}

void Investigation::reportNotSaved(const QString &path, const QStringList &problems) const
{
    const int shown = 10;
    QStringList lines = problems.mid(0, shown);
    if (problems.size() > shown)
        lines << QCoreApplication::translate("Investigation", "(%1 weitere)").arg(problems.size() - shown);
    Reporter::error(QCoreApplication::translate("Investigation", "Die Datei %1 wurde nicht gespeichert:\n%2")
                        .arg(QDir::toNativeSeparators(path), lines.join(QLatin1Char('\n'))));
}

QStringList Investigation::unwritableValues() const
{
    return QStringList();
}

bool Investigation::finishSave(const QString &path)
{
    if (!writeSideFile(path))
        return false;
    m_changed = false;
    return true;
}

QByteArray Investigation::sideFileBytes(const InspectionHeader &header) const
{
    QByteArray bytes;
    QTextStream stream(&bytes, QIODevice::WriteOnly);
    stream.setCodec("UTF-8");
    // Windows installations read the first line. Further lines only where there is something
    // to keep, so that other side files stay as they were.
    stream << FileText::forLine(header.client) << "\r\n";
    if (!fileHoldsInspectionLength() && header.inspectionLength != 0.0)
        stream << kInspectionLengthKey << '=' << QString::number(header.inspectionLength, 'f', 2) << "\r\n";
    const QString times = exactTimesLine();
    if (!times.isEmpty())
        stream << times << "\r\n";
    stream.flush();
    return bytes;
}

QString Investigation::exactTimesLine() const
{
    const auto whole = [](const ObservationRecord &o) { return !o.videoTime.isValid() || o.videoTime.msec() == 0; };
    if (std::all_of(m_observations.cbegin(), m_observations.cend(), whole))
        return QString();
    QStringList times;
    times.reserve(m_observations.size());
    for (const ObservationRecord &o : m_observations)
        times << (o.videoTime.isValid() ? QString::number(o.videoTime.msecsSinceStartOfDay()) : QString());
    return QLatin1String(kVideoTimesKey) + QLatin1Char('=') + times.join(QLatin1Char(','));
}

bool Investigation::takeExactTimesLine(const QString &line)
{
    const QString prefix = QLatin1String(kVideoTimesKey) + QLatin1Char('=');
    if (!line.startsWith(prefix))
        return false;
    // The exchange file's times are the inspection's; these only refine them. An entry that is no
    // time leaves its observation at the file's whole second, without a word.
    const QStringList entries = line.mid(prefix.size()).split(QLatin1Char(','));
    m_sideTimes.clear();
    m_sideTimes.reserve(entries.size());
    for (const QString &entry : entries) {
        bool ok = false;
        const qint64 ms = entry.trimmed().toLongLong(&ok);
        m_sideTimes << (ok && ms >= 0 && ms < qint64(24) * 3600 * 1000 ? ms : -1);
    }
    return true;
}

void Investigation::takeExactTimes()
{
    // An observation takes its exact time only where the file still holds that time's whole
    // second: where another program changed the time in the file (or the observations it holds),
    // the file's time is the one that counts.
    for (int i = 0; i < qMin(m_sideTimes.size(), m_observations.size()); ++i) {
        if (m_sideTimes.at(i) < 0)
            continue;
        const QTime exact = QTime(0, 0).addMSecs(static_cast<int>(m_sideTimes.at(i)));
        const QTime read = m_observations.at(i).videoTime;
        if (read.isValid() && read == exact.addMSecs(-exact.msec()))
            m_observations[i].videoTime = exact;
    }
    m_sideTimes.clear();
}

bool Investigation::writeSideFile(const QString &path) const
{
    const QString sidePath = FileHelper::replaceSuffix(path, QStringLiteral("dat"));
    return saveSideFile(sidePath, sideFileBytes(m_header));
}

bool Investigation::saveSideFile(const QString &sidePath, const QByteArray &bytes) const
{
    FileSave::Request request = saveRequest(sidePath);
    request.content = bytes;
    FileStamp stamp;
    if (!FileSave::save(request, &stamp))
        return false;
    noteSideFileWritten(stamp);
    return true;
}

void Investigation::readSideFile(const QString &path)
{
    // A missing side file simply fails to open: no separate look-up, since every inspection of a
    // project opened asks for one. Read whole in one read of its size and taken apart in memory,
    // as reading it line by line in text mode asked the system for its size before every read.
    // It comes from elsewhere like the inspection file: a pipe, a device or a huge file in its
    // place is refused, and the inspection is read without it and not saved over.
    const QString sidePath = FileHelper::replaceSuffix(path, QStringLiteral("dat"));
    QByteArray read;
    QString refusal;
    bool taken = false;
    if (m_loadingSideContent) {
        read = *m_loadingSideContent;
        taken = true;
    } else {
        // Looked at as it is opened, before the read, and noted with what was read: no second
        // look and no second read for the stamp. One that could not be opened is noted as the
        // system sees it.
        taken = ReadGuard::readFile(sidePath, ReadGuard::SmallFileLimit, read, refusal, &m_sideStamp);
        if (taken)
            m_sideStamp.setContent(read);
        else
            m_sideStamp = FileStamp::of(sidePath);
    }
    if (!taken) {
        // One that cannot be opened is left out without a word, as ever; one refused is named.
        const QFileInfo info(sidePath);
        if (info.exists() && (!info.isFile() || info.size() > ReadGuard::SmallFileLimit))
            noteReadProblem(QCoreApplication::translate("Investigation", "%1 wurde nicht gelesen: %2")
                                .arg(QDir::toNativeSeparators(sidePath), refusal));
        return;
    }
    QByteArray bytes = read;
    // Text mode drops every carriage return.
    bytes.replace('\r', QByteArray());
    QString line;
    QStringList further;
    const auto starts = [&bytes](char c) { return !bytes.isEmpty() && bytes.at(0) == c; };
    if (starts('\xef') || starts('\xfe') || starts('\xff') || starts('\0')) {
        // A byte-order mark or a wide encoding: the text stream tells them apart, from the bytes
        // read in text mode as the file would be.
        QBuffer buffer;
        buffer.setData(read);
        if (!buffer.open(QIODevice::ReadOnly | QIODevice::Text))
            return;
        QTextStream stream(&buffer);
        stream.setCodec("UTF-8");
        line = stream.readLine();
        while (!stream.atEnd())
            further << stream.readLine();
    } else {
        // Lines end at line feeds; a last line without one counts, an empty end does not.
        int from = 0;
        do {
            const int end = bytes.indexOf('\n', from);
            const int size = (end < 0 ? bytes.size() : end) - from;
            const QString text = QString::fromUtf8(bytes.constData() + from, size);
            if (from == 0)
                line = text;
            else
                further << text;
            from = end < 0 ? bytes.size() : end + 1;
        } while (from < bytes.size());
    }
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    // The side file holds the client on one line. Where the inspection file holds it with its
    // line breaks, that line is the same client, not another one: the file's value stays.
    if (line != FileText::forLine(m_header.client))
        m_header.client = line;

    const QString lengthPrefix = QLatin1String(kInspectionLengthKey) + QLatin1Char('=');
    for (const QString &entry : qAsConst(further)) {
        if (takeExactTimesLine(entry) || fileHoldsInspectionLength() || !entry.startsWith(lengthPrefix))
            continue;
        const QString value = entry.mid(lengthPrefix.size()).trimmed();
        bool ok = false;
        const double length = value.toDouble(&ok);
        if (ok && std::isfinite(length) && length >= 0.0 && length <= ModelUtils::kMaxFileNumber)
            m_header.inspectionLength = length;
        else
            noteReadProblem(QCoreApplication::translate("Investigation", "%1: \"%2\" ist keine Inspektionslänge.")
                                .arg(QDir::toNativeSeparators(sidePath), value));
    }
}

void Investigation::writeDocument(QXmlStreamWriter &) {}
void Investigation::writeFilms(QXmlStreamWriter &) {}
void Investigation::writeObservation(QXmlStreamWriter &, int) {}
void Investigation::readMainData(QXmlStreamReader &) {}
void Investigation::readObservations(QXmlStreamReader &) {}
void Investigation::buildCodeIndex() {}

int Investigation::systemText() const
{
    return 0;
}

// --- overlay pages

void Investigation::buildOverlayPages(int headerSeconds, int observationSeconds)
{
    const int perPage = ModelUtils::TextTable::linesPerPage();
    if (headerSeconds > 0) {
        const QStringList lines = mainDataTable().lines();
        int pageNumber = 0;
        for (int from = 0; from < lines.size(); from += perPage) {
            OverlayPage page;
            page.kind = 1;
            page.start = QTime(0, 0).addSecs(pageNumber * headerSeconds);
            page.duration = headerSeconds;
            page.lines = lines.mid(from, perPage);
            m_overlayPages.add(page);
            ++pageNumber;
        }
    }
    if (observationSeconds != 0) {
        for (int i = 0; i < m_observations.size(); ++i) {
            OverlayPage page;
            page.kind = 1;
            page.start = m_observations.at(i).videoTime;
            page.duration = observationSeconds;
            page.lines = ModelUtils::TextTable::wrapText(observationText(i, false));
            m_overlayPages.add(page);
        }
    }
}

// --- lengths, photos, rows

double Investigation::inspectedLength() const
{
    const double stored = m_header.inspectionLength;
    if (m_observations.isEmpty())
        return stored;
    double maxDistance = m_observations.first().distance;
    double minDistance = maxDistance;
    for (const ObservationRecord &o : m_observations) {
        maxDistance = qMax(maxDistance, o.distance);
        minDistance = qMin(minDistance, o.distance);
    }
    return qMax(stored, maxDistance) - qMin(0.0, minDistance);
}

int Investigation::headerTextLength(QString InspectionHeader::*) const
{
    return 0;
}

QVector<QString InspectionHeader::*> Investigation::requiredHeaderFields() const
{
    return {};
}

int Investigation::lastPhotoNumber() const
{
    int last = 0;
    for (const ObservationRecord &o : m_observations) {
        if (o.photoFile.isEmpty())
            continue;
        QString number = o.photoFile.mid(o.photoFile.lastIndexOf(QLatin1Char('_')) + 1);
        number = number.left(number.indexOf(QLatin1Char('.')) >= 0 ? number.indexOf(QLatin1Char('.')) : number.size());
        last = qMax(last, number.toInt());
    }
    return last;
}

QString Investigation::descriptionPhotoNote() const
{
    return QStringLiteral(", Foto angelegt");
}

QString Investigation::optionText(const OptionMap &options, const QString &code)
{
    const QString text = options.value(code);
    return text.isEmpty() ? code : text;
}

int Investigation::sideFlag(int clockFrom, int clockTo)
{
    if (clockFrom < 1)
        return 1;
    // Without a second position the observation sits at its one position; taking the missing
    // one as 12 o'clock would put 1 to 3 o'clock on the lower half.
    if (clockTo < 1)
        clockTo = clockFrom;
    const int a = (clockFrom + 1) % 12;
    int b = (clockTo + 1) % 12;
    if (a > b)
        b += 12;
    const int m = ((a + b) / 2) % 12;
    return (m < 5 || m > 10) ? 1 : 0;
}

// --- orders

bool Investigation::lessByDate(const Investigation *a, const Investigation *b)
{
    if (a->m_header.date != b->m_header.date)
        return a->m_header.date < b->m_header.date;
    return a->m_header.time < b->m_header.time;
}

bool Investigation::lessByFileName(const Investigation *a, const Investigation *b)
{
    return a->m_fileName < b->m_fileName;
}

bool Investigation::lessBySectionName(const Investigation *a, const Investigation *b)
{
    return a->m_header.sectionName < b->m_header.sectionName;
}

bool Investigation::lessByVideoNumber(const Investigation *a, const Investigation *b)
{
    bool aIsNumber = false;
    bool bIsNumber = false;
    const qlonglong an = a->m_header.videoReference.toLongLong(&aIsNumber);
    const qlonglong bn = b->m_header.videoReference.toLongLong(&bIsNumber);
    if (aIsNumber)
        return !bIsNumber || an < bn;
    if (bIsNumber)
        return false;
    return a->m_header.videoReference < b->m_header.videoReference;
}
