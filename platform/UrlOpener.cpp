/*
 * Hands http and https links that have a host to a replaceable action, by default the desktop's
 * own opener.
 */
#include "platform/UrlOpener.h"

#include <QDesktopServices>
#include <utility>

namespace {

UrlOpenAction& currentAction() {
    static UrlOpenAction action = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    return action;
}

} // namespace

bool isWebUrl(const QUrl& url) {
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") &&
           !url.host().isEmpty();
}

bool openWebUrl(const QUrl& url) {
    if (!isWebUrl(url))
        return false;
    currentAction()(url);
    return true;
}

UrlOpenAction replaceUrlOpenAction(UrlOpenAction action) {
    // Returns the previous action, so that a caller can put it back later.
    return std::exchange(currentAction(), std::move(action));
}
