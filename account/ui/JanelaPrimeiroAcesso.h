#pragma once

#include "service/FabricaServico.h"

#include <QWidget>

class QComboBox;
class QLineEdit;

// The first-run login window: the credentials the service must accept before anything else.
class JanelaPrimeiroAcesso : public QWidget {
    Q_OBJECT
public:
    explicit JanelaPrimeiroAcesso(FabricaServico servico);

Q_SIGNALS:
    // The service accepted the credentials and the account is stored.
    void aceito();
    // The window was closed: the program has nothing else to do.
    void fechada();

protected:
    // Enter in a field moves on to the next one, as Tab does; it never confirms.
    bool eventFilter(QObject* observado, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void btnOkClick();
    void btnFecharClick();

    FabricaServico servico_;
    QLineEdit* edtLogin_;
    QLineEdit* edtSenha_;
    QComboBox* cbxUF_;
};
