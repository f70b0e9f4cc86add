/*
 * Reads and sets the Tab order through Qt's focus chain.
 */
#include "platform/widgets/OrdemTab.h"

#include <QWidget>

QList<QWidget*> controlesComTab(const QWidget& pai) {
    QList<QWidget*> controles;
    // The chain is a ring through the whole window, so the walk ends on coming back to pai.
    for (QWidget* controle = pai.nextInFocusChain(); controle != &pai;
         controle = controle->nextInFocusChain())
        if (pai.isAncestorOf(controle) && (controle->focusPolicy() & Qt::TabFocus))
            controles.append(controle);
    return controles;
}

void encadearTab(const QList<QWidget*>& controles) {
    for (qsizetype i = 1; i < controles.size(); ++i)
        QWidget::setTabOrder(controles[i - 1], controles[i]);
}
