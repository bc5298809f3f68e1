/*
 * Builds a web site over a station's years. plan_site turns the named years into a table, normals
 * and records over all of them, and the pages: one per year, then a normals page and a records
 * page, each in its own folder. check_site refuses any folder or file before drawing starts;
 * draw_site renders the index pictures and every page's report files on several threads, all in
 * memory; write_folder_files then writes them. run_export_site runs these steps in that order, so
 * nothing is written unless every picture was made.
 */
#include "jobs/site_job.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <iostream>
#include <mutex>
#include <thread>

#include "data/calendar.h"
#include "files/file_names.h"
#include "data/year_normals.h"
#include "data/year_records.h"
#include "plots/years_plots.h"
#include "report/site_pages.h"
#include "cli/job_files.h"
#include "jobs/plot_picture.h"
#include "jobs/report_job.h"

namespace climora {
namespace {

// A leap year lays the normals and records out with a 29 February, which the leap years among the
// years give them; the latest leap year up to the last of the years, so the pages speak of a recent year.
int leap_year_up_to(int year) {
    while (feb_days(year) != 29) --year;
    // The year itself when it is a leap year; otherwise the first earlier one, e.g. three years
    // past a leap year steps back three times.
    return year;
}

// Moves the year's data into a fresh WeatherYear shown under the given name.
WeatherYear named_year(YearData data, const std::string& name) {
    WeatherYear year;
    year.take_data(std::move(data));
    year.file_name = name;
    return year;
}

// The page of one year and the normals on its own calendar (a common year's March begins a day earlier).
SitePage year_page(const SitePlan& plan, std::size_t index, const NamedYear& year, const YearData& normals_leap,
                   const YearData& normals_common, const std::string& normals_name) {
    SitePage page;
    page.folder = path_in(plan.folder, site_year_folder(year.data.file_year));
    page.year = named_year(year.data, year.name);
    // The normals are copied in the layout that matches this year's February, then given this
    // year's number so they line up with its calendar.
    YearData normals = feb_days(year.data.file_year) == 29 ? normals_leap : normals_common;
    normals.file_year = year.data.file_year;
    page.compare = compare_from_year(std::move(normals), normals_name);
    // index is the year's place in file_year order, as plan_site sorts them.
    page.place = site_year_place(plan.table, index, year.name);
    // Only year pages count towards the progress draw_site reports.
    page.is_year = true;
    return page;
}

// The files of the index: its two pictures and its page. A failure when a picture could not be made.
Result<std::vector<FolderFile>> index_files(const SitePlan& plan) {
    // Both pictures are drawn before either result is checked; when both fail, the temperatures'
    // failure is the one returned.
    const PictureSize size{site_picture_width, site_picture_height};
    Result<std::string> temperatures =
        canvas_picture([&](Canvas& c, double font) { draw_years_temperatures(c, plan.table, font); }, size,
                       PictureFormat::svg, site_temperature_alt(plan.table));
    Result<std::string> precipitation =
        canvas_picture([&](Canvas& c, double font) { draw_years_precipitation(c, plan.table, font); }, size,
                       PictureFormat::svg, site_precipitation_alt(plan.table));
    if (!temperatures) return temperatures.failure();
    if (!precipitation) return precipitation.failure();
    // The two pictures, then the index page, all in the site's own folder.
    return std::vector<FolderFile>{
        {path_in(plan.folder, site_temperature_picture), std::move(temperatures).value()},
        {path_in(plan.folder, site_precipitation_picture), std::move(precipitation).value()},
        {path_in(plan.folder, report_index_name), site_index_html(plan.table)}};
}

// Every file the site will write, checked before anything is drawn: the folders by the report's rules,
// each file plain or absent and none of the inputs.
Status check_site(const SitePlan& plan, const std::vector<std::string>& inputs, bool force) {
    // Starts at 1: folders[0] is the site's own folder, which run_export_site checks with
    // check_output_folder before planning.
    for (std::size_t i = 1; i < plan.folders.size(); ++i)
        if (Status allowed = check_inner_folder(plan.folders[i], force); !allowed) return allowed;
    // These paths must be exactly those index_files and report_files produce: the index's three
    // files and, for each page, its index and the pictures report_pictures lists for its year and
    // compare.
    std::vector<std::string> files{report_index_name, site_temperature_picture, site_precipitation_picture};
    for (std::string& name : files) name = path_in(plan.folder, name);
    for (const SitePage& page : plan.pages) {
        files.push_back(path_in(page.folder, report_index_name));
        for (const ReportPicture& picture : report_pictures(page.year, page.compare))
            files.push_back(path_in(page.folder, picture.file));
    }
    for (const std::string& file : files)
        if (Status allowed = check_folder_file(file, inputs, force); !allowed) return allowed;
    // Reached only when every folder and every file passed its check.
    return Done{};
}

}  // namespace

SitePlan plan_site(const std::string& folder, const std::vector<NamedYear>& years) {
    SitePlan plan;
    plan.folder = folder;
    plan.table = years_table(years);
    // Pointers into years sort them by file_year without copying; they are used only within this
    // call.
    std::vector<const NamedYear*> by_year;
    for (const NamedYear& year : years) by_year.push_back(&year);
    std::sort(by_year.begin(), by_year.end(),
              [](const NamedYear* a, const NamedYear* b) { return a->data.file_year < b->data.file_year; });
    std::vector<YearData> data;
    data.reserve(years.size());
    for (const NamedYear* year : by_year) data.push_back(year->data);

    // Needs at least one year, since the table's last row is read.
    const int layout_year = leap_year_up_to(plan.table.rows.back().year);
    const YearData normals_leap = year_normals(data, layout_year);
    // layout_year is a leap year, so layout_year + 1 never is: the two give the normals in the
    // leap and the common layout.
    const YearData normals_common = year_normals(data, layout_year + 1);
    const std::string normals_name = "normals " + site_span_text(plan.table);
    // The site's own folder first, as SitePlan's folders promise.
    plan.folders.push_back(folder);
    // One page per year, plus the normals and records pages.
    plan.pages.reserve(by_year.size() + 2);
    for (std::size_t i = 0; i < by_year.size(); ++i) {
        plan.pages.push_back(year_page(plan, i, *by_year[i], normals_leap, normals_common, normals_name));
        plan.folders.push_back(plan.pages.back().folder);
    }
    // Summary pages keep an empty compare and is_year false, so they add no progress step.
    auto add_summary = [&](const char* what, const char* sub, YearData data) {
        SitePage page;
        page.folder = path_in(folder, sub);
        page.year = named_year(std::move(data), plan.table.name + " " + what);
        page.place = site_summary_place(plan.table, what);
        plan.folders.push_back(page.folder);
        plan.pages.push_back(std::move(page));
    };
    // The normals page uses the leap layout, so it includes 29 February.
    add_summary("normals", site_normals_folder, normals_leap);
    add_summary("records", site_records_folder, year_records(data, layout_year));
    return plan;
}

// Counts the processors the affinity mask allows this process, which can be fewer than the machine
// has; hardware_concurrency is the fallback, and it may be 0, hence the floor of 1.
unsigned site_workers() {
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return std::max(1, CPU_COUNT(&allowed));
    return std::max(1u, std::thread::hardware_concurrency());
}

std::vector<FolderFile> draw_site(const SitePlan& plan, unsigned threads,
                                  const std::function<void(int done, int of)>& progress) {
    // Work item 0 is the index; item k > 0 the page k - 1. Each worker takes the next item there is.
    const std::size_t items = plan.pages.size() + 1;
    // Each item writes only its own slot, so results need no lock and their order does not depend
    // on which worker finishes first.
    std::vector<std::vector<FolderFile>> made(items);
    // next++ hands each item to exactly one worker.
    std::atomic<std::size_t> next{0};
    // After a failure, workers take no new items; items already under way still finish.
    std::atomic<bool> failed{false};
    std::mutex telling;
    int years_done = 0;
    const int year_count = static_cast<int>(plan.table.rows.size());
    auto work = [&] {
        for (std::size_t item; !failed && (item = next++) < items;) {
            if (item == 0) {
                Result<std::vector<FolderFile>> files = index_files(plan);
                if (files) made[0] = std::move(files).value();
                else failed = true;
                continue;
            }
            const SitePage& page = plan.pages[item - 1];
            Result<std::vector<FolderFile>> files = report_files(page.folder, page.year, page.compare, page.place);
            if (files) made[item] = std::move(files).value();
            else failed = true;
            if (page.is_year && progress) {
                // The mutex guards years_done as well as the callback, so calls come one at a time
                // with counts rising by one.
                const std::lock_guard lock(telling);
                progress(++years_done, year_count);
            }
        }
    };
    std::vector<std::thread> workers;
    // The calling thread is itself a worker: threads 4 starts three more, and 0 or 1 starts none.
    for (unsigned i = 1; i < std::max(threads, 1u); ++i) workers.emplace_back(work);
    work();
    for (std::thread& worker : workers) worker.join();
    // An empty vector is how a failure is reported; run_export_site treats it that way.
    if (failed) return {};
    std::vector<FolderFile> files;
    // Concatenated in item order: the index's files first, then each page's in plan order.
    for (std::vector<FolderFile>& some : made)
        for (FolderFile& file : some) files.push_back(std::move(file));
    return files;
}

int run_export_site(const Job& job) {
    const std::string& folder = job.output;
    if (Status allowed = check_output_folder(folder, FullFolder::refused_without_force, job.force, "a site"); !allowed)
        return job_failure(allowed.reason());
    std::vector<std::string> inputs;
    // The resolved paths of the year files, so that no file of the site may be written over one of
    // them.
    for (const std::string& file : job.files) inputs.push_back(job_input(file).path);
    const std::optional<std::vector<NamedYear>> years = read_job_year_files(job.files);
    if (!years) return 1;
    const SitePlan plan = plan_site(folder, *years);
    if (Status allowed = check_site(plan, inputs, job.force); !allowed) return job_failure(allowed.reason());

    // Progress only for a person watching: a script's log gets nothing but errors.
    const bool watched = ::isatty(STDERR_FILENO) == 1;
    const std::vector<FolderFile> files = draw_site(plan, site_workers(), [&](int done, int of) {
        // The carriage return rewrites one terminal line; a newline follows only the last year.
        if (watched) std::cerr << "\rclimora: year " << done << " of " << of << (done == of ? "\n" : "") << std::flush;
    });
    if (files.empty()) return job_failure("the pictures of the site could not be made");
    // All the site's folders are passed so the writer can make each and check every file again.
    if (Status written = write_folder_files(plan.folders, files, inputs, job.force); !written) return job_failure(written.reason());
    return 0;
}

}  // namespace climora
