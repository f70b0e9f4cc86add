/*
 * Runs a handler's body and stops whatever it throws; the global window pointer, read at the
 * moment of the catch, decides between an error box and silence.
 */
#include "app/RegraFalhas.h"

#include "app/AbortoSilencioso.h"
#include "app/Janelas.h"

#include <QApplication>
#include <QMessageBox>
#include <exception>

namespace {

// Showing the box may itself throw; swallowing that keeps noexcept from terminating the program.
void mostrarFalhaPadrao(const QString& texto) noexcept {
    try {
        QMessageBox::critical(nullptr, QApplication::applicationName(), texto);
    } catch (...) {
    }
}

} // namespace

void executarProtegido(const std::function<void()>& corpo) noexcept {
    try {
        corpo();
    } catch (const AbortoSilencioso&) {
    } catch (const std::exception& falha) {
        if (!frmClienteQuarixAlerta)
            mostrarFalhaPadrao(QString::fromUtf8(falha.what()));
    } catch (...) {
        if (!frmClienteQuarixAlerta)
            mostrarFalhaPadrao(QStringLiteral("Falha desconhecida."));
    }
}
