#pragma once

#include <QIcon>
#include <QImage>
#include <cstdint>
#include <span>

// A square picture built into the program: premultiplied ARGB32 pixels, row after row.
struct CompiledPicture {
    int side;
    const std::uint32_t* pixels;
};

// An icon over pictures built into the program, one per size. Nothing is decoded or copied, and
// no image-format plugin is loaded: the icon's pixmaps read the program's own constant data.
QIcon compiledIcon(std::span<const CompiledPicture> sizes);
// The largest of the pictures, over the program's constant data.
QImage largestCompiledImage(std::span<const CompiledPicture> sizes);
