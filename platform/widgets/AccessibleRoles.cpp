/*
 * Lets widgets carry a chosen accessible role. The role and the selected state are stored as
 * dynamic properties on the widget; a factory, registered on the first setRole() call, finds the
 * role when Qt asks for an interface and builds a RoleAccessible, which looks up the selected
 * state and the click() slot whenever it is asked. Changes of selection or name go out as events,
 * for visible widgets only.
 */
#include "platform/widgets/AccessibleRoles.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>
#include <mutex>

namespace accessibleRoles {

namespace {

constexpr char roleProperty[] = "sentinaxAccessibleRole";
constexpr char selectedProperty[] = "sentinaxSelectedTab";

class RoleAccessible : public QAccessibleWidget {
public:
    RoleAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        // A label's own text only fills in for a missing name, so an accessible name set on the
        // widget comes first.
        if (text.isEmpty() && kind == QAccessible::Name)
            if (const auto* label = qobject_cast<const QLabel*>(widget()))
                text = label->text();
        return text;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (role() == QAccessible::PageTab) {
            state.selectable = true;
            state.selected = widget()->property(selectedProperty).toBool();
        }
        return state;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (pressable())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override {
        // The click is queued, so this call returns before it runs: a click that opens a modal
        // dialog does not keep the caller waiting.
        if (name == pressAction() && pressable())
            QMetaObject::invokeMethod(widget(), "click", Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(name);
    }

private:
    bool pressable() const {
        // The slot is looked up by name in the meta-object, so inherited ones count too, such as
        // QAbstractButton's.
        return widget()->isEnabled() && widget()->metaObject()->indexOfSlot("click()") >= 0;
    }
};

QAccessibleInterface* interfaceWithRole(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    const QVariant role = widget->property(roleProperty);
    // Null lets Qt go on to its other factories, so widgets without the property keep their usual
    // interface.
    if (!role.isValid())
        return nullptr;
    return new RoleAccessible(widget, QAccessible::Role(role.toInt()));
}

} // namespace

void setRole(QWidget& widget, QAccessible::Role role) {
    // Installing the factory only adds it to Qt's list: it starts nothing.
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(interfaceWithRole); });
    widget.setProperty(roleProperty, int(role));
}

void setPageTab(QWidget& tab, bool selected) {
    setRole(tab, QAccessible::PageTab);
    // An unset property reads as false, so a tab first set as unselected raises no event.
    const bool changed = tab.property(selectedProperty).toBool() != selected;
    tab.setProperty(selectedProperty, selected);
    if (changed && tab.isVisible()) {
        QAccessibleEvent event(&tab, QAccessible::Selection);
        QAccessible::updateAccessibility(&event);
    }
}

void announceNameChange(QWidget& widget) {
    // Asking Qt would start the bridge while every window is still hidden.
    if (!widget.isVisible())
        return;
    QAccessibleEvent event(&widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace accessibleRoles
