#pragma once

#include <QLoggingCategory>
#include <QStringList>
#include <mutex>
#include <vector>

// What the program writes to the log while this lives, from any thread, kept by category and
// handed on to the handler in place before; that handler is put back afterwards. One at a time.
class RegistroCapturado {
public:
    RegistroCapturado() {
        std::lock_guard trava(mutex());
        atual() = this;
        anterior_ = qInstallMessageHandler(&gravar);
    }
    ~RegistroCapturado() {
        std::lock_guard trava(mutex());
        qInstallMessageHandler(anterior_);
        atual() = nullptr;
    }
    RegistroCapturado(const RegistroCapturado&) = delete;
    RegistroCapturado& operator=(const RegistroCapturado&) = delete;

    // The messages of one category at one level, in order.
    QStringList linhas(const char* categoria, QtMsgType nivel = QtInfoMsg) const {
        std::lock_guard trava(mutex());
        QStringList encontradas;
        for (const Linha& linha : linhas_)
            if (linha.categoria == QLatin1String(categoria) && linha.nivel == nivel)
                encontradas << linha.mensagem;
        return encontradas;
    }

    // Every message, of every category and level, as "category: message".
    QStringList todas() const {
        std::lock_guard trava(mutex());
        QStringList encontradas;
        for (const Linha& linha : linhas_)
            encontradas << linha.categoria + ": " + linha.mensagem;
        return encontradas;
    }

private:
    struct Linha {
        QString categoria;
        QtMsgType nivel;
        QString mensagem;
    };

    static std::mutex& mutex() {
        static std::mutex unico;
        return unico;
    }
    static RegistroCapturado*& atual() {
        static RegistroCapturado* registro = nullptr;
        return registro;
    }
    static void gravar(QtMsgType nivel, const QMessageLogContext& contexto,
                       const QString& mensagem) {
        QtMessageHandler anterior = nullptr;
        {
            std::lock_guard trava(mutex());
            if (RegistroCapturado* registro = atual()) {
                registro->linhas_.push_back(
                    {QString::fromUtf8(contexto.category ? contexto.category : ""), nivel,
                     mensagem});
                anterior = registro->anterior_;
            }
        }
        if (anterior)
            anterior(nivel, contexto, mensagem);
    }

    QtMessageHandler anterior_ = nullptr;
    std::vector<Linha> linhas_;
};
