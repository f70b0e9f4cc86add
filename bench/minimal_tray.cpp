// The floors for the start-up benchmark. minimal_tray: what any Qt Widgets tray program pays to
// reach an idle loop with its icon docked. minimal_tray_http (MINIMAL_TRAY_HTTP): the same plus
// one libcurl download of the address in MINIMAL_TRAY_URL, the least the client's own stack
// (libcurl and its dependencies) adds when it starts and fetches the account's logo.
// One flat-colour icon, so no image decoding or font work is timed.
#include <QApplication>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QWidget>

#ifdef MINIMAL_TRAY_HTTP
#include <cstdlib>
#include <curl/curl.h>

namespace {

size_t discard(char*, size_t size, size_t count, void*) {
    return size * count;
}

void fetch(const char* url) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    CURL* transfer = curl_easy_init();
    curl_easy_setopt(transfer, CURLOPT_URL, url);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, discard);
    curl_easy_perform(transfer);
    curl_easy_cleanup(transfer);
}

} // namespace
#endif

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // Created but never shown, as the client's main window is when it starts in the tray.
    QWidget window;
    window.winId();
    QPixmap image(22, 22);
    image.fill(Qt::darkBlue);
    QSystemTrayIcon icon{QIcon(image)};
    icon.show();
#ifdef MINIMAL_TRAY_HTTP
    if (const char* url = std::getenv("MINIMAL_TRAY_URL"))
        fetch(url);
#endif
    return QApplication::exec();
}
