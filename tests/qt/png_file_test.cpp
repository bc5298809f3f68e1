// The fast PNG encoder: what Qt's decoder reads back is the area, pixel for pixel.
#include "qt/png_file.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace climora {
namespace {

QImage decoded(const std::string& png) {
    return QImage::fromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

TEST(PngFile, ReadsBackAsTheAreaPixelForPixel) {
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

    const QImage whole = decoded(png_file(image, image.rect()));
    EXPECT_EQ(whole, image);
    const QRect area(5, 7, 250, 140);
    EXPECT_EQ(decoded(png_file(image, area)), image.copy(area));
}

TEST(PngFile, GivesNothingForAnAreaOutsideTheImageOrAnotherFormat) {
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    EXPECT_EQ(png_file(image, QRect(0, 0, 21, 10)), "");
    EXPECT_EQ(png_file(image, QRect()), "");
    EXPECT_EQ(png_file(image.convertToFormat(QImage::Format_ARGB32), image.rect()), "");
}

}  // namespace
}  // namespace climora
