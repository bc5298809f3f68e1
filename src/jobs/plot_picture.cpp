#include "jobs/plot_picture.h"

#include "files/output_target.h"
#include "qt/image_canvas.h"
#include "qt/png_file.h"
#include "qt/svg_canvas.h"
#include "screen/screen_fonts.h"

namespace climora {
namespace {

// Fonts are measured at the usual desktop resolution, as a window of the picture's size would have them.
constexpr double picture_dpi = 96;

// The drawing on a canvas as the window's would be: its background and base font for the picture's size.
void draw_screen(Canvas& canvas, const CanvasDrawing& draw, PictureSize size) {
    const double base_font_size = base_font_points(size.width, size.height, picture_dpi);
    canvas.set_font(Font{"Arial", base_font_size, true});
    canvas.set_background(plot_background);
    draw(canvas, base_font_size);
}

Result<std::string> png_picture(const CanvasDrawing& draw, PictureSize size) {
    ImageCanvas canvas(QSizeF(size.width, size.height), 1.0, picture_dpi);
    draw_screen(canvas, draw, size);
    // The canvas keeps a pixel to spare beyond its far edges; the picture is exactly the size asked for.
    return png_file(canvas.image(), QRect(0, 0, size.width, size.height));
}

Result<std::string> svg_picture(const CanvasDrawing& draw, PictureSize size, const std::string& title) {
    SvgCanvas canvas(QSize(size.width, size.height), picture_dpi, title);
    draw_screen(canvas, draw, size);
    std::string document = canvas.document();
    if (document.empty()) return Failure{"the SVG document could not be made"};
    return document;
}

}  // namespace

std::optional<PictureFormat> picture_format_of(const std::string& output) {
    if (output == standard_output_name) return PictureFormat::png;
    if (output_has_suffix(output, ".png")) return PictureFormat::png;
    if (output_has_suffix(output, ".svg")) return PictureFormat::svg;
    return std::nullopt;
}

Result<std::string> canvas_picture(const CanvasDrawing& draw, PictureSize size, PictureFormat format,
                                   const std::string& title) {
    return format == PictureFormat::svg ? svg_picture(draw, size, title) : png_picture(draw, size);
}

Result<std::string> plot_picture(PlotSession& plots, PictureSize size, PictureFormat format, const std::string& title) {
    // The frame and the plots, as the window draws the screen.
    return canvas_picture([&](Canvas& canvas, double base_font_size) { plots.draw(canvas, base_font_size); }, size,
                          format, title);
}

}  // namespace climora
