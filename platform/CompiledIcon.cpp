#include "platform/CompiledIcon.h"

#include <QPixmap>

namespace {

// A premultiplied image is the format a pixmap keeps, so a pixmap shares the pixels.
QImage imageOf(const CompiledPicture& picture) {
    return QImage(reinterpret_cast<const uchar*>(picture.pixels), picture.side, picture.side,
                  QImage::Format_ARGB32_Premultiplied);
}

} // namespace

QIcon compiledIcon(std::span<const CompiledPicture> sizes) {
    QIcon icon;
    for (const CompiledPicture& picture : sizes)
        icon.addPixmap(QPixmap::fromImage(imageOf(picture)));
    return icon;
}

QImage largestCompiledImage(std::span<const CompiledPicture> sizes) {
    const CompiledPicture* largest = nullptr;
    for (const CompiledPicture& picture : sizes)
        if (!largest || picture.side > largest->side)
            largest = &picture;
    return largest ? imageOf(*largest) : QImage();
}
