#pragma once

#include <QDialog>

class QLabel;
class FlatImageButton;

// The program's own message box: a title, a text and a close button.
class CaixaMensagem : public QDialog {
    Q_OBJECT
public:
    static void mostrar(const QString& titulo, const QString& mensagem);

    explicit CaixaMensagem(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* lblTitulo;
    QLabel* lblMensagem;
    FlatImageButton* btnFechar;
    FlatImageButton* btnFecharPrincipal;
};
