#pragma once

#include "settings/Preferencias.h"

#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class ClickableLabel;

// Access page: the account's access type and credentials.
class PaginaAcesso : public QWidget {
    Q_OBJECT
public:
    explicit PaginaAcesso(QWidget* parent = nullptr);

    // The type as selecionarTipo chooses it, the login, the password and the UF found by its text
    // regardless of letter case (none found: no UF chosen).
    void carregar(const configuracoes::Acesso& valores);
    // The type as tipoEscolhido gives it, the fields' texts and the chosen UF.
    configuracoes::Acesso valores() const;
    // The controls of the settings the office locked (the UF, the access type) show their value
    // disabled, for good.
    void bloquear(const configuracoes::Bloqueios& bloqueios);

    // "0" individual, "1" group, "2" contract (also when nothing is chosen).
    QString tipoEscolhido() const;
    // Chooses the radio button of a stored [Acesso] Tipo: "0", "1", anything else the contract.
    void selecionarTipo(const QString& tipo);
    void ocultarGrupoContrato();
    void exibirGrupoContrato();

    // Puts the focus in the user field, when it can take it.
    void focarUsuario();

Q_SIGNALS:
    // What valores() gives changed, by the user or by a load.
    void alterada();

private:
    void criarEscolhasDeTipo();
    void criarCredenciais();
    void mostrarGrupoContrato(bool visiveis);
    void escolherIndividual();
    void escolherEmGrupo();
    void escolherContrato();

    QRadioButton* rdbIndividual_;
    QRadioButton* rdbEmGrupo_;
    QRadioButton* rdbContrato_;
    ClickableLabel* lblIndividual_;
    ClickableLabel* lblEmGrupo_;
    ClickableLabel* lblContrato_;
    QLabel* lblDescIndividual_;
    QLabel* lblDescGrupo_;
    QLabel* lblDescContrato_;
    QLineEdit* edtUsuario_;
    QLineEdit* edtSenha_;
    QComboBox* cbxUF_;
};
