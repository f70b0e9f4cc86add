#include "account/TframeAcesso.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

// Placeholder until the page is built: creates the controls others read.
TframeAcesso::TframeAcesso(QWidget* parent)
    : QWidget(parent), rdbIndividual(new QRadioButton(this)), rdbEmGrupo(new QRadioButton(this)),
      rdbContrato(new QRadioButton(this)), edtUsuario(new QLineEdit(this)),
      edtSenha(new QLineEdit(this)), cbxUF(new QComboBox(this)) {}

QString TframeAcesso::TipoEscolhido() const {
    return "2";
}
void TframeAcesso::OcultarGrupoContrato() {}
void TframeAcesso::ExibirGrupoContrato() {}
void TframeAcesso::VerificarAlteracoes() {}
