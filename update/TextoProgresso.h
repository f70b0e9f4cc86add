#pragma once

#include <QString>
#include <cstdint>

// How much of a download has arrived, as the user reads it: "12,3 MB de 50,0 MB (24%)", or only
// "12,3 MB" while the size is unknown.
QString textoProgresso(std::uint64_t recebidos, std::uint64_t total);
