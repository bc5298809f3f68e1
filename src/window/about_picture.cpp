/*
 * Paints the About window's picture in layers on a fixed grid: sky, sun, cloud with rain, then the
 * chart panel, each drawn over the ones before. about_picture makes the pixmap, scales the painter
 * from the grid to the requested size and calls the draw functions in that order. The functions
 * share only the painter, setting its pen and brush before each use. Program colours come from the
 * palette through named.
 */
#include "window/about_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "platform/palette.h"

namespace climora {
namespace {

// The picture is drawn on a 270 x 300 grid (its size in tenths of twips) and scaled to the pixmap.
constexpr double grid_w = 270, grid_h = 300;

QColor named(Colour colour) {
    const Rgb c = palette(colour);
    return {c.r, c.g, c.b};
}

void draw_sky(QPainter& p) {
    QLinearGradient sky(0, 0, 0, grid_h);
    sky.setColorAt(0, QColor(90, 160, 235));
    sky.setColorAt(0.55, QColor(200, 230, 255));
    sky.setColorAt(1, QColor(plot_background.r, plot_background.g, plot_background.b));
    p.setPen(QPen(named(Colour::blue), 2));
    p.setBrush(sky);
    // The sky is inset 2 units on each side so its 2-wide border stays within the grid.
    p.drawRoundedRect(QRectF(2, 2, grid_w - 4, grid_h - 4), 10, 10);
}

void draw_sun(QPainter& p) {
    const QPointF centre(200, 62);
    p.setPen(QPen(QColor(255, 170, 0), 3, Qt::SolidLine, Qt::RoundCap));
    // Twelve rays, one every pi/6 (30 degrees), run from radius 38 to 50 and are drawn before the
    // disc of radius 30, leaving a gap of 8 between them.
    for (int i = 0; i < 12; ++i) {
        const double a = i * std::numbers::pi / 6;
        p.drawLine(centre + QPointF(38 * std::cos(a), 38 * std::sin(a)), centre + QPointF(50 * std::cos(a), 50 * std::sin(a)));
    }
    p.setPen(QPen(QColor(255, 170, 0), 2));
    p.setBrush(named(Colour::yellow));
    p.drawEllipse(centre, 30, 30);
}

void draw_cloud(QPainter& p) {
    QPainterPath cloud;
    cloud.setFillRule(Qt::WindingFill);  // the puffs overlap into one cloud, with no holes
    cloud.addEllipse(QPointF(80, 92), 30, 22);
    cloud.addEllipse(QPointF(112, 78), 32, 28);
    cloud.addEllipse(QPointF(145, 94), 26, 20);
    cloud.addRoundedRect(QRectF(52, 90, 118, 24), 12, 12);
    p.setPen(QPen(QColor(150, 160, 180), 2));
    p.setBrush(Qt::white);
    // simplified() merges the overlapping shapes into one outline, so the border is stroked only
    // around the outside and not across the puffs.
    p.drawPath(cloud.simplified());
    p.setPen(QPen(named(Colour::light_blue), 3, Qt::SolidLine, Qt::RoundCap));
    // Five rain streaks at x 70, 90 and so on up to 150, each slanting 5 units left; the odd ones
    // start 4 units lower to stagger them.
    for (int i = 0; i < 5; ++i) {
        const double x = 70 + 20 * i;
        p.drawLine(QPointF(x, 124 + 4 * (i % 2)), QPointF(x - 5, 136 + 4 * (i % 2)));
    }
}

// One of the program's shadowed blue panels with a week of highs, lows and precipitation.
void draw_chart_panel(QPainter& p) {
    const QRectF face(22, 150, 220, 128);
    p.setPen(Qt::NoPen);
    p.setBrush(named(Colour::grey));
    // The shadow is the face shifted 8 right and down and drawn first, so the face covers all of
    // it except its lower and right edges.
    p.drawRect(face.translated(8, 8));
    p.setBrush(named(Colour::blue));
    p.setPen(QPen(named(Colour::light_red), 3));
    p.drawRect(face);

    const QRectF plot(36, 162, 192, 104);
    p.setPen(QPen(named(Colour::black), 1));
    p.setBrush(Qt::white);
    p.drawRect(plot);
    const double highs[] = {70, 76, 72, 84, 80, 88, 83};
    const double lows[] = {48, 52, 55, 50, 58, 61, 56};
    const double rain[] = {0, 0.4, 0.9, 0, 0.2, 0, 0.6};
    // Each day is centred in its seventh of the plot: day 0 sits at 36 + 192 * 0.5 / 7, about
    // 49.7.
    auto x_of = [&plot](int day) { return plot.left() + plot.width() * (day + 0.5) / 7; };
    // A value of 40 maps to 250, and each unit above it rises 1.6: 88 gives 173.2 and 48 gives
    // 237.2, inside the plot's 162 to 266.
    auto y_of = [](double t) { return 250 - (t - 40) * 1.6; };
    p.setPen(QPen(named(Colour::light_blue), 4, Qt::SolidLine, Qt::FlatCap));
    for (int d = 0; d < 7; ++d)
        if (rain[d] > 0) p.drawLine(QPointF(x_of(d), plot.bottom() - 1), QPointF(x_of(d), plot.bottom() - 1 - 22 * rain[d]));
    for (const auto& [values, colour_index] : {std::pair{highs, Colour::light_red}, std::pair{lows, Colour::blue}}) {
        QPolygonF curve;
        for (int d = 0; d < 7; ++d) curve << QPointF(x_of(d), y_of(values[d]));
        p.setPen(QPen(named(colour_index), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(curve);
    }
}

}  // namespace

QPixmap about_picture(QSize size, double dpr) {
    // The pixmap is sized in device pixels and given the ratio, so the painter works in logical
    // units of size.
    QPixmap pixmap(static_cast<int>(size.width() * dpr), static_cast<int>(size.height() * dpr));
    pixmap.setDevicePixelRatio(dpr);
    // The transparent fill keeps the corners outside the sky's rounded rectangle clear.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the grid onto the logical size; a size with another aspect ratio stretches the picture.
    p.scale(size.width() / grid_w, size.height() / grid_h);
    draw_sky(p);
    draw_sun(p);
    draw_cloud(p);
    draw_chart_panel(p);
    return pixmap;
}

}  // namespace climora
