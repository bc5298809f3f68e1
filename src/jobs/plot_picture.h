#pragma once
// A plot screen drawn as a picture without a window, for the picture export and the report: the plot
// session draws the frame and the plots into the image canvas (PNG) or the SVG canvas.
#include <functional>
#include <optional>
#include <string>

#include "platform/canvas.h"

#include "plots/plot_session.h"

namespace climora {

enum class PictureFormat { png, svg };

// The format an output's name asks for: *.svg an SVG document, *.png (or "-", standard output) a PNG;
// nothing for another name.
std::optional<PictureFormat> picture_format_of(const std::string& output);

struct PictureSize {
    int width = 1280, height = 700;
};

// The plots that are up in the session as the bytes of a picture file: a PNG, or an SVG document with
// the title given; a failure when it could not be made.
Result<std::string> plot_picture(PlotSession& plots, PictureSize size, PictureFormat format, const std::string& title);

// Any drawing on the plot screens' canvas (640 x 350 units, in their background and base font size) as
// the bytes of a picture file, as plot_picture makes the plots'.
using CanvasDrawing = std::function<void(Canvas& canvas, double base_font_size)>;
Result<std::string> canvas_picture(const CanvasDrawing& draw, PictureSize size, PictureFormat format, const std::string& title);

}  // namespace climora
