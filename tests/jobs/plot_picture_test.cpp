// The plot pictures without a window: an SVG drawn through the SVG device looks like the PNG of the same
// plots when rendered back, and keeps its texts as texts in the screen's colours.
#include "jobs/plot_picture.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "files/year_file.h"
#include "tests/support/fixture_year.h"

namespace climora {
namespace {

const PictureSize size{1280, 700};

QImage png_image(PlotSession& plots) {
    const std::string png = plot_picture(plots, size, PictureFormat::png, "").value();
    return QImage::fromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

QImage rendered_svg(PlotSession& plots) {
    const std::string svg = plot_picture(plots, size, PictureFormat::svg, "plots").value();
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    QImage image(size.width, size.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// How far two pictures stand apart as a reader sees them: both are cut into 16 x 16 blocks, each block's
// mean colour is taken (smoothing, dot patterns and glyph hinting differ along edges, not in what a block
// shows), and the share of blocks whose mean differs by more than 24 levels in any channel is returned.
// A missing figure of the statistics column alone changes several blocks of the 3,500.
double block_difference(const QImage& a, const QImage& b) {
    const int block = 16;
    int differing = 0, blocks = 0;
    for (int by = 0; by + block <= a.height(); by += block)
        for (int bx = 0; bx + block <= a.width(); bx += block) {
            double sum[2][3] = {};
            for (int y = by; y < by + block; ++y)
                for (int x = bx; x < bx + block; ++x) {
                    const QRgb pa = a.pixel(x, y), pb = b.pixel(x, y);
                    sum[0][0] += qRed(pa), sum[0][1] += qGreen(pa), sum[0][2] += qBlue(pa);
                    sum[1][0] += qRed(pb), sum[1][1] += qGreen(pb), sum[1][2] += qBlue(pb);
                }
            bool far = false;
            for (int c = 0; c < 3; ++c) far |= std::abs(sum[0][c] - sum[1][c]) / (block * block) > 24;
            differing += far, ++blocks;
        }
    return static_cast<double>(differing) / blocks;
}

class PlotPicture : public ::testing::Test {
protected:
    WeatherYear year = test::fixture_year("seattle-2012");
    CompareYear compare = compare_from_year(test::fixture_year("seattle-2013"), "seattle-2013");
    CompareYear none;
    const Date today{6, 15, 2013};
};

TEST_F(PlotPicture, SvgRenderedBackLooksLikeThePngOfTheSamePlots) {
    PlotSession summary, whole_year, february;
    summary.open_summary(year, compare, today);
    whole_year.open_weather_days(year, compare, today, 1, year.day_count);
    february.open_weather_days(year, none, today, 32, 60);
    for (PlotSession* plots : {&summary, &whole_year, &february}) {
        const QImage png = png_image(*plots), svg = rendered_svg(*plots);
        ASSERT_EQ(png.size(), svg.size());
        EXPECT_LT(block_difference(png, svg), 0.002) << "period from " << plots->state().period_first;
    }
    // The measure tells different plots apart: February is not the year.
    EXPECT_GT(block_difference(png_image(whole_year), rendered_svg(february)), 0.1);
}

TEST_F(PlotPicture, SvgKeepsTextsAsTextInTheScreensFontAndColours) {
    year.file_name = "a<b>&c";
    PlotSession plots;
    plots.open_summary(year, compare, today);
    const std::string svg = plot_picture(plots, size, PictureFormat::svg, "Summary plots of a<b>&c").value();
    for (const char* part : {"<title>Summary plots of a&lt;b&gt;&amp;c</title>", ">SUMMARY PLOTS</text>",
                             ">a&lt;b&gt;&amp;c</text>", ">Jan</text>", "font-family=\"Arial\"", "fill=\"#ffffe0\"",
                             "fill=\"#ffff00\"", "viewBox=\"0 0 1280 700\""})
        EXPECT_NE(svg.find(part), std::string::npos) << part;
    EXPECT_EQ(svg.find("<image"), std::string::npos) << "nothing is drawn as pixels";
}

TEST(PictureFormat, TheOutputsExtensionChooses) {
    EXPECT_EQ(picture_format_of("year.png"), PictureFormat::png);
    EXPECT_EQ(picture_format_of("year.PNG"), PictureFormat::png);
    EXPECT_EQ(picture_format_of("-"), PictureFormat::png);
    EXPECT_EQ(picture_format_of("dir.v/year.svg"), PictureFormat::svg);
    EXPECT_EQ(picture_format_of("year.Svg"), PictureFormat::svg);
    EXPECT_EQ(picture_format_of("year.jpg"), std::nullopt);
    EXPECT_EQ(picture_format_of("svg"), std::nullopt);
}

}  // namespace
}  // namespace climora
