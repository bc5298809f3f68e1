#include "shell/report_job.h"

#include <filesystem>
#include <system_error>

#include "data/calendar.h"
#include "data/output_target.h"
#include "platform/clock.h"
#include "report/report_page.h"
#include "shell/job_files.h"
#include "shell/plot_picture.h"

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
    // A link to nothing would be taken for a free name, and making the folder would then fail with
    // "File exists"; the folder it names is not made through it either.
    if (!fs::exists(status) && fs::is_symlink(fs::symlink_status(folder, error)))
        return folder + " is a link to " + fs::read_symlink(folder, error).string() +
               ", which does not exist; make that folder first, or name another";
    if (!fs::exists(status)) return {};
    if (!fs::is_directory(status)) return folder + ": this is not a folder";
    if (!force && !fs::is_empty(folder, error)) return folder + " is not empty; --force writes the report into it";
    if (error) return folder + ": " + error.message();
    return {};
}

std::string path_in(const std::string& folder, const std::string& name) { return (fs::path(folder) / name).string(); }

// The report's names in the folder are its own: a link of such a name (perhaps to a file far outside the
// folder), a pipe or a device is refused rather than written through, which --force does not change.
Status plain_or_absent(const std::string& file) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    if (error && error != std::errc::no_such_file_or_directory) return Failure{file + ": " + error.message()};
    if (!fs::exists(status) || fs::is_regular_file(status)) return Done{};
    const char* kind = fs::is_symlink(status)     ? "a link"
                       : fs::is_directory(status) ? "a folder"
                       : fs::is_fifo(status)      ? "a pipe"
                                                  : "a device or socket";
    return Failure{file + " is " + kind + "; a report writes only plain files of its own into its folder"};
}

// Whether the report may write this file of its folder.
Status check_report_file(const std::string& file, const std::vector<std::string>& inputs, bool force) {
    if (Status allowed = check_output_target(file, inputs, force); !allowed) return allowed;
    return plain_or_absent(file);
}

// The day index of the first of a month in the year.
int first_of_month(const WeatherYear& year, int month) {
    return static_cast<int>(julian_day(month, 1, year.file_year) - year.first_day + 1);
}

// The pictures drawn as SVG documents, and the page.
std::vector<ReportFile> report_files(const WeatherYear& year, const CompareYear& compare,
                                     const std::vector<ReportPicture>& pictures) {
    std::vector<ReportFile> files;
    PlotSession plots;
    for (const ReportPicture& picture : pictures) {
        const int first_day = picture.month == 0 ? 1 : first_of_month(year, picture.month);
        const int last_day = picture.month == 0 ? year.day_count
                                                : first_day + month_length(picture.month, year.file_year) - 1;
        if (picture.kind == ReportPictureKind::summary_plots) plots.open_summary(year, compare, today());
        else plots.open_weather_days(year, compare, today(), first_day, last_day);
        files.push_back({picture.file, plot_picture(plots, {report_picture_width, report_picture_height},
                                                    PictureFormat::svg, picture.alt)});
        if (files.back().bytes.empty()) return {};
    }
    files.push_back({report_index_name, report_html(year, compare, pictures)});
    return files;
}

// Writes the files; on failure removes what was written when the folder was made by this job.
Status write_report(const std::string& folder, const std::vector<ReportFile>& files,
                    const std::vector<std::string>& inputs, bool force) {
    std::error_code error;
    const bool made = fs::create_directories(folder, error);
    if (error) return Failure{folder + ": " + error.message()};
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Checked again: the folder may have changed while the pictures were drawn (write_output checks
        // the rest of the rules itself).
        const std::string file = path_in(folder, files[i].name);
        Status written = plain_or_absent(file);
        if (written) written = write_output(file, files[i].bytes, inputs, force);
        if (written) continue;
        if (made) {
            for (std::size_t k = 0; k < i; ++k) fs::remove(path_in(folder, files[k].name), error);
            fs::remove(folder, error);
        }
        return written;
    }
    return Done{};
}

}  // namespace

int run_export_report(const Job& job) {
    const std::string& folder = job.output;
    if (std::string refused = check_folder(folder, job.force); !refused.empty()) return job_failure(refused);
    const std::vector<std::string> inputs = job_inputs(job);
    const std::optional<JobYears> years = read_job_years(job);
    if (!years) return 1;

    // Every file is checked before the pictures are drawn, so a report over one of its inputs is refused at once.
    const std::vector<ReportPicture> pictures = report_pictures(years->year, years->compare);
    std::vector<std::string> names{report_index_name};
    for (const ReportPicture& picture : pictures) names.push_back(picture.file);
    for (const std::string& name : names)
        if (const Status allowed = check_report_file(path_in(folder, name), inputs, job.force); !allowed)
            return job_failure(allowed.reason());

    const std::vector<ReportFile> files = report_files(years->year, years->compare, pictures);
    if (files.empty()) return job_failure("the pictures of the report could not be made");
    if (const Status written = write_report(folder, files, inputs, job.force); !written)
        return job_failure(written.reason());
    return 0;
}

}  // namespace climora
