/*
 * Concurrent first callers wait in std::call_once until xmlInitParser has finished.
 */
#include "service/IniciarLibxml.h"

#include <libxml/parser.h>
#include <mutex>

void iniciarLibxml() {
    static std::once_flag iniciada;
    std::call_once(iniciada, [] { xmlInitParser(); });
}
