#include "app/Aplicacao.h"

int main(int argc, char** argv) {
    return ExecutarSentinax(argc, argv);
}
