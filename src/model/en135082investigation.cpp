/*
 * Implements the parts shared by standards with EN 13508-2-style codes: code groups and the
 * structural-damage test read the two-letter code prefix, pipe markers map fixed codes to marker
 * kinds, and the code index is taken from the catalogue. A standard's description text is built
 * from catalogueDescription, quantityDescription and descriptionTail, using its own
 * DescriptionWords. The header helpers format millimetres and metres and join option texts for the
 * summary row and the short header list. After reading, takeFileDefectNumbers moves
 * continuous-defect numbers to the records' zero-based count.
 */
#include "model/en135082investigation.h"

#include <algorithm>
#include <cmath>

EN135082Investigation::EN135082Investigation() = default;

QList<PipeMarker> EN135082Investigation::pipeMarkers() const
{
    QList<PipeMarker> markers;
    // Markers come out in the order of distanceOrder(). Any code not listed keeps kind -1 and adds
    // no marker.
    for (const int i : distanceOrder()) {
        const ObservationRecord &o = observations().at(i);
        int kind = -1;
        // For BCA, kind 1 covers clockFrom up to 4 or from 11: clockFrom 3 gives 1, 7 gives 0, and
        // 0 (no clock position) also gives 1.
        if (o.code == QLatin1String("BAA"))
            kind = 3;
        else if (o.code == QLatin1String("BAB"))
            kind = 2;
        else if (o.code == QLatin1String("BAC"))
            kind = 4;
        else if (o.code == QLatin1String("BAJ"))
            kind = 6;
        else if (o.code == QLatin1String("BCA"))
            kind = (o.clockFrom <= 4 || o.clockFrom >= 11) ? 1 : 0;
        else if (o.code == QLatin1String("BCB"))
            kind = 8;
        else if (o.code == QLatin1String("BDC"))
            kind = 7;
        if (kind >= 0)
            markers.append(PipeMarker(kind, o.distance));
    }
    return markers;
}

bool EN135082Investigation::hasStructuralDamage() const
{
    // Only the "BA" prefix counts, so an empty observation list gives false.
    return std::any_of(observations().cbegin(), observations().cend(),
                       [](const ObservationRecord &o) { return o.code.startsWith(QLatin1String("BA")); });
}

int EN135082Investigation::codeGroup(const QString &code) const
{
    // For example "BBA" gives 2; an empty code or one outside the four prefixes gives 0.
    if (code.startsWith(QLatin1String("BA")))
        return 1;
    if (code.startsWith(QLatin1String("BB")))
        return 2;
    if (code.startsWith(QLatin1String("BC")))
        return 3;
    if (code.startsWith(QLatin1String("BD")))
        return 4;
    return 0;
}

void EN135082Investigation::buildCodeIndex()
{
    QStringList codes;
    // Codes are gathered per catalogue type, then per subtype, and handed to addCodes in one list.
    for (const NormCatalogType &type : qAsConst(m_catalogue)) {
        for (const NormCatalogSubtype &sub : type.subtypes)
            codes << sub.token;
    }
    addCodes(codes);
}

// --- description texts

EN135082Investigation::DescriptionWords EN135082Investigation::germanDescriptionWords()
{
    DescriptionWords words;
    words.at = QStringLiteral("bei");
    words.from = QStringLiteral("von");
    words.to = QStringLiteral("bis");
    words.oclock = QStringLiteral("Uhr");
    words.joint = QStringLiteral("Schaden tritt an der Rohrverbindung auf");
    words.pipeLength = QStringLiteral("Schaden über die Baulänge eines Rohres");
    words.continuous = QStringLiteral("Streckenschaden Nr.");
    words.begin = QStringLiteral("Anfang");
    words.end = QStringLiteral("Ende");
    words.photo = QStringLiteral(", Foto angelegt");
    return words;
}

QString EN135082Investigation::catalogueDescription(const ObservationRecord &o) const
{
    return characterText(o.code, o.character1, o.character2);
}

QString EN135082Investigation::quantityNumber(double value)
{
    // A hundredth stored in binary is a little less than 0.01 (12.01 - 12 = 0.00999...).
    const double fraction = value - std::trunc(value);
    // The 1e-9 tolerance lets 12.01 (fraction 0.00999…) print as "12.01", while 12.004 prints as
    // "12". A negative fraction is below the threshold and prints with no decimals.
    return QString::number(value, 'f', fraction >= 0.01 - 1e-9 ? 2 : 0);
}

QString EN135082Investigation::quantityDescription(const ObservationRecord &o) const
{
    int index = -1;
    // findSubtype fills index, which the quantity and unit queries below need. Quantity 2 is only
    // looked at once quantity 1 exists.
    findSubtype(o.code, index);
    if (!hasQuantity1(o.code, index, o.character1, o.character2))
        return QString();
    QString text = QStringLiteral(", ") + quantityNumber(o.quantity1) + quantity1Unit(o.code, index, o.character1, o.character2);
    if (hasQuantity2(o.code, index, o.character1, o.character2))
        text += QStringLiteral(", ") + quantityNumber(o.quantity2) + quantity2Unit(o.code, index, o.character1, o.character2);
    return text;
}

QString EN135082Investigation::descriptionTail(const ObservationRecord &o, const DescriptionWords &words,
                                               const QString &damageText)
{
    QString text;
    // A clockFrom of 0 means no position. With the German words, 3 to 0 gives ", bei 3Uhr" and 2
    // to 5 gives ", von 2 bis 5Uhr".
    if (o.clockFrom != 0) {
        if (o.clockTo == 0)
            text += QStringLiteral(", ") + words.at + QLatin1Char(' ') + QString::number(o.clockFrom) + words.oclock;
        else
            text += QStringLiteral(", ") + words.from + QLatin1Char(' ') + QString::number(o.clockFrom) + QLatin1Char(' ')
                    + words.to + QLatin1Char(' ') + QString::number(o.clockTo) + words.oclock;
    }
    if (o.joint != 0)
        text += QStringLiteral(", ") + words.joint;
    text += damageText;
    if (!o.continuousDefect.isEmpty()) {
        // Records count from 0 but texts show numbers from 1, so record number 0 reads "Nr. 1".
        const QString number = QString::number(o.continuousDefectNumber + 1);
        if (o.continuousDefect.startsWith(QLatin1Char('R')))
            text += QStringLiteral(", ") + words.pipeLength;
        else if (o.continuousDefect.startsWith(QLatin1Char('A')))
            text += QStringLiteral(", ") + words.continuous + QLatin1Char(' ') + number + QLatin1Char(' ') + words.begin;
        else if (o.continuousDefect.startsWith(QLatin1Char('B')))
            text += QStringLiteral(", ") + words.continuous + QLatin1Char(' ') + number + QLatin1Char(' ') + words.end;
    }
    if (!o.remark.isEmpty())
        text += QStringLiteral(", ") + o.remark;
    // BDA gets no photo note, even when it has a photo file.
    if (!o.photoFile.isEmpty() && o.code != QLatin1String("BDA"))
        text += words.photo;
    return text;
}

QString EN135082Investigation::insertStartNode(const QTime &videoTime, const QString &character1)
{
    ObservationRecord start;
    start.code = QStringLiteral("BCD");
    start.character1 = character1;
    start.distance = 0.0;
    start.videoTime = videoTime;
    // Inserted at index 0, so observations().first() below is this record.
    insertObservation(0, start);
    return start.code + character1 + QLatin1Char(' ') + observationDescription(observations().first());
}

InspectionHeader EN135082Investigation::namingFoundVideo(InspectionHeader header, int longest) const
{
    const QString video = videoFile();
    // The readers trim what they read.
    if (header.videoReference.trimmed().isEmpty() && !video.isEmpty())
        header.videoReference = video.mid(video.lastIndexOf(QLatin1Char('/')) + 1).left(longest).trimmed();
    return header;
}

// --- header texts

QString EN135082Investigation::millimetreText(double value)
{
    return QStringLiteral("%1mm").arg(value, 0, 'f', 0);
}

QString EN135082Investigation::metreText(double value)
{
    return QStringLiteral("%1m").arg(value, 0, 'f', 2);
}

QString EN135082Investigation::joinedTexts(const QString &first, const QString &second)
{
    // When both texts are empty, the result is empty.
    if (first.isEmpty() || second.isEmpty())
        return first + second;
    return first + QStringLiteral(", ") + second;
}

int EN135082Investigation::truncatedMillimetres(double value)
{
    return ModelUtils::truncatedInt(value);
}

TocEntry EN135082Investigation::summaryRow()
{
    return makeSummaryRow(1, optionText(options().material, header().material),
                          joinedTexts(optionText(options().system, header().sewerKind),
                                      optionText(options().pipeType, header().pipeType)));
}

int EN135082Investigation::sewerClass(const QString &text, const char *const (&words)[3])
{
    // Words are tried in order, with a case-sensitive match, so a text containing words 1 and 3
    // gives 1.
    for (int i = 0; i < 3; ++i) {
        if (text.contains(QLatin1String(words[i])))
            return i + 1;
    }
    return 0;
}

bool EN135082Investigation::takeFileDefectNumbers(QVector<ObservationRecord> &observations)
{
    // Only records with a continuous-defect marker can show the zero-based count.
    const bool countsFromZero = std::any_of(observations.cbegin(), observations.cend(), [](const ObservationRecord &o) {
        return !o.continuousDefect.isEmpty() && o.continuousDefectNumber == 0;
    });
    for (ObservationRecord &o : observations) {
        // For example, file numbers 1 and 2 become 0 and 1, while 0 and 1 stay as they are. A
        // missing number (-1) becomes 0 either way.
        if (o.continuousDefectNumber < 0)
            o.continuousDefectNumber = 0; // a marker without a number: the first defect
        else if (!countsFromZero && o.continuousDefectNumber > 0)
            --o.continuousDefectNumber;
    }
    return countsFromZero;
}

QStringList EN135082Investigation::shortHeaderList(const QString &normName, const QString &sewerText) const
{
    const InspectionHeader &h = header();
    const HeaderOptions &options = this->options();
    // The length shown is the one the observations span; the stored length stays as read.
    return {normName,
            h.date.toString(QStringLiteral("dd.MM.yyyy")),
            h.inspector,
            h.client,
            h.town,
            h.street,
            h.startNode,
            h.endNode,
            optionText(options.material, h.material),
            optionText(options.profile, h.profile),
            millimetreText(h.width),
            millimetreText(h.height),
            sewerText,
            optionText(options.direction, h.direction),
            h.videoReference,
            metreText(inspectedLength()),
            QString()};
}
