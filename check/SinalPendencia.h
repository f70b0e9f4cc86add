#pragma once

#include <QObject>

// Publications waiting on the site: an alert that offers its link marks them, opening the site
// ends them. Whoever shows the signs of waiting publications (the tray image, the menu item)
// listens.
class SinalPendencia : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void marcar() { Q_EMIT marcada(); }
    void encerrar() { Q_EMIT encerrada(); }

Q_SIGNALS:
    void marcada();
    void encerrada();
};
