#include "appearance/TframeNotificacoes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

// Placeholder until the page is built: creates the controls others read.
TframeNotificacoes::TframeNotificacoes(QWidget* parent)
    : QWidget(parent), rdbAvisoCantoInferior(new QRadioButton(this)),
      rdbAbrirPubNavegador(new QRadioButton(this)), cbxAvisoVisivelDurante(new QComboBox(this)),
      chkAvisoSemPublicacao(new QCheckBox(this)) {
    cbxAvisoVisivelDurante->addItems({"05", "10", "15"});
}

QString TframeNotificacoes::ModoEscolhido() const {
    return rdbAvisoCantoInferior->isChecked() ? "Alerta" : "Navegador";
}
void TframeNotificacoes::VerificarAlteracoes() {}
void TframeNotificacoes::rdbAvisoCantoInferiorClick() {}
void TframeNotificacoes::rdbAbrirPubNavegadorClick() {}
void TframeNotificacoes::lblAvisoSemPublicacaoClick() {}
