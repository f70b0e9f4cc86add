#pragma once

#include <QImage>
#include <optional>
#include <string>

// The largest side of a logo we decode; a tiny file can announce a picture of gigabytes.
inline constexpr int kMaiorLadoLogo = 8192;

// A JPEG file found strict, held compressed: the picture is decoded only when it is to be seen.
class JpegEstrito {
public:
    // The user's own file (see readOwnFile) when libjpeg reads all of it without a complaint
    // (its warnings about damaged or truncated data included) and no side is wider than
    // kMaiorLadoLogo; nothing for anything else, rather than a partly guessed picture.
    static std::optional<JpegEstrito> ler(const std::string& caminho);

    // The picture; null only when there is no memory for it.
    QImage decodificar() const;

private:
    explicit JpegEstrito(std::string dados) : dados_(std::move(dados)) {}

    std::string dados_;
};
