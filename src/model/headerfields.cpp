/*
 * Implements the table-driven header fields. text() turns one row into the string it writes, or
 * null for nothing. write() walks a table in file order and passes each non-null text to
 * writeElement. read() stores the element the ExchangeValueReader stands on through the row's
 * member pointer. find() maps an element name to its row, and sameField pairs a row with its
 * alternative.
 */
#include "model/headerfields.h"

#include "model/exchangevaluereader.h"
#include "model/modelutils.h"

#include "foundation/filetext.h"

#include <QLatin1String>
#include <QStringRef>
#include <QXmlStreamWriter>

namespace HeaderFields {

const Field *Table::find(const QStringRef &element) const
{
    // A linear search where the first row with the name wins, so a duplicated element name always
    // reads into the earlier row.
    for (const Field *field = begin; field != end; ++field) {
        if (element == QLatin1String(field->element))
            return field;
    }
    return nullptr;
}

QString text(const Field &field, const InspectionHeader &header)
{
    using namespace ModelUtils;
    // A row whose written predicate is false returns null, so write skips its element entirely.
    if (field.written && !field.written(header))
        return QString();
    QString value;
    switch (field.kind) {
    case Kind::Text:
    case Kind::FirstText:
    case Kind::Flag:
        value = header.*field.text;
        break;
    case Kind::Fixed:
        value = QLatin1String(field.format);
        break;
    case Kind::Date:
        value = header.date.toString(QLatin1String(field.format));
        break;
    case Kind::Time:
        value = header.time.toString(QLatin1String(field.format));
        break;
    case Kind::Number:
        // Numbers return before the blank check, so zero is still written: 0 with 2 decimals gives
        // "0.00".
        return QString::number(header.*field.number, 'f', field.decimals);
    case Kind::ProfileSize:
        if (field.decimals > 0)
            return QString::number(header.*field.number, 'f', field.decimals);
        return QString::number(truncatedInt(header.*field.number));
    }
    // Texts, dates and times are written only where they hold something.
    return value.trimmed().isEmpty() ? QString() : value;
}

void write(QXmlStreamWriter &writer, const InspectionHeader &header, Table table)
{
    for (const Field *field = table.begin; field != table.end; ++field) {
        const QString value = text(*field, header);
        // The test is for null, not empty: text() signals "nothing" only by a null string.
        if (!value.isNull())
            writeElement(writer, *field, value);
    }
}

void writeElement(QXmlStreamWriter &writer, const Field &field, const QString &text)
{
    writer.writeTextElement(QLatin1String(field.element), FileText::forXml(text));
}

bool sameField(const Field &a, const Field &b)
{
    // Rows are matched by member pointer, so a Text row and its FirstText alternative match. Date
    // and Time rows have no pointer and match by kind alone, while two Fixed rows without a field
    // never match.
    if (a.text || b.text)
        return a.text == b.text;
    if (a.number || b.number)
        return a.number == b.number;
    return a.kind == b.kind && (a.kind == Kind::Date || a.kind == Kind::Time);
}

void read(const Field &field, ExchangeValueReader &values, InspectionHeader &header)
{
    switch (field.kind) {
    case Kind::Text:
        header.*field.text = values.text();
        return;
    case Kind::FirstText: {
        // The text is read even when it is thrown away, so the reader still moves on to the
        // element's end.
        const QString value = values.text();
        if ((header.*field.text).isEmpty())
            header.*field.text = value;
        return;
    }
    case Kind::Flag: {
        QString value = values.text();
        // Matched without case: "TRUE" gives "1", but any other text such as "yes" is stored as
        // read.
        if (value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            value = QStringLiteral("1");
        else if (value.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            value = QStringLiteral("0");
        header.*field.text = value;
        return;
    }
    case Kind::Fixed: {
        // Read even when the row has no field, only to move the reader past the element.
        const QString value = values.text();
        if (field.text)
            header.*field.text = value;
        return;
    }
    case Kind::Date:
        header.date = values.date(field.element);
        return;
    case Kind::Time:
        header.time = values.timeOfDay(field.element);
        return;
    case Kind::Number:
        header.*field.number = values.number(field.element);
        return;
    case Kind::ProfileSize:
        // A value outside 0 to kMaxFileNumber goes to the problem sink and is stored as 0.
        header.*field.number = values.number(field.element, 0.0, ModelUtils::kMaxFileNumber);
        return;
    }
}

} // namespace HeaderFields
