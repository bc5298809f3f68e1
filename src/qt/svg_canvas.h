#pragma once
// The canvas of the SVG pictures: the same drawing calls as the image canvas, written by Qt's SVG
// generator as a vector document. Texts stay texts (selectable and searchable, in the screen's fonts and
// colours), and the picture scales without blur. Coordinates are the pixels of a picture of the given
// size, so an SVG and a PNG of one plot line up pixel for pixel.
#include <QBuffer>
#include <QByteArray>
#include <QPainterPath>
#include <QSvgGenerator>
#include <string>

#include "qt/painter_canvas.h"

namespace climora {

class SvgCanvas final : public PainterCanvas {
public:
    // size_px: the picture's size in pixels, which x 0-639 and y 0-349 span; dpi turns font points into
    // pixels as on the screen. title: the document's title, which a reader's tools show and read aloud.
    SvgCanvas(QSize size_px, double dpi, const std::string& title);
    ~SvgCanvas() override {
        flush_lines();
        finish_painting();
    }

    // Ends the drawing and gives the whole document as UTF-8. Nothing may be drawn after it.
    std::string document();

    // Paints the background over the whole picture; what lay below stays in the document, unseen.
    void clear() override;
    // Control characters (which XML cannot hold) are drawn as U+FFFD.
    void print_text(std::string_view text) override;

    // Lines drawn one after another with one pen are written as one path: a year's curve is hundreds of
    // segments, and an element each made the document several times larger and slower to write and to
    // show. Square caps keep every segment's ends as they were. Anything else drawn ends the path first,
    // so what lies over what stays the same.
    void line(double x1, double y1, double x2, double y2, Rgb colour) override;
    void line_to(double x, double y, Rgb colour) override;
    void box(double x1, double y1, double x2, double y2, Rgb colour, bool filled) override;
    void point(double x, double y, Rgb colour) override;
    void circle(double cx, double cy, double radius, Rgb colour) override;
    void clip_to(double x1, double y1, double x2, double y2) override;
    void clip_off() override;

private:
    QPaintDevice& paint_device() override { return generator_; }
    // Draws the lines gathered so far.
    void flush_lines();

    QSize size_px_;
    QString title_;
    QByteArray bytes_;
    QBuffer buffer_{&bytes_};
    QSvgGenerator generator_;
    QPainterPath lines_;
    QPen lines_pen_;
    QPointF lines_end_;
};

}  // namespace climora
