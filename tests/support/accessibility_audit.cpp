/*
 * Audits a widget window for screen-reader and keyboard problems and returns them as readable
 * lines. actionableControls picks the shown, enabled widgets that have a control role or a
 * pointing-hand cursor. accessibilityProblems checks each of them for an accessible name, a
 * pressable role and a press action. It then moves focus to the window's first Tab stop and walks
 * the Tab chain by sending real Tab key presses, reporting stops that are out of sight, controls
 * Tab never reaches, and an order that moves rightwards more than once. The audit leaves focus
 * wherever the walk ends.
 */
#include "support/accessibility_audit.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QWidget>

namespace {

// Roles counted as something a user acts on. Widgets with any other role, such as labels, count
// only when they show a pointing-hand cursor.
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

// Roles a reader announces as clickable, required of widgets that show a pointing-hand cursor.
// List, ComboBox and EditableText are not among them.
bool isPressable(QAccessible::Role role) {
    return role == QAccessible::Button || role == QAccessible::Link ||
           role == QAccessible::PageTab || role == QAccessible::CheckBox ||
           role == QAccessible::RadioButton || role == QAccessible::ButtonMenu;
}

QString describe(const QWidget* w) {
    return QStringLiteral("%1 (%2)").arg(w->objectName(),
                                         QLatin1String(w->metaObject()->className()));
}

// The widget's rectangle in window coordinates, so that Tab stops in different parents can be
// compared.
QRect inWindow(const QWidget* w, const QWidget* window) {
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

// Visible to the user: shown, and its middle within every parent up to the
// window, as a parent clips what lies beyond its edge.
bool inSight(const QWidget* w, const QWidget* window) {
    if (!w->isVisibleTo(window))
        return false;
    // Climbs from the widget to the window. A widget whose parents run out before the window is
    // reached counts as out of sight.
    for (const QWidget* p = w; p != window; p = p->parentWidget()) {
        const QWidget* parent = p->parentWidget();
        if (!parent)
            return false;
        // The middle of w itself is tested against every ancestor. A widget in a scrolled viewport
        // whose middle lies at y = -20 fails even though its own parent is shown.
        const QPoint middle = w->mapTo(parent, w->rect().center());
        if (!parent->rect().contains(middle))
            return false;
    }
    return true;
}

// The inner parts of combo boxes and spin boxes, such as their line edit, are skipped, because the
// outer control is audited in their place.
bool isPartOfAnother(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p))
            return true;
    }
    return false;
}

// The text of the first label whose buddy the control is.
QString labelOf(QAccessibleInterface* iface) {
    const auto labels = iface->relations(QAccessible::Label);
    // Labels with blank or only-space names are passed over. The name found is returned untrimmed.
    for (const auto& [label, relation] : labels) {
        Q_UNUSED(relation);
        if (!label->text(QAccessible::Name).trimmed().isEmpty())
            return label->text(QAccessible::Name);
    }
    return QString();
}

// Tries the explicit accessible name first, then a buddy label, then the interface's own name,
// such as a button's text.
QString nameOf(QWidget* w, QAccessibleInterface* iface) {
    if (!w->accessibleName().trimmed().isEmpty())
        return w->accessibleName();
    const QString label = labelOf(iface);
    if (!label.isEmpty())
        return label;
    // A combo box reads its value as its name.
    if (qobject_cast<QComboBox*>(w))
        return QString();
    return iface->text(QAccessible::Name).trimmed();
}

// Tab stops once in a group of exclusive option buttons, on the chosen one;
// the arrow keys move within the group.
bool groupReached(const QWidget* w, const QSet<QWidget*>& reached) {
    // True when an auto-exclusive option shares its parent with an auto-exclusive option Tab
    // already stopped on. For example, with three options in one group box, Tab reaches only the
    // chosen one and the other two still pass.
    const auto* option = qobject_cast<const QRadioButton*>(w);
    if (!option || !option->autoExclusive())
        return false;
    for (QWidget* other : reached) {
        const auto* sibling = qobject_cast<const QRadioButton*>(other);
        if (sibling && sibling->autoExclusive() && sibling->parentWidget() == w->parentWidget())
            return true;
    }
    return false;
}

} // namespace

QList<QWidget*> actionableControls(QWidget* window) {
    QList<QWidget*> found;
    // findChildren searches the whole tree, so child windows such as dialogs are skipped
    // explicitly.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || !inSight(w, window) || !w->isEnabled() || isPartOfAnother(w))
            continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        // A pointing hand counts only when it was set on this widget, not inherited from a parent.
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
    // The walk ends when focus comes back to a widget already seen (the round closes), leaves the
    // window or disappears. The 200-step cap bounds a chain that never repeats.
    for (int step = 0; step < 200; ++step) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != window || seen.contains(focus))
            break;
        seen.insert(focus);
        chain.append(focus);
        // The key goes to the focused widget, so focus moves the way a user's Tab press would move
        // it.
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
        // On Linux the bridge reads a combo box's label, never a name set on
        // the box itself: the box reads its value as its name.
        else if (qobject_cast<QComboBox*>(w) && labelOf(iface).isEmpty())
            problems << describe(w) + QStringLiteral(": a combo box no label names");
        const bool pointing =
            w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor;
        if (pointing && !isPressable(iface->role()))
            problems << describe(w) + QStringLiteral(": clicked, but read as role %1")
                                          .arg(static_cast<int>(iface->role()));
        // The press action is looked for only when the interface offers actions at all.
        if (pointing && iface->actionInterface() &&
            !iface->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()))
            problems << describe(w) + QStringLiteral(": clicked, but has no press action");
    }

    // From the window's first Tab stop in its focus chain: the one step back
    // to it closes the round and may read leftwards.
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        // The first enabled, shown widget in the focus chain that accepts Tab focus. The round
        // starts here, so the wrap back to it is where the one backward step is expected.
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window)) {
            w->setFocus(Qt::TabFocusReason);
            break;
        }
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
        // A control counts as reached if either it or its focus proxy took focus.
        if (!reached.contains(target) && !reached.contains(w) && !groupReached(w, reached))
            problems << describe(w) + QStringLiteral(": Tab never reaches it");
    }
    // Along one row, Tab reads right to left. Round the window it turns
    // back once, where the round closes, which may lie within a row.
    QStringList rightwards;
    // The last stop is paired with the first, so the step that closes the round is also checked.
    for (qsizetype i = 0; i < chain.size() && chain.size() > 1; ++i) {
        QWidget* from = chain[i];
        QWidget* to = chain[(i + 1) % chain.size()];
        const QRect before = inWindow(from, window);
        const QRect after = inWindow(to, window);
        // Rows overlap vertically. With before spanning top 10 to bottom 30 and after spanning 20
        // to 40, both lie in one row, and moving to a center x beyond before's right edge counts
        // as rightwards.
        const bool oneRow = before.top() < after.bottom() && after.top() < before.bottom();
        if (oneRow && after.center().x() > before.right())
            rightwards << describe(from) + QStringLiteral(" → ") + describe(to);
    }
    // One rightward step is allowed for where the round closes; a second one is a problem.
    if (rightwards.size() > 1)
        problems << QStringLiteral("Tab moves right more than once round: ") +
                        rightwards.join(QStringLiteral("; "));
    if (!problems.isEmpty()) {
        // The order is appended only when something failed, to help read the other problems.
        // Unnamed widgets show as empty entries.
        QStringList order;
        for (const QWidget* w : chain)
            order << w->objectName();
        problems << QStringLiteral("Tab order: ") + order.join(QStringLiteral(", "));
    }
    return problems;
}
