#include "orvanta/search/hit_list.h"

namespace orvanta {

HitList::HitList(QAbstractItemModel* hits, QWidget* parent) : QListView(parent) {
    setModel(hits);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { emit currentRowChanged(current.row()); });
    // Emptied, the list is laid out at once rather than on the event loop's
    // next turn, which a search's first yield reaches after painting it: it
    // would be painted twice, before and after.
    connect(hits, &QAbstractItemModel::modelReset, this, [this] { executeDelayedItemsLayout(); });
}

int HitList::count() const {
    return model()->rowCount();
}

int HitList::currentRow() const {
    return currentIndex().row();
}

void HitList::setCurrentRow(int row) {
    selectionModel()->setCurrentIndex(rowIndex(row), QItemSelectionModel::ClearAndSelect);
}

QString HitList::text(int row) const {
    return rowIndex(row).data(Qt::DisplayRole).toString();
}

Qt::CheckState HitList::checkState(int row) const {
    return static_cast<Qt::CheckState>(rowIndex(row).data(Qt::CheckStateRole).toInt());
}

void HitList::setCheckState(int row, Qt::CheckState state) {
    model()->setData(rowIndex(row), state, Qt::CheckStateRole);
}

QModelIndex HitList::rowIndex(int row) const {
    return model()->index(row, 0);
}

} // namespace orvanta
