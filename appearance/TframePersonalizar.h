#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>

class QRadioButton;
class QWidget;
class FlatImageButton;

// Personalisation page: the alert's colour and opening effect, and a preview.
class TframePersonalizar : public QWidget {
    Q_OBJECT
public:
    explicit TframePersonalizar(QWidget* parent = nullptr);

    QString CorEscolhida() const;
    std::uint32_t EfeitoEscolhido() const;
    QString NomeEfeitoEscolhido() const;
    void VerificarAlteracoes();
    void btnTestarClick();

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
};
