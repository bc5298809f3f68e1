#pragma once
// The canvas of the SVG pictures: the same drawing calls as the image canvas, written by Qt's SVG
// generator as a vector document. Texts stay texts (selectable and searchable, in the screen's fonts and
// colours), and the picture scales without blur. Coordinates are the pixels of a picture of the given
// size, so an SVG and a PNG of one plot line up pixel for pixel.
#include <QBuffer>
#include <QByteArray>
#include <QSvgGenerator>
#include <string>

#include "qt/painter_canvas.h"

namespace climora {

class SvgCanvas final : public PainterCanvas {
public:
    // size_px: the picture's size in pixels, which x 0-639 and y 0-349 span; dpi turns font points into
    // pixels as on the screen. title: the document's title, which a reader's tools show and read aloud.
    SvgCanvas(QSize size_px, double dpi, const std::string& title);
    ~SvgCanvas() override { finish_painting(); }

    // Ends the drawing and gives the whole document as UTF-8. Nothing may be drawn after it.
    std::string document();

    // Paints the background over the whole picture; what lay below stays in the document, unseen.
    void clear() override;
    // Control characters (which XML cannot hold) are drawn as U+FFFD.
    void print_text(std::string_view text) override;

private:
    QPaintDevice& paint_device() override { return generator_; }

    QSize size_px_;
    QString title_;
    QByteArray bytes_;
    QBuffer buffer_{&bytes_};
    QSvgGenerator generator_;
};

}  // namespace climora
