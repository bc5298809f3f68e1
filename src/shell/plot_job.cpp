/*
 * Turns a job's --period, --cursor and --size words into PlotOptions, and opens a PlotSession's
 * weather or summary plots from the read years with those options and today's date from the clock.
 * Any word that does not parse is refused with a message naming its option.
 */
#include "shell/plot_job.h"

#include <array>
#include <charconv>
#include <string>

#include "platform/clock.h"

namespace climora {
namespace {

// Matching is exact and case-sensitive. The enum value is the word's position in the list (week 0,
// month 1, quarter 2, year 3), so the list must keep the enum's order.
std::optional<DisplayPeriod> period_named(const std::string& name) {
    static const std::array<const char*, 4> names{"week", "month", "quarter", "year"};
    for (std::size_t i = 0; i < names.size(); ++i)
        if (name == names[i]) return static_cast<DisplayPeriod>(i);
    return std::nullopt;
}

// Splits at the first 'x': "800x600" gives width 800 and height 600. Each side must be a whole int
// with nothing after it, and both must lie within the picture limits.
bool parse_size(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    auto number = [](const char* first, const char* last, int& out) {
        auto [end, ec] = std::from_chars(first, last, out);
        // end == last refuses trailing text such as "600px"; first != last refuses an empty side
        // such as "x600".
        return ec == std::errc{} && end == last && first != last;
    };
    const char* s = text.data();
    return number(s, s + x, width) && number(s + x + 1, s + text.size(), height) && width >= min_picture_width &&
           height >= min_picture_height && width <= max_picture_width && height <= max_picture_height;
}

}  // namespace

Result<PlotOptions> plot_options(const Job& job) {
    PlotOptions options;
    // An empty option keeps the PlotOptions default.
    if (!job.period.empty()) {
        const std::optional<DisplayPeriod> code = period_named(job.period);
        if (!code) return Failure{"--period takes week, month, quarter or year, not '" + job.period + "'"};
        options.display_period = *code;
    }
    if (!job.cursor.empty()) {
        options.cursor = parse_iso_date(job.cursor);
        if (!options.cursor) return Failure{"--cursor takes a date as YYYY-MM-DD, not '" + job.cursor + "'"};
    }
    if (!job.size.empty() && !parse_size(job.size, options.width, options.height))
        return Failure{"--size takes WIDTHxHEIGHT, from " + std::to_string(min_picture_width) + "x" +
                       std::to_string(min_picture_height) + " to " + std::to_string(max_picture_width) + "x" +
                       std::to_string(max_picture_height) + " pixels, not '" + job.size + "'"};
    return options;
}

Status open_job_plots(PlotSession& session, PlotKind kind, const JobYears& years, const PlotOptions& options) {
    // The summary plots take no display period and no cursor.
    if (kind == PlotKind::summary) {
        session.open_summary(years.year, years.compare, today());
        return Done{};
    }
    session.set_display_period(options.display_period);
    Status opened = session.open_weather(years.year, years.compare, today(), options.cursor);
    // The failure is reported under --cursor, with the session's reason after it.
    if (!opened) return Failure{"--cursor: " + opened.reason()};
    return opened;
}

}  // namespace climora
