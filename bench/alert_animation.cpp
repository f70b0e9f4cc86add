// What the alert's opening animation costs the client: CPU milliseconds per second of animation,
// all threads, from the moment it is shown until its animation ends, for the alert rolling in (the
// default effect). Beside it the floor: a window of the alert's size and flags with
// nothing but its white background, animated the same way. Each runs REPETITIONS times in turn
// and its median is printed. Needs an X display with a window manager (bench/
// alert_animation.sh gives it the end-to-end tests' private desktop).
//
// Usage: alert_animation [REPETITIONS]     (default 11)
#include "check/RegrasAlerta.h"
#include "check/ui/JanelaAlerta.h"
#include "platform/WindowAnimation.h"
#include "platform/widgets/ShowAnimated.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <vector>

namespace {

double processCpuMs() {
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    return cpu.tv_sec * 1e3 + cpu.tv_nsec / 1e6;
}

void settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Shows a window by `show`, then runs until its opening animation ends: CPU ms per second of it.
double cpuPerSecond(const std::function<QWidget*()>& show) {
    const double cpuBefore = processCpuMs();
    QElapsedTimer wall;
    wall.start();
    QWidget* window = show();
    auto* animation = window->findChild<QAbstractAnimation*>();
    if (animation && animation->state() == QAbstractAnimation::Running) {
        QEventLoop loop;
        QObject::connect(animation, &QAbstractAnimation::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    const double cpu = processCpuMs() - cpuBefore;
    const double seconds = wall.elapsed() / 1e3;
    window->close();
    settle(300);
    return cpu / seconds;
}

QWidget* showAlert(std::uint32_t effect) {
    JanelaAlerta::mostrarExemplo("Preto", effect);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<JanelaAlerta*>(window) && window->isVisible())
            return window;
    std::fprintf(stderr, "no alert appeared\n");
    std::exit(1);
}

// The floor: what the window system and the animation cost with nothing to paint.
QWidget* showPlain(std::uint32_t effect) {
    auto* window =
        new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                 Qt::WindowDoesNotAcceptFocus);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setFixedSize(larguraAlerta, alturaAlerta);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, Qt::white);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    window->move(100, 100);
    showAnimated(*window, effect, duracaoAnimacao(effect));
    return window;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    struct Case {
        const char* name;
        std::function<QWidget*()> show;
        std::vector<double> results;
    };
    std::vector<Case> cases = {
        {"alert, rolling in", [] { return showAlert(animationFlags::bottomUp); }, {}},
        {"floor, rolling in", [] { return showPlain(animationFlags::bottomUp); }, {}},
    };
    // One discarded run each: the first paint loads the fonts and the drawing code.
    for (Case& c : cases)
        cpuPerSecond(c.show);
    for (int round = 0; round < repetitions; ++round)
        for (std::size_t i = 0; i < cases.size(); ++i) {
            Case& c = cases[(round + i) % cases.size()];
            c.results.push_back(cpuPerSecond(c.show));
        }
    std::printf("Opening animation, CPU ms per second of animation, medians of %d runs\n",
                repetitions);
    for (const Case& c : cases)
        std::printf("%-20s %7.1f\n", c.name, median(c.results));
    std::printf("target (alert, rolling in): 20.0\n");
    return 0;
}
