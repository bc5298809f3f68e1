#pragma once
// The year as a web page: index.html of a report folder. The page holds, in order, a heading naming the
// year (and the compare year), the monthly summary table with the texts of the printed table, the
// summary plots and the year's weather plots, each month's weather plots, and the daily log as one table
// per month. It is self-contained: a small stylesheet of its own, no script, nothing fetched from
// outside its folder; every text taken from a year file is escaped.
//
// The pictures are drawn elsewhere (the plots, through the SVG device); this file only names them, says
// what each shows, and places them.
#include <string>
#include <vector>

#include "data/compare_year.h"
#include "data/weather_year.h"

namespace climora {

inline constexpr const char* report_index_name = "index.html";
// The pictures' size in pixels: the plot screen at twice its logical size, as the picture export makes it.
inline constexpr int report_picture_width = 1280, report_picture_height = 700;

enum class ReportPictureKind { summary_plots, weather_plots };

// One picture of the page.
struct ReportPicture {
    ReportPictureKind kind;
    int month;            // the weather plots of month 1-12; 0 for the whole year (and the summary plots)
    std::string file;     // its name in the report's folder
    std::string alt;      // what it shows, for a reader who cannot see it (plain text, escaped on the page)
    std::string caption;  // the line under it (plain text)
};

// The pictures of the page in the order it shows them: the summary plots, the year's weather plots, then
// the weather plots of January to December.
std::vector<ReportPicture> report_pictures(const WeatherYear& year, const CompareYear& compare);

// Where a page stands in a site of pages: the links to its neighbours, shown first in its navigation, and a
// heading of its own where the year's name would say too little (plain text; empty for the usual one).
struct PageLink {
    std::string text;  // plain text
    std::string href;  // a relative address
};
struct SitePlace {
    std::vector<PageLink> links;
    std::string heading;
};

// A whole page of the report's look: the title (HTML, escaped by the caller), the stylesheet, the body
// (HTML) and the footer.
std::string html_document(const std::string& title, const std::string& body);

// The whole page, UTF-8.
std::string report_html(const WeatherYear& year, const CompareYear& compare, const std::vector<ReportPicture>& pictures,
                        const SitePlace& place = {});

}  // namespace climora
