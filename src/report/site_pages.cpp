/*
 * Builds the text of the site's pages: the whole index page as HTML, and for the year, normals and
 * records pages only their headings and navigation links. The index's table comes from the
 * anonymous helpers, which turn a YearsTable's rows, means and records into cells through
 * year_row_texts, year_mean_texts and record_texts, escaping each text before it goes in.
 * site_index_html joins them into a body and hands it with the title to html_document. Every link
 * is made from site_year_folder, the folder constants and index.html, so the index's links and the
 * year pages' links (one folder down, hence "../") name the same files.
 */
#include "report/site_pages.h"

#include "data/figure_marks.h"
#include "report/html_text.h"

namespace climora {
namespace {

constexpr const char* index_page = "index.html";

// Attributes and content go in as given, so callers escape texts first, and attributes must begin
// with a space, as " scope=\"col\"" does.
std::string cell(const char* tag, const std::string& attributes, const std::string& content) {
    return std::string("<") + tag + attributes + ">" + content + "</" + tag + ">";
}

// The headings of the table's columns, in the order of YearColumn; a date's column says which value it dates.
constexpr std::array<const char*, year_column_count> column_headings{
    "Year",        "Days",     "Mean high",   "Mean low", "Highest high", "Date of highest", "Lowest low",
    "Date of lowest", "Total precipitation", "Wettest day", "Date of wettest", "Wet days"};

std::string table_head() {
    std::string row = "<tr>";
    // One th per heading, so the head row has exactly year_column_count cells, lined up with the
    // body's rows.
    for (const char* heading : column_headings) row += cell("th", " scope=\"col\"", heading);
    return "<thead>\n" + row + "</tr>\n</thead>\n";
}

std::string year_row_html(const YearRow& row) {
    const YearTexts texts = year_row_texts(row);
    const std::string year = std::to_string(row.year);
    // The year's cell links to its folder's page, so 1870 gives <a
    // href="1870/index.html">1870</a>.
    std::string html = "<tr>" + cell("th", " scope=\"row\"",
                                     "<a href=\"" + site_year_folder(row.year) + "/" + index_page + "\">" + year + "</a>");
    // The loop starts at 1 because the row's header cell already stands for column 0, the year,
    // and texts[0] is not shown.
    for (std::size_t i = 1; i < year_column_count; ++i) html += cell("td", "", html_escaped(texts[i]));
    return html + "</tr>\n";
}

std::string means_row_html(const YearMeans& means) {
    const YearTexts texts = year_mean_texts(means);
    std::string html = "<tr>" + cell("th", " scope=\"row\"", "Mean");
    for (std::size_t i = 1; i < year_column_count; ++i) html += cell("td", "", html_escaped(texts[i]));
    return html + "</tr>\n";
}

// The records stand in the columns of their values, each with its date (year and all) beside it.
std::string records_row_html(const YearRecords& records) {
    // Only the three record columns and their dates are filled below; every other cell keeps what
    // a default YearTexts holds.
    YearTexts texts;
    // Each record fills two columns: its value's, and its date's beside it.
    auto put = [&](const std::optional<Extreme>& record, YearColumn value, YearColumn date) {
        const RecordTexts shown = record_texts(record, value);
        texts[static_cast<std::size_t>(value)] = shown.value;
        texts[static_cast<std::size_t>(date)] = shown.date;
    };
    put(records.highest, YearColumn::highest, YearColumn::highest_date);
    put(records.lowest, YearColumn::lowest, YearColumn::lowest_date);
    put(records.wettest, YearColumn::wettest, YearColumn::wettest_date);
    std::string html = "<tr>" + cell("th", " scope=\"row\"", "Records");
    for (std::size_t i = 1; i < year_column_count; ++i) html += cell("td", "", html_escaped(texts[i]));
    return html + "</tr>\n";
}

// The file name is not escaped; alt and caption are, as both come in as plain text.
std::string picture_html(const char* file, const std::string& alt, const std::string& caption) {
    return "<figure>\n<img src=\"" + std::string(file) + "\" width=\"" + std::to_string(site_picture_width) +
           "\" height=\"" + std::to_string(site_picture_height) + "\" alt=\"" + html_escaped(alt) + "\">\n<figcaption>" +
           html_escaped(caption) + "</figcaption>\n</figure>\n";
}

std::string link(const std::string& href, const std::string& text) {
    return "<a href=\"" + html_escaped(href) + "\">" + html_escaped(text) + "</a>";
}

}  // namespace

std::string site_year_folder(int year) { return std::to_string(year); }

// For rows 1870 through 2019 this gives "1870 to 2019". When front and back have the same year, it
// gives just "1870". An empty table gives an empty text, which also leaves the headings and alt
// texts built on it without a span.
std::string site_span_text(const YearsTable& table) {
    if (table.rows.empty()) return "";
    const int first = table.rows.front().year, last = table.rows.back().year;
    return first == last ? std::to_string(first) : std::to_string(first) + " to " + std::to_string(last);
}

std::string site_temperature_alt(const YearsTable& table) {
    return "Temperatures of " + table.name + " over the years " + site_span_text(table) +
           ": each year's mean high and mean low as two curves, and a vertical line from its highest to its lowest "
           "temperature";
}

std::string site_precipitation_alt(const YearsTable& table) {
    return "Precipitation of " + table.name + " over the years " + site_span_text(table) +
           ": each year's total as a bar";
}

std::string site_index_html(const YearsTable& table) {
    const std::string name = html_escaped(table.name);
    const std::string title = name + ": the years " + html_escaped(site_span_text(table));
    std::string body = "<header>\n<h1>" + title + "</h1>\n<nav>\n<ul><li><a href=\"#years\">The years</a></li>"
                       "<li><a href=\"#pictures\">Across the years</a></li><li>" +
                       link(std::string(site_normals_folder) + "/" + index_page, "Normals") + "</li><li>" +
                       link(std::string(site_records_folder) + "/" + index_page, "Records") + "</li></ul>\n</nav>\n</header>\n";
    // The count picks the word's number: 1 row gives "1 year", 150 give "150 years".
    body += "<main>\n<section id=\"years\">\n<h2>The years</h2>\n<p>" + std::to_string(table.rows.size()) +
            (table.rows.size() == 1 ? " year" : " years") + ". Each year's page shows it beside the normals of all "
            "of them. " + missing_figure_text + " marks a figure the year has no data for; it is left out of the means.</p>\n"
            "<div class=\"wide\">\n<table id=\"years-table\">\n<caption>The years of " + name + "</caption>\n" + table_head() +
            "<tbody>\n";
    for (const YearRow& row : table.rows) body += year_row_html(row);
    // The means row and then the records row close the table in its tfoot, after every year's row.
    body += "</tbody>\n<tfoot>\n" + means_row_html(table.means) + records_row_html(table.records) +
            "</tfoot>\n</table>\n</div>\n</section>\n";
    body += "<section id=\"pictures\">\n<h2>Across the years</h2>\n" +
            picture_html(site_temperature_picture, site_temperature_alt(table),
                         "Temperatures: mean high and mean low of each year, and its highest to lowest.") +
            picture_html(site_precipitation_picture, site_precipitation_alt(table),
                         "Precipitation: the total of each year.") +
            "</section>\n</main>\n";
    return html_document(title, body);
}

// index must be below table.rows.size(), as rows[index] is read unchecked. The first year gets no
// previous link and the last no next one. The neighbours are the adjacent rows, not year plus or
// minus one: with rows 1990, 1991, 1993, index 2 links back to 1991 and forward to none. All links
// start with "../" because the page lives in its year's folder.
SitePlace site_year_place(const YearsTable& table, std::size_t index, const std::string& year_name) {
    SitePlace place;
    const int year = table.rows[index].year;
    const std::string up = "../";
    if (index > 0) {
        const int previous = table.rows[index - 1].year;
        place.links.push_back({"Previous year, " + std::to_string(previous), up + site_year_folder(previous) + "/" + index_page});
    }
    if (index + 1 < table.rows.size()) {
        const int next = table.rows[index + 1].year;
        place.links.push_back({"Next year, " + std::to_string(next), up + site_year_folder(next) + "/" + index_page});
    }
    place.links.push_back({"All years", up + index_page});
    place.links.push_back({"Normals", up + site_normals_folder + "/" + index_page});
    place.links.push_back({"Records", up + site_records_folder + "/" + index_page});
    place.heading = year_name + ": the weather of " + std::to_string(year) + ", beside the normals of " +
                    site_span_text(table);
    return place;
}

// These pages get a single link back to the index. With what "Normals" and rows 1870 to 2019, the
// heading reads "NAME: Normals of 1870 to 2019".
SitePlace site_summary_place(const YearsTable& table, const std::string& what) {
    SitePlace place;
    place.links.push_back({"All years", std::string("../") + index_page});
    place.heading = table.name + ": " + what + " of " + site_span_text(table);
    return place;
}

}  // namespace climora
