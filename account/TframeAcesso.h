#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// Access page: the account's access type and credentials.
class TframeAcesso : public QWidget {
    Q_OBJECT
public:
    explicit TframeAcesso(QWidget* parent = nullptr);

    QString TipoEscolhido() const;
    void OcultarGrupoContrato();
    void ExibirGrupoContrato();
    void VerificarAlteracoes();

    // The main window's logo download, run after the account was saved again.
    std::function<void()> BaixarLogo;

    QRadioButton* rdbIndividual;
    QRadioButton* rdbEmGrupo;
    QRadioButton* rdbContrato;
    QLineEdit* edtUsuario;
    QLineEdit* edtSenha;
    QComboBox* cbxUF;
};
