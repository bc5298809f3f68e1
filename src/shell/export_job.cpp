#include "shell/export_job.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <charconv>
#include <iostream>
#include <variant>

#include "data/compare_year.h"
#include "data/file_names.h"
#include "data/output_target.h"
#include "platform/clock.h"
#include "qt/image_canvas.h"
#include "plots/period_stats.h"
#include "plots/plot_screen.h"
#include "plots/summary_plots.h"
#include "plots/weather_plots.h"
#include "shell/layout.h"
#include "shell/plot_job.h"
#include "shell/print_job.h"
#include "summary/month_stats.h"

namespace climora {
namespace {

// The picture sizes accepted: from the logical canvas to ten times it. The text grows with the smaller of
// the width and 4/3 of the height, so a picture less than 1.6 times as wide as high crowds the panel (its
// labels run into their figures); a smaller one has text too small to read.
constexpr int min_width = 640, min_height = 350, max_width = 6400, max_height = 3500;
constexpr double min_width_per_height = 1.6;
// Fonts are measured at the usual desktop resolution, as a window of the picture's size would have them.
constexpr double picture_dpi = 96;

bool parse_size(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    auto number = [](const char* first, const char* last, int& out) {
        auto [end, ec] = std::from_chars(first, last, out);
        return ec == std::errc{} && end == last && first != last;
    };
    const char* s = text.data();
    return number(s, s + x, width) && number(s + x + 1, s + text.size(), height) && width >= min_width &&
           height >= min_height && width <= max_width && height <= max_height &&
           width >= min_width_per_height * height;
}

bool ends_with_png(const std::string& path) {
    if (path == standard_output_name) return true;
    return QFileInfo(QString::fromStdString(path)).suffix().compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0;
}

}  // namespace

std::optional<PlotPicture> plot_picture_of(const Job& job, std::string& error) {
    PlotPicture picture;
    if (!job.period.empty()) {
        const std::optional<int> code = period_code(job.period);
        if (!code) {
            error = "--period takes week, month, quarter or year, not '" + job.period + "'";
            return std::nullopt;
        }
        picture.display_period = *code;
    }
    if (!job.cursor.empty()) {
        picture.cursor = parse_iso_date(job.cursor);
        if (!picture.cursor) {
            error = "--cursor takes a date as YYYY-MM-DD, not '" + job.cursor + "'";
            return std::nullopt;
        }
    }
    if (!job.size.empty() && !parse_size(job.size, picture.width, picture.height)) {
        error = "--size takes WIDTHxHEIGHT, from 640x350 to 6400x3500 pixels, at least 1.6 times as wide as high, not '" +
                job.size + "'";
        return std::nullopt;
    }
    if (!ends_with_png(job.output)) {
        error = "the picture is written as PNG: name the output *.png, or - for standard output";
        return std::nullopt;
    }
    return picture;
}

namespace {

// Draws the plot screen the job asks for into a picture and writes it.
int run_plot_export(const Job& job, PlotScreenKind screen) {
    std::string wrong;
    const std::optional<PlotPicture> picture = plot_picture_of(job, wrong);
    if (!picture) {
        std::cerr << "climora: " << wrong << '\n';
        return 2;
    }
    const std::string& file = job.files.front();
    std::vector<std::string> inputs{name_for_reading(file).path};
    if (!job.compare.empty()) inputs.push_back(name_for_reading(job.compare).path);
    // Checked before any work, so a picture over its own input is refused at once.
    if (std::string refused = check_output_target(job.output, inputs); !refused.empty()) {
        std::cerr << "climora: " << refused << '\n';
        return 1;
    }

    WeatherYear year;
    const auto data = read_job_year(file, year.file_name);
    if (!data) return 1;
    year.take_data(*data);
    CompareYear compare;
    if (!job.compare.empty()) {
        std::string cmp_name;
        const auto cmp = read_job_year(job.compare, cmp_name);
        if (!cmp) return 1;
        compare = compare_from_year(*cmp, cmp_name);
    }

    // The figures, and the plot state they place, as the screen's command would have them.
    PlotState state;
    std::optional<PeriodStats> stats;
    MonthStats months;
    if (screen == PlotScreenKind::weather) {
        stats = place_weather_plots(year, compare, picture->display_period, picture->cursor, state, wrong);
        if (!stats) {
            std::cerr << "climora: " << wrong << '\n';
            return 2;
        }
    } else {
        months = month_stats(year, compare);
        state = summary_plot_state(months, year.file_year, today());
    }

    ImageCanvas canvas(QSizeF(picture->width, picture->height), 1.0, picture_dpi);
    const double base_font_size = base_font_points(picture->width, picture->height, picture_dpi);
    canvas.set_font(Font{"Arial", base_font_size, true});
    canvas.set_background(plot_background);
    const PlotColours colours;
    draw_plot_frame(canvas, screen, {year.file_name, compare.cmp_name, compare.has_compare == 1, colours},
                    base_font_size, state);
    if (stats) draw_weather_plots(canvas, state, {year, compare, *stats, colours});
    else draw_summary_plots(canvas, state, {months, colours});

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The canvas keeps a pixel to spare beyond its far edges; the picture is exactly the size asked for.
    if (!canvas.image().copy(0, 0, picture->width, picture->height).save(&buffer, "PNG")) {
        std::cerr << "climora: the picture could not be made\n";
        return 1;
    }
    const std::string_view bytes(png.constData(), static_cast<std::size_t>(png.size()));
    if (std::string error = write_output(job.output, bytes, inputs); !error.empty()) {
        std::cerr << "climora: " << error << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int run_export_weather_plots(const Job& job) { return run_plot_export(job, PlotScreenKind::weather); }
int run_export_summary_plots(const Job& job) { return run_plot_export(job, PlotScreenKind::summary); }

}  // namespace climora
