/*
 * Builds a quoted JSON string in one pass over the bytes, escaping quotes, backslashes and control
 * characters and copying everything else unchanged, multi-byte UTF-8 included.
 */
#include "tools/diag/JsonRegistro.h"

#include <cstdio>

std::string textoJson(std::string_view texto) {
    std::string json = "\"";
    for (const char c : texto) {
        switch (c) {
        case '"':
            json += "\\\"";
            break;
        case '\\':
            json += "\\\\";
            break;
        case '\n':
            json += "\\n";
            break;
        case '\r':
            json += "\\r";
            break;
        case '\t':
            json += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                json += escape;
            } else {
                json.push_back(c);
            }
        }
    }
    return json + "\"";
}
