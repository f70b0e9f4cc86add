#include "check/AbrirSite.h"

#include "check/LinkSite.h"
#include "platform/UrlOpener.h"
#include "settings/Configuracoes.h"
#include "settings/IniFile.h"
#include "settings/SettingsPath.h"
#include "settings/Windows1252.h"

#include <QLoggingCategory>
#include <QUrl>

namespace {

Q_LOGGING_CATEGORY(lcSite, "sentinax.check")

} // namespace

bool AbrirSite(const QString& login, const QString& uf, const QString& senha) {
    const std::string modelo =
        configuracoes::lerUrlLogin(IniFile(settingsFilePath())).toStdString();
    std::string link;
    try {
        link = MontarUrlLogin(modelo, login.toStdString(), uf.toStdString(), senha.toStdString());
    } catch (const ModeloUrlInvalido& falha) {
        qCWarning(lcSite) << "site link not built:" << falha.what();
        return false;
    } catch (const EncodingError& falha) {
        qCWarning(lcSite) << "site link not built:" << falha.what();
        return false;
    }
    return openWebUrl(QUrl(QString::fromStdString(link), QUrl::TolerantMode));
}

SiteDaConta AbrirSiteDaConta() {
    const configuracoes::Acesso conta = configuracoes::lerAcesso(IniFile(settingsFilePath()));
    if (conta.senhaBloqueada)
        return SiteDaConta::SenhaIlegivel;
    return AbrirSite(conta.login, conta.uf, conta.senha) ? SiteDaConta::Aberto
                                                         : SiteDaConta::NaoAberto;
}
