#include "shell/export_job.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>

#include "data/output_target.h"
#include "qt/image_canvas.h"
#include "shell/layout.h"
#include "shell/plot_job.h"

namespace climora {
namespace {

// Fonts are measured at the usual desktop resolution, as a window of the picture's size would have them.
constexpr double picture_dpi = 96;

bool ends_with_png(const std::string& path) {
    if (path == standard_output_name) return true;
    return QFileInfo(QString::fromStdString(path)).suffix().compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0;
}

// Draws the plot screen the job asks for into a picture and writes it.
int run_plot_export(const Job& job, PlotKind kind) {
    const Result<PlotOptions> options = plot_options(job);
    if (!options) return job_failure(options.reason(), 2);
    if (!ends_with_png(job.output))
        return job_failure("the picture is written as PNG: name the output *.png, or - for standard output", 2);
    const std::vector<std::string> inputs = job_inputs(job);
    // Checked before any work, so a picture over its own input is refused at once.
    if (std::string refused = check_output_target(job.output, inputs); !refused.empty()) return job_failure(refused);
    const std::optional<JobYears> years = read_job_years(job);
    if (!years) return 1;

    PlotSession plots;
    if (Status opened = open_job_plots(plots, kind, *years, *options); !opened) return job_failure(opened.reason(), 2);

    ImageCanvas canvas(QSizeF(options->width, options->height), 1.0, picture_dpi);
    const double base_font_size = base_font_points(options->width, options->height, picture_dpi);
    canvas.set_font(Font{"Arial", base_font_size, true});
    canvas.set_background(plot_background);
    plots.draw(canvas, base_font_size);

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The canvas keeps a pixel to spare beyond its far edges; the picture is exactly the size asked for.
    if (!canvas.image().copy(0, 0, options->width, options->height).save(&buffer, "PNG"))
        return job_failure("the picture could not be made");
    const std::string_view bytes(png.constData(), static_cast<std::size_t>(png.size()));
    if (std::string error = write_output(job.output, bytes, inputs); !error.empty()) return job_failure(error);
    return 0;
}

}  // namespace

int run_export_weather_plots(const Job& job) { return run_plot_export(job, PlotKind::weather); }
int run_export_summary_plots(const Job& job) { return run_plot_export(job, PlotKind::summary); }

}  // namespace climora
