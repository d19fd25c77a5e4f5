/*
 * Paints a hit row by letting the style draw the panel and check box with the text taken out. It
 * then lays the text out once in a QTextLayout, and a second time only when it must be elided. The
 * focus frame the style would have drawn is drawn last, over the text.
 */
#include "orvanta/search/hit_row_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>
#include <utility>

namespace orvanta {

namespace {

// Lays the text out as a single unwrapped line of the given width, with the row's direction and
// alignment, so the layout aligns the text horizontally within that width.
QTextLine layOutLine(QTextLayout& layout, const QStyleOptionViewItem& option, int width) {
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(option.direction);
    textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
    layout.setTextOption(textOption);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(width);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    return line;
}

// A disabled row takes the Disabled group, and an enabled row in an inactive window takes the
// Inactive group. Selected rows use HighlightedText.
QColor textColour(const QStyleOptionViewItem& option) {
    QPalette::ColorGroup group =
        option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active))
        group = QPalette::Inactive;
    return option.palette.color(
        group, option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
}

} // namespace

void HitRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const {
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    // With its text emptied, the style has no text to shape. The focus flag is cleared so the
    // style does not draw focus beneath text painted afterwards.
    const QString text = std::exchange(row.text, QString());
    const bool focus = row.state & QStyle::State_HasFocus;
    row.state &= ~QStyle::State_HasFocus;
    const QWidget* widget = row.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    // The style draws the panel and the check box and places the text; the
    // text is drawn here, and the focus over it, as the style would.
    style->drawControl(QStyle::CE_ItemViewItem, &row, painter, widget);
    if (!text.isEmpty())
        drawText(painter, row, style, text);
    // The focus flag is restored for the frame, which is drawn after the text so that it lies over
    // it.
    if (focus) {
        row.state |= QStyle::State_HasFocus;
        QStyleOptionFocusRect frame;
        frame.QStyleOption::operator=(row);
        frame.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &row, widget);
        frame.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        const QPalette::ColorGroup group =
            row.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        frame.backgroundColor = row.palette.color(
            group, row.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter, widget);
    }
}

void HitRowDelegate::drawText(QPainter* painter, const QStyleOptionViewItem& row,
                              const QStyle* style, const QString& text) const {
    const QWidget* widget = row.widget;
    // One pixel more than the focus frame margin is trimmed from each side of the text rectangle.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &row, widget)
                               .adjusted(margin, 0, -margin, 0);
    QTextLayout layout(text, row.font);
    QTextLine line = layOutLine(layout, row, textRect.width());
    // Only text that overflows is elided and laid out again, so most rows are shaped once.
    if (line.naturalTextWidth() > textRect.width()) {
        layout.setText(row.fontMetrics.elidedText(text, row.textElideMode, textRect.width()));
        line = layOutLine(layout, row, textRect.width());
    }
    // The aligned rectangle supplies only the vertical placement. Horizontally, the text starts at
    // textRect.x, because the layout's own alignment already places it within the line width.
    const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, row.displayAlignment,
                                             layout.boundingRect().size().toSize(), textRect);
    painter->save();
    // Clipping to the row keeps text that spills vertically out of neighbouring rows.
    painter->setClipRect(row.rect);
    painter->setPen(textColour(row));
    layout.draw(painter, QPointF(textRect.x(), placed.top()));
    painter->restore();
}

} // namespace orvanta
