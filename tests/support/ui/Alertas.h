#pragma once

#include "check/ui/JanelaAlerta.h"

#include <QApplication>
#include <QList>

// The alerts on the screen now.
inline QList<JanelaAlerta*> visibleAlerts() {
    QList<JanelaAlerta*> alerts;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* alert = qobject_cast<JanelaAlerta*>(window); alert && alert->isVisible())
            alerts << alert;
    return alerts;
}

// Closes them and lets them free themselves.
inline void closeAlerts() {
    for (JanelaAlerta* alert : visibleAlerts())
        alert->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
