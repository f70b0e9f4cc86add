#pragma once

#include <QDialog>
#include <cstdint>

class FlatImageButton;
class QLabel;
class QProgressBar;

// The installer's download under way, in the style of the program's boxes: the file's name, how
// much has arrived, and a way to stop it. It does not hold the rest of the program.
class JanelaDownload : public QDialog {
    Q_OBJECT
public:
    explicit JanelaDownload(const QString& nomeArquivo, QWidget* parent = nullptr);

    void mostrarProgresso(std::uint64_t recebidos, std::uint64_t total);

Q_SIGNALS:
    // "Cancelar", the close button, Escape or the desktop's close.
    void cancelamentoPedido();

public Q_SLOTS:
    void reject() override;

private:
    QLabel* lblArquivo;
    QProgressBar* pbDownload;
    QLabel* lblProgresso;
    FlatImageButton* btnCancelar;
    FlatImageButton* btnFecharPrincipal;
};
