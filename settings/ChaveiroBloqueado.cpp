/*
 * Holds the wording for a locked or unavailable keyring and shows it with MostrarMensagem,
 * offering two ways on.
 */
#include "settings/ChaveiroBloqueado.h"

#include "platform/Caixas.h"

void MostrarChaveiroBloqueado() {
    MostrarMensagem("Chaveiro bloqueado",
                    "O chaveiro da área de trabalho está bloqueado ou indisponível, por isso não "
                    "foi possível ler a senha salva. Desbloqueie o chaveiro ou digite a senha "
                    "novamente na página Acesso.");
}
