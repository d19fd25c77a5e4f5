#pragma once

#include <QStyledItemDelegate>

// Paints a row of the results list as the style paints a list entry, but
// shapes its text once: the style lays an entry's text out to size it, again
// to see whether it must be elided and again to draw it, and Arabic shaping
// is most of the cost of a screenful of thousands of hits.

namespace orvanta {

class HitRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    void drawText(QPainter* painter, const QStyleOptionViewItem& row, const QStyle* style,
                  const QString& text) const;
};

} // namespace orvanta
