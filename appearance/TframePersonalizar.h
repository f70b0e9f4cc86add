#pragma once

#include "settings/Configuracoes.h"

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

class QRadioButton;
class QWidget;
class FlatImageButton;

// Personalisation page: the alert's colour and opening effect, and a preview.
class TframePersonalizar : public QWidget {
    Q_OBJECT
public:
    explicit TframePersonalizar(QWidget* parent = nullptr);

    // Stored name of the chosen colour, empty with none chosen.
    QString CorEscolhida() const;
    // Flags of the chosen effect; with none chosen, those of the default effect (Baixo), so the
    // alert always gets one of the six animations.
    std::uint32_t EfeitoEscolhido() const;
    // Stored name of the chosen effect, empty with none chosen.
    QString NomeEfeitoEscolhido() const;
    // The page's settings as the file stores them.
    configuracoes::Personalizacao valores() const;
    void VerificarAlteracoes();
    void btnTestarClick();

    // Select the button whose stored name equals nome exactly; an unknown name changes nothing.
    void SelecionarCor(const QString& nome);
    void SelecionarEfeito(const QString& nome);

    QWidget* pnlEfeito;
    QRadioButton* rdbDesbotamento;
    QRadioButton* rdbCentro;
    QRadioButton* rdbEsquerda;
    QRadioButton* rdbDireita;
    QRadioButton* rdbCima;
    QRadioButton* rdbBaixo;
    QRadioButton* rdbAzul;
    QRadioButton* rdbVermelho;
    QRadioButton* rdbAmarelo;
    QRadioButton* rdbVerde;
    QRadioButton* rdbPreto;
    QRadioButton* rdbLilas;
    FlatImageButton* btnTestar;

private:
    // In the order of the colour and effect tables.
    std::array<QRadioButton*, 6> botoesCor() const;
    std::array<QRadioButton*, 6> botoesEfeito() const;
};
