#pragma once

#include "check/DecisaoExibicao.h"
#include "settings/Configuracoes.h"

#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QRadioButton;

// Notifications page: alert box or browser, the alert's display time, alerts without news.
class PaginaNotificacoes : public QWidget {
    Q_OBJECT
public:
    explicit PaginaNotificacoes(QWidget* parent = nullptr);

    // Modo exactly "Alerta" selects the alert box and anything else the browser, each running its
    // reaction; the display time is found by its text regardless of letter case, with no reaction;
    // SemPub exactly "1" ticks the box.
    void carregar(const configuracoes::Notificacoes& valores);
    // modoEscolhido, the display time's text (empty with none chosen), "1" or "0".
    configuracoes::Notificacoes valores() const;

    // "Alerta" with the alert box chosen, otherwise "Navegador".
    QString modoEscolhido() const;
    // What a check's result is shown with, as the page shows it now.
    PreferenciasAviso preferencias() const;

private:
    // Also run when a mode radio button becomes selected, by a click or by setChecked from code.
    void escolherAlerta();
    void escolherNavegador();
    void alternarSemPublicacao();
    void escolherModo(QRadioButton* escolhido, bool comAvisoNaTela);

    QRadioButton* rdbAvisoCantoInferior_;
    QRadioButton* rdbAbrirPubNavegador_;
    QComboBox* cbxAvisoVisivelDurante_;
    QCheckBox* chkAvisoSemPublicacao_;
};
