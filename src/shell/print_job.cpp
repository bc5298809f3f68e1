#include "shell/print_job.h"

#include "data/file_names.h"
#include "data/output_target.h"
#include "entry/log_printout.h"
#include "platform/text_printer.h"
#include "qt/printers.h"
#include "shell/plot_job.h"
#include "summary/table_printout.h"
#include "summary/years_table.h"

namespace climora {
namespace {

// The plots' printout kinds.
std::optional<PlotKind> plot_kind_of(const std::string& kind) {
    if (kind == "plots") return PlotKind::weather;
    if (kind == "summary-plots") return PlotKind::summary;
    return std::nullopt;
}

// The printout as the bytes of its output file: a PDF, or plain text.
Result<std::string> printout_bytes(const Job& job, const PrintRoutine& draw) {
    if (!wants_pdf(job.output)) {
        TextPrinter printer;
        draw(printer);
        printer.end_doc();
        return printer.text();
    }
    // The PDF is drawn into memory first: written straight to the output, a failure part way would
    // leave a broken file there, and the output could not be checked again just before writing.
    const ScratchFile scratch;
    if (!scratch.path().empty()) {
        auto printer = pdf_printer(scratch.path(), "Climora " + job.kind);
        draw(*printer);
        printer->end_doc();
        if (printer->ok())
            if (Result<std::string> bytes = scratch.contents(); bytes && !bytes->empty()) return bytes;
    }
    return Failure{job.output + ": the PDF file could not be written"};
}

}  // namespace

int run_print_job(const Job& job) {
    const std::optional<PlotKind> plots_kind = plot_kind_of(job.kind);
    if (job.kind != "log" && job.kind != "table" && !plots_kind)
        return job_failure("cannot print '" + job.kind + "': choose log, table, plots or summary-plots", 2);
    // Line drawings have no plain-text form.
    if (plots_kind && !wants_pdf(job.output))
        return job_failure("the plots print only to PDF: name the output OUT.pdf, not '" + job.output + "'", 2);
    if (job.differences && job.compare.empty())
        return job_failure("--differences needs a compare year: add --compare CMP.ftw", 2);
    const std::vector<std::string> inputs = job_inputs(job);
    // Checked before any work, so a printout over its own input is refused at once.
    if (const Status allowed = check_output_target(job.output, inputs, job.force); !allowed)
        return job_failure(allowed.reason());
    const std::optional<JobYears> years = read_job_years(job);
    if (!years) return 1;

    PrintRoutine draw;
    PlotSession plots;
    if (plots_kind) {
        const Result<PlotOptions> options = plot_options(job);
        if (!options) return job_failure(options.reason(), 2);
        if (Status opened = open_job_plots(plots, *plots_kind, *years, *options); !opened)
            return job_failure(opened.reason(), 2);
        // Printed as the screen would draw them.
        plots.choose_scales();
        draw = plots.printout();
    } else {
        const TableView view = job.differences ? TableView::differences : TableView::side_by_side;
        draw = lines_printout(job.kind == "log" ? weather_log_lines(years->year)
                                                : summary_table_lines(years->year, years->compare, view));
    }
    const Result<std::string> bytes = printout_bytes(job, draw);
    if (!bytes) return job_failure(bytes.reason());
    if (const Status written = write_output(job.output, *bytes, inputs, job.force); !written)
        return job_failure(written.reason());
    return 0;
}

int run_print_years(const Job& job) {
    std::vector<std::string> inputs;
    for (const std::string& file : job.files) inputs.push_back(job_input(file).path);
    if (const Status allowed = check_output_target(job.output, inputs); !allowed) return job_failure(allowed.reason());
    const std::optional<std::vector<NamedYear>> years = read_job_year_files(job.files);
    if (!years) return 1;
    const Result<std::string> bytes = printout_bytes(job, lines_printout(years_table_lines(years_table(*years))));
    if (!bytes) return job_failure(bytes.reason());
    if (const Status written = write_output(job.output, *bytes, inputs); !written) return job_failure(written.reason());
    return 0;
}

}  // namespace climora
