#pragma once

#include "settings/Configuracoes.h"

#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

// Notifications page: alert box or browser, the alert's display time, alerts without news.
class TframeNotificacoes : public QWidget {
    Q_OBJECT
public:
    explicit TframeNotificacoes(QWidget* parent = nullptr);

    // "Alerta" with the alert box chosen, otherwise "Navegador".
    QString ModoEscolhido() const;
    // The page's settings as the file stores them.
    configuracoes::Notificacoes valores() const;
    void VerificarAlteracoes();

    // Also run when a mode radio button becomes selected, by a click or by setChecked from code.
    void rdbAvisoCantoInferiorClick();
    void rdbAbrirPubNavegadorClick();
    void lblAvisoSemPublicacaoClick();

    QRadioButton* rdbAvisoCantoInferior;
    QRadioButton* rdbAbrirPubNavegador;
    QComboBox* cbxAvisoVisivelDurante;
    QCheckBox* chkAvisoSemPublicacao;

private:
    void escolherModo(QRadioButton* escolhido, bool comAvisoNaTela);
};
