#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class FlatImageButton;
class PictureBox;

// The first-run login window.
class TfrmPrimeiroAcesso : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPrimeiroAcesso(QWidget* parent = nullptr);

    void btnOkClick();
    void btnFecharClick();

    PictureBox* imgPrimeiroAcesso;
    QLabel* lblCabecalho;
    QLabel* lblUsuario;
    QLabel* lblSenha;
    QLabel* lblUF;
    QLineEdit* edtLogin;
    QLineEdit* edtSenha;
    QComboBox* cbxUF;
    FlatImageButton* btnOk;
    FlatImageButton* btnFechar;

protected:
    // Enter in a field moves on to the next one, as Tab does; it never confirms.
    bool eventFilter(QObject* observado, QEvent* evento) override;
    // However the window is closed, the program ends.
    void closeEvent(QCloseEvent* evento) override;

private:
    void abrirJanelaPrincipal();
};
