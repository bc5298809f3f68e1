/*
 * Turns a plot job's options into picture settings, then draws the weather or the monthly summary
 * plot screen into a PNG or SVG picture and writes it. `plot_picture_of` checks the period, cursor
 * date, size and format, each empty option keeping the `PlotPicture` default, and gives the first
 * fault as a message. `run_plot_export` checks options, then the output target, then reads the
 * year and any compare year, builds the scene, places the weather plots, draws and writes. A fault
 * in the options or in placing the plots returns 2; a file, drawing or writing failure returns 1.
 */
#include "shell/export_job.h"

#include <charconv>
#include <iostream>

#include "data/compare_year.h"
#include "data/file_names.h"
#include "data/output_target.h"
#include "platform/clock.h"
#include "plots/period_stats.h"
#include "shell/plot_job.h"
#include "shell/print_job.h"

namespace climora {
namespace {

// The picture sizes accepted: from a quarter of the logical canvas to ten times it.
constexpr int min_width = 160, min_height = 88, max_width = 6400, max_height = 3500;

// Takes text such as "800x600": the part before the first x must be all digits and gives 800, the
// rest gives 600, and both must then lie in range. "x600", "800x" and "800x600x" fail because a
// number is empty or leaves characters over, and a number too big for an int fails in
// `from_chars`. `width` and `height` may be changed even when false comes back.
bool parse_size(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    auto number = [](const char* first, const char* last, int& out) {
        auto [end, ec] = std::from_chars(first, last, out);
        return ec == std::errc{} && end == last && first != last;
    };
    const char* s = text.data();
    return number(s, s + x, width) && number(s + x + 1, s + text.size(), height) && width >= min_width &&
           height >= min_height && width <= max_width && height <= max_height;
}

}  // namespace

std::optional<PlotPicture> plot_picture_of(const Job& job, std::string& error) {
    PlotPicture picture;
    if (!job.period.empty()) {
        // `period_code` turns the word into the code the plots use; an unknown word has none.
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
        error = "--size takes WIDTHxHEIGHT, from 160x88 to 6400x3500 pixels, not '" + job.size + "'";
        return std::nullopt;
    }
    // The format follows the output's name; per the message, "-" gives a PNG on standard output.
    const std::optional<PictureFormat> format = picture_format_of(job.output);
    if (!format) {
        error = "the picture is written as PNG or SVG: name the output *.png or *.svg, or - for a PNG on standard output";
        return std::nullopt;
    }
    picture.format = *format;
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
    // The compare file is an input too, so the picture may not be written over it either.
    if (!job.compare.empty()) inputs.push_back(name_for_reading(job.compare).path);
    // Checked before any work, so a picture over its own input is refused at once.
    if (std::string refused = check_output_target(job.output, inputs); !refused.empty()) {
        std::cerr << "climora: " << refused << '\n';
        return 1;
    }

    WeatherYear year;
    // The year is read only after the target check; `read_job_year` names the year for the title.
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
    PlotScene scene = screen == PlotScreenKind::summary ? summary_scene(year, compare)
                                                        : PlotScene{screen, year, compare, {}, {}, {}};
    if (screen == PlotScreenKind::weather) {
        // Placing fills `scene.state` for the period and cursor asked for; a refusal, with its
        // reason in `wrong`, counts as a bad option and returns 2.
        const auto stats = place_weather_plots(year, compare, picture->display_period, picture->cursor, scene.state, wrong);
        if (!stats) {
            std::cerr << "climora: " << wrong << '\n';
            return 2;
        }
        scene.period = *stats;
    }
    const std::string title = (screen == PlotScreenKind::weather ? "Weather plots of " : "Summary plots of ") + year.file_name;
    // An empty result means the picture could not be drawn; nothing is written then.
    const std::string bytes = plot_picture(scene, {picture->width, picture->height}, picture->format, title);
    if (bytes.empty()) {
        std::cerr << "climora: the picture could not be made\n";
        return 1;
    }
    if (std::string error = write_output(job.output, bytes, inputs); !error.empty()) {
        std::cerr << "climora: " << error << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

// Both jobs share `run_plot_export` and differ only in the screen drawn.
int run_export_weather_plots(const Job& job) { return run_plot_export(job, PlotScreenKind::weather); }
int run_export_summary_plots(const Job& job) { return run_plot_export(job, PlotScreenKind::summary); }

}  // namespace climora
