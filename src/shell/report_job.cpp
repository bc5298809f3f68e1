#include "shell/report_job.h"

#include "data/calendar.h"
#include "data/folder_output.h"
#include "platform/clock.h"
#include "report/report_page.h"
#include "shell/job_files.h"
#include "shell/plot_picture.h"

namespace climora {
namespace {

// The day index of the first of a month in the year.
int first_of_month(const WeatherYear& year, int month) {
    return static_cast<int>(julian_day(month, 1, year.file_year) - year.first_day + 1);
}

}  // namespace

std::vector<FolderFile> report_files(const std::string& folder, const WeatherYear& year, const CompareYear& compare,
                                     const SitePlace& place) {
    const std::vector<ReportPicture> pictures = report_pictures(year, compare);
    std::vector<FolderFile> files;
    PlotSession plots;
    for (const ReportPicture& picture : pictures) {
        const int first_day = picture.month == 0 ? 1 : first_of_month(year, picture.month);
        const int last_day = picture.month == 0 ? year.day_count
                                                : first_day + month_length(picture.month, year.file_year) - 1;
        if (picture.kind == ReportPictureKind::summary_plots) plots.open_summary(year, compare, today());
        else plots.open_weather_days(year, compare, today(), first_day, last_day);
        files.push_back({path_in(folder, picture.file), plot_picture(plots, {report_picture_width, report_picture_height},
                                                    PictureFormat::svg, picture.alt)});
        if (files.back().bytes.empty()) return {};
    }
    files.push_back({path_in(folder, report_index_name), report_html(year, compare, pictures, place)});
    return files;
}

int run_export_report(const Job& job) {
    const std::string& folder = job.output;
    if (Status allowed = check_output_folder(folder, FullFolder::refused_without_force, job.force, "a report"); !allowed)
        return job_failure(allowed.reason());
    const std::vector<std::string> inputs = job_inputs(job);
    const std::optional<JobYears> years = read_job_years(job);
    if (!years) return 1;

    // Every file is checked before the pictures are drawn, so a report over one of its inputs is refused at once.
    const std::vector<ReportPicture> pictures = report_pictures(years->year, years->compare);
    std::vector<std::string> names{report_index_name};
    for (const ReportPicture& picture : pictures) names.push_back(picture.file);
    for (const std::string& name : names)
        if (const Status allowed = check_folder_file(path_in(folder, name), inputs, job.force); !allowed)
            return job_failure(allowed.reason());

    const std::vector<FolderFile> files = report_files(folder, years->year, years->compare);
    if (files.empty()) return job_failure("the pictures of the report could not be made");
    if (const Status written = write_folder_files({folder}, files, inputs, job.force); !written) return job_failure(written.reason());
    return 0;
}

}  // namespace climora
