#include "schedule/TframeHorarios.h"

#include "platform/FlatImageButton.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

// Placeholder until the page is built: creates the controls others read.
TframeHorarios::TframeHorarios(QWidget* parent)
    : QWidget(parent), cbxIntervalo(new QComboBox(this)), edtHorario(new QLineEdit(this)),
      lbxHorarios(new QListWidget(this)), btnAdicionar(new FlatImageButton(this)),
      btnLimpar(new FlatImageButton(this)), btnRemover(new FlatImageButton(this)),
      lblContagem(new QLabel(this)) {
    cbxIntervalo->addItems(
        {"30 Minutos", "01 Hora", "02 Horas", "03 Horas", "04 Horas", "Personalizado"});
    cbxIntervalo->setCurrentIndex(-1);
}

void TframeHorarios::btnAdicionarClick() {}
void TframeHorarios::btnRemoverClick() {}
void TframeHorarios::btnLimparClick() {}
void TframeHorarios::VerificarAlteracoes() {}
std::int64_t TframeHorarios::NewMinutesBetween(double, double) {
    return 0;
}
