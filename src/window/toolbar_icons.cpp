/*
 * Paints the toolbar's pictures with QPainter on a 16 by 16 logical grid instead of loading image
 * files. picture() makes a transparent pixmap scaled by a device pixel ratio and hands it to one
 * draw_ function chosen by the button index; several of them start from draw_page or draw_axes.
 * toolbar_icon wraps one picture and adds a 2x copy at low ratios, and program_icon reuses the
 * weather-plot picture at three ratios.
 */
#include "window/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace climora {
namespace {

// The palette every picture draws with; folder is also darkened to shade the back of the open
// folder.
const QColor ink(0, 0, 0);
const QColor paper(255, 255, 255);
const QColor navy(0, 0, 128);
const QColor sky(0, 0, 255);
const QColor rust(255, 0, 0);
const QColor folder(255, 255, 0);
const QColor steel(128, 128, 128);

void draw_page(QPainter& p) {
    // A sheet with its top right corner cut off; the polyline draws the fold of that corner.
    QPolygonF page{{3, 1}, {10, 1}, {13, 4}, {13, 15}, {3, 15}};
    p.setPen(QPen(ink, 1));
    p.setBrush(paper);
    p.drawPolygon(page);
    p.drawPolyline(QPolygonF{{10, 1}, {10, 4}, {13, 4}});
}

void draw_new(QPainter& p) {
    draw_page(p);
    p.setPen(QPen(sky, 1));
    // Three ruled lines at y = 7, 9 and 11; y = 13 fails the test.
    for (int y = 7; y <= 12; y += 2) p.drawLine(QPointF(5, y), QPointF(11, y));
}

void draw_open(QPainter& p) {
    p.setPen(QPen(ink, 1));
    p.setBrush(folder.darker(115));
    p.drawPolygon(QPolygonF{{1, 4}, {5, 4}, {6, 5}, {12, 5}, {12, 14}, {1, 14}});
    p.setBrush(folder);
    p.drawPolygon(QPolygonF{{3, 8}, {15, 8}, {12, 14}, {1, 14}});
}

void draw_save(QPainter& p) {
    p.setPen(QPen(ink, 1));
    p.setBrush(navy);
    // The .5 offsets put one-pixel outlines on pixel centres, so at ratio 1 antialiasing does not
    // smear them over two pixels.
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(paper);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(steel);
    p.drawRect(QRectF(4.5, 9.5, 7, 5));
}

void draw_edit(QPainter& p) {
    draw_page(p);
    p.setPen(QPen(rust, 2));
    p.drawLine(QPointF(6, 12), QPointF(13, 5));
    p.setPen(QPen(ink, 1));
    p.drawLine(QPointF(5, 13), QPointF(6.5, 11.5));
}

void draw_axes(QPainter& p) {
    p.setPen(QPen(ink, 1));
    p.drawLine(QPointF(1.5, 1), QPointF(1.5, 14.5));
    p.drawLine(QPointF(1.5, 14.5), QPointF(15, 14.5));
}

void draw_weather_plot(QPainter& p) {
    draw_axes(p);
    p.setPen(QPen(rust, 1.5));
    p.drawPolyline(QPolygonF{{3, 7}, {6, 4}, {9, 6}, {12, 2}, {15, 4}});
    p.setPen(QPen(sky, 1.5));
    p.drawPolyline(QPolygonF{{3, 12}, {6, 9}, {9, 11}, {12, 8}, {15, 10}});
}

void draw_summary_plot(QPainter& p) {
    draw_axes(p);
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    const int heights[] = {6, 10, 8, 12};
    // Bars stand on the axis at y = 14: bar i starts at x = 3 + 3i and rises heights[i], so the
    // first runs from y = 8 to 14 and the last from y = 2.
    for (int i = 0; i < 4; ++i) p.drawRect(QRectF(3 + 3 * i, 14 - heights[i], 2, heights[i]));
}

void draw_table(QPainter& p) {
    p.setPen(QPen(ink, 1));
    p.setBrush(paper);
    p.drawRect(QRectF(1.5, 2.5, 13, 11));
    p.setBrush(navy);
    p.drawRect(QRectF(1.5, 2.5, 13, 3));
    // Row lines at y = 8.5 and 11; 13.5 fails y < 13, so the frame's bottom edge serves as the
    // last line.
    for (double y = 8.5; y < 13; y += 2.5) p.drawLine(QPointF(1.5, y), QPointF(14.5, y));
    p.drawLine(QPointF(6.5, 2.5), QPointF(6.5, 13.5));
    p.drawLine(QPointF(10.5, 2.5), QPointF(10.5, 13.5));
}

void draw_help(QPainter& p) {
    p.setPen(QPen(navy, 1));
    p.setBrush(folder);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    // The question mark is drawn, not set in a font: no font has to be found and loaded for the toolbar
    // before the window first shows.
    QPainterPath hook;
    // The hook starts at the left of a circle 5 across and turns 230 degrees clockwise (a negative
    // sweep), then curves down to the stem's end at (8, 10); the dot sits below it.
    hook.arcMoveTo(QRectF(5.5, 3.5, 5, 5), 180);
    hook.arcTo(QRectF(5.5, 3.5, 5, 5), 180, -230);
    hook.quadTo(QPointF(8, 8.6), QPointF(8, 10));
    p.setPen(QPen(navy, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(navy);
    p.drawEllipse(QPointF(8, 12.3), 1.1, 1.1);
}

QPixmap picture(int index, double dpr) {
    // The physical size is 16 times the ratio, truncated (24 by 24 at 1.5); setting the ratio lets
    // the draw functions keep working in 16 by 16 logical units.
    QPixmap pixmap(static_cast<int>(16 * dpr), static_cast<int>(16 * dpr));
    pixmap.setDevicePixelRatio(dpr);
    // A new pixmap's contents are undefined, so it is cleared to transparent before anything is
    // drawn.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (index) {
        case 0: draw_new(p); break;
        case 1: draw_open(p); break;
        case 2: draw_save(p); break;
        case 3: draw_edit(p); break;
        case 4: draw_weather_plot(p); break;
        case 5: draw_summary_plot(p); break;
        case 6: draw_table(p); break;
        // Any index outside 0 to 6, negatives included, gets the help picture.
        default: draw_help(p); break;
    }
    return pixmap;
}

}  // namespace

QIcon toolbar_icon(int index, double dpr) {
    QIcon icon(picture(index, dpr));
    // Below ratio 2 a sharp 2x pixmap is added so QIcon can choose it on denser screens; at 2 or
    // more the one pixmap is enough.
    if (dpr < 2) icon.addPixmap(picture(index, 2.0));
    return icon;
}

QIcon program_icon() {
    QIcon icon;
    // Index 4 is the weather-plot picture, given at 1x, 2x and 4x so the icon has a size for each.
    for (const double dpr : {1.0, 2.0, 4.0}) icon.addPixmap(picture(4, dpr));
    return icon;
}

}  // namespace climora
