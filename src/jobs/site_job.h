#pragma once
// A station's years as one web site, without a window:
//   climora --export site A.ftw B.ftw ... [--force] --output DIR
// The steps are apart so that the benchmark can say what each costs: reading the years, their figures
// (the table, the normals, the records and the pages), drawing the pages' pictures, writing the files.
#include <functional>
#include <string>
#include <vector>

#include "data/compare_year.h"
#include "files/folder_output.h"
#include "data/weather_year.h"
#include "report/report_page.h"
#include "cli/job.h"
#include "summary/years_table.h"

namespace climora {

// One report page of the site: a year beside the normals, or the normals or records alone.
struct SitePage {
    std::string folder;
    WeatherYear year;
    CompareYear compare;
    SitePlace place;
    bool is_year = false;  // counts for the progress shown
};

struct SitePlan {
    std::string folder;
    YearsTable table;
    std::vector<SitePage> pages;
    std::vector<std::string> folders;  // every folder of the site, the site's own first
};

// The figures of the site: the table of the years, the normals and the records of all of them (each year's
// page compares it with the normals laid out on its own calendar) and the pages.
SitePlan plan_site(const std::string& folder, const std::vector<NamedYear>& years);

// Every file of the site, drawn by `threads` workers (at least one). `done` is told of each year page
// finished, from the worker that finished it, one at a time. Nothing when a picture could not be made.
std::vector<FolderFile> draw_site(const SitePlan& plan, unsigned threads,
                                  const std::function<void(int done, int of)>& progress = {});

// The workers a machine's processors allow this process.
unsigned site_workers();

int run_export_site(const Job& job);

}  // namespace climora
