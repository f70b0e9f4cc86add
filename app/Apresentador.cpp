/*
 * Turns the results of operations into message and confirmation boxes. Each method picks a title
 * and a text and passes them to the Caixas given at construction, which must outlive this object.
 * The mostrar overloads switch on the outcome's situacao, and some outcomes deliberately produce
 * no box. Confirmations return the user's answer and act on nothing, so the caller carries out the
 * decision.
 */
#include "app/Apresentador.h"

#include "app/ui/Caixas.h"
#include "settings/TextoFirewall.h"

// Also the box for the SemConexao outcome of both a check and an account validation, so a change
// of wording here reaches both.
void Apresentador::mostrarFalhaConexao() const {
    caixas_.mostrarMensagem("Problema na conexão", "Erro ao conectar com o servidor");
}

void Apresentador::mostrarChaveiroBloqueado() const {
    caixas_.mostrarMensagem(
        "Chaveiro bloqueado",
        "O chaveiro da área de trabalho está bloqueado ou indisponível, por isso não "
        "foi possível ler a senha salva. Desbloqueie o chaveiro ou digite a senha "
        "novamente na página Acesso.");
}

// The title alone tells the callers' cases apart; the body is the same text that
// mostrarFalhaVerificacaoVersao uses.
void Apresentador::mostrarFalhaConfiguracoes(const QString& titulo) const {
    caixas_.mostrarMensagem(titulo, kTextoFirewall);
}

// The answer is only returned: saving or discarding, as the text promises, is up to the caller.
bool Apresentador::aceitaGravarAoFechar() const {
    return caixas_.mostrarConfirmacao(
        "Você alterou as configurações do programa.",
        "Deseja gravar essas alterações agora? Se clicar em \"Não\", as mudanças serão "
        "descartadas e voltarão ao estado anterior.");
}

bool Apresentador::aceitaGravarAlteracoes() const {
    return caixas_.mostrarConfirmacao(
        "Deseja salvar suas configurações?",
        "Você alterou dados nesta tela. Se sair sem salvá-las, eles serão perdidos");
}

void Apresentador::mostrarAcessoIncompleto() const {
    caixas_.mostrarMensagem(
        "Informações imcomplentas os inexistentes!",
        "Você não preencheu alguns campos necessários à execução do Sentinax. Por "
        "favor, verifique se forneceu corretamente todos os dados. ");
}

void Apresentador::mostrarFalhaVerificacaoVersao() const {
    caixas_.mostrarMensagem("Erro ao tentar verificar a atualização do Sentinax!", kTextoFirewall);
}

bool Apresentador::aceitaAtualizacao(const RetornoGetVersao& oferta) const {
    // Title and question come from the service's answer. fromStdString reads them as UTF-8, so
    // text in another encoding would show damaged accents.
    return caixas_.mostrarConfirmacao(QString::fromStdString(oferta.Titulo),
                                      QString::fromStdString(oferta.Mensagem));
}

void Apresentador::mostrar(const InstaladorNaMesa& instalador) const {
    // The cases are listed without a default, so a compiler that warns about unhandled enumerators
    // points here when a new outcome is added.
    switch (instalador.situacao) {
    case InstaladorNaMesa::Situacao::SemNome:
    case InstaladorNaMesa::Situacao::Falhou:
    case InstaladorNaMesa::Situacao::Cancelado:
        // A failed or stopped download is not told: the offer comes again at the next start.
        break;
    // The installer was there before this run's download, so the text reminds the user of it
    // instead of announcing a new file.
    case InstaladorNaMesa::Situacao::JaBaixado:
        caixas_.mostrarMensagem(
            "Você já fez o download da atualização!",
            "Para substituir a versão atual pela mais recente, é necessário executar o arquivo " +
                instalador.nome + ", que foi posto em sua área de trabalho.");
        break;
    // Nothing here starts the installer. The name goes into the text in quotes: for a nome of
    // setup.bin the box ends with "setup.bin".
    case InstaladorNaMesa::Situacao::Baixado:
        caixas_.mostrarMensagem("Download concluído!",
                                "O arquivo atualizado foi posto em sua área de trabalho. "
                                "Para instalar a nova versão, execute \"" +
                                    instalador.nome + "\"");
        break;
    }
}

// Takes no offer and asks nothing, since the user cannot install the version from here; the text
// is fixed and does not name the version.
void Apresentador::mostrarAtualizacaoPeloPacote() const {
    caixas_.mostrarMensagem("Atualização obrigatória do Sentinax",
                            "Uma nova versão do Sentinax é obrigatória e deve ser instalada pelo "
                            "gerenciador de pacotes do sistema. Peça à equipe de TI do escritório "
                            "para atualizá-lo.");
}

void Apresentador::mostrar(const PublicacoesConsultadas& consulta) const {
    switch (consulta.situacao) {
    // Neither outcome is a failure to report: an answer is shown by other means, and this method
    // stays silent.
    case PublicacoesConsultadas::Situacao::Respondida:
    case PublicacoesConsultadas::Situacao::SemRegistro:
        break;
    // Kept apart from a lost connection because the remedy differs: the user has to unlock the
    // keyring or type the password again.
    case PublicacoesConsultadas::Situacao::SenhaIlegivel:
        mostrarChaveiroBloqueado();
        break;
    case PublicacoesConsultadas::Situacao::SemConexao:
        mostrarFalhaConexao();
        break;
    }
}

void Apresentador::mostrar(const AcessoValidado& validado) const {
    switch (validado.situacao) {
    case AcessoValidado::Situacao::SemConexao:
        mostrarFalhaConexao();
        break;
    // The account could not be stored, which is a settings failure and not an answer from the
    // service, so retorno is not shown.
    case AcessoValidado::Situacao::NaoGravado:
        mostrarFalhaConfiguracoes("Não foi possível carregar suas configurações de usuário!");
        break;
    // Refused and accepted share one box, with the service's own title and message. The box does
    // not tell the caller which it was; that has to be read from situacao.
    case AcessoValidado::Situacao::Recusado:
    case AcessoValidado::Situacao::Aceito:
        caixas_.mostrarMensagem(QString::fromStdString(validado.retorno.Titulo),
                                QString::fromStdString(validado.retorno.Mensagem));
        break;
    }
}

// Explains a refusal after the rules have decided it; no time is examined here. The 15 minutes and
// the 12 items below are plain text, so a change to either limit in the rules needs the same
// change in these messages.
void Apresentador::mostrarRecusa(regrasHorarios::Inclusao motivo) const {
    using regrasHorarios::Inclusao;
    switch (motivo) {
    case Inclusao::FormatoInvalido:
        caixas_.mostrarMensagem("Você informou um formato inválido de hora!",
                                "Por favor, verifique se digitou corretamente o horário que deseja "
                                "adicionar à lista.");
        break;
    case Inclusao::Repetida:
        caixas_.mostrarMensagem("O horário informado já existe na lista!",
                                "Você terá de digitar um horário diferente.");
        break;
    case Inclusao::IntervaloCurto:
        caixas_.mostrarMensagem(
            "O intervalo de horário informado é inválido!",
            "Você terá de digitar um horário com um intervalo de no mínimo 15 minutos.");
        break;
    case Inclusao::ListaCheia:
        caixas_.mostrarMensagem(
            "Não é possível adicionar outros horários à lista!",
            "Você pode cadastrar no máximo 12 itens. Se quiser adicionar um horário "
            "diferente, terá de excluir algum outro.");
        break;
    // These end without a box, including Aceita, so a caller may pass on any result without
    // testing it first.
    case Inclusao::Ignorada:
    case Inclusao::EntradaIlegivel:
    case Inclusao::Aceita:
        break;
    }
}
