#pragma once

#include <QRect>
#include <QSize>
#include <cstdint>

// Opening animations of a window, described by the flags of the Windows call they replace.
namespace animationFlags {
constexpr std::uint32_t leftToRight = 0x1;
constexpr std::uint32_t rightToLeft = 0x2;
constexpr std::uint32_t topDown = 0x4;
constexpr std::uint32_t bottomUp = 0x8;
constexpr std::uint32_t centre = 0x10;
constexpr std::uint32_t blend = 0x80000;
} // namespace animationFlags

// The part of a window of this size that the opening shows at progress 0 to 1: growing from the
// centre, or rolled in from the sides the direction flags name. Never empty, since an empty mask
// would show the whole window. Blend and flags without a direction show everything.
QRect revealedRect(std::uint32_t flags, const QSize& size, double progress);
