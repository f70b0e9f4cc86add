#pragma once

#include <string_view>

// The scramble alphabet of the site link: 64 different characters, safe inside a web address,
// in an order of our own. Positions 1 to 64 are indices 0 to 63. It holds no '.' (the separator
// of the credentials), no '%' (the template's placeholder mark) and no '"'.
inline constexpr std::string_view alfabetoEmbaralhamento =
    "pkceEK-8jbCiYudR9ISqnNoZ42g0fGl6hyPAUM1vLF5xWaDHmT_sOBV73wtXJzQr";

static_assert(alfabetoEmbaralhamento.size() == 64);
