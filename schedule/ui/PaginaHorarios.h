#pragma once

#include "schedule/RegrasHorarios.h"
#include "settings/Preferencias.h"

#include <QString>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class FlatImageButton;

// Schedule page: check every 30 minutes to 4 hours, or at up to twelve clock times. The clock-time
// controls are usable only while "Personalizado" is chosen, from the moment the page is entered or
// the interval changed.
class PaginaHorarios : public QWidget {
    Q_OBJECT
public:
    explicit PaginaHorarios(QWidget* parent = nullptr);
    ~PaginaHorarios() override;

    // The interval chosen with no reaction; the list and its count replaced by the clock times.
    void carregar(const configuracoes::Horarios& valores);
    // The interval chosen (none with nothing chosen) and the listed times in list order.
    configuracoes::Horarios valores() const;
    // The controls of the settings the office locked (the interval, the list of times with its
    // field and buttons) show their value disabled, for good.
    void bloquear(const configuracoes::Bloqueios& bloqueios);

    // The time field's value: always five characters, the colon included, unfilled positions as
    // blanks ("  :  " when empty).
    QString valorHorario() const;

Q_SIGNALS:
    // The user chose an interval, or the input focus came into the page from elsewhere in its
    // window.
    void intervaloAlterado();
    // The add or remove button changed the list, or left it as it was after a refusal.
    void horariosAlterados();
    // The typed time was not added, for this reason (the field is cleared after the signal,
    // unless the list is full).
    void inclusaoRecusada(regrasHorarios::Inclusao motivo);
    // The listed times changed, whatever changed them: a button, the time field's Enter, a load.
    void listaAlterada();
    // What valores() gives changed, by the user or by a load; raised before the signals above.
    void alterada();

protected:
    bool eventFilter(QObject* observado, QEvent* evento) override;

private:
    // False when a listed entry is no time of day: then nothing happens at all.
    bool adicionarHorario();
    void removerSelecionados();
    void limparHorarios();
    void entrarNaPagina();
    void aplicarIntervalo();
    std::vector<std::string> entradasListadas() const;
    void focoMudou(QWidget* agora);
    void atualizarContagem();
    void focarCampo();
    // What is usable only with "Personalizado": the time field, the list and its buttons.
    std::array<QWidget*, 5> controlesDaLista() const;

    QComboBox* cbxIntervalo_;
    QLineEdit* edtHorario_;
    QListWidget* lbxHorarios_;
    FlatImageButton* btnAdicionar_;
    FlatImageButton* btnLimpar_;
    FlatImageButton* btnRemover_;
    QLabel* lblContagem_;
    bool focoNaPagina_ = false;
    bool horariosBloqueados_ = false;
};
