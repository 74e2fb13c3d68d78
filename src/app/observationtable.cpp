#include "app/observationtable.h"

#include <QHeaderView>
#include <QSignalBlocker>

void ObservationTableModel::setRows(QVector<ObservationRow> rows, Describer describe)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_describe = std::move(describe);
    m_described.fill(false, m_describe ? m_rows.size() : 0);
    endResetModel();
}

QString ObservationTableModel::text(int row) const
{
    if (m_describe && !m_described.testBit(row)) {
        m_described.setBit(row);
        m_rows[row].text = m_describe(m_rows.at(row).index);
    }
    return m_rows.at(row).text;
}

void ObservationTableModel::setHeaders(const QStringList &headers)
{
    m_headers = headers;
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

int ObservationTableModel::observationAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).index : -1;
}

int ObservationTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int ObservationTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant ObservationTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const ObservationRow &row = m_rows.at(index.row());
    if (role == Qt::UserRole && index.column() == 0)
        return row.index;
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (index.column()) {
    case 0:
        return QStringLiteral("%1m").arg(row.distance, 0, 'f', 2);
    case 1:
        return row.label;
    case 2:
        return text(index.row());
    default:
        return QVariant();
    }
}

QVariant ObservationTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_headers.size())
        return m_headers.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

ObservationTable::ObservationTable(QWidget *parent)
    : QTableView(parent)
    , m_model(new ObservationTableModel(this))
{
    setModel(m_model);
    connect(m_model, &QAbstractItemModel::modelReset, this, &ObservationTable::forgetRowSizes);
    // Wrapped at another width, a row's text takes another number of lines.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &ObservationTable::forgetRowSizes);
}

int ObservationTable::currentRow() const
{
    return currentIndex().row();
}

void ObservationTable::setCurrentCell(int row, int column)
{
    setCurrentIndex(m_model->index(row, column));
}

int ObservationTable::currentObservation() const
{
    return m_model->observationAt(currentRow());
}

void ObservationTable::setColumnWidths(const QVector<int> &widths)
{
    {
        // Told of each width by its header, the view lays itself out again on a timer of its
        // own, once the window has painted: the window painted a second time.
        const QSignalBlocker quiet(horizontalHeader());
        for (int column = 0; column < widths.size(); ++column)
            setColumnWidth(column, widths.at(column));
    }
    forgetRowSizes();
    updateGeometries();
    viewport()->update();
}

void ObservationTable::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    sizeShownRows();
}

void ObservationTable::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    sizeShownRows();
}

void ObservationTable::forgetRowSizes()
{
    m_sized.fill(false, m_model->rowCount());
    // A header tells of a new width before its columns have it: the rows are fitted once the
    // events of the change are through, still before the table paints.
    if (!m_fitPosted) {
        m_fitPosted = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_fitPosted = false;
                sizeShownRows();
            },
            Qt::QueuedConnection);
    }
}

void ObservationTable::sizeShownRows()
{
    // Fitting a row scrolls and resizes what is below it, which calls here again.
    if (m_sizing)
        return;
    m_sizing = true;
    // New rows leave the view to lay itself out when it next paints, and to paint again then:
    // laid out first, the rows are fitted to where they stand, and the table paints once.
    executeDelayedItemsLayout();
    const int rows = m_model->rowCount();
    if (m_sized.size() != rows)
        m_sized.fill(false, rows);
    const int height = viewport()->height();
    bool fitted = false;
    {
        // Told of each fitted row by its header, the view lays itself out again on a timer of
        // its own, once the window has painted: the window painted a second time. Laid out
        // here, it paints once.
        const QSignalBlocker quiet(verticalHeader());
        // Rows fitted above the last one in view move the others; the loop follows them.
        for (int row = std::max(0, rowAt(0)); row < rows && rowViewportPosition(row) < height; ++row) {
            if (m_sized.testBit(row))
                continue;
            m_sized.setBit(row);
            resizeRowToContents(row);
            fitted = true;
        }
    }
    m_sizing = false;
    // Outside the fitting: a scroll bar that changes its range scrolls, and the rows it brings
    // into view are fitted in turn.
    if (fitted) {
        updateGeometries();
        viewport()->update();
    }
}
