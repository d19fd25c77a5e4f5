/*
 * Gives chosen widgets an accessible role and a press action. exposeAs marks a widget with a role
 * property and installs, once per process, a factory that wraps any marked widget in an interface
 * reporting that role. A press from a screen reader sends the widget a Space key press and
 * release.
 */
#include "common/exposed_control.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace common {

namespace {

const char* const kRoleProperty = "exposedRole";

class ExposedControl : public QAccessibleWidget {
public:
    ExposedControl(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QStringList actionNames() const override {
        // The press action comes first, ahead of the base class's own actions.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // A disabled widget ignores the press, as it would ignore a click.
        if (!widget()->isEnabled())
            return;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(widget(), &press);
        QCoreApplication::sendEvent(widget(), &release);
    }
};

QAccessibleInterface* exposedControlFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(kRoleProperty);
    // Unmarked widgets get no interface from here, which leaves them to Qt's other factories.
    if (!role.isValid())
        return nullptr;
    return new ExposedControl(static_cast<QWidget*>(object),
                              static_cast<QAccessible::Role>(role.toInt()));
}

} // namespace

void exposeAs(QWidget* widget, QAccessible::Role role, const QString& name) {
    static const bool installed = [] {
        QAccessible::installFactory(exposedControlFactory);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(kRoleProperty, static_cast<int>(role));
    widget->setAccessibleName(name);
}

} // namespace common
