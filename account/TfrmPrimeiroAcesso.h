#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;

// The first-run login window.
class TfrmPrimeiroAcesso : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPrimeiroAcesso(QWidget* parent = nullptr);

    // Asks the service whether the credentials are valid and, when they are, writes the account
    // (the whole initial settings file on a first run). True when accepted.
    static bool ValidarAcesso(const QString& login, const QString& senha, const QString& uf);

    void btnOkClick();
    void btnFecharClick();

    QLineEdit* edtLogin;
    QLineEdit* edtSenha;
    QComboBox* cbxUF;
};
