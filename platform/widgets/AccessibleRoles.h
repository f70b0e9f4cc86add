#pragma once

#include <QAccessible>

class QWidget;

// What assistive technologies (screen readers, through Qt's AT-SPI bridge) read of a widget
// beyond what Qt gives its class. Nothing here starts the accessibility bridge: events go out
// only for widgets on screen, and the bridge starts with the first window shown anyway.
namespace accessibleRoles {

// Read with this role (a window that is an alert, a panel that tells a status, a label that acts
// as a link) in place of the one Qt gives the widget's class. A widget with a click() slot is
// pressed through it. Set it before anything else of the widget: Qt keeps what it first read.
void setRole(QWidget& widget, QAccessible::Role role);

// Read as a page tab, selected while its page is shown.
void setPageTab(QWidget& tab, bool selected);

// Tells assistive technologies that the widget's name (a label's text) changed.
void announceNameChange(QWidget& widget);

} // namespace accessibleRoles
