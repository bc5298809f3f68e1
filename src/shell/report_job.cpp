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

// A failure of a file system call, its reason as the system words it, its error number kept.
Failure file_system_failure(const std::string& path, const std::error_code& error) {
    return Failure{path + ": " + error.message(), error.value()};
}

// Whether the folder may take the report.
Status check_folder(const std::string& folder, bool force) {
    if (folder == standard_output_name) return Failure{"a report is a folder of files: name the folder with --output DIR"};
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    if (error && error != std::errc::no_such_file_or_directory) return file_system_failure(folder, error);
    if (!fs::exists(status)) return Done{};
    if (!fs::is_directory(status)) return Failure{folder + ": this is not a folder"};
    if (!force && !fs::is_empty(folder, error)) return Failure{folder + " is not empty; --force writes the report into it"};
    if (error) return file_system_failure(folder, error);
    return Done{};
}

std::string path_in(const std::string& folder, const std::string& name) { return (fs::path(folder) / name).string(); }

// The report's names in the folder are its own: a link of such a name (perhaps to a file far outside the
// folder), a pipe or a device is refused rather than written through, which --force does not change.
Status plain_or_absent(const std::string& file) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    if (error && error != std::errc::no_such_file_or_directory) return file_system_failure(file, error);
    if (!fs::exists(status) || fs::is_regular_file(status)) return Done{};
    const char* kind = fs::is_symlink(status)     ? "a link"
                       : fs::is_directory(status) ? "a folder"
                       : fs::is_fifo(status)      ? "a pipe"
                                                  : "a device or socket";
    return Failure{file + " is " + kind + "; a report writes only plain files of its own into its folder"};
}

// Whether the report may write this file of its folder.
Status check_report_file(const std::string& file, const std::vector<std::string>& inputs) {
    if (Status allowed = check_output_target(file, inputs); !allowed) return allowed;
    return plain_or_absent(file);
}

// The day index of the first of a month in the year.
int first_of_month(const WeatherYear& year, int month) {
    return static_cast<int>(julian_day(month, 1, year.file_year) - year.first_day + 1);
}

// The pictures drawn as SVG documents, and the page.
Result<std::vector<ReportFile>> report_files(const WeatherYear& year, const CompareYear& compare,
                                             const std::vector<ReportPicture>& pictures) {
    std::vector<ReportFile> files;
    PlotSession plots;
    for (const ReportPicture& picture : pictures) {
        const int first_day = picture.month == 0 ? 1 : first_of_month(year, picture.month);
        const int last_day = picture.month == 0 ? year.day_count
                                                : first_day + month_length(picture.month, year.file_year) - 1;
        if (picture.kind == ReportPictureKind::summary_plots) plots.open_summary(year, compare, today());
        else plots.open_weather_days(year, compare, today(), first_day, last_day);
        Result<std::string> drawn =
            plot_picture(plots, {report_picture_width, report_picture_height}, PictureFormat::svg, picture.alt);
        if (!drawn) return Failure{"the pictures of the report could not be made"};
        files.push_back({picture.file, std::move(drawn).value()});
    }
    files.push_back({report_index_name, report_html(year, compare, pictures)});
    return files;
}

}  // namespace

Result<DrawnReport> draw_report(const std::string& folder, const JobYears& years,
                                const std::vector<std::string>& inputs) {
    // Every file is checked before the pictures are drawn, so a report over one of its inputs is refused at once.
    const std::vector<ReportPicture> pictures = report_pictures(years.year, years.compare);
    std::vector<std::string> names{report_index_name};
    for (const ReportPicture& picture : pictures) names.push_back(picture.file);
    for (const std::string& name : names)
        if (Status allowed = check_report_file(path_in(folder, name), inputs); !allowed) return allowed.failure();

    Result<std::vector<ReportFile>> files = report_files(years.year, years.compare, pictures);
    if (!files) return files.failure();
    return DrawnReport{folder, std::move(files).value(), inputs};
}

Status write_report(const DrawnReport& report) {
    std::error_code error;
    const bool made = fs::create_directories(report.folder, error);
    if (error) return file_system_failure(report.folder, error);
    for (std::size_t i = 0; i < report.files.size(); ++i) {
        // Checked again just before it is written: the folder may have changed while the pictures were
        // drawn, or while the files before this one were written.
        const std::string file = path_in(report.folder, report.files[i].name);
        Status written = check_report_file(file, report.inputs);
        if (written) written = write_output(file, report.files[i].bytes, report.inputs);
        if (written) continue;
        if (made) {
            for (std::size_t k = 0; k < i; ++k) fs::remove(path_in(report.folder, report.files[k].name), error);
            fs::remove(report.folder, error);
        }
        return written;
    }
    return Done{};
}

int run_export_report(const Job& job) {
    if (const Status allowed = check_folder(job.output, job.force); !allowed) return job_failure(allowed.reason());
    const std::optional<JobYears> years = read_job_years(job);
    if (!years) return 1;
    const Result<DrawnReport> report = draw_report(job.output, *years, job_inputs(job));
    if (!report) return job_failure(report.reason());
    if (const Status written = write_report(*report); !written) return job_failure(written.reason());
    return 0;
}

}  // namespace climora
