#pragma once

#include "app/Avisos.h"
#include "app/ClienteSentinax.h"
#include "platform/DesktopNotification.h"
#include "platform/DoNotDisturb.h"

#include <QList>
#include <functional>
#include <memory>

// A desktop whose Do Not Disturb the test sets; it answers at once.
class NaoPerturbeDeTeste : public DoNotDisturb {
public:
    void ask(std::function<void(bool)> answer) override {
        ++perguntas;
        answer(silenciado);
    }

    bool silenciado = false;
    int perguntas = 0;
};

// The desktop a client is given in tests: its Do Not Disturb, and a notification service that
// records what it is sent, or refuses it while absent.
struct AreaDeTrabalhoDeTeste {
    // The client made with these dependencies lives on this desktop.
    ClienteSentinax::Dependencias sobreEsta(ClienteSentinax::Dependencias dependencias) {
        dependencias.naoPerturbe = naoPerturbe;
        dependencias.notificador = notificador();
        return dependencias;
    }

    Avisos::Notificador notificador() {
        return [this](const DesktopNotice& aviso, QObject*, std::function<void()> aoFalhar) {
            if (servicoDeNotificacoes)
                notificacoes << aviso;
            else
                aoFalhar();
        };
    }

    std::shared_ptr<NaoPerturbeDeTeste> naoPerturbe = std::make_shared<NaoPerturbeDeTeste>();
    bool servicoDeNotificacoes = true;
    QList<DesktopNotice> notificacoes;
};
