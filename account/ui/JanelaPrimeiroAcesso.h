#pragma once

#include <QWidget>
#include <array>

class QComboBox;
class QLineEdit;

// The first-run login window: the credentials the service must accept before anything else. It
// only asks; whoever listens validates them and tells the user.
class JanelaPrimeiroAcesso : public QWidget {
    Q_OBJECT
public:
    JanelaPrimeiroAcesso();

    // While the credentials are being validated: a busy cursor and OK disabled, so that they are
    // not sent twice; the window can still be moved and closed.
    void mostrarValidando(bool validando);
    // The UF the list starts with (none found: no choice); locked by the office, the list shows it
    // disabled.
    void predefinirUF(const QString& uf, bool bloqueada);

Q_SIGNALS:
    // OK was clicked with these credentials.
    void acessoPedido(const QString& login, const QString& senha, const QString& uf);
    // The window was closed: the program has nothing else to do.
    void fechada();

protected:
    // Enter in a field moves on to the next field; it never confirms.
    bool eventFilter(QObject* observado, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void pedirAcesso();
    std::array<QWidget*, 3> campos() const;
    void focarCampoSeguinte(const QObject* campo);

    QLineEdit* edtLogin_;
    QLineEdit* edtSenha_;
    QComboBox* cbxUF_;
    QWidget* btnOk_ = nullptr;
};
