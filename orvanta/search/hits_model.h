#pragma once

#include "orvanta/search/result_entries.h"

#include <QAbstractListModel>
#include <QIdentityProxyModel>
#include <vector>

// The hits of a search as both result lists show them: one row per hit with
// its entry text, its VerseId and one mark, which the two lists share, so a
// mark set in one is the mark of the other. A search adds its thousands of
// hits in one step; an entry is made into text when a list shows it.

namespace orvanta {

class HitsModel : public QAbstractListModel {
    Q_OBJECT
public:
    // A hit's VerseId, beside its entry text (the display role).
    static constexpr int VerseIdRole = Qt::UserRole;

    explicit HitsModel(QObject* parent = nullptr);

    // Adds rows after the last, each unmarked.
    void append(const ResultEntries& entries);
    void clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // A row of this model; none for the invalid index.
    bool holds(const QModelIndex& index) const;

    ResultEntries entries_;
    std::vector<Qt::CheckState> marks_;
};

// The same hits showing their VerseIds, for the hidden list; marks set here
// are the hits' own.
class HitVerseIds : public QIdentityProxyModel {
    Q_OBJECT
public:
    explicit HitVerseIds(HitsModel* hits);

    QVariant data(const QModelIndex& index, int role) const override;
};

} // namespace orvanta
