#include "appearance/TframePersonalizar.h"

#include "platform/FlatImageButton.h"

#include <QRadioButton>

// Placeholder until the page is built: creates the controls others read.
TframePersonalizar::TframePersonalizar(QWidget* parent)
    : QWidget(parent), pnlEfeito(new QWidget(this)), rdbDesbotamento(new QRadioButton(pnlEfeito)),
      rdbCentro(new QRadioButton(pnlEfeito)), rdbEsquerda(new QRadioButton(pnlEfeito)),
      rdbDireita(new QRadioButton(pnlEfeito)), rdbCima(new QRadioButton(pnlEfeito)),
      rdbBaixo(new QRadioButton(pnlEfeito)), rdbAzul(new QRadioButton(this)),
      rdbVermelho(new QRadioButton(this)), rdbAmarelo(new QRadioButton(this)),
      rdbVerde(new QRadioButton(this)), rdbPreto(new QRadioButton(this)),
      rdbLilas(new QRadioButton(this)), btnTestar(new FlatImageButton(this)) {}

QString TframePersonalizar::CorEscolhida() const {
    return {};
}
std::uint32_t TframePersonalizar::EfeitoEscolhido() const {
    return 0x8;
}
QString TframePersonalizar::NomeEfeitoEscolhido() const {
    return {};
}
void TframePersonalizar::VerificarAlteracoes() {}
void TframePersonalizar::btnTestarClick() {}
