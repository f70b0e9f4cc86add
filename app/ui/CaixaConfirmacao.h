#pragma once

#include <QDialog>

class QLabel;
class FlatImageButton;

// The program's own yes/no box; only "Sim" answers yes, Escape answers no.
class CaixaConfirmacao : public QDialog {
    Q_OBJECT
public:
    static bool perguntar(const QString& titulo, const QString& mensagem);

    explicit CaixaConfirmacao(QWidget* parent = nullptr);

private:
    QLabel* lblTitulo;
    QLabel* lblMensagem;
    FlatImageButton* btnNao;
    FlatImageButton* btnSim;
    FlatImageButton* btnFechar;
};
