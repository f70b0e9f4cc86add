#pragma once

#include "settings/Preferencias.h"

#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QRadioButton;
class ClickableLabel;

// Notifications page: alert box, the desktop's notification or browser, the alert's display time,
// alerts without news.
class PaginaNotificacoes : public QWidget {
    Q_OBJECT
public:
    explicit PaginaNotificacoes(QWidget* parent = nullptr);

    // Selects the mode, running its reaction, the display time with no reaction, and the box.
    void carregar(const configuracoes::Notificacoes& valores);
    // The browser unless the alert box or the desktop's notification is chosen; no display time
    // with none chosen.
    configuracoes::Notificacoes valores() const;
    // The controls of the settings the office locked (mode, display time, alerts without news)
    // show their value disabled, for good.
    void bloquear(const configuracoes::Bloqueios& bloqueios);

Q_SIGNALS:
    // What valores() gives changed, by the user or by a load.
    void alterada();

private:
    // Also run when a mode radio button becomes selected, by a click or by setChecked from code.
    void escolherAlerta();
    void escolherNavegador();
    void escolherNotificacao();
    void alternarSemPublicacao();
    void escolherModo(QRadioButton* escolhido, bool comAvisoNaTela);

    QRadioButton* rdbAvisoCantoInferior_;
    QRadioButton* rdbNotificacaoAreaTrabalho_;
    QRadioButton* rdbAbrirPubNavegador_;
    QComboBox* cbxAvisoVisivelDurante_;
    QCheckBox* chkAvisoSemPublicacao_;
    ClickableLabel* lblAvisoCantoInferior_ = nullptr;
    ClickableLabel* lblNotificacaoAreaTrabalho_ = nullptr;
    ClickableLabel* lblAbrirPubNavegador_ = nullptr;
    ClickableLabel* lblAvisoSemPublicacao_ = nullptr;
    bool duracaoBloqueada_ = false;
};
