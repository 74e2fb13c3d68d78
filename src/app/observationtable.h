#pragma once

#include "foundation/records/reportrecords.h"

#include <QAbstractTableModel>
#include <QBitArray>
#include <QStringList>
#include <QTableView>
#include <QVector>

#include <functional>

// The rows of the main window's observation table: one per observation, along the pipe, with
// the distance ("%1m", two decimals), the code with its characterisations and the description.
// The first column's Qt::UserRole holds the observation's index in the inspection's list, which
// need not be the row (a file keeps the order it was written in).
class ObservationTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The description of the observation of an index in the inspection's list.
    using Describer = std::function<QString(int observation)>;

    using QAbstractTableModel::QAbstractTableModel;

    // With a describer, the rows' descriptions are asked of it when a row is first shown (or
    // read), once each: describing a hundred thousand observations up front took most of the
    // time to open a long inspection, and the table shows a few dozen of them.
    void setRows(QVector<ObservationRow> rows, Describer describe = {});
    void setHeaders(const QStringList &headers);
    // The index in the inspection's list of the observation that row shows; -1 for none.
    int observationAt(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString text(int row) const;

    // Described rows take their text when first asked: the cache of what is shown.
    mutable QVector<ObservationRow> m_rows;
    mutable QBitArray m_described;
    Describer m_describe;
    QStringList m_headers;
};

// The main window's observation table. An inspection may hold a hundred thousand observations:
// the rows are not items but the model's, and a row is fitted to its wrapped text only when it
// first comes into view (again after a column changed its width), so opening such an
// inspection costs no more than the rows on screen.
class ObservationTable : public QTableView
{
    Q_OBJECT

public:
    explicit ObservationTable(QWidget *parent = nullptr);

    ObservationTableModel *observations() const { return m_model; }
    // The row of the current cell, -1 when there is none.
    int currentRow() const;
    // Makes the cell (row, column) current and selects its row.
    void setCurrentCell(int row, int column);
    // The observation the current row shows, -1 when there is none.
    int currentObservation() const;
    // Gives the first columns these widths, laid out at once.
    void setColumnWidths(const QVector<int> &widths);

protected:
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void forgetRowSizes();
    void sizeShownRows();

    ObservationTableModel *m_model;
    // The rows fitted to their text since the last change of the rows or the column widths.
    QBitArray m_sized;
    bool m_sizing = false;
    bool m_fitPosted = false;
};
