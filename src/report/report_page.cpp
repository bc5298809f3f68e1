/*
 * Builds the report's index page as one UTF-8 string by concatenation. report_html assembles the
 * header, the navigation and three sections, each from its own helper, and html_document wraps
 * them with the inline stylesheet and the footer. report_pictures lists fourteen pictures
 * (summary, whole year, January to December), which report_html receives and pictures_section
 * sorts by month into the year part or the month part. Every text from the year file or the caller
 * passes through html_escaped on its way into markup. Alt texts are composed as plain text and are
 * escaped only where figure_html places them.
 */
#include "report/report_page.h"

#include <array>

#include "data/calendar.h"
#include "data/day_texts.h"
#include "data/iso_date.h"
#include "report/html_text.h"
#include "summary/summary_table.h"

namespace climora {
namespace {

// Small enough to read at a glance: pictures scale to the width, wide tables scroll in their own box on
// a phone, the month tables of the log stand side by side where there is room, and a printout keeps
// tables and pictures whole on a page. Nothing is wider than the screen: a grid column never asks for
// more than the page's width (min(...,100%), min-width 0 on its items), and a long unbroken note or
// name wraps where it must rather than widen what holds it.
constexpr const char* stylesheet = R"(body{font-family:Arial,"Liberation Sans",Helvetica,sans-serif;color:#000;background:#fff;margin:0 auto;max-width:82em;padding:0 1em 2em;line-height:1.4}
h1{font-size:1.6em;margin:.8em 0 .4em}
h1,h2,p,figcaption{overflow-wrap:anywhere}
h2{font-size:1.3em;margin:1.6em 0 .6em;border-bottom:2px solid #00f}
nav ul{padding:0;margin:0;list-style:none;display:flex;flex-wrap:wrap;gap:.3em 1.2em}
.wide{overflow-x:auto}
table{border-collapse:collapse;margin:0 0 1.5em}
caption{text-align:left;font-weight:bold;padding:.3em 0}
th,td{border:1px solid #aaa;padding:.15em .5em}
thead th{background:#eef}
td{text-align:right;font-variant-numeric:tabular-nums;white-space:nowrap}
td.note{text-align:left;white-space:normal;min-width:8em;overflow-wrap:anywhere}
.cmp{color:#a00000}
tbody th,tfoot th{text-align:left;font-weight:normal;white-space:nowrap}
tfoot th,tfoot td{font-weight:bold;border-top:2px solid #000}
.months{display:grid;grid-template-columns:repeat(auto-fill,minmax(min(26em,100%),1fr));gap:0 1.5em;align-items:start}
.months>*{min-width:0}
figure{margin:0 0 1.5em}
img{display:block;max-width:100%;height:auto;border:1px solid #aaa}
figcaption{font-size:.95em;padding:.2em 0}
@media print{body{max-width:none;padding:0}h2{break-after:avoid}figure,table{break-inside:avoid}.wide{overflow:visible}nav{display:none}}
)";

// The names of the five figures, as the table's headings give them, and the two groups they form.
constexpr std::array<const char*, 5> figure_headings{"High", "Average", "Low", "High", "Total"};
// The spans of the two heading groups; together they cover the five figures of figure_headings,
// three temperatures, then two precipitation figures.
constexpr int temperature_figures = 3, precipitation_figures = 2;

// The attributes string goes straight after the tag name, so a non-empty one must start with a
// space; content is inserted as given and must already be HTML.
std::string cell(const char* tag, const std::string& attributes, const std::string& content) {
    return std::string("<") + tag + attributes + ">" + content + "</" + tag + ">";
}

std::string year_text(int year) { return std::to_string(year); }

// "seattle-2012: the weather of 2012", with ", beside seattle-2013 (2013)" when a compare year is given.
std::string page_heading(const WeatherYear& year, const CompareYear& compare) {
    // The file names are escaped here, so the heading is already HTML, which is what html_document
    // expects of its title.
    std::string heading = html_escaped(year.file_name) + ": the weather of " + year_text(year.file_year);
    if (compare.has_compare)
        heading += ", beside " + html_escaped(compare.cmp_name) + " (" + year_text(compare.cmp_year) + ")";
    return heading;
}

// What heads a compare pair's two columns: the two years, or, when both are of one year, the files' names.
std::array<std::string, 2> pair_headings(const WeatherYear& year, const CompareYear& compare) {
    // For example 2012 beside 2013 gives the headings 2012 and 2013; two files of 2012 give their
    // escaped file names instead, since the years alone would not tell the columns apart.
    if (year.file_year != compare.cmp_year) return {year_text(year.file_year), year_text(compare.cmp_year)};
    return {html_escaped(year.file_name), html_escaped(compare.cmp_name)};
}

// Two heading rows, or three with a compare file. With one, each figure spans two columns and a
// third row names the pair, so Temperature spans 6 columns and Precipitation 4, instead of 3 and
// 2; the Month cell's rowspan covers all heading rows.
std::string summary_head(const WeatherYear& year, const CompareYear& compare, bool with_compare) {
    const int per_figure = with_compare ? 2 : 1;
    const std::string rows = std::to_string(with_compare ? 3 : 2);
    auto group = [&](const char* name, int figures) {
        return cell("th", " scope=\"colgroup\" colspan=\"" + std::to_string(figures * per_figure) + "\"", name);
    };
    std::string head = "<thead>\n<tr>" + cell("th", " scope=\"col\" rowspan=\"" + rows + "\"", "Month") +
                       group("Temperature", temperature_figures) + group("Precipitation", precipitation_figures) +
                       "</tr>\n<tr>";
    for (const char* name : figure_headings)
        head += with_compare ? cell("th", " scope=\"colgroup\" colspan=\"2\"", name) : cell("th", " scope=\"col\"", name);
    head += "</tr>\n";
    if (with_compare) {
        const auto names = pair_headings(year, compare);
        head += "<tr>";
        for (std::size_t i = 0; i < figure_headings.size(); ++i)
            head += cell("th", " scope=\"col\"", names[0]) + cell("th", " scope=\"col\" class=\"cmp\"", names[1]);
        head += "</tr>\n";
    }
    return head + "</thead>\n";
}

// The label becomes a row heading, then each current figure is followed, when comparing, by the
// compare figure at the same index, so the columns alternate as the last heading row names them.
std::string summary_row(const SummaryRow& row, bool with_compare) {
    std::string html = "<tr>" + cell("th", " scope=\"row\"", html_escaped(row.label));
    for (std::size_t i = 0; i < row.current.size(); ++i) {
        html += cell("td", "", html_escaped(row.current[i]));
        if (with_compare) html += cell("td", " class=\"cmp\"", html_escaped(row.compare[i]));
    }
    return html + "</tr>\n";
}

// Rows 1 to 12 of summary_table are the months in the body; the row at overall_row goes into the
// footer, which the stylesheet sets bold above a heavy rule.
std::string summary_section(const WeatherYear& year, const CompareYear& compare) {
    const SummaryTable table = summary_table(year, compare);
    std::string html = "<section id=\"summary\">\n<h2>Monthly summary</h2>\n<p>Current File: " +
                       html_escaped(table.file_name) + " (" + year_text(year.file_year) + ")";
    if (table.has_compare)
        html += "<br>\n<span class=\"cmp\">Compare File: " + html_escaped(table.cmp_name) + " (" +
                year_text(compare.cmp_year) + ")</span>";
    html += "</p>\n<div class=\"wide\">\n<table id=\"summary-table\">\n<caption>Monthly summary of " +
            year_text(year.file_year) + "</caption>\n" + summary_head(year, compare, table.has_compare) + "<tbody>\n";
    for (int m = 1; m <= 12; ++m) html += summary_row(table.rows[static_cast<std::size_t>(m)], table.has_compare);
    html += "</tbody>\n<tfoot>\n" + summary_row(table.rows[overall_row], table.has_compare) + "</tfoot>\n</table>\n</div>\n";
    return html + "</section>\n";
}

// Width and height are the fixed picture size, so the browser reserves the space before the
// picture loads; height:auto in the stylesheet keeps the ratio when max-width shrinks it.
std::string figure_html(const ReportPicture& picture) {
    return "<figure>\n<img src=\"" + html_escaped(picture.file) + "\" width=\"" + std::to_string(report_picture_width) +
           "\" height=\"" + std::to_string(report_picture_height) + "\" alt=\"" + html_escaped(picture.alt) + "\">\n<figcaption>" +
           html_escaped(picture.caption) + "</figcaption>\n</figure>\n";
}

std::string pictures_section(const std::vector<ReportPicture>& pictures) {
    std::string year_part = "<section id=\"plots\">\n<h2>Plots of the year</h2>\n";
    std::string month_part = "<section id=\"month-plots\">\n<h2>Weather plots month by month</h2>\n";
    // A month of 0 puts a picture in the year part (the summary and whole-year plots), any other
    // month in the month part; each part keeps the list's order.
    for (const ReportPicture& picture : pictures) (picture.month == 0 ? year_part : month_part) += figure_html(picture);
    return year_part + "</section>\n" + month_part + "</section>\n";
}

// A day as the printed log has it: its amount always, 0.00 on a dry day.
std::string log_row(const WeatherYear& year, int day, const Date& date) {
    // Days count from 1 and index the year's day arrays directly; temperatures and note are texts
    // and are escaped, and the amount is formatted by precipitation_text first.
    const auto d = static_cast<std::size_t>(day);
    const double prec = year.day_prec[d];
    // The time element carries the ISO date for machines while showing the date as the log writes
    // it.
    return "<tr>" +
           cell("th", " scope=\"row\"", "<time datetime=\"" + iso_date_text(date) + "\">" + date_text(date) + "</time>") +
           cell("td", "", html_escaped(year.day_high[d])) + cell("td", "", html_escaped(year.day_low[d])) +
           cell("td", "", html_escaped(precipitation_text(prec))) +
           cell("td", " class=\"note\"", html_escaped(year.day_note[d])) + "</tr>\n";
}

std::string log_section(const WeatherYear& year) {
    std::string html = "<section id=\"log\">\n<h2>Daily log</h2>\n<div class=\"months\">\n";
    // Starts at 1 January of the file's year and advances together with the day counter, so day n
    // is always the year's nth date.
    Date date{1, 1, year.file_year};
    // The outer loop has no step: it opens one table per month, and the inner loop fills it and
    // advances day and date until the month changes or day_count is reached, so a shorter
    // day_count ends with fewer tables.
    for (int day = 1; day <= year.day_count;) {
        const int month = date.month;
        const std::string name = std::string(month_name[static_cast<std::size_t>(month)]);
        html += "<div class=\"wide\">\n<table id=\"log-" + std::to_string(month) + "\">\n<caption>" + name + " " +
                year_text(year.file_year) +
                "</caption>\n<thead>\n<tr><th scope=\"col\">Date</th><th scope=\"col\">High</th><th scope=\"col\">Low</th>"
                "<th scope=\"col\">Precipitation</th><th scope=\"col\">Note</th></tr>\n</thead>\n<tbody>\n";
        for (; day <= year.day_count && date.month == month; ++day, step_one_day(date)) html += log_row(year, day, date);
        html += "</tbody>\n</table>\n</div>\n";
    }
    return html + "</div>\n</section>\n";
}

// The site's links come first, then four links to the section ids summary, plots, month-plots and
// log, which the section builders must keep.
std::string navigation(const SitePlace& place) {
    std::string links;
    for (const PageLink& link : place.links)
        links += "<li><a href=\"" + html_escaped(link.href) + "\">" + html_escaped(link.text) + "</a></li>";
    return "<nav>\n<ul>" + links +
           "<li><a href=\"#summary\">Monthly summary</a></li><li><a href=\"#plots\">Plots of the year</a></li>"
           "<li><a href=\"#month-plots\">Month by month</a></li><li><a href=\"#log\">Daily log</a></li></ul>\n</nav>\n";
}

// The compare year's part of an alt text.
std::string compare_clause(const CompareYear& compare, const char* where) {
    // The name goes in unescaped because alt texts are plain; figure_html escapes the whole alt
    // text when it places it.
    if (!compare.has_compare) return "";
    return ", with " + compare.cmp_name + " (" + year_text(compare.cmp_year) + ") in red " + where;
}

ReportPicture summary_picture(const WeatherYear& year, const CompareYear& compare) {
    return {ReportPictureKind::summary_plots, 0, "summary-plots.svg",
            "Monthly summary plots of " + year.file_name + " for " + year_text(year.file_year) + compare_clause(compare, "beside it") +
                ": for each month the range of the daily highs and of the daily lows with their averages as "
                "circles joined by lines, and below, the month's precipitation total as a bar with a circle at "
                "its wettest day",
            "Monthly summary plots: temperature ranges and averages, precipitation totals and wettest days."};
}

// Month 0 is the whole year. The file name pads a month to two digits, so March gives
// weather-03.svg and November weather-11.svg, and the names sort in month order.
ReportPicture weather_picture(const WeatherYear& year, const CompareYear& compare, int month) {
    const std::string period = month == 0 ? "the whole year " + year_text(year.file_year)
                                          : std::string(month_name[static_cast<std::size_t>(month)]) + " " +
                                                year_text(year.file_year);
    const std::string file = month == 0 ? "weather-year.svg"
                                        : "weather-" + std::string(month < 10 ? "0" : "") + std::to_string(month) + ".svg";
    return {ReportPictureKind::weather_plots, month, file,
            "Weather plots of " + year.file_name + " for " + period + compare_clause(compare, "laid over it") +
                ": the daily high and low temperatures as two curves, and below, the daily precipitation as bars",
            "Weather plots of " + period + ": daily highs and lows, daily precipitation."};
}

}  // namespace

// Always fourteen pictures: the two year-wide ones, then one for each month.
std::vector<ReportPicture> report_pictures(const WeatherYear& year, const CompareYear& compare) {
    std::vector<ReportPicture> pictures{summary_picture(year, compare), weather_picture(year, compare, 0)};
    for (int m = 1; m <= 12; ++m) pictures.push_back(weather_picture(year, compare, m));
    return pictures;
}

// The viewport line makes phones lay out the page at their own width, which the stylesheet's grid
// and scroll boxes rely on.
std::string html_document(const std::string& title, const std::string& body) {
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
           title + "</title>\n<style>\n" + stylesheet + "</style>\n</head>\n<body>\n" + body +
           "<footer>\n<p>Made with Climora.</p>\n</footer>\n</body>\n</html>\n";
}

std::string report_html(const WeatherYear& year, const CompareYear& compare, const std::vector<ReportPicture>& pictures,
                        const SitePlace& place) {
    // A heading given by the caller is plain text and is escaped here; either way the result is
    // HTML and serves as both the title and the h1.
    const std::string heading = place.heading.empty() ? page_heading(year, compare) : html_escaped(place.heading);
    return html_document(heading, "<header>\n<h1>" + heading + "</h1>\n" + navigation(place) + "</header>\n<main>\n" +
                                      summary_section(year, compare) + pictures_section(pictures) + log_section(year) +
                                      "</main>\n");
}

}  // namespace climora
