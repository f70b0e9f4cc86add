/*
 * Runs the leave check in a fixed order: an incomplete page ends it first, then the settings file
 * is read and compared, and only a difference leads to the question and the service call.
 */
#include "account/AlteracoesAcesso.h"

#include "account/AcessoArmazenado.h"
#include "account/ValidarAcesso.h"
#include "platform/Caixas.h"
#include "settings/AlteracoesPagina.h"
#include "settings/IniFile.h"
#include "settings/SettingsPath.h"

AlteracoesAcesso VerificarAlteracoesAcesso(const configuracoes::Acesso& pagina,
                                           const FabricaServico& servico) {
    if (!pagina.completo()) {
        MostrarMensagem("Informações imcomplentas os inexistentes!",
                        "Você não preencheu alguns campos necessários à execução do Sentinax. Por "
                        "favor, verifique se forneceu corretamente todos os dados. ");
        return AlteracoesAcesso::Incompleto;
    }
    // The || stops at its first true side, so an unchanged account returns before the question is
    // asked.
    if (acessoInalterado(pagina, configuracoes::lerAcesso(IniFile(settingsFilePath()))) ||
        !PerguntarSeSalva())
        return AlteracoesAcesso::Mantido;
    ValidarAcesso(pagina.login, pagina.senha, pagina.uf, servico);
    return AlteracoesAcesso::Validado;
}
