#pragma once

#include <QList>

class QWidget;

// The controls under pai that Tab reaches, in the order Tab visits them.
QList<QWidget*> controlesComTab(const QWidget& pai);

// Tab goes through the controls in this order.
void encadearTab(const QList<QWidget*>& controles);
