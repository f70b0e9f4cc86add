#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>

class QLabel;
class QTimer;
class FlatImageButton;
class PictureBox;

// The alert above the taskbar. Each notification is a new instance that frees itself on close.
class TfrmCaixaAlerta : public QWidget {
    Q_OBJECT
public:
    // The hidden instance made at start-up, holder of AbrirSite; also the layout of every alert.
    TfrmCaixaAlerta();

    // The alert constructor: shows an alert, opens the site in browser mode, or does nothing,
    // as the flags say. The instance manages its own life.
    static void Criar(const QString& mensagem, const QString& cor, const QString& login,
                      const QString& senha, const QString& uf, int duracao, std::uint32_t efeito,
                      bool semPublicacao, bool avisarSemPublicacao, bool mostrarLink,
                      bool navegador);

    // A sample of an alert in this colour and effect: no link, no pending publications, and always
    // the box, even in browser mode.
    static void MostrarExemplo(const QString& cor, std::uint32_t efeito);

    // Shows the background of the named colour; a name that matches none leaves the window white.
    void AplicarCor(const QString& cor);

    // Opens the publisher's site for the account and ends the pending state. Nothing happens when
    // the stored login address cannot give a web link. Returns whether the link was opened.
    static bool AbrirSite(const QString& login, const QString& uf, const QString& senha);

    PictureBox* imgFundoAzul;
    PictureBox* imgFundoVermelho;
    PictureBox* imgFundoAmarelo;
    PictureBox* imgFundoVerde;
    PictureBox* imgFundoPreto;
    PictureBox* imgFundoLilas;
    QLabel* lblMensagem;
    QLabel* lblLink;
    FlatImageButton* btnFechar;
    QLabel* Label1;
    QTimer* Timer;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void exibir(const QString& mensagem, const QString& cor, int duracao, std::uint32_t efeito,
                bool mostrarLink);
    bool exibirNaAreaDeTrabalho(const QString& mensagem, int duracao, bool mostrarLink) const;
    void lblLinkClick();

    QString login;
    QString uf;
    QString senha;
};
