#include "orvanta/shell/control_style.h"

#include "common/twips_geometry.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QWidget>

namespace orvanta {

void placeNamed(QWidget* widget, const char* name, const QRectF& twips) {
    widget->setObjectName(QLatin1String(name));
    common::setTwipsGeometry(widget, twips);
}

QFont controlFont(const QString& family, double points, bool bold) {
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

void setControlColours(QWidget* widget, const QColor& back, const QColor& text) {
    QPalette p = widget->palette();
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::WindowText, text);
    widget->setPalette(p);
    // Scroll bars keep the desktop's colours: on a dark box its light text
    // colour would draw their arrows white on a white trough.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        QPalette plain = QApplication::palette();
        plain.setResolveMask(~QPalette::ResolveMask(0));
        area->verticalScrollBar()->setPalette(plain);
        area->horizontalScrollBar()->setPalette(plain);
    }
}

void setInk(QWidget* widget, const QColor& ink) {
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, ink);
    widget->setPalette(p);
}

void setTextureInk(QWidget* widget) {
    static const QColor ink(0x1c, 0x2b, 0x29);
    static const QColor faded(0x7d, 0x86, 0x84);
    QPalette p = widget->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText}) {
        p.setColor(QPalette::Active, role, ink);
        p.setColor(QPalette::Inactive, role, ink);
        p.setColor(QPalette::Disabled, role, faded);
    }
    widget->setPalette(p);
}

QComboBox* editableCombo(QWidget* parent, const char* name, const QRectF& twips,
                         const QString& text) {
    auto* c = place(new QComboBox(parent), name, twips);
    c->setEditable(true);
    // Qt would add typed text as an entry, complete it from the list, and
    // choose a matching entry when editing finishes.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    QObject::disconnect(c->lineEdit(), &QLineEdit::editingFinished, c, nullptr);
    // A number alone has no direction of its own.
    c->lineEdit()->setAlignment(Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter);
    c->setCurrentText(text);
    return c;
}

QLabel* addUnseenCaption(QWidget* control, const QString& caption) {
    // A sibling: the accessibility bridge looks for a control's labels
    // among its parent's children.
    auto* label = new QLabel(caption, control->parentWidget());
    label->setBuddy(control);
    label->hide();
    return label;
}

} // namespace orvanta
