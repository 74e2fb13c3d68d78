#include "model/observationfields.h"

#include "model/exchangevaluereader.h"
#include "model/modelutils.h"

#include "foundation/filetext.h"

#include <QStringList>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <mutex>
#include <vector>

namespace ObservationFields {

namespace {

// The rows a reader reads, by their elements' paths, and the paths above nested rows: a file's
// element is found in a few steps, not by going through the rows (thousands of observations of
// some twenty elements each).
struct ReadIndex
{
    std::vector<std::pair<QLatin1String, const Field *>> rows; // by path; the first row of each
    std::vector<QLatin1String> steps;                          // sorted
};

const ReadIndex &buildReadIndex(Table table)
{
    static std::mutex mutex;
    static std::map<std::pair<const Field *, const Field *>, ReadIndex> indexes;
    const std::lock_guard<std::mutex> lock(mutex);
    const auto found = indexes.find({table.begin, table.end});
    if (found != indexes.end())
        return found->second;
    ReadIndex index;
    for (const Field *field = table.begin; field != table.end; ++field) {
        if (field->flags & Derived)
            continue;
        const QLatin1String path(field->element);
        index.rows.emplace_back(path, field);
        for (int i = 0; i < path.size(); ++i) {
            if (path.at(i) == QLatin1Char('/'))
                index.steps.push_back(QLatin1String(field->element, i));
        }
    }
    // In the order the lookups compare a file's names with them: by character.
    const auto less = [](const QLatin1String &a, const QLatin1String &b) { return a.compare(QStringView(QString(b))) < 0; };
    std::stable_sort(index.rows.begin(), index.rows.end(), [&](const auto &a, const auto &b) { return less(a.first, b.first); });
    index.rows.erase(std::unique(index.rows.begin(), index.rows.end(), [](const auto &a, const auto &b) { return a.first == b.first; }),
                     index.rows.end());
    std::sort(index.steps.begin(), index.steps.end(), less);
    index.steps.erase(std::unique(index.steps.begin(), index.steps.end()), index.steps.end());
    return indexes.emplace(std::make_pair(table.begin, table.end), std::move(index)).first->second;
}

// The index of a table; each thread remembers the last it asked for, since a file's observations
// all ask for the same one, and the shared indexes are looked up under a lock that two threads
// reading a project at once would otherwise take for every observation. An index, once made,
// stays where it is.
const ReadIndex &readIndex(Table table)
{
    thread_local Table last;
    thread_local const ReadIndex *lastIndex = nullptr;
    if (!lastIndex || last.begin != table.begin || last.end != table.end) {
        lastIndex = &buildReadIndex(table);
        last = table;
    }
    return *lastIndex;
}

// The first row whose element is at path; none.
const Field *rowAt(const ReadIndex &index, QStringView path)
{
    const auto at = std::lower_bound(index.rows.cbegin(), index.rows.cend(), path,
                                     [](const auto &row, QStringView p) { return row.first.compare(p) < 0; });
    return at != index.rows.cend() && at->first.compare(path) == 0 ? at->second : nullptr;
}

// Whether path is the first steps of a row's element, which goes on below it.
bool leadsToRows(const ReadIndex &index, QStringView path)
{
    const auto at = std::lower_bound(index.steps.cbegin(), index.steps.cend(), path,
                                     [](const QLatin1String &step, QStringView p) { return step.compare(p) < 0; });
    return at != index.steps.cend() && at->compare(path) == 0;
}

// The name of the field a row holds, to tell rows of the same value.
const char *fieldName(const Field &field)
{
    using O = ObservationRecord;
    if (field.holds)
        return field.holds;
    if (field.kind == Kind::VideoTime)
        return "videoTime";
    static const struct
    {
        QString O::*text;
        const char *name;
    } texts[] = {{&O::code, "code"},
                 {&O::remark, "remark"},
                 {&O::photoFile, "photoFile"},
                 {&O::character1, "character1"},
                 {&O::character2, "character2"},
                 {&O::quantity1Text, "quantity1Text"},
                 {&O::quantity2Text, "quantity2Text"},
                 {&O::continuousDefect, "continuousDefect"}};
    for (const auto &t : texts) {
        if (field.text == t.text)
            return t.name;
    }
    if (field.number == &O::distance)
        return "distance";
    if (field.number == &O::quantity1)
        return "quantity1";
    if (field.number == &O::quantity2)
        return "quantity2";
    static const struct
    {
        int O::*integer;
        const char *name;
    } integers[] = {{&O::clockFrom, "clockFrom"},
                    {&O::clockTo, "clockTo"},
                    {&O::damageClass, "damageClass"},
                    {&O::joint, "joint"},
                    {&O::continuousDefectNumber, "continuousDefectNumber"}};
    for (const auto &i : integers) {
        if (field.integer == i.integer)
            return i.name;
    }
    return field.element;
}

void readRow(const Field &field, ExchangeValueReader &values, ObservationRecord &o)
{
    switch (field.kind) {
    case Kind::Text:
        o.*field.text = values.text();
        return;
    case Kind::Number:
        o.*field.number = values.number(field.element);
        return;
    case Kind::Integer:
        o.*field.integer = values.integer(field.element);
        return;
    case Kind::Clock:
        o.*field.integer = values.integer(field.element, 0, ModelUtils::kMaxClock);
        return;
    case Kind::Photo:
        o.photoFile = values.photoName(field.element);
        return;
    case Kind::VideoTime:
        o.videoTime = values.videoPosition(field.element);
        return;
    case Kind::Custom:
        field.read(values, o);
        return;
    }
}

// Reads the children of the element the reader stands on; path is the steps of the rows' paths
// that lead to it ("" for the observation itself).
void readLevel(QXmlStreamReader &reader, ExchangeValueReader &values, ObservationRecord &o, Table table, const QString &path)
{
    const ReadIndex &index = readIndex(table);
    while (reader.readNextStartElement()) {
        const QStringRef name = reader.name();
        const QString step = path.isEmpty() ? QString() : path + QLatin1Char('/') + name;
        const QStringView at = path.isEmpty() ? QStringView(name) : QStringView(step);
        if (const Field *row = rowAt(index, at))
            readRow(*row, values, o);
        else if (leadsToRows(index, at))
            readLevel(reader, values, o, table, at.toString());
        else
            reader.skipCurrentElement();
    }
}

} // namespace

QString text(const Field &field, const ObservationRecord &o, const Context &context)
{
    if (field.written && !field.written(o))
        return QString();
    switch (field.kind) {
    case Kind::Text:
    case Kind::Photo: {
        const QString &value = o.*field.text;
        return value.trimmed().isEmpty() ? QString() : value;
    }
    case Kind::Number: {
        const double value = o.*field.number;
        if ((field.flags & NonZero) && std::fabs(value) <= 1e-12)
            return QString();
        return QString::number(value, 'f', field.decimals);
    }
    case Kind::Integer:
    case Kind::Clock: {
        const int value = o.*field.integer;
        if ((field.flags & NonZero) && value <= 0)
            return QString();
        return QString::number(value);
    }
    case Kind::VideoTime:
        return o.videoTime.isValid() ? ModelUtils::videoTimeText(o.videoTime) : QString();
    case Kind::Custom:
        return field.write(o, context);
    }
    return QString();
}

void write(QXmlStreamWriter &writer, const QString &element, const ObservationRecord &o, Table table, const Context &context)
{
    writer.writeStartElement(element);
    writeRows(writer, o, table, context);
    writer.writeEndElement();
}

void writeRows(QXmlStreamWriter &writer, const ObservationRecord &o, Table table, const Context &context, const QString &under)
{
    const QString prefix = under.isEmpty() ? QString() : under + QLatin1Char('/');
    QStringList open; // the steps of the path written so far
    for (const Field *field = table.begin; field != table.end; ++field) {
        if (field->flags & Alternative)
            continue;
        if (prefix.isEmpty() && !std::strchr(field->element, '/')) {
            // Most rows: an element of the observation itself.
            const QString value = text(*field, o, context);
            if (value.isNull())
                continue;
            for (; !open.isEmpty(); open.removeLast())
                writer.writeEndElement();
            writer.writeTextElement(QLatin1String(field->element), FileText::forXml(value));
            continue;
        }
        const QString path = QString::fromLatin1(field->element);
        if (!path.startsWith(prefix))
            continue;
        const QString value = text(*field, o, context);
        if (value.isNull())
            continue;
        const QStringList steps = path.mid(prefix.size()).split(QLatin1Char('/'));
        int common = 0;
        while (common < open.size() && common < steps.size() - 1 && open.at(common) == steps.at(common))
            ++common;
        while (open.size() > common) {
            writer.writeEndElement();
            open.removeLast();
        }
        for (int i = common; i < steps.size() - 1; ++i) {
            writer.writeStartElement(steps.at(i));
            open << steps.at(i);
        }
        writer.writeTextElement(steps.last(), FileText::forXml(value));
    }
    for (int i = 0; i < open.size(); ++i)
        writer.writeEndElement();
}

void read(QXmlStreamReader &reader, ExchangeValueReader &values, ObservationRecord &observation, Table table)
{
    readLevel(reader, values, observation, table, QString());
}

void appendRead(QVector<ObservationRecord> &read, QVector<qint64> &places, ObservationRecord &&observation, qint64 place,
                const QXmlStreamReader &reader)
{
    read.append(std::move(observation));
    places.append(place);
    const int sample = 256;
    if (read.size() != sample || !reader.device())
        return;
    // The device holds bytes, the places count characters: alike for the files' ASCII markup.
    const qint64 span = place - places.first(); // the first sample - 1 records
    const qint64 rest = reader.device()->size() - reader.characterOffset();
    if (span <= 0 || rest <= 0)
        return;
    const qint64 more = qMin(rest * (sample - 1) / span, rest / 64);
    const qint64 room = qMin<qint64>(read.size() + more + more / 16, std::numeric_limits<int>::max() / 2);
    read.reserve(int(room));
    places.reserve(int(room));
}

bool sameField(const Field &a, const Field &b)
{
    return std::strcmp(fieldName(a), fieldName(b)) == 0;
}

QString mergeVideoTime(const QString &inFile, const QString &value)
{
    const int bar = inFile.lastIndexOf(QLatin1Char('|'));
    const QString before = inFile.left(bar + 1);
    const QString time = inFile.mid(bar + 1);
    if (value.size() != 6 || !time.contains(QLatin1Char(':')))
        return before + value;
    return before + value.left(2) + QLatin1Char(':') + value.mid(2, 2) + QLatin1Char(':') + value.mid(4, 2);
}

} // namespace ObservationFields
