#pragma once
// The PNG file of a picture, made for speed: the picture export spends more on encoding than on drawing
// when Qt's encoder tries every row filter at its default compression. Here every row takes the "up"
// filter (the plots are mostly flat areas and vertical runs, which it turns into zeros) and zlib's fastest
// level: about a third of the time, for a file a fifth larger.
#include <QImage>
#include <QRect>
#include <string>

namespace climora {

// The PNG (8-bit RGB, no alpha) of the area of an RGB32 image; empty when the area is not inside it.
std::string png_file(const QImage& image, QRect area);

}  // namespace climora
