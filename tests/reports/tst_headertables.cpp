/*
 * Checks how the printer lays out the header tables of an inspection report: the short table from
 * setShortHeader and addShortHeaderTable, and the per-standard table from setNormHeader and
 * addHeaderTable. Each test fills the header list with values that name their own position, lays
 * the table out on an empty page of 793 by 1123, and reads the drawn groups back through cells and
 * labelBeside to see which label sits beside which value. Further checks cover the table's place
 * on the page, empty and unknown headers, short lists, long values as they land in a written PDF,
 * and a short header replaced between pages.
 */
#include "reports/printer.h"
#include "support/pagecontent.h"
#include "support/reportpdf.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <QtTest>

#include <algorithm>

namespace {

using Rows = QVector<QPair<QString, int>>; // label, value index

// The label and value groups of a grid, each with its lines joined: the grid draws every label
// and value as one group of line texts, and the ":" marks as plain texts beside them.
struct Cell
{
    // The group's bounding rectangle on the page, in the page's pixel units.
    QRectF rect;
    QString text;
    // Taken from the group's last line only, since each line overwrites it; a group with no lines
    // stays false.
    bool bold = false;
};

// Reads only group elements, so the ":" marks, which are plain texts, never become cells; the
// result keeps the page's element order.
QVector<Cell> cells(const PrintPage &page)
{
    QVector<Cell> result;
    for (const PrintElement &element : page.elements()) {
        // Non-group elements are the plain ":" texts beside the groups.
        if (element.kind() != PrintElement::Group)
            continue;
        // Starts every cell as not bold with empty text, so a group without children comes out as
        // an empty, non-bold cell.
        Cell cell{element.rect(), QString(), false};
        QStringList lines;
        for (const PrintElement &line : *element.children()) {
            // Multi-line labels and values are joined with one blank, so a wrapped label compares
            // as its full text.
            lines << line.text();
            // Weight 75 is Qt's bold weight; labels are drawn bold and values not.
            cell.bold = line.font().weight() == 75;
        }
        cell.text = lines.join(QLatin1Char(' '));
        result.append(cell);
    }
    return result;
}

// The label drawn on the same line as the value and nearest to its left.
QString labelBeside(const QVector<Cell> &all, const QString &value, bool *found)
{
    // Takes the first cell whose text equals the value exactly, so every value in a test must be
    // unique on the page.
    const auto valueCell = std::find_if(all.begin(), all.end(), [&](const Cell &c) { return c.text == value; });
    *found = valueCell != all.end();
    // With no such value, found is false and the label is empty.
    if (!*found)
        return QString();
    // Nearest candidate so far: same top within 1e-6, left of the value, largest left edge wins.
    const Cell *label = nullptr;
    for (const Cell &c : all) {
        if (std::abs(c.rect.top() - valueCell->rect.top()) < 1e-6 && c.rect.left() < valueCell->rect.left()
            && (!label || c.rect.left() > label->rect.left()))
            label = &c;
    }
    *found = label && (label->bold || label->text.isEmpty()) && !valueCell->bold;
    // found also needs the label to be bold or empty and the value not bold. Empty labels are
    // allowed because a group with no lines is never bold, as cells shows. Example: DWA value 21
    // has an empty label.
    return label ? label->text : QString();
}

} // namespace

// Each slot builds its own Printer and pages, so no test depends on another's state.
class TestHeaderTables : public QObject
{
    Q_OBJECT

private slots:
    void valuesLandBesideTheirLabels_data();
    void valuesLandBesideTheirLabels();
    void noTableWithoutANormHeaderOrForAnUnknownStandard_data();
    void noTableWithoutANormHeaderOrForAnUnknownStandard();
    void shortListsGiveEmptyValues();
    void longValuesStayInTheirCells_data();
    void longValuesStayInTheirCells();
    void shortTableFollowsEachNewHeader();
};

// Each row lists, for one standard, the label text expected beside each value index, with an empty
// text where the label cell is blank.
void TestHeaderTables::valuesLandBesideTheirLabels_data()
{
    QTest::addColumn<QString>("norm");
    QTest::addColumn<bool>("shortTable");
    QTest::addColumn<Rows>("rows");

    // The rows both short tables share; indexes 6, 7 and 14 differ by standard and are added per
    // row below.
    const Rows shortCommon{{QStringLiteral("Datum"), 1},    {QStringLiteral("Operator"), 2}, {QStringLiteral("Kunde"), 3},
                           {QStringLiteral("Ort"), 4},      {QStringLiteral("Straße"), 5},   {QStringLiteral("Länge"), 15},
                           {QStringLiteral("Material"), 8}, {QStringLiteral("Profil"), 9},   {QStringLiteral("Breite"), 10},
                           {QStringLiteral("Höhe"), 11},    {QStringLiteral("System"), 12},  {QStringLiteral("Richtung"), 13}};
    // ISYBAU 2001 gets its own short labels at 6, 7 and 14, which shortTableFollowsEachNewHeader
    // relies on for "Punkt oben" at 6.
    QTest::newRow("short header of ISYBAU 2001")
        << QStringLiteral("ISYBAU2001") << true
        << shortCommon + Rows{{QStringLiteral("Punkt oben"), 6}, {QStringLiteral("Punkt unten"), 7}, {QStringLiteral("Videonummer"), 14}};
    // Any name other than ISYBAU 2001 gets the Zulauf, Ablauf and Videoname labels.
    QTest::newRow("short header of any other standard")
        << QStringLiteral("EN_13508_2") << true
        << shortCommon + Rows{{QStringLiteral("Zulauf"), 6}, {QStringLiteral("Ablauf"), 7}, {QStringLiteral("Videoname"), 14}};

    // Norm tables count values from 0, the first element after the standard's name.
    QTest::newRow("EN 13508-2") << QStringLiteral("EN_13508_2") << false
                                << Rows{{QStringLiteral("Auftragskennung"), 0},
                                        {QStringLiteral("Datum"), 1},
                                        {QStringLiteral("Uhrzeit"), 2},
                                        {QStringLiteral("Operator"), 3},
                                        {QStringLiteral("Kunde"), 4},
                                        {QStringLiteral("Ort"), 5},
                                        {QStringLiteral("Straße"), 6},
                                        {QStringLiteral("Zulauf"), 7},
                                        {QStringLiteral("Ablauf"), 8},
                                        {QStringLiteral("Inspektionsrichtung"), 9},
                                        {QStringLiteral("Kanalart"), 10},
                                        {QStringLiteral("Material"), 11},
                                        {QStringLiteral("Profil"), 12},
                                        {QStringLiteral("Profilbreite"), 13},
                                        {QStringLiteral("Profilhöhe"), 14},
                                        {QStringLiteral("Reinigung"), 15},
                                        {QStringLiteral("Wasserhaltung"), 16},
                                        {QStringLiteral("Bezugspunkt der Lage in Längsrichtung"), 17},
                                        {QStringLiteral("Inspektionsgrund"), 18},
                                        {QStringLiteral("Auskleidung"), 19},
                                        {QStringLiteral("Inspektionslänge"), 20}};
    // Value 21 sits beside an empty label cell, which labelBeside accepts as found.
    QTest::newRow("DWA-M 149-2") << QStringLiteral("DWA_M149_2") << false
                                 << Rows{{QStringLiteral("Datum"), 0},
                                         {QStringLiteral("Uhrzeit"), 1},
                                         {QStringLiteral("Auftragskennung"), 2},
                                         {QStringLiteral("Firma"), 3},
                                         {QStringLiteral("Operator"), 4},
                                         {QStringLiteral("Kunde"), 5},
                                         {QStringLiteral("Ort"), 6},
                                         {QStringLiteral("Straße"), 7},
                                         {QStringLiteral("Zulauf"), 8},
                                         {QStringLiteral("Ablauf"), 9},
                                         {QStringLiteral("Inspektionsrichtung"), 10},
                                         {QStringLiteral("Kanalart"), 11},
                                         {QStringLiteral("Abwasserart"), 12},
                                         {QStringLiteral("Inspektionsgrund"), 13},
                                         {QStringLiteral("Reinigung"), 14},
                                         {QStringLiteral("Wasserhaltung"), 15},
                                         {QStringLiteral("Material"), 16},
                                         {QStringLiteral("Profil"), 17},
                                         {QStringLiteral("Profilbreite"), 18},
                                         {QStringLiteral("Profilhöhe"), 19},
                                         {QStringLiteral("Videoreferenz"), 20},
                                         {QString(), 21},
                                         {QStringLiteral("Bezugspunkt der Lage in Längsrichtung"), 22},
                                         {QStringLiteral("Auskleidung"), 23},
                                         {QStringLiteral("Auskleidungsmaterial"), 24},
                                         {QStringLiteral("Inspektionslänge"), 25},
                                         {QStringLiteral("Regeleinzelrohrlänge"), 26}};
    // Values 11 and 12 are the pipe type and the installation type.
    QTest::newRow("ISYBAU 2006") << QStringLiteral("ISYBAU2006") << false
                                 << Rows{{QStringLiteral("Auftragskennung"), 0},
                                         {QStringLiteral("Datum"), 1},
                                         {QStringLiteral("Uhrzeit"), 2},
                                         {QStringLiteral("Operator"), 3},
                                         {QStringLiteral("Kunde"), 4},
                                         {QStringLiteral("Ort"), 5},
                                         {QStringLiteral("Straße"), 6},
                                         {QStringLiteral("Zulauf"), 7},
                                         {QString(), 8},
                                         {QStringLiteral("Ablauf"), 9},
                                         {QString(), 10},
                                         {QStringLiteral("Rohrleitungstyp"), 11},
                                         {QStringLiteral("Anlagentyp"), 12},
                                         {QStringLiteral("Inspektionsrichtung"), 13},
                                         {QStringLiteral("Kanalart"), 14},
                                         {QStringLiteral("Material"), 15},
                                         {QString(), 16},
                                         {QStringLiteral("Profil"), 17},
                                         {QString(), 18},
                                         {QStringLiteral("Profilbreite"), 19},
                                         {QStringLiteral("Profilhöhe"), 20},
                                         {QStringLiteral("Videoreferenz"), 21},
                                         {QString(), 22},
                                         {QStringLiteral("Reinigung"), 23},
                                         {QStringLiteral("Wasserhaltung"), 24},
                                         {QStringLiteral("Bezugspunkt der Lage in Längsrichtung"), 25},
                                         {QStringLiteral("Rohrinnenschutz"), 26},
                                         {QStringLiteral("Auskleidung"), 27},
                                         {QStringLiteral("Inspektionslänge"), 28},
                                         {QStringLiteral("Regeleinzelrohrlänge"), 29}};
    // Value 16 is the width and value 17 the height.
    QTest::newRow("DanDas") << QStringLiteral("DANDAS") << false
                            << Rows{{QStringLiteral("Dato"), 0},
                                    {QStringLiteral("Operatør"), 1},
                                    {QStringLiteral("Kunden"), 2},
                                    {QStringLiteral("By"), 3},
                                    {QStringLiteral("Vej"), 4},
                                    {QStringLiteral("Start Punkt"), 5},
                                    {QString(), 6},
                                    {QStringLiteral("Slutt Punkt"), 7},
                                    {QString(), 8},
                                    {QStringLiteral("Inspektionretning"), 9},
                                    {QStringLiteral("System"), 10},
                                    {QStringLiteral("I Brug"), 11},
                                    {QStringLiteral("Inspektionsårsag"), 12},
                                    {QStringLiteral("Spulet"), 13},
                                    {QStringLiteral("Materiale"), 14},
                                    {QStringLiteral("Tværsnit"), 15},
                                    {QStringLiteral("Bredde"), 16},
                                    {QStringLiteral("Højde"), 17},
                                    {QStringLiteral("Medie-ID"), 18},
                                    {QStringLiteral("Medie"), 19},
                                    {QStringLiteral("Inspektionsmetode"), 20},
                                    {QStringLiteral("Vejrlig"), 21},
                                    {QStringLiteral("Længde"), 22}};
    // The label "Inspeksjonsretning" appears at 10 and 13; the lookup goes by value, so the
    // repeated label text does not confuse it.
    QTest::newRow("NORVAR 145-2005") << QStringLiteral("NORVAR 145-2005") << false
                                     << Rows{{QStringLiteral("Dato"), 0},
                                             {QStringLiteral("Uhrzeit"), 1},
                                             {QStringLiteral("Ledningsident"), 2},
                                             {QStringLiteral("Operatør"), 3},
                                             {QStringLiteral("Oppdragsgiver"), 4},
                                             {QStringLiteral("By"), 5},
                                             {QStringLiteral("Adresse"), 6},
                                             {QStringLiteral("Start node"), 7},
                                             {QStringLiteral("Slutt node"), 8},
                                             {QStringLiteral("Overflatemessige forhold"), 9},
                                             {QStringLiteral("Inspeksjonsretning"), 10},
                                             {QStringLiteral("Ledningstype"), 11},
                                             {QStringLiteral("Inspeksjonsformål"), 12},
                                             {QStringLiteral("Inspeksjonsretning"), 13},
                                             {QStringLiteral("Vannmengderegulerende tiltak"), 14},
                                             {QStringLiteral("Materiale"), 15},
                                             {QStringLiteral("Form"), 16},
                                             {QStringLiteral("Høyde"), 17},
                                             {QStringLiteral("Bredde"), 18},
                                             {QStringLiteral("Lagringsmediumets referanse"), 19},
                                             {QStringLiteral("Lagringsmedium"), 20},
                                             {QStringLiteral("Auskleidung"), 21},
                                             {QString(), 22},
                                             {QStringLiteral("Inspektionslänge"), 23}};
}

// Fails on the first value that is missing, drawn bold, or beside the wrong label, then checks the
// cell count and the table's position.
void TestHeaderTables::valuesLandBesideTheirLabels()
{
    QFETCH(QString, norm);
    QFETCH(bool, shortTable);
    QFETCH(Rows, rows);

    // Every value names its own position, so a value beside the wrong label shows at once.
    int last = 0;
    for (const auto &row : rows)
        last = std::max(last, row.second);
    // The short list holds its values from element 1 on, the norm list after the name.
    QStringList list{norm};
    // The short list starts at v1, so list element 1 is v1. The norm list starts at v0, so element
    // 1 is v0. Either way each value's text matches its index.
    for (int i = shortTable ? 1 : 0; i <= last; ++i)
        list << QStringLiteral("v%1").arg(i);

    Printer printer;
    PrintPage page(793, 1123);
    double height = 0;
    // Only addHeaderTable's return is kept, because only the norm table's height is compared
    // below.
    if (shortTable) {
        printer.setShortHeader(list);
        printer.addShortHeaderTable(page);
    } else {
        printer.setNormHeader(list);
        height = printer.addHeaderTable(page);
    }

    const QVector<Cell> all = cells(page);
    for (const auto &row : rows) {
        bool found = false;
        // The value text is built from the row's index, so a shifted layout puts another label
        // beside it and the comparison shows which.
        const QString label = labelBeside(all, QStringLiteral("v%1").arg(row.second), &found);
        QVERIFY2(found, qPrintable(QStringLiteral("value %1 is not drawn as a value").arg(row.second)));
        QCOMPARE(label, row.first);
    }
    // Nothing else is labelled: one label per row and one value per label.
    QCOMPARE(int(all.size()), 2 * int(rows.size()));

    // The table starts at (20 mm, 78 mm) in two columns of 85 mm.
    const double mm = 793.0 / 210.0;
    double left = 1e9, top = 1e9, bottom = 0;
    for (const Cell &c : all) {
        left = std::min(left, c.rect.left());
        top = std::min(top, c.rect.top());
        bottom = std::max(bottom, c.rect.bottom());
        // Every cell must end within the right edge at 190 mm, which is 20 mm plus two columns of
        // 85 mm.
        QVERIFY(c.rect.right() <= 190 * mm + 1e-6);
    }
    QVERIFY(std::abs(left - 20 * mm) < 1e-6);
    QVERIFY(std::abs(top - 78 * mm) < 1e-6);
    // The height addHeaderTable returns must equal the span from the topmost cell's top to the
    // lowest cell's bottom.
    if (!shortTable)
        QVERIFY(std::abs(height - (bottom - top)) < 1e-6);
}

// Covers three inputs: no list at all, ISYBAU 2001, which is given only as a short table, and a
// name that differs from a known one only in case.
void TestHeaderTables::noTableWithoutANormHeaderOrForAnUnknownStandard_data()
{
    QTest::addColumn<QStringList>("normHeader");
    QTest::newRow("empty") << QStringList();
    QTest::newRow("ISYBAU 2001 has no table of its own") << QStringList{QStringLiteral("ISYBAU2001"), QStringLiteral("v0")};
    QTest::newRow("unknown name") << QStringList{QStringLiteral("isybau2006"), QStringLiteral("v0")};
}

void TestHeaderTables::noTableWithoutANormHeaderOrForAnUnknownStandard()
{
    QFETCH(QStringList, normHeader);
    Printer printer;
    printer.setNormHeader(normHeader);
    PrintPage page(793, 1123);
    // Each of these gives height 0.0 and draws nothing on the page.
    QCOMPARE(printer.addHeaderTable(page), 0.0);
    QVERIFY(page.elements().isEmpty());
}

// A norm list shorter than its table still draws every label and leaves the missing values empty.
void TestHeaderTables::shortListsGiveEmptyValues()
{
    Printer printer;
    // Only values 0 and 1 are given, which the DWA rows place beside Datum and Uhrzeit.
    printer.setNormHeader({QStringLiteral("DWA_M149_2"), QStringLiteral("01.02.2024"), QStringLiteral("10:30")});
    PrintPage page(793, 1123);
    const double height = printer.addHeaderTable(page);
    QVERIFY(height > 0);

    const QVector<Cell> all = cells(page);
    bool found = false;
    QCOMPARE(labelBeside(all, QStringLiteral("01.02.2024"), &found), QStringLiteral("Datum"));
    QVERIFY(found);
    QCOMPARE(labelBeside(all, QStringLiteral("10:30"), &found), QStringLiteral("Uhrzeit"));
    QVERIFY(found);
    // Every label is still there, the values it has no text for are empty.
    const QString texts = PageContent::joinedText(page);
    QVERIFY(texts.contains(QStringLiteral("Regeleinzelrohrlänge")));
    QVERIFY(texts.contains(QStringLiteral("Auftragskennung")));
    // A non-bold cell with text is a drawn value; exactly the two given values count, so empty
    // values add no text.
    const int filled = int(std::count_if(all.begin(), all.end(), [](const Cell &c) { return !c.bold && !c.text.isEmpty(); }));
    QCOMPARE(filled, 2);

    // A short list holding only the date still draws the EN short labels up to Videoname at 14.
    printer.setShortHeader({QStringLiteral("EN_13508_2"), QStringLiteral("01.02.2024")});
    PrintPage shortPage(793, 1123);
    printer.addShortHeaderTable(shortPage);
    QVERIFY(PageContent::joinedText(shortPage).contains(QStringLiteral("Videoname")));
}

// Index counts values without the standard's name. leftPair says whether the value's pair lies in
// the 20 to 105 mm half or the 105 to 190 mm half.
void TestHeaderTables::longValuesStayInTheirCells_data()
{
    QTest::addColumn<QString>("norm");
    QTest::addColumn<bool>("shortTable");
    QTest::addColumn<int>("index");   // of the value in its list (the norm name not counted)
    QTest::addColumn<bool>("leftPair");

    // Values without a blank in either pair, beside short and long labels.
    QTest::newRow("short table, client") << QStringLiteral("EN_13508_2") << true << 3 << true;
    // Index 8 in the short table is Material, in the right pair.
    QTest::newRow("short table, material") << QStringLiteral("EN_13508_2") << true << 8 << false;
    QTest::newRow("EN, order") << QStringLiteral("EN_13508_2") << false << 0 << true;
    // Value 17 of EN sits beside "Bezugspunkt der Lage in Längsrichtung", a label long enough to
    // narrow the value column.
    QTest::newRow("EN, under a long label") << QStringLiteral("EN_13508_2") << false << 17 << true;
    QTest::newRow("EN, start node") << QStringLiteral("EN_13508_2") << false << 7 << false;
    QTest::newRow("DWA, video reference") << QStringLiteral("DWA_M149_2") << false << 20 << true;
    QTest::newRow("ISYBAU 2006, street") << QStringLiteral("ISYBAU2006") << false << 6 << true;
    QTest::newRow("ISYBAU 2006, video reference") << QStringLiteral("ISYBAU2006") << false << 21 << false;
    QTest::newRow("DanDas, road") << QStringLiteral("DANDAS") << false << 4 << true;
    QTest::newRow("NORVAR, address") << QStringLiteral("NORVAR 145-2005") << false << 6 << true;
}

// A value of 80 characters without a blank, as a reader of the PDF sees it: its pieces lie
// inside the value's own cell, clear of the next pair's labels and of the right margin, and
// together they give the whole value.
void TestHeaderTables::longValuesStayInTheirCells()
{
    QFETCH(QString, norm);
    QFETCH(bool, shortTable);
    QFETCH(int, index);
    QFETCH(bool, leftPair);

    // Nine characters repeated eight times is 72, plus eight more gives 80 with no blank to break
    // at.
    const QString value = QStringLiteral("WWWMMMQQQ").repeated(8) + QStringLiteral("WWWMMMQQ");
    QCOMPARE(value.size(), 80);
    QStringList list{norm};
    // Thirty values cover the longest norm row used here, ISYBAU 2006 up to 29.
    for (int i = 0; i < 30; ++i)
        list << (i == index ? value : QStringLiteral("v%1").arg(i));
    Printer printer;
    PrintPage page(793, 1123);
    if (shortTable) {
        // Dropping v0 shifts the list, so the long value lands at position index, the short
        // table's own numbering. Example: index 3 lands at position 3, Kunde.
        list.removeAt(1); // the short list counts its values from element 1
        printer.setShortHeader(list);
        printer.addShortHeaderTable(page);
    } else {
        printer.setNormHeader(list);
        printer.addHeaderTable(page);
    }

    const double mm = 793.0 / 210.0;
    // Each pair spans 85 mm: 20 to 105 mm on the left, 105 to 190 mm on the right.
    const double pairLeft = (leftPair ? 20 : 105) * mm;
    const double pairRight = (leftPair ? 105 : 190) * mm;
    // Where the value's own column starts: right of the widest label of its pair.
    double valueLeft = pairRight;
    for (const Cell &c : cells(page)) {
        // Non-bold cells with text are values. The leftmost value in the pair gives the left edge
        // of that pair's value column.
        if (!c.bold && !c.text.isEmpty() && c.rect.left() >= pairLeft - 1e-6 && c.rect.left() < pairRight)
            valueLeft = std::min(valueLeft, c.rect.left());
    }
    QVERIFY(valueLeft < pairRight);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kopf.pdf"));
    // The PDF is read back so that the check sees the text as a reader would, after the writer
    // placed each piece.
    QVERIFY(ReportPdf::write(path, {page}));
    const ReportPdf::Layout layout = ReportPdf::layout(path);
    QString joined;
    // Only page 1 is read, since one page was written.
    for (const ReportPdf::Word &word : layout.wordsOn(1)) {
        // The value's pieces: no label or other value is made of these letters only.
        if (!QRegularExpression(QStringLiteral("^[WMQ]+$")).match(word.text).hasMatch())
            continue;
        // PDF boxes are in points. Dividing by PointsPerPixel brings them back to the page's pixel
        // units to compare with the cells.
        const double left = word.box.left() / ReportPdf::PointsPerPixel;
        const double right = word.box.right() / ReportPdf::PointsPerPixel;
        const QString where = QStringLiteral("\"%1\" from %2 to %3 mm, cell %4 to %5 mm")
                                  .arg(word.text)
                                  .arg(left / mm)
                                  .arg(right / mm)
                                  .arg(valueLeft / mm)
                                  .arg(pairRight / mm);
        // Allows half a pixel left of the value column for rounding in the PDF coordinates.
        QVERIFY2(left >= valueLeft - 0.5, qPrintable(where));
        // A gap of a millimetre at least before the next pair's labels or the margin.
        QVERIFY2(right <= pairRight - 1 * mm, qPrintable(where));
        joined += word.text;
    }
    // The pieces, in the order wordsOn gives them, must join to the full value, so no character is
    // lost or repeated.
    QCOMPARE(joined, value);
}

// One generator lays the short table out on page after page: each page shows the header set last,
// and a new header (another standard, other values) replaces the old one whole.
void TestHeaderTables::shortTableFollowsEachNewHeader()
{
    // The EN list gives date and operator at 1 and 2, so "Meier" is the operator and shows whether
    // the old header is still drawn.
    const QStringList en{QStringLiteral("EN_13508_2"), QStringLiteral("01.02.2024"), QStringLiteral("Meier")};
    // Empty texts fill values 3 to 5 so that "P17" lands at 6, the ISYBAU 2001 "Punkt oben".
    const QStringList isybau{QStringLiteral("ISYBAU2001"), QStringLiteral("03.04.2025"), QStringLiteral("Schulz"),
                             QString(), QString(), QString(), QStringLiteral("P17")};
    Printer printer;
    printer.setShortHeader(en);
    PrintPage first(793, 1123);
    const double firstHeight = printer.addShortHeaderTable(first);
    PrintPage second(793, 1123);
    // Laying the same header out again gives the same height and the same text, so the first
    // layout leaves nothing behind that changes the next page.
    QCOMPARE(printer.addShortHeaderTable(second), firstHeight);
    QCOMPARE(PageContent::joinedText(second), PageContent::joinedText(first));

    printer.setShortHeader(isybau);
    PrintPage third(793, 1123);
    printer.addShortHeaderTable(third);
    const QVector<Cell> all = cells(third);
    bool found = false;
    QCOMPARE(labelBeside(all, QStringLiteral("03.04.2025"), &found), QStringLiteral("Datum"));
    QVERIFY(found);
    QCOMPARE(labelBeside(all, QStringLiteral("P17"), &found), QStringLiteral("Punkt oben"));
    QVERIFY(found);
    const QString text = PageContent::joinedText(third);
    // Neither the old operator value nor the EN-only label Zulauf may remain once the ISYBAU 2001
    // header is set.
    QVERIFY(!text.contains(QStringLiteral("Meier")));
    QVERIFY(!text.contains(QStringLiteral("Zulauf")));
}

QTEST_MAIN(TestHeaderTables)
#include "tst_headertables.moc"
