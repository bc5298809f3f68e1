/*
 * Builds a year's report as a folder of SVG pictures and an index page, in two steps kept apart:
 * draw_report checks every name it would write and then renders everything in memory, and
 * write_report writes it. report_files opens one PlotSession on each picture's screen (the summary
 * plots, or the weather days of one month or of the whole year) and draws it as SVG.
 * run_export_report runs the output folder check, the reading of the years, the drawing and the
 * writing in that order, and turns each refusal into a failing exit status.
 */
#include "jobs/report_job.h"

#include "data/calendar.h"
#include "files/folder_output.h"
#include "platform/clock.h"
#include "report/report_page.h"
#include "jobs/plot_picture.h"

namespace climora {
namespace {

// The day index of the first of a month in the year.
int first_of_month(const WeatherYear& year, int month) {
    // A 1-based day index: when first_day is the julian day of 1 January, 1 February gives 31 + 1
    // = 32.
    return static_cast<int>(julian_day(month, 1, year.file_year) - year.first_day + 1);
}

}  // namespace

Result<std::vector<FolderFile>> report_files(const std::string& folder, const WeatherYear& year,
                                             const CompareYear& compare, const SitePlace& place) {
    const std::vector<ReportPicture> pictures = report_pictures(year, compare);
    std::vector<FolderFile> files;
    PlotSession plots;
    for (const ReportPicture& picture : pictures) {
        // Month 0 stands for the whole year, days 1 to day_count; otherwise one month, e.g. March
        // of a common year starting on 1 January gives days 60 to 60 + 31 - 1 = 90.
        const int first_day = picture.month == 0 ? 1 : first_of_month(year, picture.month);
        const int last_day = picture.month == 0 ? year.day_count
                                                : first_day + month_length(picture.month, year.file_year) - 1;
        // The one session is reopened on each picture's own screen, so plot_picture draws exactly
        // what that picture needs.
        if (picture.kind == ReportPictureKind::summary_plots) plots.open_summary(year, compare, today());
        else plots.open_weather_days(year, compare, today(), first_day, last_day);
        Result<std::string> drawn =
            plot_picture(plots, {report_picture_width, report_picture_height}, PictureFormat::svg, picture.alt);
        // One failed picture abandons the whole report, and the files made so far are dropped.
        if (!drawn) return Failure{"the pictures of the report could not be made"};
        files.push_back({path_in(folder, picture.file), std::move(drawn).value()});
    }
    // The page is built from the same picture list, so it names exactly the files pushed above.
    files.push_back({path_in(folder, report_index_name), report_html(year, compare, pictures, place)});
    return files;
}

Result<DrawnReport> draw_report(const std::string& folder, const JobYears& years,
                                const std::vector<std::string>& inputs, bool force) {
    // Every file is checked before the pictures are drawn, so a report over one of its inputs is refused at once.
    const std::vector<ReportPicture> pictures = report_pictures(years.year, years.compare);
    // These names must match what report_files returns: the index and each picture's file, all in
    // the one folder.
    std::vector<std::string> names{report_index_name};
    for (const ReportPicture& picture : pictures) names.push_back(picture.file);
    for (const std::string& name : names)
        if (Status allowed = check_folder_file(path_in(folder, name), inputs, force); !allowed) return allowed.failure();

    // No place is passed, so the page gets the default SitePlace.
    Result<std::vector<FolderFile>> files = report_files(folder, years.year, years.compare);
    if (!files) return files.failure();
    return DrawnReport{folder, std::move(files).value(), inputs, force};
}

Status write_report(const DrawnReport& report) {
    // write_folder_files checks every file again before it writes any: the folder may have changed while
    // the pictures were drawn.
    return write_folder_files({report.folder}, report.files, report.inputs, report.force);
}

int run_export_report(const Job& job) {
    if (Status allowed = check_output_folder(job.output, FullFolder::refused_without_force, job.force, "a report");
        !allowed)
        return job_failure(allowed.reason());
    // A failed read ends the job with status 1 without a reason from here.
    const std::optional<JobYears> years = read_job_years(job);
    if (!years) return 1;
    const Result<DrawnReport> report = draw_report(job.output, *years, job_inputs(job), job.force);
    if (!report) return job_failure(report.reason());
    if (const Status written = write_report(*report); !written) return job_failure(written.reason());
    return 0;
}

}  // namespace climora
