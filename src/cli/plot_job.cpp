/*
 * Turns a job's --period, --cursor and --size texts into PlotOptions and opens a plot session for
 * the job's years. plot_options checks each given text in that order and returns the first
 * failure. open_job_plots then applies the period and cursor to the weather plots only.
 */
#include "cli/plot_job.h"

#include <array>
#include <charconv>
#include <string>

#include "data/iso_date.h"
#include "platform/clock.h"

namespace climora {
namespace {

std::optional<DisplayPeriod> period_named(const std::string& name) {
    // Matching is exact and case-sensitive. A name's index is cast to DisplayPeriod, so this order
    // gives the enumerator values.
    static const std::array<const char*, 4> names{"week", "month", "quarter", "year"};
    for (std::size_t i = 0; i < names.size(); ++i)
        if (name == names[i]) return static_cast<DisplayPeriod>(i);
    return std::nullopt;
}

struct Size {
    int width, height;
};

// WIDTHxHEIGHT within the sizes a picture may have.
Result<Size> parse_size(const std::string& text) {
    // One message serves every rejection, naming the allowed range and the text given.
    const Failure wrong{"--size takes WIDTHxHEIGHT, from " + std::to_string(min_picture_width) + "x" +
                        std::to_string(min_picture_height) + " to " + std::to_string(max_picture_width) + "x" +
                        std::to_string(max_picture_height) + " pixels, at least 1.6 times as wide as high, not '" +
                        text + "'"};
    // Only the first "x" splits the text, so in "1280x700x3" the height part "700x3" fails as a
    // number.
    const auto x = text.find('x');
    if (x == std::string::npos) return wrong;
    // The lambda passes only a non-empty text that is wholly a number: "1280" passes, while "" and
    // "12a" fail, and so does a value too large for int.
    auto number = [](const char* first, const char* last, int& out) {
        auto [end, ec] = std::from_chars(first, last, out);
        return ec == std::errc{} && end == last && first != last;
    };
    const char* s = text.data();
    Size size{};
    if (!number(s, s + x, size.width) || !number(s + x + 1, s + text.size(), size.height)) return wrong;
    // Example: 1280x700 passes because 1280 is at least 1.6 × 700 = 1120. 1000x700 fails because
    // 1000 is less than 1120.
    if (size.width < min_picture_width || size.height < min_picture_height || size.width > max_picture_width ||
        size.height > max_picture_height || size.width < min_picture_width_per_height * size.height)
        return wrong;
    return size;
}

}  // namespace

Result<PlotOptions> plot_options(const Job& job) {
    PlotOptions options;
    // An empty field means the option was not given, and the PlotOptions defaults stay: month, no
    // cursor, 1280x700.
    if (!job.period.empty()) {
        const std::optional<DisplayPeriod> code = period_named(job.period);
        if (!code) return Failure{"--period takes week, month, quarter or year, not '" + job.period + "'"};
        options.display_period = *code;
    }
    if (!job.cursor.empty()) {
        const Result<Date> cursor = parse_iso_date(job.cursor);
        if (!cursor) return Failure{"--cursor takes a date as YYYY-MM-DD, not '" + job.cursor + "'"};
        options.cursor = *cursor;
    }
    if (!job.size.empty()) {
        const Result<Size> size = parse_size(job.size);
        if (!size) return size.failure();
        options.width = size->width;
        options.height = size->height;
    }
    return options;
}

Status open_job_plots(PlotSession& session, PlotKind kind, const JobYears& years, const PlotOptions& options) {
    // The summary plots use none of the options, and opening them never fails.
    if (kind == PlotKind::summary) {
        session.open_summary(years.year, years.compare, today());
        return Done{};
    }
    session.set_display_period(options.display_period);
    Status opened = session.open_weather(years.year, years.compare, today(), options.cursor);
    // The failure is put under --cursor, the option this opening checks.
    if (!opened) return Failure{"--cursor: " + opened.reason()};
    return opened;
}

}  // namespace climora
