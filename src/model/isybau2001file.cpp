// The fixed-column file of ISYBAU 2001 and ATV M-143-2 inspections and its side file.

#include "model/isybau2001.h"

#include "model/keptwriting.h"
#include "model/modellog.h"

#include "foundation/filehelper.h"
#include "foundation/filetext.h"
#include "foundation/readguard.h"
#include "foundation/reporter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTextCodec>
#include <QTextStream>

#include <algorithm>

#include <cmath>

using namespace ModelUtils;

namespace {

const int kLineLength = 80;
const char kEndMark = '\x1a';
const int kClockFromColumn = 76;
const int kClockToColumn = 78;
const QString kFileDate = QStringLiteral("dd.MM.yyyy");
const QString kTimeFormat = QStringLiteral("hhmmss");

QTextCodec *windows1252()
{
    // Looked up once: finding a codec by its name compares it with every name the system knows,
    // and a save asks for each text.
    static QTextCodec *const codec = QTextCodec::codecForName("Windows-1252");
    return codec;
}

// The letters of texts that Windows-1252 lacks. The codec is asked once for each letter other
// than ASCII (which it holds whole), and the answer kept: each question opens a new converter,
// and a save asked it for every letter of every text it was to write.
class Windows1252Letters
{
public:
    // The letters of text the encoding lacks, each once in the order they come. What no file
    // carries (control characters, non-characters, lone surrogates) is written as a blank in
    // every format; only the letters the encoding lacks are lost here alone.
    QStringList lostIn(const QString &text)
    {
        QStringList lost;
        const QString clean = FileText::forField(text);
        const QChar *const end = clean.constData() + clean.size();
        for (const QChar *c = clean.constData(); c < end; ++c) {
            if (c->unicode() < 0x80)
                continue;
            int length = 1;
            uint point = c->unicode();
            if (c->isHighSurrogate() && c + 1 < end && c[1].isLowSurrogate()) {
                point = QChar::surrogateToUcs4(*c, c[1]);
                length = 2;
            }
            auto known = m_encodable.constFind(point);
            if (known == m_encodable.constEnd())
                known = m_encodable.insert(point, windows1252()->canEncode(QString(c, length)));
            if (!known.value()) {
                const QString letter(c, length);
                if (!lost.contains(letter))
                    lost << letter;
            }
            c += length - 1;
        }
        return lost;
    }

private:
    QHash<uint, bool> m_encodable;
};

// A time of the file, "hhmmss". Qt's parser of formatted times takes longer than the rest of a
// line's reading (it looks at the time zone each time); six digits of a valid time are read
// directly, anything else as before.
QTime readTime(const QString &text)
{
    if (text.size() == 6 && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); })) {
        const auto pair = [&](int at) { return (text.at(at).unicode() - '0') * 10 + (text.at(at + 1).unicode() - '0'); };
        if (QTime::isValid(pair(0), pair(2), pair(4), 0))
            return QTime(pair(0), pair(2), pair(4));
    }
    return QTime::fromString(text, kTimeFormat);
}

// The time as the file holds it, "hhmmss", for a valid time. Put down digit by digit: a file
// holds one time per observation, and formatting each through printf was a tenth of a save.
QString timeText(const QTime &time)
{
    const int parts[3] = {time.hour(), time.minute(), time.second()};
    QString text(6, QLatin1Char('0'));
    for (int i = 0; i < 3; ++i) {
        text[2 * i] = QLatin1Char(char('0' + parts[i] / 10));
        text[2 * i + 1] = QLatin1Char(char('0' + parts[i] % 10));
    }
    return text;
}

QString withoutTrailingSpace(const QString &text)
{
    int end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

// A reader drops the blanks that end a remark, and a line left without text with them: they are
// not written.
QString writtenRemark(const ObservationRecord &o)
{
    return withoutTrailingSpace(o.remark);
}

// The running number of a photo named "img_<hhmmss>_<n>.jpg".
int photoNumber(const QString &photoFile)
{
    bool ok = false;
    const int n = photoFile.mid(11, photoFile.size() - 15).toInt(&ok);
    if (ok)
        return n;
    // Names of another form: the number after the last "_", up to the suffix.
    QString tail = photoFile.mid(photoFile.lastIndexOf(QLatin1Char('_')) + 1);
    const int dot = tail.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        tail.truncate(dot);
    return tail.toInt();
}

// The number as its column holds it: with the column's decimals, right-justified. Whether it
// fits is checked before anything is written (see unwritableNumbers).
void putNumber(QString &line, int column, Isybau2001::NumberField field, double value)
{
    const Isybau2001::NumberColumn c = Isybau2001::numberColumn(field);
    putDouble(line, column, c.width, value, c.decimals);
}

QString timeField(const QTime &time)
{
    return time.isValid() ? timeText(time) + QStringLiteral("00") : QString();
}

} // namespace

// Where the two variants put their fields (columns count from 0).
struct Isybau2001::Layout
{
    QString fileTag;      // line 1
    QString secondTag;    // line 2
    QString headerTags[3];
    QString observationTag;
    int sectionWidth;     // header lines 4 and 5, observation and remark lines
    int streetColumn;
    int startNodeColumn;
    int nodeWidth;
    int endNodeColumn;
    int profileColumn;
    int heightColumn;
    int widthColumn;
    int materialColumn;
    int zeroColumn;
    int directionColumn;
    int lengthColumn;     // -1: the variant does not store the length
    int videoColumn;
    int distanceColumn;
    int timeColumn;
    int codeColumn;
    int value1Column;
    int value2Column;
    int remarkColumn;
    int remarkWidth;
    int photoSectionWidth;
};

// One line read from the observation records, before remark and photo lines are joined.
struct Isybau2001::Row
{
    ObservationRecord record;
    QString remarkPiece; // of a remark line: the piece as stored (see readObservationLines)
    // What the row holds once joined: the lines of the file, where a load reads them; the
    // observations written, where a save checks what a reload reads (see unreadableObservations).
    QVector<int> sources;
};
// Moved as its bytes when a list of rows grows: each member is.
Q_DECLARE_TYPEINFO(Isybau2001::Row, Q_MOVABLE_TYPE);

const Isybau2001::Layout &Isybau2001::layout() const
{
    // The columns of the two variants, field by field.
    struct Column
    {
        int Layout::*field;
        int atv;
        int isybau;
    };
    static const Column columns[] = {
        //                                ATV  ISYBAU
        {&Layout::sectionWidth,           10,  14},
        {&Layout::streetColumn,           19,  22},
        {&Layout::startNodeColumn,        14,  18},
        {&Layout::nodeWidth,              10,  14},
        {&Layout::endNodeColumn,          24,  32},
        {&Layout::profileColumn,          38,  48},
        {&Layout::heightColumn,           40,  50},
        {&Layout::widthColumn,            44,  55},
        {&Layout::materialColumn,         48,  59},
        {&Layout::zeroColumn,             60,  71},
        {&Layout::directionColumn,        62,  72},
        {&Layout::lengthColumn,           64,  -1},
        {&Layout::videoColumn,            71,  73},
        {&Layout::distanceColumn,         14,  18},
        {&Layout::timeColumn,             24,  27},
        {&Layout::codeColumn,             49,  52},
        {&Layout::value1Column,           56,  59},
        {&Layout::value2Column,           64,  66},
        {&Layout::remarkColumn,           56,  59},
        {&Layout::remarkWidth,            24,  21},
        {&Layout::photoSectionWidth,      10,  10},
    };
    // The record tags: "H" and "HI" in ATV files, "LH" and "LI" in ISYBAU files.
    const auto variant = [](const QString &fileTag, const QString &secondTag, const QString &lineTag,
                             int Column::*column) {
        Layout layout{};
        layout.fileTag = fileTag;
        layout.secondTag = secondTag;
        for (int i = 0; i < 3; ++i)
            layout.headerTags[i] = QStringLiteral("%1 %2").arg(lineTag).arg(i + 1);
        layout.observationTag = lineTag + QStringLiteral(" 4");
        for (const Column &c : columns)
            layout.*c.field = c.*column;
        return layout;
    };
    static const Layout atv = variant(QStringLiteral("H 0601"), QStringLiteral("H"), QStringLiteral("HI"), &Column::atv);
    static const Layout isybau =
        variant(QStringLiteral("LH0601"), QStringLiteral("LH"), QStringLiteral("LI"), &Column::isybau);
    return normKind() == NormATV ? atv : isybau;
}

Isybau2001::NumberColumn Isybau2001::numberColumn(NumberField field)
{
    // A column of that width and decimals holds from fieldMinimum to fieldMaximum.
    const auto column = [](int width, int decimals) {
        return NumberColumn{width, decimals, fieldMinimum(width, decimals), fieldMaximum(width, decimals)};
    };
    // Profile sizes, the length, the damage class and number are never negative.
    const auto positive = [](int width, int decimals) {
        return NumberColumn{width, decimals, 0.0, fieldMaximum(width, decimals)};
    };
    switch (field) {
    case NumberField::Distance:
        return column(6, 2);
    case NumberField::Value1:
        return column(7, 2);
    case NumberField::Value2:
        return column(6, 1);
    case NumberField::Clock: // an hour of the dial, 0 for none
        return NumberColumn{2, 0, 0.0, double(kMaxClock)};
    case NumberField::DamageClass:
    case NumberField::DefectNumber:
        return positive(1, 0);
    case NumberField::Height:
    case NumberField::Width:
        return positive(4, 0);
    case NumberField::Length:
        return positive(6, 2);
    case NumberField::OneMeasure: {
        // Value 1 with its decimals, as far as value 2, rounded to its fewer decimals, holds it.
        const NumberColumn one = numberColumn(NumberField::Value1);
        const NumberColumn two = numberColumn(NumberField::Value2);
        const double inside = 0.5 * std::pow(10.0, -two.decimals) - std::pow(10.0, -one.decimals);
        const auto rounded = [&](double value) { return QString::number(value, 'f', one.decimals).toDouble(); };
        return NumberColumn{one.width, one.decimals, qMax(one.minimum, rounded(two.minimum - inside)),
                            qMin(one.maximum, rounded(two.maximum + inside))};
    }
    }
    return NumberColumn{0, 0, 0.0, 0.0};
}

QString Isybau2001::numberFieldName(NumberField field)
{
    switch (field) {
    case NumberField::Distance:
        return tr("Entfernung");
    case NumberField::Value1:
    case NumberField::OneMeasure:
        return tr("Wert 1");
    case NumberField::Value2:
        return tr("Wert 2");
    case NumberField::Clock:
        return tr("Uhrzeigerposition");
    case NumberField::DamageClass:
        return tr("Schadensklasse");
    case NumberField::DefectNumber:
        return tr("Schadensnummer");
    case NumberField::Height:
        return tr("Profilhöhe");
    case NumberField::Width:
        return tr("Profilbreite");
    case NumberField::Length:
        return tr("Länge");
    }
    return QString();
}

// --- writing

QStringList Isybau2001::unwritableNumbers() const
{
    QStringList problems;
    // As the writer puts it: rounded to the column's decimals, or cut to a whole number.
    const auto check = [&](const QString &where, NumberField field, double value, bool whole = false) {
        const NumberColumn c = numberColumn(field);
        const double written = whole ? std::trunc(value) : QString::number(value, 'f', c.decimals).toDouble();
        if (std::isfinite(value) && written >= c.minimum && written <= c.maximum)
            return;
        problems << tr("%1%2 %3 passt nicht in die Datei (möglich sind %4 bis %5).")
                        .arg(where, numberFieldName(field), QString::number(value, 'g', 12),
                             QString::number(c.minimum, 'f', c.decimals), QString::number(c.maximum, 'f', c.decimals));
    };
    const InspectionHeader &h = header();
    check(QString(), NumberField::Height, h.height, true);
    check(QString(), NumberField::Width, h.width, true);
    if (layout().lengthColumn >= 0)
        check(QString(), NumberField::Length, h.inspectionLength);
    for (int i = 0; i < observations().size(); ++i) {
        const ObservationRecord &o = observations().at(i);
        const QString where = tr("Beobachtung %1 (%2): ").arg(i + 1).arg(o.code);
        check(where, NumberField::Distance, o.distance);
        if (!o.code.startsWith(QLatin1String("II"))) {
            // Value 2 of a code with one measure repeats value 1, which is what the user typed.
            if (o.quantity2 == o.quantity1 && hasOneMeasure(o.code)) {
                check(where, NumberField::OneMeasure, o.quantity1);
            } else {
                check(where, NumberField::Value1, o.quantity1);
                check(where, NumberField::Value2, o.quantity2);
            }
            if (o.clockFrom > 0) {
                check(where, NumberField::Clock, o.clockFrom);
                check(where, NumberField::Clock, o.clockTo);
            }
        }
        if (o.damageClass > 0)
            check(where, NumberField::DamageClass, o.damageClass);
        if (!o.continuousDefect.isEmpty() && !o.code.startsWith(QLatin1Char('K')))
            check(where, NumberField::DefectNumber, o.continuousDefectNumber);
        if (!o.photoFile.isEmpty())
            check(where + tr("Foto %1: ").arg(o.photoFile), NumberField::Value1, double(photoNumber(o.photoFile)) - 1.0);
    }
    return problems;
}

QStringList Isybau2001::charactersOutsideFile(const QString &text)
{
    Windows1252Letters letters;
    return letters.lostIn(text);
}

QStringList Isybau2001::unwritableTexts() const
{
    QStringList problems;
    // Only what the main file holds: a letter it lacks would be written as "?". The texts the
    // side file keeps whole come back from there.
    Windows1252Letters letters;
    const auto check = [&](const QString &where, const QString &field, const QString &text) {
        const QStringList lost = letters.lostIn(text);
        if (!lost.isEmpty())
            problems << tr("%1%2 enthält Zeichen, die die Datei (Windows-1252) nicht kennt: %3")
                            .arg(where, field, lost.join(QStringLiteral(" ")));
    };
    const InspectionHeader &h = header();
    // The parts the fixed columns keep; the rest is cut whatever it holds.
    check(QString(), tr("Profil"), h.profile.left(2));
    check(QString(), tr("Material"), h.material.left(4));
    check(QString(), tr("Richtung"), h.direction.left(1));
    check(QString(), tr("Videonummer"), h.videoReference.left(3));
    for (int i = 0; i < observations().size(); ++i) {
        const ObservationRecord &o = observations().at(i);
        const QString where = tr("Beobachtung %1 (%2): ").arg(i + 1).arg(o.code);
        check(where, tr("Code"), o.code.left(4));
        check(where, tr("Kommentar"), o.remark);
    }
    return problems;
}

QStringList Isybau2001::unreadableObservations() const
{
    const Layout &l = layout();
    // The code as the reader takes it from the code field.
    const auto readCode = [](const QString &field) {
        const QString code = field.trimmed().leftJustified(7, QLatin1Char(' '));
        return code.startsWith(QLatin1String("II")) ? QStringLiteral("II") : code.left(4).trimmed();
    };
    // The rows the reader makes of the lines the writer puts down, each marked with the
    // observation it was written for, then joined as a reload joins them.
    QVector<Row> rows;
    int lines = 0;
    for (const ObservationRecord &o : observations())
        lines += 1 + (writtenRemark(o).size() + l.remarkWidth - 1) / l.remarkWidth + (o.photoFile.isEmpty() ? 0 : 1);
    rows.reserve(lines);
    QVector<int> firstRow(observations().size(), -1);
    for (int i = 0; i < observations().size(); ++i) {
        const ObservationRecord &o = observations().at(i);
        Row line;
        line.sources = {i};
        const int decimals = numberColumn(NumberField::Distance).decimals;
        line.record.distance = QString::number(o.distance, 'f', decimals).toDouble();
        // The file holds whole seconds.
        line.record.videoTime = o.videoTime.isValid() ? QTime(o.videoTime.hour(), o.videoTime.minute(), o.videoTime.second())
                                                      : QTime();
        firstRow[i] = rows.size();
        const QString code = codeField(o);
        if (!code.startsWith(QLatin1String("II"))) {
            Row row = line;
            row.record.code = readCode(code);
            rows.append(std::move(row));
        }
        const QString remark = writtenRemark(o);
        for (int from = 0; from < remark.size(); from += l.remarkWidth) {
            Row row = line;
            row.record.code = QStringLiteral("II");
            const QString piece = FileText::forField(remark.mid(from, l.remarkWidth));
            row.remarkPiece = piece.leftJustified(l.remarkWidth, QLatin1Char(' '));
            row.record.remark = withoutTrailingSpace(row.remarkPiece);
            rows.append(std::move(row));
        }
        if (!o.photoFile.isEmpty()) {
            Row row = line;
            row.record.code = QStringLiteral("FOTO");
            rows.append(std::move(row));
        }
    }
    // The code of each row as written: a copy of the rows themselves would copy every text
    // once the join changes them.
    QVector<QString> writtenCodes;
    writtenCodes.reserve(rows.size());
    for (const Row &row : qAsConst(rows))
        writtenCodes.append(row.record.code);
    joinRows(rows, QString());

    QStringList problems;
    const auto name = [&](int i) { return tr("Beobachtung %1 (%2)").arg(i + 1).arg(observations().at(i).code); };
    QVector<bool> told(observations().size(), false);
    QVector<bool> read(observations().size(), false);
    for (const Row &row : qAsConst(rows)) {
        const int owner = row.sources.first();
        for (int source : row.sources) {
            read[source] = true;
            if (source == owner || told.at(source))
                continue;
            told[source] = true;
            const int first = firstRow.at(source);
            const QString &firstCode = writtenCodes.at(first);
            if (firstCode == QLatin1String("FOTO")) {
                problems << tr("%1 käme beim Öffnen als Foto von %2 zurück: ein Foto an derselben Entfernung und "
                               "Videozeit gehört in der Datei zur Beobachtung davor. Ändern Sie die Entfernung "
                               "einer der beiden.")
                                .arg(name(source), name(owner));
            } else if (first > 0 && writtenCodes.at(first - 1) == QLatin1String("II")) {
                problems << tr("%1 käme beim Öffnen als Teil des Kommentars von %2 zurück: Texte zur selben "
                               "Videozeit liest die Datei als einen Text. Schreiben Sie den Text in den Kommentar "
                               "von %2.")
                                .arg(name(source), name(owner));
            } else {
                problems << tr("%1 käme beim Öffnen als Kommentar von %2 zurück: ein freier Text an derselben "
                               "Entfernung und Videozeit ist in der Datei der Kommentar der Beobachtung davor. "
                               "Ändern Sie die Entfernung oder schreiben Sie den Text in den Kommentar von %2.")
                                .arg(name(source), name(owner));
            }
        }
        if (!told.at(owner) && row.record.code != readCode(codeField(observations().at(owner)))) {
            told[owner] = true;
            problems << tr("%1 käme beim Öffnen als %2 zurück: ein freier Text ohne Kommentar ist in der Datei nur "
                           "sein Foto. Geben Sie einen Kommentar ein.")
                            .arg(name(owner), row.record.code);
        }
    }
    const QVector<bool> asRead = writtenAsRead();
    for (int i = 0; i < observations().size(); ++i) {
        if (!read.at(i) && !told.at(i) && !asRead.at(i))
            problems << tr("%1 hat keinen Text im Kommentar: ein freier Text ohne Kommentar steht nicht in der Datei. Geben "
                           "Sie einen Kommentar ein oder löschen Sie die Beobachtung.")
                            .arg(name(i));
    }
    return problems;
}

QStringList Isybau2001::unwritableValues() const
{
    // A number cut to its column, a letter the file's encoding lacks or an observation whose
    // lines a reload joins to another one would come back as something else, or not at all; so
    // would a photo the file cannot name.
    QStringList problems = unwritableNumbers();
    if (!m_kept.utf8 || !keepsFile())
        problems += unwritableTexts();
    problems += unreadableObservations();
    problems += unnamedPhotos();
    return problems;
}

QVector<bool> Isybau2001::writtenAsRead() const
{
    const QVector<ObservationRecord> &now = observations();
    const QVector<ObservationRecord> &read = observationsAsRead();
    QVector<bool> asRead(now.size(), false);
    if (!keepsFile() || m_kept.lines.size() < 5 || m_kept.observationLines.size() != read.size()
        || header().sectionName != headerAsRead().sectionName)
        return asRead;
    const QVector<int> &sources = observationSources();
    for (int i = 0; i < now.size(); ++i)
        asRead[i] = sources.at(i) >= 0 && now.at(i) == read.at(sources.at(i));
    return asRead;
}

QStringList Isybau2001::unnamedPhotos() const
{
    QStringList problems;
    const QVector<ObservationRecord> &list = observations();
    const QVector<bool> asRead = writtenAsRead();
    for (int i = 0; i < list.size(); ++i) {
        const ObservationRecord &o = list.at(i);
        if (asRead.at(i))
            continue;
        if (!o.photoFile.isEmpty() && !isNumberedPhoto(o.photoFile))
            problems << tr("Beobachtung %1 (%2): Die Datei hält von einem Foto nur seine Nummer; beim Öffnen heißt es "
                           "img_<Zeit>_<Nummer>.jpg, nicht \"%3\".")
                            .arg(i + 1)
                            .arg(o.code, o.photoFile);
        else if (o.photoFile.isEmpty() && o.code == QLatin1String("FOTO"))
            problems << tr("Beobachtung %1 hat den Code FOTO, aber kein Foto: die Datei liest eine solche Zeile als Foto.")
                            .arg(i + 1);
    }
    return problems;
}

bool Isybau2001::isNumberedPhoto(const QString &name)
{
    // A photo line without a time names its photo without one.
    static const QRegularExpression numbered(QStringLiteral("^img_(\\d{6})?_\\d+\\.jpg$"));
    return numbered.match(name).hasMatch();
}

QByteArray Isybau2001::writtenDocument()
{
    QStringList lines = headerLines(header());
    for (const ObservationRecord &o : observations())
        appendObservationLines(lines, o, header().sectionName);
    QString text;
    text.reserve(lines.size() * (kLineLength + 2));
    for (const QString &line : qAsConst(lines))
        text += line + QLatin1String("\r\n");
    return windows1252()->fromUnicode(text);
}

QStringList Isybau2001::headerLines(const InspectionHeader &h) const
{
    const Layout &l = layout();
    const QString blank(kLineLength, QLatin1Char(' '));
    QStringList lines;

    QString line = blank;
    putText(line, 0, 6, l.fileTag);
    putText(line, 62, 10, QDate::currentDate().toString(kFileDate));
    lines << line;

    line = blank;
    putText(line, 0, l.secondTag.size(), l.secondTag);
    lines << line;

    line = blank;
    putText(line, 0, 4, l.headerTags[0]);
    putText(line, 4, 10, h.date.toString(kFileDate));
    putText(line, 14, 30, h.town);
    putText(line, 44, 36, h.inspector);
    lines << line;

    line = blank;
    putText(line, 0, 4, l.headerTags[1]);
    putText(line, 4, l.sectionWidth, h.sectionName);
    putText(line, l.streetColumn, 30, h.street);
    lines << line;

    line = blank;
    putText(line, 0, 4, l.headerTags[2]);
    putText(line, 4, l.sectionWidth, h.sectionName);
    putText(line, l.startNodeColumn, l.nodeWidth, h.startNode);
    putText(line, l.endNodeColumn, l.nodeWidth, h.endNode);
    putText(line, l.profileColumn, 2, h.profile, false);
    // Whole millimetres: the fraction is dropped, not rounded.
    putNumber(line, l.heightColumn, NumberField::Height, truncatedInt(h.height));
    putNumber(line, l.widthColumn, NumberField::Width, truncatedInt(h.width));
    putText(line, l.materialColumn, 4, h.material);
    putText(line, l.zeroColumn, 1, QStringLiteral("0"));
    putText(line, l.directionColumn, 1, h.direction);
    // Stored where the reader takes it from, so the length survives a save and reload.
    if (l.lengthColumn >= 0)
        putNumber(line, l.lengthColumn, NumberField::Length, h.inspectionLength);
    // The reader drops blanks around the number, so they are not written.
    putText(line, l.videoColumn, 3, h.videoReference.trimmed());
    lines << line;
    for (QString &written : lines)
        written.truncate(kLineLength);
    return lines;
}

QString Isybau2001::codeField(const ObservationRecord &o) const
{
    // Code, damage class, section marker and its number.
    QString code(7, QLatin1Char(' '));
    QString name = o.code.left(4);
    if (name.size() > 1 && name.at(0) == QLatin1Char('K'))
        name[1] = name.at(1).toLower();
    putText(code, 0, 4, name);
    if (o.damageClass > 0)
        putNumber(code, 4, NumberField::DamageClass, o.damageClass);
    if (!o.continuousDefect.isEmpty()) {
        putText(code, 5, 1, o.continuousDefect.left(1));
        if (!code.startsWith(QLatin1Char('K')))
            putNumber(code, 6, NumberField::DefectNumber, o.continuousDefectNumber);
    }
    return code;
}

void Isybau2001::appendObservationLines(QStringList &lines, const ObservationRecord &o, const QString &sectionName) const
{
    const Layout &l = layout();
    auto startLine = [&](int sectionWidth) {
        QString line(kLineLength, QLatin1Char(' '));
        putText(line, 0, 4, l.observationTag);
        putText(line, 4, sectionWidth, sectionName);
        putNumber(line, l.distanceColumn, NumberField::Distance, o.distance);
        putText(line, l.timeColumn, 8, timeField(o.videoTime));
        return line;
    };

    const QString code = codeField(o);
    if (!code.startsWith(QLatin1String("II"))) {
        QString line = startLine(l.sectionWidth);
        putText(line, l.codeColumn, 7, code);
        putNumber(line, l.value1Column, NumberField::Value1, o.quantity1);
        putNumber(line, l.value2Column, NumberField::Value2, o.quantity2);
        if (o.clockFrom > 0) {
            putNumber(line, kClockFromColumn, NumberField::Clock, o.clockFrom);
            putNumber(line, kClockToColumn, NumberField::Clock, o.clockTo);
        }
        lines << line.left(kLineLength);
    }

    // The remark in pieces of the field's width; line breaks become blanks.
    const QString remark = writtenRemark(o);
    for (int from = 0; from < remark.size(); from += l.remarkWidth) {
        QString line = startLine(l.sectionWidth);
        putText(line, l.codeColumn, 2, QStringLiteral("II"));
        putText(line, l.remarkColumn, l.remarkWidth, remark.mid(from, l.remarkWidth));
        lines << line.left(kLineLength);
    }

    if (!o.photoFile.isEmpty()) {
        QString line = startLine(l.photoSectionWidth);
        putText(line, l.codeColumn, 7, QStringLiteral("FOTO"));
        putNumber(line, l.value1Column, NumberField::Value1, double(photoNumber(o.photoFile)) - 1.0);
        lines << line.left(kLineLength);
    }
}

// --- writing into the file read

QVector<Isybau2001::Columns> Isybau2001::fieldColumns(LineKind kind) const
{
    const Layout &l = layout();
    switch (kind) {
    case LineKind::FirstHeader:
        return {{0, 6}, {62, 10}};
    case LineKind::SecondHeader:
        return {{0, l.secondTag.size()}};
    case LineKind::DateHeader:
        return {{0, 4}, {4, 10}, {14, 30}, {44, 36}};
    case LineKind::SectionHeader:
        return {{0, 4}, {4, l.sectionWidth}, {l.streetColumn, 30}};
    case LineKind::PipeHeader: {
        QVector<Columns> columns{{0, 4},
                                 {4, l.sectionWidth},
                                 {l.startNodeColumn, l.nodeWidth},
                                 {l.endNodeColumn, l.nodeWidth},
                                 {l.profileColumn, 2},
                                 {l.heightColumn, 4},
                                 {l.widthColumn, 4},
                                 {l.materialColumn, 4},
                                 {l.zeroColumn, 1},
                                 {l.directionColumn, 1},
                                 {l.videoColumn, 3}};
        if (l.lengthColumn >= 0)
            columns << Columns{l.lengthColumn, 6};
        return columns;
    }
    case LineKind::Observation:
        return {{0, 4},           {4, l.sectionWidth}, {l.distanceColumn, 6},  {l.timeColumn, 8}, {l.codeColumn, 7},
                {l.value1Column, 7}, {l.value2Column, 6}, {kClockFromColumn, 2}, {kClockToColumn, 2}};
    case LineKind::Remark:
        return {{0, 4}, {4, l.sectionWidth}, {l.distanceColumn, 6}, {l.timeColumn, 8}, {l.codeColumn, 2},
                {l.remarkColumn, l.remarkWidth}};
    case LineKind::Photo:
        return {{0, 4}, {4, l.photoSectionWidth}, {l.distanceColumn, 6}, {l.timeColumn, 8}, {l.codeColumn, 7}, {l.value1Column, 7}};
    case LineKind::Unknown:
        break;
    }
    return {};
}

QVector<Isybau2001::LineKind> Isybau2001::observationLineKinds(const ObservationRecord &o) const
{
    QVector<LineKind> kinds;
    if (!codeField(o).startsWith(QLatin1String("II")))
        kinds << LineKind::Observation;
    const int remarkWidth = layout().remarkWidth;
    for (int from = 0; from < writtenRemark(o).size(); from += remarkWidth)
        kinds << LineKind::Remark;
    if (!o.photoFile.isEmpty())
        kinds << LineKind::Photo;
    return kinds;
}

// The fields whose text the two lines the writer makes differ in, taken from after into line.
void Isybau2001::takeChangedFields(QString &line, const QString &before, const QString &after, LineKind kind) const
{
    // Blanks at the end of a line that another program did not write stay off.
    const bool trimmed = line.isEmpty() || !line.at(line.size() - 1).isSpace();
    for (const Columns &c : fieldColumns(kind)) {
        const QString value = after.mid(c.column, c.width).leftJustified(c.width, QLatin1Char(' '));
        if (before.mid(c.column, c.width).leftJustified(c.width, QLatin1Char(' ')) == value)
            continue;
        if (line.size() < c.column + c.width)
            line = line.leftJustified(c.column + c.width, QLatin1Char(' '));
        line.replace(c.column, c.width, value);
    }
    if (trimmed)
        line = withoutTrailingSpace(line);
}

// What stands in the line outside the fields of its kind; empty when nothing does.
QString Isybau2001::unmappedText(const QString &line, LineKind kind) const
{
    QString rest = line;
    for (const Columns &c : fieldColumns(kind)) {
        for (int i = c.column; i < qMin(rest.size(), c.column + c.width); ++i)
            rest[i] = QLatin1Char(' ');
    }
    return rest.trimmed();
}

bool Isybau2001::writeKept(QByteArray &bytes, QStringList &lost)
{
    const QStringList &original = m_kept.lines;
    if (original.size() < 5)
        return false;
    QStringList lines = original;
    const QStringList before = headerLines(headerAsRead());
    const QStringList after = headerLines(header());
    const LineKind headerKinds[] = {LineKind::DateHeader, LineKind::SectionHeader, LineKind::PipeHeader};
    for (int i = 2; i < 5; ++i)
        takeChangedFields(lines[i], before.at(i), after.at(i), headerKinds[i - 2]);

    const QVector<ObservationRecord> &read = observationsAsRead();
    const QVector<ObservationRecord> &now = observations();
    const QVector<int> &sources = observationSources();
    if (m_kept.observationLines.size() != read.size())
        return false;
    // The lines of each observation now: those of the file where nothing changed, else the file's
    // with the fields that changed, else (more or fewer lines) as the writer puts them.
    QVector<QStringList> written(now.size());
    // Whether written[i] holds the lines of the file's record one for one: each then stays where
    // it stood, lines of other records or of none between them included.
    QVector<bool> lineForLine(now.size(), false);
    const QVector<bool> asRead = writtenAsRead();
    for (int i = 0; i < now.size(); ++i) {
        QStringList mine;
        appendObservationLines(mine, now.at(i), header().sectionName);
        const int source = sources.at(i);
        if (source < 0) {
            written[i] = mine;
            continue;
        }
        const QVector<int> &at = m_kept.observationLines.at(source);
        // A record as it was read has the lines it had, also where the writer would make more or
        // fewer of them (a photo line without a photo, a line broken in two).
        if (asRead.at(i)) {
            for (const int line : at)
                written[i] << original.at(line);
            lineForLine[i] = true;
            continue;
        }
        QStringList theirs;
        appendObservationLines(theirs, read.at(source), headerAsRead().sectionName);
        const QVector<LineKind> kinds = observationLineKinds(now.at(i));
        if (theirs.size() == at.size() && mine.size() == at.size() && kinds == observationLineKinds(read.at(source))) {
            for (int k = 0; k < at.size(); ++k) {
                QString line = original.at(at.at(k));
                takeChangedFields(line, theirs.at(k), mine.at(k), kinds.at(k));
                // A remark piece followed by another fills its field, blanks at its end included:
                // the reader takes a shorter line's piece without them.
                if (kinds.at(k) == LineKind::Remark && kinds.value(k + 1) == LineKind::Remark)
                    line = line.leftJustified(kLineLength, QLatin1Char(' '));
                written[i] << line;
            }
            lineForLine[i] = true;
        } else {
            written[i] = mine;
            const QVector<LineKind> readKinds = observationLineKinds(read.at(source));
            for (int k = 0; k < at.size(); ++k) {
                const QString rest = unmappedText(original.at(at.at(k)), readKinds.value(k, LineKind::Observation));
                if (!rest.isEmpty())
                    lost << tr("Zeile %1: \"%2\"").arg(at.at(k) + 1).arg(rest);
            }
        }
    }

    // Observations that stay where they are carry the ones added or moved behind them.
    const QVector<bool> stays = KeptWriting::staying(sources);
    QVector<int> ownerOfLine(original.size(), -1); // the read observation a line belongs to
    for (int s = 0; s < m_kept.observationLines.size(); ++s) {
        for (const int line : m_kept.observationLines.at(s))
            ownerOfLine[line] = s;
    }
    QVector<int> stayingAt(read.size(), -1); // for a read observation that stays, its index now
    QVector<QStringList> behind(now.size() + 1); // lines put behind observation i, [now.size()]: before all
    int last = now.size();
    for (int i = 0; i < now.size(); ++i) {
        if (stays.at(i)) {
            stayingAt[sources.at(i)] = i;
            last = i;
        } else {
            behind[last] += written.at(i);
        }
    }
    // Before the first one that stays; with none, where the first one read stood, or after the
    // header.
    int firstLine = 5;
    for (int line = 5; line < original.size(); ++line) {
        if (ownerOfLine.at(line) >= 0) {
            firstLine = line;
            break;
        }
    }
    // Each line with the end it had in the file; lines the writer makes end as the file's first.
    QStringList result;
    QVector<int> fromLine; // for each line of result, the file's line it stands for, or -1
    result.reserve(original.size() + now.size());
    fromLine.reserve(original.size() + now.size());
    const auto keep = [&](int line, const QString &text) {
        result << text;
        fromLine << line;
    };
    const auto add = [&](const QStringList &made) {
        result += made;
        fromLine.insert(fromLine.size(), made.size(), -1);
    };
    for (int line = 0; line < original.size(); ++line) {
        if (line == firstLine)
            add(behind.at(now.size()));
        const int owner = ownerOfLine.at(line);
        if (owner < 0) {
            keep(line, lines.at(line));
            continue;
        }
        const int i = stayingAt.at(owner);
        if (i < 0)
            continue;
        const QVector<int> &at = m_kept.observationLines.at(owner);
        if (lineForLine.at(i))
            keep(line, written.at(i).at(at.indexOf(line)));
        else if (at.first() == line)
            add(written.at(i));
        if (line == (lineForLine.at(i) ? at.last() : at.first()))
            add(behind.at(i));
    }
    if (firstLine >= original.size())
        add(behind.at(now.size()));

    // The file's last line keeps what it ended in (nothing, or a CR) only where it stays last.
    const int lastLine = original.size() - 1;
    QString text;
    for (int k = 0; k < result.size(); ++k) {
        text += result.at(k);
        const int from = fromLine.at(k);
        const bool ownEnd = from >= 0 && (from < lastLine || m_kept.finalLineEnd);
        if (k + 1 < result.size() || m_kept.finalLineEnd)
            text += ownEnd ? m_kept.lineEnds.at(from) : m_kept.lineEnd;
        else if (from == lastLine)
            text += m_kept.lineEnds.at(from);
    }
    bytes = m_kept.utf8 ? text.toUtf8() : windows1252()->fromUnicode(text);
    if (m_kept.endMark)
        bytes += kEndMark;
    return true;
}

QStringList Isybau2001::lostWhenWrittenWhole(const QByteArray &) const
{
    QStringList lost;
    const QStringList &lines = m_kept.lines;
    QVector<LineKind> kinds(lines.size(), LineKind::Unknown);
    const LineKind headerKinds[] = {LineKind::FirstHeader, LineKind::SecondHeader, LineKind::DateHeader,
                                    LineKind::SectionHeader, LineKind::PipeHeader};
    for (int i = 0; i < qMin(5, lines.size()); ++i)
        kinds[i] = headerKinds[i];
    const QVector<ObservationRecord> &read = observationsAsRead();
    for (int s = 0; s < qMin(read.size(), m_kept.observationLines.size()); ++s) {
        const QVector<LineKind> lineKinds = observationLineKinds(read.at(s));
        const QVector<int> &at = m_kept.observationLines.at(s);
        for (int k = 0; k < at.size(); ++k)
            kinds[at.at(k)] = lineKinds.value(k, LineKind::Observation);
    }
    for (int i = 0; i < lines.size(); ++i) {
        const QString rest = kinds.at(i) == LineKind::Unknown ? lines.at(i).trimmed() : unmappedText(lines.at(i), kinds.at(i));
        if (!rest.isEmpty())
            lost << tr("Zeile %1: \"%2\"").arg(i + 1).arg(rest);
    }
    return lost;
}

QVector<Investigation::HeldValue> Isybau2001::heldHeaderValues(const InspectionHeader &header) const
{
    QVector<HeldValue> held = Investigation::heldHeaderValues(header);
    // The texts the side file keeps come back from there, as it writes them.
    InspectionHeader h = header;
    for (QString *text : {&h.client, &h.sewerKind, &h.inspector, &h.town, &h.street, &h.startNode, &h.endNode,
                          &h.sectionName, &h.sewerKindText, &h.materialText})
        *text = FileText::forLine(*text);
    const QStringList lines = headerLines(h);
    for (int i = 2; i < lines.size(); ++i)
        held.append({tr("Zeile %1").arg(i + 1), withoutTrailingSpace(lines.at(i))});
    return held;
}

Investigation::HeldValue Isybau2001::heldObservationValues(const InspectionHeader &header, const ObservationRecord &observation,
                                                           int index) const
{
    QStringList written;
    appendObservationLines(written, observation, FileText::forLine(header.sectionName));
    for (QString &line : written)
        line = withoutTrailingSpace(line);
    // The file names a photo by its number; the folder gives its name (see joinRows).
    const QString photo = isNumberedPhoto(observation.photoFile) ? tr("Foto %1").arg(photoNumber(observation.photoFile))
                                                                 : observation.photoFile;
    return {tr("Beobachtung %1").arg(index + 1), written.join(QLatin1Char('\n')) + QLatin1Char('\n') + photo};
}

void Isybau2001::takeFormatState(const Investigation &back)
{
    m_kept = static_cast<const Isybau2001 &>(back).m_kept;
}

QByteArray Isybau2001::sideFileBytes(const InspectionHeader &h) const
{
    QByteArray bytes;
    QTextStream stream(&bytes, QIODevice::WriteOnly);
    stream.setCodec("UTF-8");
    for (const QString *text : {&h.client, &h.sewerKind, &h.inspector, &h.town, &h.street, &h.startNode, &h.endNode,
                                &h.sectionName, &h.sewerKindText, &h.materialText})
        stream << FileText::forLine(*text) << "\r\n";
    // After the ten texts, which is all that other programs read.
    const QString times = exactTimesLine();
    if (!times.isEmpty())
        stream << times << "\r\n";
    stream.flush();
    return bytes;
}

// --- reading

bool Isybau2001::load(const QString &path)
{
    beginLoad();
    clear();
    m_loadNotes.clear();
    m_kept = KeptLines();

    QByteArray bytes;
    if (readInput(path, bytes, false)) {
        // DOS programs end a text file with Ctrl-Z; it is no part of the last line, and is
        // written again where it stood.
        m_kept.endMark = bytes.endsWith(kEndMark);
        if (m_kept.endMark)
            bytes.chop(1);
        const QString text = decode(bytes);
        // Old Macintosh files end their lines with CR alone.
        const QChar breakChar = !text.contains(QLatin1Char('\n')) && text.contains(QLatin1Char('\r')) ? QLatin1Char('\r')
                                                                                                     : QLatin1Char('\n');
        QStringList lines = text.split(breakChar);
        if (breakChar == QLatin1Char('\r'))
            m_kept.lineEnd = QStringLiteral("\r");
        else
            m_kept.lineEnd = lines.size() > 1 && lines.first().endsWith(QLatin1Char('\r')) ? QStringLiteral("\r\n")
                                                                                          : QStringLiteral("\n");
        // A file put together from others may end its lines in more than one way.
        m_kept.lineEnds.reserve(lines.size());
        for (QString &line : lines) {
            const bool cr = breakChar == QLatin1Char('\n') && line.endsWith(QLatin1Char('\r'));
            if (cr)
                line.chop(1);
            m_kept.lineEnds << (breakChar == QLatin1Char('\r') ? QStringLiteral("\r")
                                : cr                           ? QStringLiteral("\r\n")
                                                               : QStringLiteral("\n"));
        }
        m_kept.finalLineEnd = !lines.isEmpty() && lines.last().isEmpty();
        if (m_kept.finalLineEnd) {
            lines.removeLast(); // after the last line end
            m_kept.lineEnds.removeLast();
        } else if (!m_kept.lineEnds.isEmpty()) {
            // No line break follows the last line: what it ended in is a CR or nothing.
            m_kept.lineEnds.last() = m_kept.lineEnds.last() == QLatin1String("\r\n") ? QStringLiteral("\r") : QString();
        }
        readHeaderLines(lines);
        QVector<Row> rows = readObservationLines(lines);
        joinRows(rows, QFileInfo(path).absolutePath() + QLatin1Char('/'));
        QVector<ObservationRecord> read;
        read.reserve(rows.size());
        m_kept.observationLines.reserve(rows.size());
        for (Row &row : rows) {
            read.append(std::move(row.record));
            m_kept.observationLines.append(row.sources);
        }
        takeReadObservations(std::move(read));
        m_kept.lines = lines;
    }
    readSideFile(path);
    // The stored length is kept as it is (the ISYBAU variant stores none); the length shown is
    // derived by inspectedLength().
    setPath(path);

    QStringList unknown;
    for (const ObservationRecord &o : observations()) {
        if (!isKnownCode(o.code) && !unknown.contains(o.code))
            unknown << o.code;
    }
    if (!unknown.isEmpty())
        m_loadNotes << tr("Codes, die der Katalog nicht kennt: %1").arg(unknown.join(QStringLiteral(", ")));
    if (!m_loadNotes.isEmpty() && !isReadingBack())
        Reporter::notice(tr("Datei %1:\n%2").arg(QDir::toNativeSeparators(path), m_loadNotes.join(QLatin1Char('\n'))));
    return finishLoad(path);
}

QString Isybau2001::decode(const QByteArray &bytes)
{
    QTextCodec::ConverterState cp1252State;
    const QString asWindows = windows1252()->toUnicode(bytes.constData(), bytes.size(), &cp1252State);
    QTextCodec::ConverterState utf8State;
    const QString asUtf8 = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &utf8State);
    const bool validUtf8 = utf8State.invalidChars == 0 && utf8State.remainingChars == 0;
    const bool nonAscii = std::any_of(bytes.cbegin(), bytes.cend(), [](char c) { return uchar(c) >= 0x80; });

    bool longLine = false;
    // Blanks after the last column are padding, not text: they tell nothing of the encoding.
    for (const QString &line : asWindows.split(QRegularExpression(QStringLiteral("[\r\n]")))) {
        if (withoutTrailingSpace(line).size() > kLineLength) {
            longLine = true;
            break;
        }
    }

    // A line longer than a record when read as Windows-1252 means UTF-8; so does text whose
    // non-ASCII bytes all form UTF-8 characters, which Windows-1252 text practically never does.
    QString text;
    const bool utf8 = (longLine || nonAscii) && validUtf8;
    m_kept.utf8 = utf8;
    if (utf8) {
        text = asUtf8;
    } else {
        if (longLine)
            noteStructureProblem(tr("Die Datei hat Zeilen über %1 Zeichen, ist aber kein gültiges UTF-8; sie wurde als Windows-1252 gelesen.")
                                .arg(kLineLength));
        else if (cp1252State.invalidChars > 0)
            noteStructureProblem(tr("Die Datei enthält Bytes, die in Windows-1252 kein Zeichen sind."));
        text = asWindows;
    }
    const bool control = std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() < 0x20 && c != QLatin1Char('\n') && c != QLatin1Char('\r') && c != QLatin1Char('\t');
    });
    if (control)
        noteStructureProblem(tr("Die Datei enthält Steuerzeichen; sie ist keine Textdatei in Windows-1252 oder UTF-8."));
    qCDebug(lcModel) << "encoding" << (utf8 ? "UTF-8" : "Windows-1252");
    return text;
}

void Isybau2001::readHeaderLines(const QStringList &lines)
{
    const Layout &l = layout();
    InspectionHeader &h = readingHeader();
    if (lines.size() < 5)
        noteStructureProblem(tr("Der Kopf der Datei ist unvollständig (%1 von 5 Zeilen).").arg(lines.size()));

    const QString expected[5] = {l.fileTag.left(2), l.secondTag, l.headerTags[0], l.headerTags[1], l.headerTags[2]};
    int tagsFound = 0;
    for (int i = 0; i < qMin(5, lines.size()); ++i) {
        if (lines.at(i).startsWith(expected[i]))
            ++tagsFound;
        else
            noteStructureProblem(tr("Zeile %1: Satzkennung \"%2\" statt \"%3\"").arg(i + 1).arg(lines.at(i).left(expected[i].size()), expected[i]));
    }
    // Without a single header record the file is none of this variant.
    if (tagsFound == 0)
        noteLoadFailure(tr("Die Datei hat keinen Kopf einer Datei dieser Art (\"%1\").").arg(l.fileTag));

    auto line = [&](int index) { return lines.value(index).leftJustified(kLineLength, QLatin1Char(' ')); };
    // Sizes are whole millimetres, the length metres with two decimals (see numberColumn).
    auto number = [&](const QString &record, int column, NumberField field) {
        const NumberColumn c = numberColumn(field);
        const QString text = record.mid(column, c.width).trimmed();
        if (text.isEmpty())
            return 0.0;
        bool ok = false;
        QString problem;
        const double value = checkedNumber(text, c.minimum, c.maximum, &ok, &problem);
        if (!ok)
            noteReadProblem(tr("Zeile %1: %2").arg(5).arg(problem));
        return value;
    };

    const QString first = line(2);
    const QString date = getText(first, 4, 10);
    h.date = QDate::fromString(date, kFileDate);
    if (!date.isEmpty() && !h.date.isValid())
        noteReadProblem(tr("Zeile 3: \"%1\" ist kein Datum").arg(date));
    h.town = getText(first, 14, 30);
    h.inspector = getText(first, 44, 36);

    const QString second = line(3);
    h.sectionName = getText(second, 4, l.sectionWidth);
    h.street = getText(second, l.streetColumn, 30);

    const QString third = line(4);
    if (h.sectionName.isEmpty())
        h.sectionName = getText(third, 4, l.sectionWidth);
    h.startNode = getText(third, l.startNodeColumn, l.nodeWidth);
    h.endNode = getText(third, l.endNodeColumn, l.nodeWidth);
    h.profile = getText(third, l.profileColumn, 2);
    h.height = number(third, l.heightColumn, NumberField::Height);
    h.width = number(third, l.widthColumn, NumberField::Width);
    h.material = getText(third, l.materialColumn, 4);
    h.direction = getText(third, l.directionColumn, 1);
    if (l.lengthColumn >= 0)
        h.inspectionLength = number(third, l.lengthColumn, NumberField::Length);
    h.videoReference = getText(third, l.videoColumn, 3);
}

QVector<Isybau2001::Row> Isybau2001::readObservationLines(const QStringList &lines)
{
    const Layout &l = layout();
    QVector<Row> rows;
    rows.reserve(qMax(0, lines.size() - 5));
    for (int index = 5; index < lines.size(); ++index) {
        const QString &stored = lines.at(index);
        const int lineNumber = index + 1;
        if (stored.trimmed().isEmpty())
            continue; // empty lines end nothing
        if (!stored.startsWith(l.observationTag)) {
            if (stored.startsWith(l.fileTag) || stored.startsWith(l.headerTags[0])) {
                noteStructureProblem(tr("Ab Zeile %1 folgt eine weitere Haltung; nur die erste wurde gelesen.").arg(lineNumber));
                break;
            }
            continue; // a record of another kind: a save keeps it as it is
        }
        if (stored.size() > kLineLength && !stored.mid(kLineLength).trimmed().isEmpty())
            noteReadProblem(tr("Zeile %1: Text nach Spalte %2 wird nicht gelesen").arg(lineNumber).arg(kLineLength));
        if (stored.size() <= l.codeColumn)
            noteReadProblem(tr("Zeile %1 ist zu kurz: sie endet vor dem Code").arg(lineNumber));

        const QString line = stored.leftJustified(kLineLength, QLatin1Char(' ')).left(kLineLength);
        auto problem = [&](const QString &what, const QString &text) {
            noteReadProblem(tr("Zeile %1: %2 \"%3\" ist ungültig").arg(lineNumber).arg(what, text));
        };
        // A value must fit the field it is written back into.
        auto number = [&](int column, int width, double min, double max, const QString &what) {
            const QString field = getText(line, column, width);
            if (field.isEmpty())
                return 0.0;
            bool ok = false;
            QString why;
            const double value = checkedNumber(field, min, max, &ok, &why);
            if (!ok)
                noteReadProblem(tr("Zeile %1: %2 %3").arg(lineNumber).arg(what, why));
            return value;
        };
        auto fieldNumber = [&](int column, NumberField field) {
            const NumberColumn c = numberColumn(field);
            return number(column, c.width, c.minimum, c.maximum, numberFieldName(field));
        };

        Row row;
        row.sources = {index}; // the line, which a save into the file writes the observation into
        ObservationRecord &o = row.record;
        o.distance = fieldNumber(l.distanceColumn, NumberField::Distance);
        const QString time = getText(line, l.timeColumn, 6);
        o.videoTime = readTime(time);
        if (!time.isEmpty() && !o.videoTime.isValid())
            problem(tr("Zeit"), time);

        const QString code = line.mid(l.codeColumn, 7).trimmed().leftJustified(7, QLatin1Char(' '));
        if (!code.startsWith(QLatin1String("II"))) {
            o.quantity1 = fieldNumber(l.value1Column, NumberField::Value1);
            o.quantity2 = fieldNumber(l.value2Column, NumberField::Value2);
            qCDebug(lcModel) << o.distance << code << o.videoTime << "quant1:" << o.quantity1 << "quant2:" << o.quantity2;
        } else {
            // Pieces before the last one fill their field, blanks at their end included; only a
            // line that stops inside the field (not written by this program) is taken as it is.
            const int fieldEnd = l.remarkColumn + l.remarkWidth;
            const QString piece = line.mid(l.remarkColumn, l.remarkWidth);
            row.remarkPiece = stored.size() >= fieldEnd ? piece : withoutTrailingSpace(piece);
            o.remark = withoutTrailingSpace(piece);
        }

        const QChar damageClass = code.at(4);
        if (damageClass != QLatin1Char(' ')) {
            o.damageClass = damageClass.isDigit() ? damageClass.digitValue() : 0;
            if (!damageClass.isDigit())
                problem(tr("Schadensklasse"), damageClass);
        }
        if (code.at(5) != QLatin1Char(' ')) {
            o.continuousDefect = code.at(5);
            const QChar defectNumber = code.at(6);
            if (!code.startsWith(QLatin1Char('K')) && defectNumber != QLatin1Char(' ')) {
                o.continuousDefectNumber = defectNumber.isDigit() ? defectNumber.digitValue() : 0;
                if (!defectNumber.isDigit())
                    problem(tr("Schadensnummer"), defectNumber);
            }
        }
        // Every line whose code begins "II" carries remark text, and is written back as such.
        o.code = code.startsWith(QLatin1String("II")) ? QStringLiteral("II") : code.left(4).trimmed();
        // On remark lines these columns hold the end of the remark.
        if (!code.startsWith(QLatin1String("II"))) {
            o.clockFrom = int(fieldNumber(kClockFromColumn, NumberField::Clock));
            o.clockTo = int(fieldNumber(kClockToColumn, NumberField::Clock));
        }
        rows.append(std::move(row));
    }
    return rows;
}

void Isybau2001::joinRows(QVector<Row> &rows, const QString &folder) const
{
    // Each step keeps the rows in one pass, a row joined into the last one kept: removing rows
    // one by one from the middle took time by the square of the file's lines.
    const auto isRemark = [](const Row &row) { return row.record.code.startsWith(QLatin1String("II")); };

    // Remark pieces of one observation follow each other with the same time.
    int kept = 0;
    for (int i = 0; i < rows.size();) {
        Row &row = rows[i];
        if (!isRemark(row)) {
            if (kept != i)
                rows[kept] = std::move(row);
            ++kept;
            ++i;
            continue;
        }
        QString remark = row.remarkPiece;
        int next = i + 1;
        while (next < rows.size() && isRemark(rows.at(next)) && rows.at(next).record.videoTime == row.record.videoTime) {
            remark += rows.at(next).remarkPiece;
            row.sources += rows.at(next).sources;
            ++next;
        }
        row.record.remark = withoutTrailingSpace(remark);
        if (kept != i)
            rows[kept] = std::move(row);
        ++kept;
        i = next;
    }
    rows.resize(kept);

    // A remark belongs to the observation line before it at the same place and time.
    kept = qMin(1, rows.size());
    for (int i = 1; i < rows.size(); ++i) {
        Row &before = rows[kept - 1];
        const ObservationRecord &o = rows.at(i).record;
        if (o.code == QLatin1String("II") && before.record.distance == o.distance && before.record.videoTime == o.videoTime) {
            before.record.remark = o.remark;
            before.sources += rows.at(i).sources;
        } else {
            if (kept != i)
                rows[kept] = std::move(rows[i]);
            ++kept;
        }
    }
    rows.resize(kept);

    // A remark line without text carries nothing, and nothing of it is written back.
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [](const Row &row) {
                                  return row.record.code == QLatin1String("II") && row.record.remark.isEmpty();
                              }),
               rows.end());

    // A photo line names the photo by its number; the name's time is the photo's own, which
    // may lie a few seconds from the observation's: then the folder's photo of that number is it.
    // The folder's photos are looked up by name and by number, not searched for each line.
    static const QRegularExpression photoName(QStringLiteral("^img_(\\d{6})_(\\d+)\\.jpg$"));
    struct Photo
    {
        QString name;
        QTime taken;
    };
    // Listed at the first photo line only: most files have none, and listing a folder is most of
    // the cost of reading a small file.
    QSet<QString> photoNames;
    QHash<int, QVector<Photo>> photosByNumber; // each number's photos in the folder's order
    bool photosListed = folder.isEmpty();
    auto listPhotos = [&]() {
        photosListed = true;
        const QStringList photos = QDir(folder).entryList({QStringLiteral("img_*.jpg")}, QDir::Files, QDir::Name);
        photoNames = QSet<QString>(photos.cbegin(), photos.cend());
        for (const QString &photo : photos) {
            const QRegularExpressionMatch match = photoName.match(photo);
            if (match.hasMatch())
                photosByNumber[match.captured(2).toInt()].append({photo, readTime(match.captured(1))});
        }
    };
    auto photoFor = [&](const QTime &time, int number) {
        if (!photosListed)
            listPhotos();
        const QString name = QStringLiteral("img_%1_%2.jpg").arg(time.isValid() ? timeText(time) : QString()).arg(number);
        if (photoNames.contains(name))
            return name;
        QString best;
        int bestDistance = -1;
        for (const Photo &photo : photosByNumber.value(number)) {
            const int distance = (photo.taken.isValid() && time.isValid()) ? std::abs(photo.taken.secsTo(time)) : 86400;
            if (bestDistance < 0 || distance < bestDistance) {
                best = photo.name;
                bestDistance = distance;
            }
        }
        return best.isEmpty() ? name : best;
    };
    kept = 0;
    for (int i = 0; i < rows.size(); ++i) {
        ObservationRecord &o = rows[i].record;
        if (o.code == QLatin1String("FOTO")) {
            const QString name = photoFor(o.videoTime, truncatedInt(o.quantity1) + 1);
            if (kept > 0 && rows.at(kept - 1).record.distance == o.distance && rows.at(kept - 1).record.videoTime == o.videoTime) {
                rows[kept - 1].record.photoFile = name;
                rows[kept - 1].sources += rows.at(i).sources;
                continue;
            }
            o.photoFile = name;
        }
        if (kept != i)
            rows[kept] = std::move(rows[i]);
        ++kept;
    }
    rows.resize(kept);
}

void Isybau2001::readSideFile(const QString &path)
{
    QFile file(FileHelper::replaceSuffix(path, QStringLiteral("dat")));
    QByteArray bytes;
    QString refusal;
    if (!readSideBytes(file.fileName(), bytes, refusal)) {
        if (!refusal.isEmpty())
            noteReadProblem(tr("%1: %2").arg(QDir::toNativeSeparators(file.fileName()), refusal));
        return;
    }
    QTextCodec::ConverterState state;
    const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars > 0 || state.remainingChars > 0) {
        noteReadProblem(tr("%1 ist kein gültiges UTF-8.").arg(QDir::toNativeSeparators(file.fileName())));
    }
    QStringList lines = text.split(QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        lines.removeLast();
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }

    InspectionHeader &h = readingHeader();
    QString *fields[] = {&h.client, &h.sewerKind, &h.inspector, &h.town, &h.street, &h.startNode, &h.endNode,
                         &h.sectionName, &h.sewerKindText, &h.materialText};
    const int count = int(sizeof(fields) / sizeof(fields[0]));
    for (int i = 0; i < qMin(count, lines.size()); ++i)
        *fields[i] = lines.at(i);
    for (int i = count; i < lines.size(); ++i)
        takeExactTimesLine(lines.at(i));
    if (lines.size() < count)
        m_loadNotes << tr("Die Begleitdatei %1 hat nur %2 von %3 Zeilen.")
                           .arg(QDir::toNativeSeparators(file.fileName()))
                           .arg(lines.size())
                           .arg(count);
}
