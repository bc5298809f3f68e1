/*
 * Runs one plot export in a fixed order: options and the output's format are checked first (exit
 * status 2), then the output target against the inputs, before any year is read. Only then are the
 * years read, the plots opened, drawn into PNG or SVG bytes and written. Each step that fails
 * returns at once, so nothing is written unless every earlier step succeeded.
 */
#include "jobs/export_job.h"

#include "files/output_target.h"
#include "cli/plot_job.h"
#include "jobs/plot_picture.h"

namespace climora {
namespace {

// Draws the plot screen the job asks for into a picture and writes it.
int run_plot_export(const Job& job, PlotKind kind) {
    const Result<PlotOptions> options = plot_options(job);
    if (!options) return job_failure(options.reason(), 2);
    // An output of - gives a PNG; any other name needs a .png or .svg suffix.
    const std::optional<PictureFormat> format = picture_format_of(job.output);
    if (!format)
        return job_failure("the picture is written as PNG or SVG: name the output *.png or *.svg, or - for a PNG on "
                           "standard output", 2);
    const std::vector<std::string> inputs = job_inputs(job);
    // Checked before any work, so a picture over its own input is refused at once.
    if (const Status allowed = check_output_target(job.output, inputs, job.force); !allowed)
        return job_failure(allowed.reason());
    const std::optional<JobYears> years = read_job_years(job);
    if (!years) return 1;

    PlotSession plots;
    if (Status opened = open_job_plots(plots, kind, *years, *options); !opened) return job_failure(opened.reason(), 2);

    // The title only reaches an SVG picture; a PNG is made without it.
    const std::string title = (kind == PlotKind::weather ? "Weather plots of " : "Summary plots of ") + years->year.file_name;
    const Result<std::string> bytes = plot_picture(plots, {options->width, options->height}, *format, title);
    if (!bytes) return job_failure("the picture could not be made");
    if (const Status written = write_output(job.output, *bytes, inputs, job.force); !written)
        return job_failure(written.reason());
    return 0;
}

}  // namespace

int run_export_weather_plots(const Job& job) { return run_plot_export(job, PlotKind::weather); }
int run_export_summary_plots(const Job& job) { return run_plot_export(job, PlotKind::summary); }

}  // namespace climora
