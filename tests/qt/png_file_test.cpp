// The fast PNG encoder: what Qt's decoder reads back is the area, pixel for pixel, however many pieces the
// rows were deflated in, and zlib accepts the joined stream with its checksum.
#include "qt/png_file.h"

#include <zlib.h>

#include <QPainter>
#include <gtest/gtest.h>

#include "tests/support/status_text.h"

namespace climora {
namespace {

QImage decoded(const std::string& png) {
    return QImage::fromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

// The data of the file's one IDAT chunk.
std::string image_data(const std::string& png) {
    const std::size_t at = png.find("IDAT");
    if (at == std::string::npos || at < 4) return {};
    const auto* size = reinterpret_cast<const unsigned char*>(png.data() + at - 4);
    const std::size_t length = std::size_t{size[0]} << 24 | std::size_t{size[1]} << 16 | std::size_t{size[2]} << 8 | size[3];
    return png.substr(at + 4, length);
}

// zlib's own reading of the stream, which checks the checksum of all the scanlines: Z_OK, or its error.
int inflate_status(const std::string& stream, std::size_t scanline_bytes) {
    std::vector<Bytef> out(scanline_bytes);
    uLongf out_length = out.size();
    const int status = uncompress(out.data(), &out_length, reinterpret_cast<const Bytef*>(stream.data()), stream.size());
    return status == Z_OK && out_length != scanline_bytes ? Z_DATA_ERROR : status;
}

QImage drawn_image() {
    // Flat areas, smoothed edges, text and a gradient: every colour and every row-to-row difference.
    QImage image(301, 157, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 224));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::blue, 3));
    painter.drawEllipse(QRectF(20, 10, 120, 90));
    painter.drawText(QPointF(160, 60), QStringLiteral("WEATHER PLOTS"));
    for (int x = 0; x < 256; ++x) painter.fillRect(QRect(x, 120, 1, 37), QColor(x, 255 - x, (x * 7) & 0xFF));
    painter.end();
    return image;
}

TEST(PngFile, ReadsBackAsTheAreaPixelForPixelInAnyNumberOfPieces) {
    const QImage image = drawn_image();
    const QRect area(5, 7, 250, 140);
    // 0: as the size and the processors choose; 2 and 3: pieces that split the drawing mid-figure; more
    // pieces than rows: a piece a row.
    for (const int pieces : {0, 1, 2, 3, 500}) {
        SCOPED_TRACE(pieces);
        const std::string whole = png_file(image, image.rect(), pieces).value();
        EXPECT_EQ(decoded(whole), image);
        EXPECT_EQ(inflate_status(image_data(whole), 157 * (1 + 3 * 301)), Z_OK);
        const std::string part = png_file(image, area, pieces).value();
        EXPECT_EQ(decoded(part), image.copy(area));
        EXPECT_EQ(inflate_status(image_data(part), 140 * (1 + 3 * 250)), Z_OK);
    }
}

TEST(PngFile, ALargePictureInPiecesIsTheSamePicture) {
    // As large as a picture export's, where pieces are chosen by themselves.
    QImage image(1280, 700, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 224));
    QPainter painter(&image);
    for (int y = 0; y < 700; y += 7) painter.fillRect(QRect((y * 13) % 1200, y, 80, 5), QColor(y % 256, 0, 255 - y % 256));
    painter.end();
    const std::string png = png_file(image, image.rect()).value();
    EXPECT_EQ(decoded(png), image);
    EXPECT_EQ(inflate_status(image_data(png), 700 * (1 + 3 * 1280)), Z_OK);
}

TEST(PngFile, RefusesAnAreaOutsideTheImageOrAnotherFormat) {
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    const std::string outside = "the area to encode is empty or not inside the picture";
    EXPECT_EQ(test::reason_of(png_file(image, QRect(0, 0, 21, 10))), outside);
    EXPECT_EQ(test::reason_of(png_file(image, QRect())), outside);
    EXPECT_EQ(test::reason_of(png_file(image.convertToFormat(QImage::Format_ARGB32), image.rect())),
              "the picture to encode is not an RGB32 image");
}

}  // namespace
}  // namespace climora
