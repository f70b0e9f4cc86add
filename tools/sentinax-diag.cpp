/*
 * Parses the command line into a usage problem, an account check or a single service command, and
 * hands the last two to their executors, whose result becomes the exit status. Only the account
 * check sets up a Qt application; a service command gets its password as a stream, typed or piped.
 */
#include "platform/SessionBus.h"
#include "tools/diag/ComandoDiag.h"
#include "tools/diag/DiagConta.h"

#include <QCoreApplication>
#include <iostream>
#include <sstream>
#include <termios.h>
#include <unistd.h>

namespace {

// At a terminal the password is asked for without echo; from a pipe it is just read.
std::string passwordFromUser() {
    std::string password;
    if (!isatty(STDIN_FILENO)) {
        std::getline(std::cin, password);
        return password;
    }
    termios saved{};
    // When the terminal's settings cannot be read, echo is left alone and nothing is restored
    // afterwards.
    const bool quiet = tcgetattr(STDIN_FILENO, &saved) == 0;
    if (quiet) {
        termios silent = saved;
        silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
    }
    // The prompt goes to the error stream, which keeps standard output free for the command's own
    // result.
    std::cerr << "Senha: " << std::flush;
    std::getline(std::cin, password);
    if (quiet)
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    std::cerr << "\n";
    return password;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << kUsoDiag;
        return 0;
    }
    const auto parsed = InterpretarArgumentos(args);
    if (const auto* problem = std::get_if<std::string>(&parsed)) {
        std::cerr << "sentinax-diag: " << *problem << "\n" << kUsoDiag;
        return kDiagUso;
    }
    if (const auto* account = std::get_if<ComandoConta>(&parsed)) {
        // The keyring is reached through Qt, as the client reaches it.
        disableSessionBusAutolaunch();
        QCoreApplication application(argc, argv);
        return executarConta(*account, std::cout, std::cerr);
    }
    // A problem text and an account command have both returned by now; std::get would throw on any
    // other alternative.
    const ComandoDiag& command = std::get<ComandoDiag>(parsed);
    // getVersao gets an empty stream, so the user is not asked for a password.
    std::istringstream password(command.operacao == Operacao::getVersao ? std::string()
                                                                        : passwordFromUser());
    return executarDiag(command, password, std::cout, std::cerr);
}
