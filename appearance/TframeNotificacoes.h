#pragma once

#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

// Notifications page: alert box or browser, the alert's display time, alerts without news.
class TframeNotificacoes : public QWidget {
    Q_OBJECT
public:
    explicit TframeNotificacoes(QWidget* parent = nullptr);

    QString ModoEscolhido() const;
    void VerificarAlteracoes();

    void rdbAvisoCantoInferiorClick();
    void rdbAbrirPubNavegadorClick();
    void lblAvisoSemPublicacaoClick();

    QRadioButton* rdbAvisoCantoInferior;
    QRadioButton* rdbAbrirPubNavegador;
    QComboBox* cbxAvisoVisivelDurante;
    QCheckBox* chkAvisoSemPublicacao;
};
