// The floor for the start-up benchmark: what any Qt Widgets tray program pays to reach an idle
// loop with its icon docked. One flat-colour icon, so no image decoding or font work is timed.
#include <QApplication>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QWidget>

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
    return QApplication::exec();
}
