/*
 * Reads and writes fields of fixed-column text lines and the values of XML elements, and lays out
 * a small text table for printing. The put functions place a value into a line at a column and
 * width, padding the line with blanks. The get functions cut a field back out and parse it, giving
 * 0 or an invalid date or time when it does not parse. The XML readers gather an element's text
 * token by token and then convert it. TextTable collects rows through beginTable, beginRow, the
 * add calls, endRow and endTable, ignoring calls made out of that order, and lines() renders the
 * tables into wrapped lines with a blank line or a page break before each.
 */
#include "model/modelutils.h"

#include "model/modellog.h"

#include "foundation/filetext.h"
#include "foundation/global.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtDebug>

#include <climits>
#include <cmath>

namespace ModelUtils {

namespace {

// A negative column or a width of zero does nothing. A short line is first padded with blanks to
// column + width, so the replace always has characters to overwrite: "ab" with column 4 and width
// 3 becomes seven characters, and characters 4 to 6 are then replaced.
void placeField(QString &line, int column, int width, const QString &field)
{
    if (column < 0 || width <= 0)
        return;
    if (line.size() < column + width)
        line = line.leftJustified(column + width, QLatin1Char(' '));
    line.replace(column, width, field);
}

QString readerFileName(const QXmlStreamReader &reader)
{
    if (auto *file = qobject_cast<QFile *>(reader.device()))
        return file->fileName();
    // The content of a file read already carries the file's name.
    return reader.device() ? reader.device()->objectName() : QString();
}

} // namespace

void putText(QString &line, int column, int width, const QString &text, bool leftJustify)
{
    // The text is cut to the width and then justified to fill it exactly, so the line keeps its
    // length and no neighbouring field moves. For example, putInt with width 5 and value 42 writes
    // "   42", and a seven-digit number in that width keeps only its first five digits.
    const QString cut = FileText::forField(text).left(qMax(width, 0));
    placeField(line, column, width,
               leftJustify ? cut.leftJustified(width, QLatin1Char(' ')) : cut.rightJustified(width, QLatin1Char(' ')));
}

void putInt(QString &line, int column, int width, int value)
{
    putText(line, column, width, QString::number(value), false);
}

void putDouble(QString &line, int column, int width, double value, int decimals)
{
    putText(line, column, width, QString::number(value, 'f', decimals), false);
}

void writeLine(QTextStream &stream, const QString &line, int maxLength)
{
    // A maxLength below 1 means no limit. Every line ends with CR LF, whatever the platform.
    stream << (maxLength >= 1 ? line.left(maxLength) : line) << "\r\n";
}

QString getText(const QString &line, int column, int width, bool trim)
{
    // A column at or past the line's end gives an empty text, so a short line reads as blank
    // fields.
    if (column < 0 || width <= 0 || column >= line.size())
        return QString();
    const QString field = line.mid(column, width);
    if (trim)
        return field.trimmed();
    // Without trimming, only trailing white space is removed, and blanks before the value stay.
    static const QRegularExpression trailing(QStringLiteral("\\s*$"));
    return QString(field).remove(trailing);
}

int getInt(const QString &line, int column, int width, bool *ok)
{
    bool parsed = false;
    const int value = getText(line, column, width).toInt(&parsed);
    if (ok)
        *ok = parsed;
    // A field that does not parse gives 0, with ok set to false when it is given.
    return parsed ? value : 0;
}

double getDouble(const QString &line, int column, int width, bool *ok)
{
    bool parsed = false;
    const double value = getText(line, column, width).toDouble(&parsed);
    if (ok)
        *ok = parsed;
    return parsed ? value : 0.0;
}

QDate getDate(const QString &line, int column, int width, const QString &format)
{
    return QDate::fromString(getText(line, column, width), format);
}

QTime getTime(const QString &line, int column, int width, const QString &format)
{
    const QString field = getText(line, column, width);
    const QTime time = QTime::fromString(field, format);
    // Each time field read is logged with its result.
    qCDebug(lcModel) << "getTime" << field << time;
    return time;
}

// A bound as the message shows it: every digit of the field (99999.99, not the rounded 100000).
static QString boundText(double bound)
{
    // Twelve significant digits, so 99999.99 prints in full where the default six digits would
    // print 100000.
    return QString::number(bound, 'g', 12);
}

double checkedNumber(const QString &text, double min, double max, bool *ok, QString *problem)
{
    bool parsed = false;
    const double value = text.trimmed().toDouble(&parsed);
    // Infinity and NaN count as not a number, even when they parse. A value outside min to max
    // gives 0, ok false and a message naming both bounds.
    const bool finite = parsed && std::isfinite(value);
    const bool inRange = finite && value >= min && value <= max;
    if (ok)
        *ok = inRange;
    if (problem && !inRange) {
        if (!finite)
            *problem = QCoreApplication::translate("ModelUtils", "\"%1\" ist keine Zahl").arg(text.trimmed());
        else
            *problem = QCoreApplication::translate("ModelUtils", "\"%1\" liegt nicht zwischen %2 und %3")
                           .arg(text.trimmed(), boundText(min), boundText(max));
    }
    return inRange ? value : 0.0;
}

double fieldMaximum(int width, int decimals)
{
    // The digits left of the point are the width less the decimals and the point. With width 8 and
    // 2 decimals, that leaves 5 digits, and the maximum is 100000 - 0.01 = 99999.99. With 0
    // decimals and width 3, it is 999.
    const int digits = width - (decimals > 0 ? decimals + 1 : 0);
    return std::pow(10.0, digits) - std::pow(10.0, -decimals);
}

double fieldMinimum(int width, int decimals)
{
    // With width 8 and 2 decimals, this is -fieldMaximum(7, 2) = -(10000 - 0.01) = -9999.99.
    return -fieldMaximum(width - 1, decimals); // one column goes to the sign
}

int truncatedInt(double value)
{
    // NaN and infinity give 0. Other values are truncated toward zero and then clamped: 3.9 gives
    // 3, -3.9 gives -3, and 1e12 gives INT_MAX.
    if (!std::isfinite(value))
        return 0;
    const double truncated = std::trunc(value);
    if (truncated >= double(INT_MAX))
        return INT_MAX;
    if (truncated <= double(INT_MIN))
        return INT_MIN;
    return int(truncated);
}

QStringList charactersExceptCommas(const QString &text)
{
    QStringList result;
    for (const QChar c : text) {
        if (c != QLatin1Char(','))
            result << QString(c);
    }
    return result;
}

QString xmlErrorText(const QXmlStreamReader &reader)
{
    // Gives, for example, "message (12:5)", with the line first and then the column.
    return QStringLiteral("%1 (%2:%3)").arg(reader.errorString()).arg(reader.lineNumber()).arg(reader.columnNumber());
}

QTime parseVideoTime(const QString &text)
{
    // By hand: QTime's format parser is slow for long observation lists.
    if (text.size() != 6)
        return QTime();
    int digits[6];
    for (int i = 0; i < 6; ++i) {
        const ushort u = text.at(i).unicode();
        if (u < '0' || u > '9')
            return QTime();
        digits[i] = u - '0';
    }
    return QTime(digits[0] * 10 + digits[1], digits[2] * 10 + digits[3], digits[4] * 10 + digits[5]);
}

QString videoTimeText(const QTime &time)
{
    // The inverse of parseVideoTime: each part is written as two digits, so 9:05:03 gives
    // "090503".
    const int parts[3] = {time.hour(), time.minute(), time.second()};
    QString text(6, QLatin1Char('0'));
    for (int i = 0; i < 3; ++i) {
        text[2 * i] = QLatin1Char(char('0' + parts[i] / 10));
        text[2 * i + 1] = QLatin1Char(char('0' + parts[i] % 10));
    }
    return text;
}

void writeTextElement(QXmlStreamWriter &writer, const QString &name, const QString &text)
{
    // An empty or blank text writes no element at all. This includes a date or time that toString
    // turns into an empty text.
    if (!text.trimmed().isEmpty())
        writer.writeTextElement(name, FileText::forXml(text));
}

void writeDateElement(QXmlStreamWriter &writer, const QString &name, const QDate &date, const QString &format)
{
    writeTextElement(writer, name, date.toString(format));
}

void writeTimeElement(QXmlStreamWriter &writer, const QString &name, const QTime &time, const QString &format)
{
    writeTextElement(writer, name, time.toString(format));
}

// Numbers are always written, 0 included.
void writeIntElement(QXmlStreamWriter &writer, const QString &name, int value)
{
    writer.writeTextElement(name, QString::number(value));
}

void writeDoubleElement(QXmlStreamWriter &writer, const QString &name, double value, int decimals)
{
    writer.writeTextElement(name, QString::number(value, 'f', decimals));
}

bool appendTextElement(QXmlStreamReader &reader, QString &text)
{
    // Token by token rather than by Qt's recursive element reader, so that markup nested however
    // deep inside a value cannot exhaust the stack.
    // Nearly every value is one piece of text: it is copied once at its size, where appending it
    // to an empty text reserved room to grow.
    int depth = 1;
    while (depth > 0) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::Invalid)
            break;
        if (token == QXmlStreamReader::Characters || token == QXmlStreamReader::EntityReference) {
            const QStringRef piece = reader.text();
            // A copy of its own: a text sharing the reader's buffer makes the reader copy it.
            if (text.isNull())
                text = QString(piece.unicode(), piece.size());
            else
                text += piece;
        } else if (token == QXmlStreamReader::StartElement) {
            ++depth;
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    // False only on a reader error. The text gathered up to the error stays in text.
    if (!reader.hasError())
        return true;
    qCDebug(lcModel).noquote() << "XML read error in" << readerFileName(reader) << ":" << reader.errorString()
                       << "line" << reader.lineNumber() << "column" << reader.columnNumber();
    return false;
}

bool readTextElement(QXmlStreamReader &reader, QString &text)
{
    QString value;
    const bool read = appendTextElement(reader, value);
    // The value is trimmed even when reading failed, so text holds what was read before the error.
    text = std::move(value).trimmed();
    return read;
}

bool readIntElement(QXmlStreamReader &reader, int &value, bool *ok)
{
    QString text;
    const bool read = readTextElement(reader, text);
    bool parsed = false;
    // The return value tells only whether the XML was read. Empty or non-numeric text gives 0 with
    // ok false, so callers check ok for the number.
    value = text.toInt(&parsed);
    if (!parsed)
        value = 0;
    if (ok)
        *ok = parsed;
    return read;
}

bool readDoubleElement(QXmlStreamReader &reader, double &value, bool *ok)
{
    QString text;
    const bool read = readTextElement(reader, text);
    bool parsed = false;
    value = text.toDouble(&parsed);
    if (!parsed)
        value = 0.0;
    if (ok)
        *ok = parsed;
    return read;
}

bool readDateElement(QXmlStreamReader &reader, QDate &date, const QString &format, bool *ok)
{
    QString text;
    const bool read = readTextElement(reader, text);
    // Text that does not match the format gives an invalid date, reported through ok.
    date = QDate::fromString(text, format);
    if (ok)
        *ok = date.isValid();
    return read;
}

bool readTimeElement(QXmlStreamReader &reader, QTime &time, const QString &format, bool *ok)
{
    QString text;
    const bool read = readTextElement(reader, text);
    time = QTime::fromString(text, format);
    if (ok)
        *ok = time.isValid();
    return read;
}

void readOptionList(QXmlStreamReader &reader, const QString &listName, QMap<QString, QString> &map)
{
    // The reader is expected inside the list, and the loop stops at the end tag named listName.
    // Each "sub" adds one entry: the first child's text is the key and the second's is the value,
    // empty when there is no second. Later children are ignored, and a repeated key replaces the
    // earlier entry.
    while (!reader.atEnd()) {
        if (reader.isEndElement() && reader.name() == listName)
            return;
        if (reader.isStartElement() && reader.name() == QLatin1String("sub")) {
            // The first two child elements are the code and its text, whatever their names.
            QStringList children;
            while (reader.readNext() != QXmlStreamReader::Invalid) {
                if (reader.isEndElement())
                    break; // the end of "sub"
                if (reader.isStartElement()) {
                    QString text;
                    // readTextElement consumes the child up to its own end tag, so the next end
                    // tag seen here is that of "sub".
                    readTextElement(reader, text);
                    children << text;
                }
            }
            if (!children.isEmpty())
                map.insert(children.at(0), children.value(1));
        }
        reader.readNext();
    }
}

QFont tableFont()
{
    return Global::tableFont();
}

// --- TextTable

void TextTable::beginTable()
{
    // m_state is 0 outside a table, 1 inside a table and 2 inside a row. Each call acts only in
    // its own state.
    if (m_state == 0)
        m_state = 1;
}

void TextTable::beginRow()
{
    if (m_state == 1)
        m_state = 2;
}

void TextTable::addPair(const QString &label, const QString &value)
{
    // Inside a row, the label and the value are kept as two cells. Inside a table but outside a
    // row, they become one line, label and value joined with nothing between them.
    if (m_state == 2) {
        m_cells << label << value;
        m_pairRow = 1;
    } else if (m_state == 1) {
        m_rows.append(Row{QStringList{label + value}, 0});
    }
}

void TextTable::addLine(const QString &text)
{
    // Lines are taken only between rows. Inside a row, they are dropped.
    if (m_state == 1)
        m_rows.append(Row{QStringList{text}, 0});
}

void TextTable::addEmptyLine()
{
    addLine(QString());
}

void TextTable::addDate(const QString &label, const QDate &date, const QString &format)
{
    addPair(label, date.toString(format));
}

void TextTable::addTime(const QString &label, const QTime &time, const QString &format)
{
    addPair(label, time.toString(format));
}

void TextTable::addInt(const QString &label, int value)
{
    addPair(label, QString::number(value));
}

void TextTable::addDouble(const QString &label, double value, int decimals)
{
    addPair(label, QString::number(value, 'f', decimals));
}

void TextTable::endRow()
{
    if (m_state != 2)
        return;
    // pairs = 1 marks a row of label and value cells. A row with no pairs is still appended.
    m_rows.append(Row{m_cells, 1});
    m_cells.clear();
    m_pairRow = 0;
    m_state = 1;
}

void TextTable::endTable()
{
    // A table whose row is still open is not ended, so endRow must come first.
    if (m_state != 1)
        return;
    m_tables.append(m_rows);
    m_rows.clear();
    m_state = 0;
}

int TextTable::linesPerPage()
{
    const int spacing = QFontMetrics(tableFont()).lineSpacing();
    // The page height less both margins, divided by the line spacing, and at least 1. The inner
    // qMax guards against a spacing of 0.
    return qMax(1, (PageHeight - 2 * MarginTopBottom) / qMax(1, spacing));
}

QStringList TextTable::wrapWords(const QString &text, int maxWidth)
{
    const QFontMetrics fm(tableFont());
    // Neighbouring words are joined greedily while the joined text stays narrower than maxWidth. A
    // word wider than maxWidth stays alone on its line, unbroken. For example, if "aa bb" fits but
    // "aa bb cc" does not, ["aa", "bb", "cc"] becomes ["aa bb", "cc"].
    QStringList words = text.split(QLatin1Char(' '));
    int i = 0;
    while (i < words.size() - 1) {
        const QString joined = words.at(i) + QLatin1Char(' ') + words.at(i + 1);
        if (fm.horizontalAdvance(joined) < maxWidth) {
            words[i] = joined;
            words.removeAt(i + 1);
        } else {
            ++i;
        }
    }
    return words;
}

QStringList TextTable::renderTable(const QVector<Row> &table) const
{
    const QFontMetrics fm(tableFont());
    QStringList result;
    for (const Row &row : table) {
        if (row.pairs == 0) {
            result << wrapWords(row.cells.value(0), UsableWidth);
            continue;
        }
        // The label column is as wide as the row's widest label. Values get the rest of
        // UsableWidth, less the font's widest character as a gap.
        int labelWidth = 0;
        for (int i = 0; i < row.cells.size(); i += 2)
            labelWidth = qMax(labelWidth, fm.horizontalAdvance(row.cells.at(i)));
        const int valueWidth = UsableWidth - labelWidth - fm.maxWidth();
        const int blankWidth = fm.horizontalAdvance(QLatin1Char(' '));
        for (int i = 0; i + 1 < row.cells.size(); i += 2) {
            const QStringList wrapped = wrapWords(row.cells.at(i + 1), valueWidth);
            for (int k = 0; k < wrapped.size(); ++k) {
                QString prefix = k == 0 ? row.cells.at(i) : QString();
                // Blanks are added until the label reaches the label column's width, so values
                // start at about the same place in a proportional font. Continuation lines get
                // only blanks. The blankWidth check keeps the loop from running forever.
                while (blankWidth > 0 && fm.horizontalAdvance(prefix) < labelWidth)
                    prefix += QLatin1Char(' ');
                result << prefix + wrapped.at(k);
            }
        }
    }
    return result;
}

QStringList TextTable::lines() const
{
    const int perPage = linesPerPage();
    QStringList result;
    for (const QVector<Row> &table : m_tables) {
        const QStringList rendered = renderTable(table);
        const int rest = perPage - result.size() % perPage;
        const int emptyLines = rest < rendered.size() + 1 ? rest : 1;
        for (int i = 0; i < emptyLines; ++i)
            result << QString();
        result << rendered;
    }
    return result;
}

QStringList TextTable::wrapText(const QString &text)
{
    // A one-line table, so a text of a few lines comes back as a blank line followed by its
    // wrapped lines.
    TextTable table;
    table.beginTable();
    table.addLine(text);
    table.endTable();
    return table.lines();
}

} // namespace ModelUtils
