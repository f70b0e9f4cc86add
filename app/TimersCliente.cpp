#include "app/ClienteSentinax.h"

void ClienteSentinax::programarTimers() {
    agendador_->programarTimers(emVigor_.horarios.intervalo);
}

// The cool-down spares the publisher: a check that sends nothing (a password the keyring cannot
// open) leaves "check now" available.
void ClienteSentinax::verificarAPedido() {
    verificarPublicacoes(MotivoVerificacao::Pedido, [this] { agendador_->iniciarEspera(); });
}
