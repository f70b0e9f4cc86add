#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class FlatImageButton;

// Schedule page: check every 30 minutes to 4 hours, or at up to twelve clock times.
class TframeHorarios : public QWidget {
    Q_OBJECT
public:
    explicit TframeHorarios(QWidget* parent = nullptr);

    void btnAdicionarClick();
    void btnRemoverClick();
    void btnLimparClick();
    void VerificarAlteracoes();
    static std::int64_t NewMinutesBetween(double a, double b);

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
};
