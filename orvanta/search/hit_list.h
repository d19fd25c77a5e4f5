#pragma once

#include <QListView>

// One of the results window's two lists of hits, showing them row by row,
// each with its mark. It speaks in rows, as the window and its commands do.

namespace orvanta {

class HitList : public QListView {
    Q_OBJECT
public:
    HitList(QAbstractItemModel* hits, QWidget* parent);

    int count() const;
    // -1 when there is no current row.
    int currentRow() const;
    // Makes the row current and selects it; a row outside the list leaves
    // none current.
    void setCurrentRow(int row);
    QString text(int row) const;
    Qt::CheckState checkState(int row) const;
    void setCheckState(int row, Qt::CheckState state);
    QModelIndex rowIndex(int row) const;

signals:
    void currentRowChanged(int row);
};

} // namespace orvanta
