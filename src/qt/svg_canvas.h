#pragma once
// The canvas of the SVG pictures: the same drawing calls as the image canvas, written as a vector
// document. Texts stay texts (selectable and searchable, in the screen's fonts and colours), and the
// picture scales without blur. Coordinates are the pixels of a picture of the given size, so an SVG and
// a PNG of one plot line up pixel for pixel.
//
// The document is written by the canvas itself, element by element into one text: a site draws two
// thousand pictures, and a general SVG generator, which restates the whole painter state around every
// element and formats each number through the locale, made them three times the size and spent most of
// their drawing time on that. Fonts, text positions and pens are the image canvas's own (PainterCanvas),
// so both devices measure and place everything alike.
#include <QImage>
#include <QSize>
#include <string>

#include "qt/painter_canvas.h"

namespace climora {

class SvgCanvas final : public PainterCanvas {
public:
    // size_px: the picture's size in pixels, which x 0-639 and y 0-349 span; dpi turns font points into
    // pixels as on the screen. title: the document's title, which a reader's tools show and read aloud.
    SvgCanvas(QSize size_px, double dpi, const std::string& title);

    // Ends the drawing and gives the whole document as UTF-8. Nothing may be drawn after it.
    std::string document();

    // Paints the background over the whole picture. Without a clip nothing drawn before can show through,
    // so it is left out of the document.
    void clear() override;

    // Lines drawn one after another with one pen are written as one path: a year's curve is hundreds of
    // segments, and an element each made the document several times larger and slower to write and to
    // show. Square caps keep every segment's ends as they were. Anything else drawn ends the path first,
    // so what lies over what stays the same.
    void line(double x1, double y1, double x2, double y2, Rgb colour) override;
    void line_to(double x, double y, Rgb colour) override;
    void box(double x1, double y1, double x2, double y2, Rgb colour, bool filled) override;
    void point(double x, double y, Rgb colour) override;
    void circle(double cx, double cy, double radius, Rgb colour) override;
    // A clip is a clip path around what is drawn until clip_off.
    void clip_to(double x1, double y1, double x2, double y2) override;
    void clip_off() override;

private:
    // Never painted on: the canvas only measures through its base, and writes the document itself.
    QPaintDevice& paint_device() override { return unused_device_; }
    // Control characters (which XML cannot hold) are written as U+FFFD.
    void paint_text(const QString& text) override;

    // What an element stands in: texts of one font and colour share a group; anything else ends it.
    void end_text_group();
    // Writes the lines gathered so far as one path.
    void flush_lines();
    // Ends the path and the text group: the next element stands by itself.
    void end_runs() {
        flush_lines();
        end_text_group();
    }
    void filled_rect(const QRectF& r, Rgb colour);
    // The stroke attributes of the current pen in this colour: colour, width and dashes.
    std::string stroke_attributes(Rgb colour) const;
    // Writes ` name="value"` into the document.
    void attribute(const char* name, double value);
    // Opens a rect element of the box, its attributes to follow.
    void rect_element(const QRectF& r);
    // A point of a path, in hundredths of a pixel.
    struct PathPoint {
        long long x = 0, y = 0;
        friend bool operator==(const PathPoint&, const PathPoint&) = default;
    };
    // Adds a step of the path to the point: the command letter given, or a further line of the last one.
    void path_step(char command, PathPoint to);

    QSize size_px_;
    // The document so far, and how much of it is its head, which stays when the picture is cleared.
    std::string body_;
    std::size_t head_size_ = 0;
    // The path being gathered: its data, the stroke it is drawn with, and where it ends.
    std::string path_;
    std::string path_stroke_;
    PathPoint path_at_;
    // The text group open, as the attributes that opened it; empty when none is.
    std::string text_group_;
    int clip_count_ = 0;
    bool clip_open_ = false;
    QImage unused_device_{1, 1, QImage::Format_RGB32};
};

}  // namespace climora
