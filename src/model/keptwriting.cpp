#include "model/keptwriting.h"

#include "model/keptxml.h"

#include "foundation/filetext.h"

#include <QCoreApplication>
#include <QSet>
#include <QXmlStreamWriter>

#include <algorithm>

namespace KeptWriting {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("KeptWriting", text);
}

// A writer of markup to be inserted, indented as the file is.
class Markup
{
public:
    explicit Markup(const KeptXml &document)
        : m_writer(&m_text)
    {
        const QString step = document.indentStep();
        m_writer.setAutoFormatting(true);
        m_writer.setAutoFormattingIndent(step.startsWith(QLatin1Char('\t')) ? -step.size() : step.size());
    }
    QXmlStreamWriter &writer() { return m_writer; }
    QString text() const { return m_text.trimmed(); }

private:
    QString m_text;
    QXmlStreamWriter m_writer;
};

// The elements that the steps of a path lead to below element.
QVector<int> elementsAt(const KeptXml &document, int element, const QStringList &steps)
{
    QVector<int> level{element};
    for (const QString &step : steps) {
        QVector<int> next;
        for (const int e : qAsConst(level))
            next += document.childrenNamed(e, step);
        level = next;
    }
    return level;
}

// Puts the value into the element; what else it held is named as lost.
void setValue(KeptXml &document, int element, const QString &value, QString (*merge)(const QString &, const QString &),
              QStringList &lost)
{
    if (document.holdsMarkup(element))
        lost << tr("Der Inhalt des Elements %1 außer seinem Wert").arg(document.qualifiedName(element));
    document.setText(element, merge ? merge(document.text(element), value) : value);
}

void removeValue(KeptXml &document, int element, QStringList &lost)
{
    if (document.holdsMarkup(element))
        lost << tr("Der Inhalt des Elements %1 außer seinem Wert").arg(document.qualifiedName(element));
    document.remove(element);
}

QStringList partOrder(const HeaderPart &part)
{
    if (!part.order.isEmpty())
        return part.order;
    QStringList order;
    for (const HeaderFields::Field *field = part.table.begin; field != part.table.end; ++field)
        order << QLatin1String(field->element);
    for (const HeaderPart &sub : part.parts)
        order << QLatin1String(sub.element);
    return order + part.following;
}

// A row that a save may write: one holding a header field, not another element for a field
// whose own row writes it.
bool changedRow(const HeaderFields::Field &field, const InspectionHeader &read, const InspectionHeader &now)
{
    return field.readsField() && HeaderFields::text(field, read) != HeaderFields::text(field, now);
}

// Whether writing the part anew would hold a value: one of its fields got a value.
bool getsValue(const HeaderPart &part, const InspectionHeader &read, const InspectionHeader &now)
{
    for (const HeaderFields::Field *field = part.table.begin; field != part.table.end; ++field) {
        if (field->kind != HeaderFields::Kind::FirstText && changedRow(*field, read, now)
            && !HeaderFields::text(*field, now).isNull())
            return true;
    }
    return std::any_of(part.parts.cbegin(), part.parts.cend(),
                       [&](const HeaderPart &sub) { return getsValue(sub, read, now); });
}

// The part as a file that lacks it gets it: the values it gets, nothing else.
void writePart(QXmlStreamWriter &writer, const HeaderPart &part, const InspectionHeader &read, const InspectionHeader &now)
{
    writer.writeStartElement(QLatin1String(part.element));
    for (const HeaderFields::Field *field = part.table.begin; field != part.table.end; ++field) {
        const QString value = HeaderFields::text(*field, now);
        if (field->kind != HeaderFields::Kind::FirstText && changedRow(*field, read, now) && !value.isNull())
            HeaderFields::writeElement(writer, *field, value);
    }
    for (const HeaderPart &sub : part.parts) {
        if (getsValue(sub, read, now))
            writePart(writer, sub, read, now);
    }
    writer.writeEndElement();
}

} // namespace

QVector<bool> staying(const QVector<int> &sources)
{
    QVector<int> indexes; // of the sourced observations, in the list's order
    for (int i = 0; i < sources.size(); ++i) {
        if (sources.at(i) >= 0)
            indexes << i;
    }
    // Longest increasing subsequence, with the chain to take it back.
    QVector<int> tails;    // index into indexes of the smallest tail of each length
    QVector<int> previous(indexes.size(), -1);
    for (int k = 0; k < indexes.size(); ++k) {
        const int value = sources.at(indexes.at(k));
        const auto at = std::lower_bound(tails.begin(), tails.end(), value,
                                         [&](int tail, int v) { return sources.at(indexes.at(tail)) < v; });
        const int length = int(at - tails.begin());
        if (length > 0)
            previous[k] = tails.at(length - 1);
        if (at == tails.end())
            tails << k;
        else
            *at = k;
    }
    QVector<bool> stays(sources.size(), false);
    for (int k = tails.isEmpty() ? -1 : tails.last(); k >= 0; k = previous.at(k))
        stays[indexes.at(k)] = true;
    return stays;
}

namespace {

// The names a record's rows give the children of the element at the path's first steps, in
// order.
QStringList rowOrder(ObservationFields::Table table, const QStringList &above)
{
    QStringList order;
    for (const ObservationFields::Field *field = table.begin; field != table.end; ++field) {
        const QStringList steps = QString::fromLatin1(field->element).split(QLatin1Char('/'));
        if (steps.size() <= above.size() || steps.mid(0, above.size()) != above)
            continue;
        if (!order.contains(steps.at(above.size())))
            order << steps.at(above.size());
    }
    return order;
}

void keepRecord(KeptXml &document, int element, const ObservationPlace &place, const ObservationRecord &read,
                const ObservationRecord &now, QStringList &lost)
{
    using namespace ObservationFields;
    const Table table = place.table;
    QSet<QString> added; // elements written whole below the record
    for (const Field *field = table.begin; field != table.end; ++field) {
        if (field->flags & Derived)
            continue;
        const QString before = text(*field, read, place.readContext);
        const QString value = text(*field, now, place.context);
        if (before == value)
            continue;
        const QStringList steps = QString::fromLatin1(field->element).split(QLatin1Char('/'));
        const QVector<int> present = elementsAt(document, element, steps);
        if (!present.isEmpty()) {
            for (const int e : present) {
                if (value.isNull())
                    removeValue(document, e, lost);
                else
                    setValue(document, e, value, field->merge, lost);
            }
            continue;
        }
        if (value.isNull() || (field->flags & Alternative))
            continue;
        // The file holds the value in another element: that one gets it, unless it changes by
        // its own row. One that its row removes now (the new code keeps the value here) holds
        // nothing any more.
        bool held = false;
        for (const Field *other = table.begin; other != table.end; ++other) {
            if (other == field || (other->flags & Derived) || !sameField(*other, *field))
                continue;
            const QVector<int> there = elementsAt(document, element, QString::fromLatin1(other->element).split(QLatin1Char('/')));
            const QString otherRead = text(*other, read, place.readContext);
            const QString otherNow = text(*other, now, place.context);
            if (there.isEmpty() || (!otherRead.isNull() && otherNow.isNull()))
                continue;
            held = true;
            if (otherRead == otherNow) {
                for (const int e : there)
                    setValue(document, e, value, other->merge, lost);
            }
        }
        if (held)
            continue;
        // Added where the format writes it: below the elements of its path the record has.
        int parent = element;
        int depth = 0;
        for (; depth < steps.size() - 1; ++depth) {
            const int next = document.child(parent, steps.at(depth));
            if (next < 0)
                break;
            parent = next;
        }
        Markup markup(document);
        const QStringList above = steps.mid(0, depth);
        if (depth < steps.size() - 1) {
            const QString missing = (above + QStringList{steps.at(depth)}).join(QLatin1Char('/'));
            if (added.contains(missing))
                continue;
            added.insert(missing);
            // A missing element of the path is written as a new observation has it.
            markup.writer().writeStartElement(steps.at(depth));
            writeRows(markup.writer(), now, table, place.context, missing);
            markup.writer().writeEndElement();
        } else {
            markup.writer().writeTextElement(steps.last(), FileText::forXml(value));
        }
        const QStringList order = depth == 0 && !place.recordOrder.isEmpty() ? place.recordOrder : rowOrder(table, above);
        document.insertMarkup(parent, placeAfter(document, parent, steps.at(depth), order), markup.text());
    }
}

} // namespace

// A value a row does not write reads back as the reader's own value for it: that of an empty
// header or observation.
void appendHeld(HeldValues &held, HeaderFields::Table table, const InspectionHeader &header)
{
    static const InspectionHeader none;
    for (const HeaderFields::Field *field = table.begin; field != table.end; ++field) {
        if (!field->readsField())
            continue;
        QString value = HeaderFields::text(*field, header);
        if (value.isNull())
            value = HeaderFields::text(*field, none);
        held.append({QLatin1String(field->element), FileText::forXml(value).trimmed()});
    }
}

QPair<QString, QString> held(ObservationFields::Table table, const ObservationRecord &observation, int index,
                             const ObservationFields::Context &context)
{
    static const ObservationRecord none;
    QString values;
    for (const ObservationFields::Field *field = table.begin; field != table.end; ++field) {
        if (field->flags & (ObservationFields::Derived | ObservationFields::Alternative))
            continue;
        QString value = ObservationFields::text(*field, observation, context);
        if (value.isNull())
            value = ObservationFields::text(*field, none, context);
        values += QLatin1String(field->element) + QLatin1Char('=') + FileText::forXml(value).trimmed().replace(QLatin1Char('\n'), QLatin1Char(' ')) + QLatin1Char('\n');
    }
    return {tr("Beobachtung %1").arg(index + 1), values};
}

void setOrRemove(KeptXml &document, int element, const QString &value, QStringList &lost)
{
    if (value.isNull())
        removeValue(document, element, lost);
    else
        setValue(document, element, value, nullptr, lost);
}

int placeAfter(const KeptXml &document, int parent, const QString &name, const QStringList &order)
{
    const QVector<int> &children = document.children(parent);
    const int rank = order.indexOf(name);
    if (rank < 0)
        return children.isEmpty() ? -1 : children.last();
    int after = -1; // index into children
    bool known = false;
    for (int i = 0; i < children.size(); ++i) {
        const int r = order.indexOf(document.localName(children.at(i)));
        if (r < 0)
            continue;
        known = true;
        if (r <= rank)
            after = i;
        else if (after < 0)
            return i > 0 ? children.at(i - 1) : -1; // before the first that follows it
    }
    if (!known)
        return children.isEmpty() ? -1 : children.last();
    while (after + 1 < children.size()) {
        const QString next = document.localName(children.at(after + 1));
        if (order.contains(next) || next >= name)
            break;
        ++after;
    }
    return children.at(after);
}

void header(KeptXml &document, int element, const HeaderPart &part, const InspectionHeader &read,
            const InspectionHeader &now, QStringList &lost)
{
    const QStringList order = partOrder(part);
    for (const HeaderFields::Field *field = part.table.begin; field != part.table.end; ++field) {
        if (!changedRow(*field, read, now))
            continue;
        const QString value = HeaderFields::text(*field, now);
        const QVector<int> present = document.childrenNamed(element, QLatin1String(field->element));
        if (!present.isEmpty()) {
            for (const int e : present) {
                // An element the reader passes over while the field's own one holds a value
                // keeps a value of its own: the user changed only that one.
                if (value.isNull() || field->kind != HeaderFields::Kind::FirstText
                    || document.text(e) == HeaderFields::text(*field, read).trimmed())
                    setOrRemove(document, e, value, lost);
            }
            continue;
        }
        if (value.isNull() || field->kind == HeaderFields::Kind::FirstText)
            continue;
        // Another element of the file that holds the field got the value by its own row.
        bool held = false;
        for (const HeaderFields::Field *other = part.table.begin; other != part.table.end && !held; ++other)
            held = other != field && HeaderFields::sameField(*other, *field) && document.child(element, QLatin1String(other->element)) >= 0;
        if (held)
            continue;
        Markup markup(document);
        HeaderFields::writeElement(markup.writer(), *field, value);
        document.insertMarkup(element, placeAfter(document, element, QLatin1String(field->element), order), markup.text());
    }
    for (const HeaderPart &sub : part.parts) {
        const int child = document.child(element, QLatin1String(sub.element));
        if (child >= 0) {
            header(document, child, sub, read, now, lost);
        } else if (getsValue(sub, read, now)) {
            Markup markup(document);
            writePart(markup.writer(), sub, read, now);
            document.insertMarkup(element, placeAfter(document, element, QLatin1String(sub.element), order), markup.text());
        }
    }
}

bool observations(KeptXml &document, const ObservationPlace &place, const QVector<ObservationRecord> &read,
                  const QVector<qint64> &places, const QVector<ObservationRecord> &now, const QVector<int> &sources,
                  QStringList &lost)
{
    // The elements of the observations read, found again.
    QVector<int> elements(read.size(), -1);
    for (int i = 0; i < read.size(); ++i) {
        elements[i] = document.elementEndingAt(places.value(i, -1));
        if (elements.at(i) < 0)
            return false;
    }
    QVector<bool> kept(read.size(), false);
    for (const int source : sources) {
        if (source >= 0 && source < read.size())
            kept[source] = true;
    }

    if (place.container < 0) {
        // A file without the observations' element has read none: all are new, in an element
        // of their own.
        if (now.isEmpty())
            return true;
        if (place.parent < 0)
            return false;
        const QString step = document.indentStep();
        QString markup = QLatin1Char('<') + place.containerName + QLatin1Char('>');
        for (int i = 0; i < now.size(); ++i)
            markup += QLatin1Char('\n') + step + place.newElement(i).replace(QLatin1Char('\n'), QLatin1Char('\n') + step);
        markup += QStringLiteral("\n</") + place.containerName + QLatin1Char('>');
        document.insertMarkup(place.parent, placeAfter(document, place.parent, place.containerName, place.order), markup);
        return true;
    }

    const QVector<bool> stays = staying(sources);
    // Changed values first: a moved observation takes them along. A record written as it was read
    // has no value of another text.
    const ObservationFields::Context &r = place.readContext;
    const ObservationFields::Context &c = place.context;
    const bool readAsWritten = r.header == c.header && r.photoNumber == c.photoNumber && r.defectsFromZero == c.defectsFromZero;
    for (int i = 0; i < now.size(); ++i) {
        const int source = sources.at(i);
        if (source >= 0 && !(readAsWritten && read.at(source) == now.at(i)))
            keepRecord(document, elements.at(source), place, read.at(source), now.at(i), lost);
    }
    // New and moved ones go behind the last observation before them that stays; before the
    // first one that stays where none does, behind the container's last child where none is.
    int firstStaying = -1;
    for (int i = 0; i < now.size() && firstStaying < 0; ++i) {
        if (stays.at(i))
            firstStaying = elements.at(sources.at(i));
    }
    const QVector<int> &children = document.children(place.container);
    int after = children.isEmpty() ? -1 : children.last();
    if (firstStaying >= 0) {
        const int at = children.indexOf(firstStaying);
        after = at > 0 ? children.at(at - 1) : -1;
    }
    QVector<int> moved;
    for (int i = 0; i < now.size(); ++i) {
        const int source = sources.at(i);
        if (stays.at(i)) {
            after = elements.at(source);
        } else if (source >= 0) {
            document.insertCopy(place.container, after, elements.at(source));
            moved << elements.at(source);
        } else {
            document.insertMarkup(place.container, after, place.newElement(i));
        }
    }
    for (const int element : qAsConst(moved))
        document.remove(element);
    for (int i = 0; i < read.size(); ++i) {
        if (!kept.at(i))
            document.remove(elements.at(i));
    }
    return true;
}

} // namespace KeptWriting
