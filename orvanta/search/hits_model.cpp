/*
 * Keeps the hits' entries and their marks in parallel, one mark per entry. The row count comes
 * from the marks, and data and setData reach either by row. The identity proxy shows VerseIds over
 * the same rows while passing marks through to this model.
 */
#include "orvanta/search/hits_model.h"

namespace orvanta {

HitsModel::HitsModel(QObject* parent) : QAbstractListModel(parent) {}

bool HitsModel::holds(const QModelIndex& index) const {
    // checkIndex also rejects an index from another model or one whose row is out of range.
    return index.isValid() && checkIndex(index);
}

void HitsModel::append(const ResultEntries& entries) {
    if (entries.isEmpty())
        return;
    // For example, with 10 rows, appending 3 entries inserts rows 10 to 12, and the resize gives
    // each new row an Unchecked mark.
    const int first = rowCount();
    beginInsertRows({}, first, first + int(entries.size()) - 1);
    entries_.append(entries);
    marks_.resize(size_t(entries_.size()), Qt::Unchecked);
    endInsertRows();
}

void HitsModel::clear() {
    // A reset rather than a row removal, so views drop all their rows at once.
    beginResetModel();
    entries_ = {};
    marks_.clear();
    endResetModel();
}

int HitsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(marks_.size());
}

QVariant HitsModel::data(const QModelIndex& index, int role) const {
    if (!holds(index))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return entries_.text(index.row());
    case VerseIdRole:
        return entries_.verseId(index.row());
    case Qt::CheckStateRole:
        return marks_[size_t(index.row())];
    default:
        return {};
    }
}

bool HitsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Only marks can be set. A valid row returns true even when the mark is unchanged, but
    // dataChanged is emitted only when it changes.
    if (role != Qt::CheckStateRole || !holds(index))
        return false;
    const auto mark = static_cast<Qt::CheckState>(value.toInt());
    Qt::CheckState& kept = marks_[size_t(index.row())];
    if (kept != mark) {
        kept = mark;
        emit dataChanged(index, index, {Qt::CheckStateRole});
    }
    return true;
}

Qt::ItemFlags HitsModel::flags(const QModelIndex& index) const {
    if (!holds(index))
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
}

HitVerseIds::HitVerseIds(HitsModel* hits) : QIdentityProxyModel(hits) {
    setSourceModel(hits);
}

QVariant HitVerseIds::data(const QModelIndex& index, int role) const {
    // Only the text roles are remapped. The check state role reaches the source unchanged, and
    // setData is not overridden, so a mark read or set through this proxy is the source row's
    // mark.
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        role = HitsModel::VerseIdRole;
    return QIdentityProxyModel::data(index, role);
}

} // namespace orvanta
