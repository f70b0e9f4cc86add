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
    return {interface->role(), interface->text(QAccessible::Name),
            interface->text(QAccessible::Description), interface->state()};
}

QStringList controlesSemNome(const QWidget& janela) {
    QStringList semNome;
    for (QWidget* controle : janela.findChildren<QWidget*>())
        if ((controle->focusPolicy() & Qt::TabFocus) && leitura(controle).nome.isEmpty())
            semNome << controle->objectName();
    return semNome;
}

QStringList ciclarComTab(QWidget* inicio) {
    // More steps than any window has controls: a chain that never comes back fails, not hangs.
    constexpr int maximoDePassos = 60;
    inicio->setFocus(Qt::TabFocusReason);
    QStringList visitados{QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                      : QString()};
    for (int passo = 0; passo < maximoDePassos; ++passo) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* foco = QApplication::focusWidget();
        if (!foco || foco == inicio)
            break;
        visitados << foco->objectName();
    }
    return visitados;
}
