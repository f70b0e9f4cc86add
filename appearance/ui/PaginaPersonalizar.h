#pragma once

#include "settings/Preferencias.h"

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

class QRadioButton;
class FlatImageButton;

// Personalisation page: the alert's colour and opening effect, and a sample of them.
class PaginaPersonalizar : public QWidget {
    Q_OBJECT
public:
    explicit PaginaPersonalizar(QWidget* parent = nullptr);

    // Selects the colour and the effect whose stored names equal these exactly; an unknown name
    // leaves its buttons as they are.
    void carregar(const configuracoes::Personalizacao& valores);
    // The chosen names; empty where nothing is chosen.
    configuracoes::Personalizacao valores() const;
    // The buttons of the settings the office locked (colour, effect) show their value disabled,
    // for good.
    void bloquear(const configuracoes::Bloqueios& bloqueios);

Q_SIGNALS:
    // The user asked to see an alert with the chosen colour and effect.
    void exemploPedido(const QString& cor, std::uint32_t efeito);
    // What valores() gives changed, by the user or by a load.
    void alterada();

private:
    QString corEscolhida() const;
    QString nomeEfeitoEscolhido() const;
    void selecionarCor(const QString& nome);
    void selecionarEfeito(const QString& nome);
    void pedirExemplo();

    // In the order of the colour and effect tables.
    std::array<QRadioButton*, 6> botoesCor_{};
    std::array<QRadioButton*, 6> botoesEfeito_{};
};
