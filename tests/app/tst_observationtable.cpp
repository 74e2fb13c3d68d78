#include "app/observationtable.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QtTest>

#include <algorithm>

namespace {

ObservationRow row(double distance, const QString &label, const QString &text, int index)
{
    ObservationRow r;
    r.distance = distance;
    r.label = label;
    r.text = text;
    r.index = index;
    return r;
}

// Rows whose descriptions wrap to one, two or three lines in a narrow column, in a fixed mix.
QVector<ObservationRow> mixedRows(int count)
{
    const QString word = QStringLiteral("Längsriss ");
    QVector<ObservationRow> rows;
    for (int i = 0; i < count; ++i)
        rows << row(i * 0.25, QStringLiteral("BAB"), word.repeated(1 + 6 * (i % 3)).trimmed(), count - 1 - i);
    return rows;
}

// The table, with what a row would take fitted to its contents in reach.
class ProbedTable : public ObservationTable
{
public:
    using ObservationTable::sizeHintForRow;
    using ObservationTable::updateGeometries;
};

// Counts the paints of a widget.
class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// The height a row takes when fitted to its contents.
int fittedHeight(const ProbedTable &table, int r)
{
    return std::max(table.sizeHintForRow(r), table.verticalHeader()->sectionSizeHint(r));
}

} // namespace

class TestObservationTable : public QObject
{
    Q_OBJECT

private slots:
    void cellsAndHeaders();
    void rowsAreFittedWhenTheyComeIntoView();
    void aNewWidthFitsTheRowsAgain();
    void rowsAreDescribedWhenTheyAreShown();
    void newRowsAndWidthsPaintOnceLaidOut();
};

// What each column shows, and the observation behind each row.
void TestObservationTable::cellsAndHeaders()
{
    ObservationTable table;
    ObservationTableModel *model = table.observations();
    model->setHeaders({QStringLiteral("Station"), QStringLiteral("Kürzel"), QStringLiteral("Feststellung")});
    model->setRows({row(1.5, QStringLiteral("BABA"), QStringLiteral("Riss"), 3), row(12.345, QStringLiteral("BCA"), QString(), 0)});
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->columnCount(), 3);
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("1.50m"));
    QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("12.35m"));
    QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("BABA"));
    QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("Riss"));
    QCOMPARE(model->index(0, 0).data(Qt::UserRole).toInt(), 3);
    QCOMPARE(model->observationAt(1), 0);
    QCOMPARE(model->observationAt(2), -1);
    QCOMPARE(model->observationAt(-1), -1);
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Feststellung"));
    QVERIFY(!(model->flags(model->index(0, 0)) & Qt::ItemIsEditable));

    table.setCurrentCell(1, 0);
    QCOMPARE(table.currentRow(), 1);
    QCOMPARE(table.currentObservation(), 0);
    model->setRows({});
    QCOMPARE(table.currentRow(), -1);
    QCOMPARE(table.currentObservation(), -1);
}

// A row takes the height of its wrapped text once it is shown; rows never shown keep the
// default height, so opening a long inspection costs what the screen shows.
void TestObservationTable::rowsAreFittedWhenTheyComeIntoView()
{
    ProbedTable table;
    table.resize(400, 300);
    table.horizontalHeader()->setStretchLastSection(true);
    table.observations()->setRows(mixedRows(3000));
    table.setColumnWidth(0, 80);
    table.setColumnWidth(1, 80);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    const int standard = table.verticalHeader()->defaultSectionSize();
    const auto fitted = [&](int r) { return table.rowHeight(r) == fittedHeight(table, r); };
    QVERIFY(fittedHeight(table, 1) > standard);

    const int lastShown = table.rowAt(table.viewport()->height() - 1);
    QVERIFY(lastShown > 0);
    for (int r = 0; r <= lastShown; ++r)
        QVERIFY2(fitted(r), qPrintable(QStringLiteral("row %1: %2, fitted %3").arg(r).arg(table.rowHeight(r)).arg(fittedHeight(table, r))));
    // Far below: not looked at yet.
    for (int r = 1000; r < 1010; ++r)
        QCOMPARE(table.rowHeight(r), standard);

    table.scrollTo(table.observations()->index(2000, 0), QAbstractItemView::PositionAtTop);
    const int first = table.rowAt(0);
    const int last = table.rowAt(table.viewport()->height() - 1);
    QVERIFY(first > 1900 && last > first);
    for (int r = first; r <= last; ++r)
        QVERIFY2(fitted(r), qPrintable(QString::number(r)));
    QCOMPARE(table.rowHeight(1000), standard);
}

// Wrapped at another width, a text takes another number of lines: the rows in view follow.
void TestObservationTable::aNewWidthFitsTheRowsAgain()
{
    ProbedTable table;
    table.resize(500, 300);
    table.observations()->setRows(mixedRows(50));
    table.setColumnWidth(2, 120);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    const int narrow = table.rowHeight(1);
    QCOMPARE(narrow, fittedHeight(table, 1));
    table.setColumnWidth(2, 2000);
    // Fitted once the change's events are through, before the next paint.
    QCoreApplication::processEvents();
    QCOMPARE(table.rowHeight(1), fittedHeight(table, 1));
    QVERIFY(table.rowHeight(1) < narrow);
}

// Rows handed over without their texts are described when the table shows or a reader asks for
// them, each once, by the observation behind the row; rows never shown cost no description. The
// fitted heights are those of the described texts.
void TestObservationTable::rowsAreDescribedWhenTheyAreShown()
{
    const QVector<ObservationRow> described = mixedRows(3000);
    QVector<ObservationRow> later = described;
    for (ObservationRow &r : later)
        r.text.clear();
    // The describer answers by observation, which runs against the rows' order.
    QVector<QString> byObservation(described.size());
    for (const ObservationRow &r : described)
        byObservation[r.index] = r.text;
    QVector<int> asked(described.size());
    ProbedTable table;
    table.resize(400, 300);
    table.horizontalHeader()->setStretchLastSection(true);
    table.observations()->setRows(later, [&](int observation) {
        ++asked[observation];
        return byObservation.at(observation);
    });
    table.setColumnWidth(0, 80);
    table.setColumnWidth(1, 80);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));

    const int lastShown = table.rowAt(table.viewport()->height() - 1);
    QVERIFY(lastShown > 0);
    for (int r = 0; r <= lastShown; ++r) {
        QCOMPARE(table.rowHeight(r), fittedHeight(table, r));
        QCOMPARE(table.observations()->index(r, 2).data().toString(), described.at(r).text);
    }
    for (int r = 1000; r < 1010; ++r)
        QCOMPARE(asked.at(described.at(r).index), 0);
    // A reader of rows never shown gets their texts all the same.
    for (int r = 0; r < described.size(); ++r)
        QCOMPARE(table.observations()->index(r, 2).data().toString(), described.at(r).text);
    QCOMPARE(*std::max_element(asked.begin(), asked.end()), 1);
    QCOMPARE(*std::min_element(asked.begin(), asked.end()), 1);

    // Rows set anew forget the describer of the rows before.
    table.observations()->setRows(described);
    QCOMPARE(table.observations()->index(1, 2).data().toString(), described.at(1).text);
    QCOMPARE(asked.at(described.at(1).index), 1);
}

// New rows, or new column widths, are fitted and laid out before the table paints: it paints
// once, its scroll bar already spanning the fitted rows, not a second time when the view lays
// itself out on a timer of its own.
void TestObservationTable::newRowsAndWidthsPaintOnceLaidOut()
{
    ProbedTable table;
    table.resize(400, 300);
    // The range of a scroll bar by pixels follows the height of every row.
    table.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Rows before, so that the scroll bar is there already: its coming paints the table again.
    table.observations()->setRows(mixedRows(30));
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QTest::qWait(50);
    const int standard = table.verticalHeader()->defaultSectionSize();
    for (const bool widths : {false, true}) {
        PaintCount paints(table.viewport());
        table.observations()->setRows(mixedRows(widths ? 60 : 40));
        if (widths)
            table.setColumnWidths({90, 70, 150});
        QTest::qWait(100);
        QCOMPARE(paints.count, 1);
        QVERIFY(table.rowHeight(1) > standard);
        QCOMPARE(table.rowHeight(1), fittedHeight(table, 1));
        if (widths)
            QCOMPARE(table.columnWidth(2), 150);
        const int range = table.verticalScrollBar()->maximum();
        table.updateGeometries();
        QCOMPARE(table.verticalScrollBar()->maximum(), range);
    }
}

QTEST_MAIN(TestObservationTable)
#include "tst_observationtable.moc"
