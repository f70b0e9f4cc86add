#pragma once

// The second line of the boxes that report a failed settings or update operation.
inline constexpr char kTextoFirewall[] =
    "Talvez seja por causa do firewall de sua máquina. Peça ao "
    "administrador da rede para verificar o que houve.";
