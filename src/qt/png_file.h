#pragma once
// The PNG file of a picture, made for speed: the picture export spent more on encoding than on drawing
// when Qt's encoder tried every row filter at its default compression. Here every row takes the "up"
// filter (the plots are mostly flat areas and vertical runs, which it turns into zeros) and the rows are
// deflated by an encoder made for such pictures (scanline_deflater.h): a twentieth of Qt's time, for a
// file a fifth larger. A large picture is deflated in pieces on as many processors and the pieces joined
// into one stream.
#include <QImage>
#include <QRect>
#include <string>

#include "data/result.h"

namespace climora {

// The PNG (8-bit RGB, no alpha) of the area of an RGB32 image; a failure when the image is of another
// format or the area is empty or not inside it.
// pieces: how many runs of rows are deflated side by side; 0 chooses by the picture's size and the
// processors (more pieces than rows make a piece a row).
Result<std::string> png_file(const QImage& image, QRect area, int pieces = 0);

}  // namespace climora
