#include "platform/CompiledIcon.h"

#include <QImage>
#include <QPixmap>

QIcon compiledIcon(std::span<const CompiledPicture> sizes) {
    QIcon icon;
    for (const CompiledPicture& picture : sizes) {
        // A premultiplied image is the format a pixmap keeps, so the pixmap shares the pixels.
        const QImage image(reinterpret_cast<const uchar*>(picture.pixels), picture.side,
                           picture.side, QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}
