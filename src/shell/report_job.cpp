#include "shell/report_job.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "data/calendar.h"
#include "data/compare_year.h"
#include "data/file_names.h"
#include "data/output_target.h"
#include "report/report_page.h"
#include "shell/plot_picture.h"
#include "shell/print_job.h"

namespace climora {
namespace {

namespace fs = std::filesystem;

// One file of the report: its name in the folder and its bytes.
struct ReportFile {
    std::string name;
    std::string bytes;
};

// Why the folder may not take the report, or an empty text.
std::string check_folder(const std::string& folder, bool force) {
    if (folder == standard_output_name) return "a report is a folder of files: name the folder with --output DIR";
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    if (error && error != std::errc::no_such_file_or_directory) return folder + ": " + error.message();
    if (!fs::exists(status)) return {};
    if (!fs::is_directory(status)) return folder + ": this is not a folder";
    if (!force && !fs::is_empty(folder, error)) return folder + " is not empty; --force writes the report into it";
    if (error) return folder + ": " + error.message();
    return {};
}

std::string path_in(const std::string& folder, const std::string& name) { return (fs::path(folder) / name).string(); }

// The day index of the first of a month in the year.
int first_of_month(const WeatherYear& year, int month) {
    return static_cast<int>(julian_day(month, 1, year.file_year) - year.first_day + 1);
}

// The pictures drawn as SVG documents, and the page.
std::vector<ReportFile> report_files(const WeatherYear& year, const CompareYear& compare,
                                     const std::vector<ReportPicture>& pictures) {
    std::vector<ReportFile> files;
    for (const ReportPicture& picture : pictures) {
        const int first_day = picture.month == 0 ? 1 : first_of_month(year, picture.month);
        const int last_day = picture.month == 0 ? year.day_count
                                                : first_day + month_length(picture.month, year.file_year) - 1;
        PlotScene scene = picture.kind == ReportPictureKind::summary_plots
                              ? summary_scene(year, compare)
                              : weather_scene(year, compare, first_day, last_day);
        files.push_back({picture.file, plot_picture(scene, {report_picture_width, report_picture_height},
                                                    PictureFormat::svg, picture.alt)});
        if (files.back().bytes.empty()) return {};
    }
    files.push_back({report_index_name, report_html(year, compare, pictures)});
    return files;
}

// Writes the files; on failure removes what was written when the folder was made by this job.
std::string write_report(const std::string& folder, const std::vector<ReportFile>& files,
                         const std::vector<std::string>& inputs) {
    std::error_code error;
    const bool made = fs::create_directories(folder, error);
    if (error) return folder + ": " + error.message();
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string reason = write_output(path_in(folder, files[i].name), files[i].bytes, inputs);
        if (reason.empty()) continue;
        if (made) {
            for (std::size_t k = 0; k < i; ++k) fs::remove(path_in(folder, files[k].name), error);
            fs::remove(folder, error);
        }
        return reason;
    }
    return {};
}

}  // namespace

int run_export_report(const Job& job) {
    const std::string& folder = job.output;
    if (std::string refused = check_folder(folder, job.force); !refused.empty()) {
        std::cerr << "climora: " << refused << '\n';
        return 1;
    }
    std::vector<std::string> inputs{name_for_reading(job.files.front()).path};
    if (!job.compare.empty()) inputs.push_back(name_for_reading(job.compare).path);
    WeatherYear year;
    const auto data = read_job_year(job.files.front(), year.file_name);
    if (!data) return 1;
    year.take_data(*data);
    CompareYear compare;
    if (!job.compare.empty()) {
        std::string cmp_name;
        const auto cmp = read_job_year(job.compare, cmp_name);
        if (!cmp) return 1;
        compare = compare_from_year(*cmp, cmp_name);
    }

    // Every file is checked before the pictures are drawn, so a report over one of its inputs is refused at once.
    const std::vector<ReportPicture> pictures = report_pictures(year, compare);
    std::vector<std::string> names{report_index_name};
    for (const ReportPicture& picture : pictures) names.push_back(picture.file);
    for (const std::string& name : names) {
        if (std::string refused = check_output_target(path_in(folder, name), inputs); !refused.empty()) {
            std::cerr << "climora: " << refused << '\n';
            return 1;
        }
    }

    const std::vector<ReportFile> files = report_files(year, compare, pictures);
    if (files.empty()) {
        std::cerr << "climora: the pictures of the report could not be made\n";
        return 1;
    }
    if (std::string error = write_report(folder, files, inputs); !error.empty()) {
        std::cerr << "climora: " << error << '\n';
        return 1;
    }
    return 0;
}

}  // namespace climora
