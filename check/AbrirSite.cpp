/*
 * Builds the login link for an account and hands it to openWebUrl. The stored-account path reads
 * the credentials from the settings, stops on a blocked password, and then goes through the same
 * link building as a caller that brings its own.
 */
#include "check/AbrirSite.h"

#include "check/LinkSite.h"
#include "platform/UrlOpener.h"
#include "settings/ArquivoConfiguracoes.h"
#include "settings/Windows1252.h"

#include <QLoggingCategory>
#include <QUrl>

namespace {

Q_LOGGING_CATEGORY(lcSite, "sentinax.check")

} // namespace

bool abrirSiteComAcesso(const QString& modelo, const QString& login, const QString& uf,
                        const QString& senha) {
    std::string link;
    try {
        link = montarUrlLogin(modelo.toStdString(), login.toStdString(), uf.toStdString(),
                              senha.toStdString());
    } catch (const ModeloUrlInvalido& falha) {
        // Both handlers return before openWebUrl, so a failed build opens nothing. They log the
        // exception's text and not the link, which would carry the credentials.
        qCWarning(lcSite) << "site link not built:" << falha.what();
        return false;
    } catch (const EncodingError& falha) {
        qCWarning(lcSite) << "site link not built:" << falha.what();
        return false;
    }
    return openWebUrl(QUrl(QString::fromStdString(link), QUrl::TolerantMode));
}

SiteDaConta abrirSiteDaContaArmazenada(const ArquivoConfiguracoes& arquivo) {
    const configuracoes::Acesso conta = arquivo.acesso();
    if (conta.senhaBloqueada)
        return SiteDaConta::SenhaIlegivel;
    return abrirSiteComAcesso(arquivo.urlLogin(), conta.login, conta.uf, conta.senha)
               ? SiteDaConta::Aberto
               : SiteDaConta::NaoAberto;
}
