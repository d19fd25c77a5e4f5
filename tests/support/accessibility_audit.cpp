#include "support/accessibility_audit.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QSet>
#include <QTest>
#include <QWidget>

namespace {

bool isControlRole(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::Link:
    case QAccessible::List:
    case QAccessible::PageTab:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
        return true;
    default:
        return false;
    }
}

bool isPressable(QAccessible::Role role) {
    return role == QAccessible::Button || role == QAccessible::Link ||
           role == QAccessible::PageTab || role == QAccessible::CheckBox ||
           role == QAccessible::RadioButton || role == QAccessible::ButtonMenu;
}

QString describe(const QWidget* w) {
    return QStringLiteral("%1 (%2)").arg(w->objectName(),
                                         QLatin1String(w->metaObject()->className()));
}

QRect inWindow(const QWidget* w, const QWidget* window) {
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

// Visible to the user: shown, and its middle within every parent up to the
// window, as a parent clips what lies beyond its edge.
bool inSight(const QWidget* w, const QWidget* window) {
    if (!w->isVisibleTo(window))
        return false;
    for (const QWidget* p = w; p != window; p = p->parentWidget()) {
        const QWidget* parent = p->parentWidget();
        if (!parent)
            return false;
        const QPoint middle = w->mapTo(parent, w->rect().center());
        if (!parent->rect().contains(middle))
            return false;
    }
    return true;
}

bool isPartOfAnother(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p))
            return true;
    }
    return false;
}

QString nameOf(QWidget* w, QAccessibleInterface* iface) {
    if (!w->accessibleName().trimmed().isEmpty())
        return w->accessibleName();
    const auto labels = iface->relations(QAccessible::Labelled);
    for (const auto& [label, relation] : labels) {
        Q_UNUSED(relation);
        if (!label->text(QAccessible::Name).trimmed().isEmpty())
            return label->text(QAccessible::Name);
    }
    // A combo box reads its value as its name.
    if (qobject_cast<QComboBox*>(w))
        return QString();
    return iface->text(QAccessible::Name).trimmed();
}

} // namespace

QList<QWidget*> actionableControls(QWidget* window) {
    QList<QWidget*> found;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || !inSight(w, window) || !w->isEnabled() || isPartOfAnother(w))
            continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        const bool pointing =
            w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor;
        if (pointing || (iface && isControlRole(iface->role())))
            found.append(w);
    }
    return found;
}

QList<QWidget*> tabChain(QWidget* window) {
    QList<QWidget*> chain;
    QSet<QWidget*> seen;
    for (int step = 0; step < 200; ++step) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != window || seen.contains(focus))
            break;
        seen.insert(focus);
        chain.append(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return chain;
}

QStringList accessibilityProblems(QWidget* window) {
    QStringList problems;
    const QList<QWidget*> controls = actionableControls(window);
    for (QWidget* w : controls) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        if (!iface) {
            problems << describe(w) + QStringLiteral(": not exposed");
            continue;
        }
        if (nameOf(w, iface).isEmpty())
            problems << describe(w) + QStringLiteral(": no accessible name");
        const bool pointing =
            w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor;
        if (pointing && !isPressable(iface->role()))
            problems << describe(w) + QStringLiteral(": clicked, but read as role %1")
                                          .arg(static_cast<int>(iface->role()));
        if (pointing && iface->actionInterface() &&
            !iface->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()))
            problems << describe(w) + QStringLiteral(": clicked, but has no press action");
    }

    // Start where the window's own focus chain starts.
    if (QWidget* first = window->nextInFocusChain(); first) {
        window->setFocus(Qt::TabFocusReason);
        if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != window)
            window->focusNextChild();
    }
    const QList<QWidget*> chain = tabChain(window);
    QSet<QWidget*> reached;
    for (QWidget* w : chain) {
        reached.insert(w);
        if (!inSight(w, window))
            problems << describe(w) + QStringLiteral(": Tab stops on it out of sight");
    }
    for (QWidget* w : controls) {
        QWidget* target = w->focusProxy() ? w->focusProxy() : w;
        if (!reached.contains(target) && !reached.contains(w))
            problems << describe(w) + QStringLiteral(": Tab never reaches it");
    }
    // Along one row, Tab reads right to left.
    for (qsizetype i = 1; i < chain.size(); ++i) {
        const QRect before = inWindow(chain[i - 1], window);
        const QRect after = inWindow(chain[i], window);
        const bool oneRow = before.top() < after.bottom() && after.top() < before.bottom();
        if (oneRow && after.center().x() > before.right())
            problems << describe(chain[i - 1]) + QStringLiteral(" → ") + describe(chain[i]) +
                            QStringLiteral(": Tab moves right");
    }
    return problems;
}
