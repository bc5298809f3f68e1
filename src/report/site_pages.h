#pragma once
// A station's years as one web site: an index with the table of the years and two pictures across them,
// a folder per year with its report beside the normals of all the years, and the reports of the normals
// and the records. This file makes the pages' texts and the site's names; the pictures are drawn
// elsewhere (the plots, through the SVG device).
//
//   DIR/index.html, DIR/temperatures.svg, DIR/precipitation.svg
//   DIR/YYYY/index.html and its pictures, for every year
//   DIR/normals/index.html, DIR/records/index.html and their pictures
#include <string>
#include <vector>

#include "report/report_page.h"
#include "summary/years_table.h"

namespace climora {

inline constexpr const char* site_temperature_picture = "temperatures.svg";
inline constexpr const char* site_precipitation_picture = "precipitation.svg";
inline constexpr const char* site_normals_folder = "normals";
inline constexpr const char* site_records_folder = "records";
// The pictures of the index are drawn at the report's size.
inline constexpr int site_picture_width = report_picture_width, site_picture_height = report_picture_height;

// The folder of a year's page inside the site.
std::string site_year_folder(int year);

// "1870 to 2019", or the one year.
std::string site_span_text(const YearsTable& table);

// What the index's pictures show, for a reader who cannot see them (plain text).
std::string site_temperature_alt(const YearsTable& table);
std::string site_precipitation_alt(const YearsTable& table);

// The index page: the station's name, the links to the normals and records, the table of the years (each
// year linked to its page) with the means and records closing it, and the two pictures.
std::string site_index_html(const YearsTable& table);

// Where the page of the year at `index` of the table's rows stands: links to the previous and next year,
// the index, the normals and the records, and its heading.
SitePlace site_year_place(const YearsTable& table, std::size_t index, const std::string& year_name);
// The pages of the normals and the records: a link back to the index, and their heading.
SitePlace site_summary_place(const YearsTable& table, const std::string& what);

}  // namespace climora
