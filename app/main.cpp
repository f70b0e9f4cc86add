/*
 * Hands the command line to executarSentinax and returns its exit code.
 */
#include "app/Aplicacao.h"

int main(int argc, char** argv) {
    return executarSentinax(argc, argv);
}
