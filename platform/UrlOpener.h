#pragma once

#include <QUrl>
#include <functional>

// Hands web addresses to the desktop's browser (xdg-open and the portal, through Qt).

using UrlOpenAction = std::function<void(const QUrl&)>;

// An absolute http or https address with a host.
bool isWebUrl(const QUrl& url);

// Opens the address when it is a web address and tells whether it was handed over; anything else
// (files, other schemes, malformed text) is refused without a word. The browser's own result is
// not awaited.
bool openWebUrl(const QUrl& url);

// Replaces the action that finally opens a web address and returns the one it replaces; tests
// record addresses instead of starting a browser. The default is QDesktopServices::openUrl.
UrlOpenAction replaceUrlOpenAction(UrlOpenAction action);
