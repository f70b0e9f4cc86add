#pragma once

#include <cstddef>
#include <string_view>

// The most attributes any start tag of an XML text can hold, counted in one pass without parsing:
// the '=' signs outside quotes from a start tag's '<' to its '>' or to the next '<'. Since '<'
// never occurs inside a start tag, no comment, CDATA section or attribute value can hide a tag
// from the count; at worst it counts too many. The text is UTF-8 (or any encoding that keeps
// ASCII bytes for ASCII characters only).
std::size_t maiorContagemAtributos(std::string_view texto);
