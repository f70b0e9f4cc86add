#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>

// The alert above the taskbar. Each notification is a new instance that frees itself on close.
class TfrmCaixaAlerta : public QWidget {
    Q_OBJECT
public:
    // The hidden instance made at start-up, holder of AbrirSite.
    TfrmCaixaAlerta();

    // The alert constructor: shows an alert, opens the site in browser mode, or does nothing,
    // as the flags say. The instance manages its own life.
    static void Criar(const QString& mensagem, const QString& cor, const QString& login,
                      const QString& senha, const QString& uf, int duracao, std::uint32_t efeito,
                      bool semPublicacao, bool avisarSemPublicacao, bool mostrarLink,
                      bool navegador);

    void AplicarCor(const QString& cor);
    void AbrirSite(const QString& login, const QString& uf, const QString& senha);
};
