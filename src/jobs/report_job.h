#pragma once
// The year as a web page without a window: climora --export report FILE.ftw [--compare CMP.ftw] [--force]
// --output DIR writes DIR/index.html and its pictures (SVG), nothing else.
#include <string>
#include <vector>

#include "data/compare_year.h"
#include "files/folder_output.h"
#include "data/result.h"
#include "data/weather_year.h"
#include "report/report_page.h"
#include "cli/job.h"
#include "cli/job_files.h"

namespace climora {

// Refuses a DIR that exists and holds anything unless the job says --force, and every file it would write
// that is one of its inputs or may not be written; makes DIR when it does not exist. Everything is made
// before the first file is written; when writing fails into a DIR this job made, what it wrote is
// removed again. Returns the process exit status; reasons go to standard error. Needs a GUI application
// (fonts).
int run_export_report(const Job& job);

// The files of a report in a folder: its pictures drawn as SVG documents, and the page, placed in a site as
// `place` says. A failure when a picture could not be made.
Result<std::vector<FolderFile>> report_files(const std::string& folder, const WeatherYear& year,
                                             const CompareYear& compare, const SitePlace& place = {});

// The job's two steps after its years are read, apart so that what lies between them (the time the
// pictures take to draw) can be tested.
struct DrawnReport {
    std::string folder;
    std::vector<FolderFile> files;
    std::vector<std::string> inputs;  // the files the report must never write over
    bool force = false;
};
// Checks every file the report would write into folder, then draws the pictures and the page.
Result<DrawnReport> draw_report(const std::string& folder, const JobYears& years, const std::vector<std::string>& inputs,
                                bool force);
// Makes the folder and writes the files, checking each again first: a name swapped since for a link, pipe
// or device, or for one of the inputs, is refused and nothing is written through it.
Status write_report(const DrawnReport& report);

}  // namespace climora
