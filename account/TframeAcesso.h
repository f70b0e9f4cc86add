#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class PictureBox;
class ClickableLabel;

// Access page: the account's access type and credentials.
class TframeAcesso : public QWidget {
    Q_OBJECT
public:
    explicit TframeAcesso(QWidget* parent = nullptr);

    // "0" individual, "1" group, "2" contract (also when nothing is chosen).
    QString TipoEscolhido() const;
    // Chooses the radio button of a stored [Acesso] Tipo: "0", "1", anything else the contract.
    void SelecionarTipo(const QString& tipo);
    void OcultarGrupoContrato();
    void ExibirGrupoContrato();
    // The leave-the-page check: returns when the caller may go on, or throws AbortoSilencioso
    // after telling the user why not. Saving the changed account validates it with the service.
    void VerificarAlteracoes();

    void lblIndividualClick();
    void lblEmGrupoClick();
    void lblContratoClick();

    // The main window's logo download, run after the account was saved again.
    std::function<void()> BaixarLogo;

    PictureBox* imgAcesso;
    QLabel* lblCabecalho;
    QRadioButton* rdbIndividual;
    QRadioButton* rdbEmGrupo;
    QRadioButton* rdbContrato;
    ClickableLabel* lblIndividual;
    ClickableLabel* lblEmGrupo;
    ClickableLabel* lblContrato;
    QLabel* lblDescIndividual;
    QLabel* lblDescGrupo;
    QLabel* lblDescContrato;
    QLabel* lblUsuario;
    QLabel* lblSenha;
    QLabel* lblUF;
    QLineEdit* edtUsuario;
    QLineEdit* edtSenha;
    QComboBox* cbxUF;

private:
    void criarEscolhasDeTipo();
    void criarCredenciais();
    void mostrarGrupoContrato(bool visiveis);
    void exigirCamposPreenchidos();
    void recarregarTipoEPlano();
};
