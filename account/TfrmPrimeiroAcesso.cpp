/*
 * Creates the two edits and the list as children of the widget, so Qt deletes them together with
 * it.
 */
#include "account/TfrmPrimeiroAcesso.h"

#include <QComboBox>
#include <QLineEdit>

// Placeholder until the window is built.
TfrmPrimeiroAcesso::TfrmPrimeiroAcesso(QWidget* parent)
    : QWidget(parent), edtLogin(new QLineEdit(this)), edtSenha(new QLineEdit(this)),
      cbxUF(new QComboBox(this)) {}

bool TfrmPrimeiroAcesso::ValidarAcesso(const QString&, const QString&, const QString&) {
    return false;
}
void TfrmPrimeiroAcesso::btnOkClick() {}
void TfrmPrimeiroAcesso::btnFecharClick() {}
