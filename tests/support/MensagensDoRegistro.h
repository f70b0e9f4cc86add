/*
 * Swaps in a Qt message handler on construction and puts the previous one back on destruction. A
 * handler is a plain function with no object attached, so guardar finds its object through the
 * static pointer in atual.
 */
#pragma once

#include <QLoggingCategory>
#include <QStringList>
#include <QtGlobal>
#include <cstring>

// Keeps the log lines of one category while it lives, instead of printing them. One at a time.
class MensagensDoRegistro {
public:
    explicit MensagensDoRegistro(const char* categoria) : categoria_(categoria) {
        // Set before the handler is installed, so that guardar has an object from its first
        // message on.
        atual() = this;
        anterior_ = qInstallMessageHandler(&guardar);
    }
    ~MensagensDoRegistro() {
        qInstallMessageHandler(anterior_);
        atual() = nullptr;
    }
    MensagensDoRegistro(const MensagensDoRegistro&) = delete;
    MensagensDoRegistro& operator=(const MensagensDoRegistro&) = delete;

    const QStringList& avisos() const { return avisos_; }

private:
    static MensagensDoRegistro*& atual() {
        static MensagensDoRegistro* registro = nullptr;
        return registro;
    }
    static void guardar(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
        MensagensDoRegistro* registro = atual();
        if (registro && contexto.category &&
            std::strcmp(contexto.category, registro->categoria_) == 0) {
            // Other levels of the category are dropped, neither kept nor printed.
            if (tipo == QtWarningMsg)
                registro->avisos_ << texto;
            return;
        }
        if (registro && registro->anterior_)
            registro->anterior_(tipo, contexto, texto);
    }

    // Only the pointer is kept, so the text must outlive this object.
    const char* categoria_;
    QtMessageHandler anterior_ = nullptr;
    QStringList avisos_;
};
