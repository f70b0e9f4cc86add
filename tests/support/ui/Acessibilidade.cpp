#include "support/ui/Acessibilidade.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <stdexcept>

Leitura leitura(QWidget* controle) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(controle);
    if (!interface)
        throw std::logic_error("no accessible interface for " +
                               controle->objectName().toStdString());
    const auto rotulos = interface->relations(QAccessible::Label);
    return {interface->role(), interface->text(QAccessible::Name),
            interface->text(QAccessible::Description), interface->state(),
            rotulos.isEmpty() ? QString() : rotulos.first().first->text(QAccessible::Name)};
}

QStringList controlesSemNome(const QWidget& janela) {
    QStringList semNome;
    for (QWidget* controle : janela.findChildren<QWidget*>())
        // A list's popup is a window of its own.
        if (controle->window() == &janela && (controle->focusPolicy() & Qt::TabFocus) &&
            leitura(controle).nome.isEmpty())
            semNome << (controle->objectName().isEmpty() ? controle->metaObject()->className()
                                                         : controle->objectName());
    return semNome;
}

QStringList ciclarComTab(QWidget* inicio) {
    // More steps than any window has controls: a chain that never comes back fails, not hangs.
    constexpr int maximoDePassos = 60;
    // A box that was shown over the window took the activation away.
    inicio->activateWindow();
    if (!QTest::qWaitForWindowActive(inicio->window()))
        return {"window not active"};
    inicio->setFocus(Qt::TabFocusReason);
    QStringList visitados;
    for (QWidget* foco = QApplication::focusWidget(); foco && visitados.size() < maximoDePassos;
         foco = QApplication::focusWidget()) {
        visitados << foco->objectName();
        QTest::keyClick(foco, Qt::Key_Tab);
        if (QApplication::focusWidget() == inicio)
            break;
    }
    return visitados;
}
