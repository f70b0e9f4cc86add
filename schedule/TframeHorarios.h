#pragma once

#include "settings/Configuracoes.h"

#include <QString>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class FlatImageButton;

// Schedule page: check every 30 minutes to 4 hours, or at up to twelve clock times.
// The page binds its own add, remove and clear buttons; a window that wants its own reaction to
// add or remove disconnects that button's clicked signal and calls btnAdicionarClick or
// btnRemoverClick from its handler.
class TframeHorarios : public QWidget {
    Q_OBJECT
public:
    explicit TframeHorarios(QWidget* parent = nullptr);
    ~TframeHorarios() override;

    // Adding may end the action with a silent abort when a listed entry is no time of day.
    void btnAdicionarClick();
    void btnRemoverClick();
    void btnLimparClick();
    // The input focus came into the page from elsewhere in its window.
    void FrameEnter();
    void VerificarAlteracoes();
    static std::int64_t NewMinutesBetween(double a, double b);

    // The time field's value: always five characters, the colon included, unfilled positions as
    // blanks ("  :  " when empty).
    QString ValorHorario() const;
    // The list's entries, in list order.
    std::vector<std::string> Entradas() const;
    // The page's settings as the file stores them.
    configuracoes::Horarios valores() const;

    QComboBox* cbxIntervalo;
    QLineEdit* edtHorario;
    QListWidget* lbxHorarios;
    FlatImageButton* btnAdicionar;
    FlatImageButton* btnLimpar;
    FlatImageButton* btnRemover;
    QLabel* lblContagem;

Q_SIGNALS:
    // The interval choice changed by the user, or the page was entered.
    void cbxIntervaloChange();

protected:
    bool eventFilter(QObject* observado, QEvent* evento) override;

private:
    void focoMudou(QWidget* agora);
    void atualizarContagem();
    void focarCampo();

    bool focoNaPagina_ = false;
};
