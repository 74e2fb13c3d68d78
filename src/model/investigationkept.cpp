// What a save keeps of the file a load read, and the check that what it writes comes back.

#include "model/investigation.h"

#include "model/keptwriting.h"
#include "model/keptxml.h"
#include "model/standards.h"

#include "foundation/readguard.h"

#include <QBuffer>
#include <QFileInfo>
#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamWriter>

#include <numeric>

namespace {

// A problem of a load without its numbers (lines, columns): the same problem of a file where
// lines moved.
QString withoutNumbers(QString problem)
{
    static const QRegularExpression numbers(QStringLiteral("\\d+"));
    return problem.remove(numbers);
}

// The paths of a document's elements, each with its attributes (the start tag as written after
// its name), counted.
QHash<QString, int> elementPaths(const KeptXml &document)
{
    QHash<QString, int> paths;
    QVector<QPair<int, QString>> open{{document.root(), QString()}};
    while (!open.isEmpty()) {
        const auto [element, above] = open.takeLast();
        const QString path = above + QLatin1Char('/') + document.localName(element);
        ++paths[path + QLatin1Char('\t') + document.attributes(element)];
        for (const int child : document.children(element))
            open.append({child, path});
    }
    return paths;
}

} // namespace

std::unique_ptr<Investigation> Investigation::newOfItsStandard() const
{
    return Standards::create(m_normKind, catalogueLanguage());
}

void Investigation::setReadAnchor(int anchor, qint64 place)
{
    if (m_readAnchors.size() <= anchor)
        m_readAnchors.resize(anchor + 1);
    m_readAnchors[anchor] = place;
}

bool Investigation::writeKept(QByteArray &, QStringList &)
{
    return false;
}

QVector<Investigation::HeldValue> Investigation::heldHeaderValues(const InspectionHeader &header) const
{
    return {{tr("Begleitdatei"), QString::fromUtf8(sideFileBytes(header))}};
}

Investigation::HeldValue Investigation::heldObservationValues(const InspectionHeader &, const ObservationRecord &, int) const
{
    return {};
}

QByteArray Investigation::writtenDocument()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    writer.setCodec("UTF-8");
    writeDocument(writer);
    for (int i = 0; i < m_observations.size(); ++i)
        writeObservation(writer, i);
    writeFilms(writer);
    // The writer leaves out what it cannot encode (characters XML does not allow) and says so.
    return writer.hasError() ? QByteArray() : bytes;
}

std::function<QString(int index)> Investigation::observationMarkup(const KeptXml &document)
{
    const QString step = document.indentStep();
    const int indent = step.startsWith(QLatin1Char('\t')) ? -step.size() : step.size();
    return [this, indent](int index) {
        QString markup;
        QXmlStreamWriter writer(&markup);
        writer.setAutoFormatting(true);
        writer.setAutoFormattingIndent(indent);
        writeObservation(writer, index);
        return markup.trimmed();
    };
}

bool Investigation::writeKeptObservations(KeptXml &document, const KeptWriting::ObservationPlace &place, QByteArray &bytes,
                                          QStringList &lost)
{
    if (!KeptWriting::observations(document, place, m_readObservations, m_readPlaces, m_observations, m_sources, lost))
        return false;
    bytes = document.result();
    return true;
}

QStringList Investigation::lostWhenWrittenWhole(const QByteArray &whole) const
{
    KeptXml before;
    KeptXml after;
    // A file that is no XML document at all was broken: the user decided to write over it.
    if (!before.parse(m_keptBytes))
        return {};
    QHash<QString, int> written;
    if (after.parse(whole))
        written = elementPaths(after);
    QStringList lost;
    const QHash<QString, int> read = elementPaths(before);
    for (auto it = read.cbegin(); it != read.cend(); ++it) {
        const int missing = it.value() - written.value(it.key());
        if (missing <= 0)
            continue;
        const QStringList parts = it.key().split(QLatin1Char('\t'));
        const QString line = parts.value(1).isEmpty() ? parts.value(0) : parts.value(0) + QLatin1Char(' ') + parts.value(1);
        lost << (missing > 1 ? tr("%1 (%2-mal)").arg(line).arg(missing) : line);
    }
    lost.sort();
    return lost;
}

std::unique_ptr<Investigation> Investigation::readBackOf(const QString &path, const QByteArray &bytes) const
{
    std::unique_ptr<Investigation> back = newOfItsStandard();
    if (!back)
        return nullptr;
    // What a load takes from outside the file: the folder (photos are looked up there) and the
    // video (the film record names it). Not through setVideoFile, which examines the video.
    back->m_folder = m_folder;
    back->m_fileName = m_fileName;
    back->m_videoFile = m_videoFile;
    back->m_videoCompatible = m_videoCompatible;
    back->readBack(path, bytes, sideFileBytes(m_header));
    return back;
}

void Investigation::readBack(const QString &path, const QByteArray &bytes, const QByteArray &sideBytes)
{
    m_quiet = true;
    m_loadingContent = &bytes;
    m_loadingSideContent = &sideBytes;
    load(path);
    m_loadingContent = nullptr;
    m_loadingSideContent = nullptr;
}

QStringList Investigation::differencesTo(const Investigation &back) const
{
    QStringList differences;
    // Problems a reload would have that this inspection's own load did not have.
    QStringList known;
    for (const QString &problem : m_structureProblems + m_readProblems)
        known << withoutNumbers(problem);
    for (const QString &problem : back.m_structureProblems + back.m_readProblems) {
        if (!known.removeOne(withoutNumbers(problem)))
            differences << tr("Beim Öffnen: %1").arg(problem);
    }
    // Both as this inspection's file holds them, this one's header as a load completes it.
    const int enough = 20;
    // False where the values no longer match up: nothing after them is compared.
    const auto compare = [&](const HeldValue &a, const HeldValue &b) {
        if (a == b)
            return true;
        if (a.first != b.first) {
            differences << tr("%1 käme beim Öffnen nicht so zurück.").arg(a.first.isEmpty() ? b.first : a.first);
            return false;
        }
        // Values of one record, a line each: the lines that differ.
        const QStringList aLines = a.second.split(QLatin1Char('\n'));
        const QStringList bLines = b.second.split(QLatin1Char('\n'));
        for (int k = 0; k < qMax(aLines.size(), bLines.size()); ++k) {
            if (aLines.value(k) != bLines.value(k))
                differences << tr("%1: \"%2\" käme beim Öffnen als \"%3\" zurück.").arg(a.first, aLines.value(k), bLines.value(k));
        }
        return true;
    };
    InspectionHeader header = m_header;
    completeHeader(header);
    const QVector<HeldValue> mine = heldHeaderValues(header);
    const QVector<HeldValue> theirs = heldHeaderValues(back.m_header);
    for (int i = 0; i < qMax(mine.size(), theirs.size()) && differences.size() < enough; ++i) {
        if (!compare(mine.value(i), theirs.value(i)))
            return differences;
    }
    // An observation's values follow from its record and the header: the texts of records alike
    // under headers held alike are alike, and need not be made.
    const bool headersAlike = mine == theirs;
    const QVector<ObservationRecord> &now = m_observations;
    const QVector<ObservationRecord> &read = back.m_observations;
    for (int i = 0; i < qMax(now.size(), read.size()) && differences.size() < enough; ++i) {
        if (headersAlike && i < now.size() && i < read.size() && now.at(i) == read.at(i))
            continue;
        const HeldValue a = i < now.size() ? heldObservationValues(header, now.at(i), i) : HeldValue();
        const HeldValue b = i < read.size() ? heldObservationValues(back.m_header, read.at(i), i) : HeldValue();
        if (!compare(a, b))
            break;
    }
    return differences;
}

void Investigation::takeFormatState(const Investigation &) {}

InspectionHeader Investigation::headerAsRead() const
{
    // Whether the profile is given by one diameter: its width follows its height.
    const auto circular = [this](const InspectionHeader &header) {
        InspectionHeader test = header;
        test.width = test.height + 1.0;
        completeHeader(test);
        return test.width == test.height;
    };
    InspectionHeader read = m_readHeader;
    completeHeader(read);
    if (circular(m_header))
        read.width = m_header.width; // follows the height: never one to write
    else if (circular(m_readHeader))
        read.width = m_readHeader.width; // stood for nothing in the file: the width now is written
    return read;
}

void Investigation::completeHeader(InspectionHeader &) const {}

bool Investigation::readSideBytes(const QString &sidePath, QByteArray &bytes, QString &refusal) const
{
    refusal.clear();
    if (m_loadingSideContent) {
        bytes = *m_loadingSideContent;
        return true;
    }
    if (!QFileInfo::exists(sidePath))
        return false;
    return ReadGuard::readFile(sidePath, ReadGuard::LargeFileLimit, bytes, refusal);
}

void Investigation::takeKeptState(const Investigation &back)
{
    takeFormatState(back);
    m_keptBytes = back.m_keptBytes;
    m_readHeader = back.m_readHeader;
    m_readObservations = back.m_readObservations;
    m_readPlaces = back.m_readPlaces;
    m_readAnchors = back.m_readAnchors;
    m_sources.resize(m_observations.size());
    std::iota(m_sources.begin(), m_sources.end(), 0);
}
