#include "shell/plot_picture.h"

#include <QFileInfo>

#include "data/output_target.h"
#include "platform/clock.h"
#include "plots/summary_plots.h"
#include "plots/weather_plots.h"
#include "qt/image_canvas.h"
#include "qt/png_file.h"
#include "qt/svg_canvas.h"
#include "shell/layout.h"

namespace climora {
namespace {

// Fonts are measured at the usual desktop resolution, as a window of the picture's size would have them.
constexpr double picture_dpi = 96;

// The frame and the plots, as the window draws the screen.
void draw_scene(Canvas& canvas, PlotScene& scene, PictureSize size) {
    const double base_font_size = base_font_points(size.width, size.height, picture_dpi);
    canvas.set_font(Font{"Arial", base_font_size, true});
    canvas.set_background(plot_background);
    const PlotColours colours;
    draw_plot_frame(canvas, scene.screen,
                    {scene.year.file_name, scene.compare.cmp_name, scene.compare.has_compare == 1, colours},
                    base_font_size, scene.state);
    if (scene.screen == PlotScreenKind::weather)
        draw_weather_plots(canvas, scene.state, {scene.year, scene.compare, scene.period, colours});
    else
        draw_summary_plots(canvas, scene.state, {scene.months, colours});
}

std::string png_picture(PlotScene& scene, PictureSize size) {
    ImageCanvas canvas(QSizeF(size.width, size.height), 1.0, picture_dpi);
    draw_scene(canvas, scene, size);
    // The canvas keeps a pixel to spare beyond its far edges; the picture is exactly the size asked for.
    return png_file(canvas.image(), QRect(0, 0, size.width, size.height));
}

std::string svg_picture(PlotScene& scene, PictureSize size, const std::string& title) {
    SvgCanvas canvas(QSize(size.width, size.height), picture_dpi, title);
    draw_scene(canvas, scene, size);
    return canvas.document();
}

}  // namespace

std::optional<PictureFormat> picture_format_of(const std::string& output) {
    if (output == standard_output_name) return PictureFormat::png;
    const QString suffix = QFileInfo(QString::fromStdString(output)).suffix();
    if (suffix.compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0) return PictureFormat::png;
    if (suffix.compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) return PictureFormat::svg;
    return std::nullopt;
}

PlotScene summary_scene(const WeatherYear& year, const CompareYear& compare) {
    PlotScene scene{PlotScreenKind::summary, year, compare, {}, {}, month_stats(year, compare)};
    scene.state = summary_plot_state(scene.months, year.file_year, today());
    return scene;
}

PlotScene weather_scene(const WeatherYear& year, const CompareYear& compare, int first, int last) {
    PlotScene scene{PlotScreenKind::weather, year, compare, {}, {}, {}};
    scene.state.period_first = first;
    scene.state.period_last = last;
    scene.state.cursor_pos = last;
    // The period stays where it was put; the display period only matters for moving it.
    scene.period = period_stats(year, compare, display_period_code::month, today(), Placement::unchanged, scene.state);
    return scene;
}

std::string plot_picture(PlotScene& scene, PictureSize size, PictureFormat format, const std::string& title) {
    return format == PictureFormat::svg ? svg_picture(scene, size, title) : png_picture(scene, size);
}

}  // namespace climora
