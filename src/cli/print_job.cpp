#include "cli/print_job.h"

#include "files/file_names.h"
#include "files/output_target.h"
#include "entry/log_printout.h"
#include "platform/text_printer.h"
#include "modules/printers.h"
#include "cli/plot_job.h"
#include "summary/table_printout.h"
#include "summary/years_table.h"

namespace climora {
namespace {

// A printout's drawing routine for the job's years, or why the job's options do not make one. The
// plots' routine draws from the session, which outlives it.
using RoutineMaker = Result<PrintRoutine> (*)(const Job& job, const JobYears& years, PlotSession& plots);

Result<PrintRoutine> log_routine(const Job&, const JobYears& years, PlotSession&) {
    return lines_printout(weather_log_lines(years.year));
}

Result<PrintRoutine> table_routine(const Job& job, const JobYears& years, PlotSession&) {
    const TableView view = job.differences ? TableView::differences : TableView::side_by_side;
    return lines_printout(summary_table_lines(years.year, years.compare, view));
}

template <PlotKind kind>
Result<PrintRoutine> plots_routine(const Job& job, const JobYears& years, PlotSession& plots) {
    const Result<PlotOptions> options = plot_options(job);
    if (!options) return options.failure();
    if (Status opened = open_job_plots(plots, kind, years, *options); !opened) return opened.failure();
    // Printed on the scales the screen would draw them with.
    return plots.printout();
}

// Whether a printout has a plain-text form: line drawings have none.
enum class PrintedAs { text_or_pdf, pdf_only };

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

int run_printout(const Job& job, PrintedAs form, RoutineMaker make_routine) {
    if (form == PrintedAs::pdf_only && !wants_pdf(job.output))
        return job_failure("the plots print only to PDF: name the output OUT.pdf, not '" + job.output + "'", 2);
    if (job.differences && job.compare.empty())
        return job_failure("--differences needs a compare year: add --compare CMP.ftw", 2);
    const std::vector<std::string> inputs = job_inputs(job);
    // Checked before any work, so a printout over its own input is refused at once.
    if (const Status allowed = check_output_target(job.output, inputs, job.force); !allowed)
        return job_failure(allowed.reason());
    const std::optional<JobYears> years = read_job_years(job);
    if (!years) return 1;

    PlotSession plots;
    const Result<PrintRoutine> draw = make_routine(job, *years, plots);
    if (!draw) return job_failure(draw.reason(), 2);
    const Result<std::string> bytes = printout_bytes(job, *draw);
    if (!bytes) return job_failure(bytes.reason());
    if (const Status written = write_output(job.output, *bytes, inputs, job.force); !written)
        return job_failure(written.reason());
    return 0;
}

}  // namespace

int run_print_log(const Job& job) { return run_printout(job, PrintedAs::text_or_pdf, log_routine); }
int run_print_table(const Job& job) { return run_printout(job, PrintedAs::text_or_pdf, table_routine); }
int run_print_plots(const Job& job) { return run_printout(job, PrintedAs::pdf_only, plots_routine<PlotKind::weather>); }
int run_print_summary_plots(const Job& job) {
    return run_printout(job, PrintedAs::pdf_only, plots_routine<PlotKind::summary>);
}

int run_print_years(const Job& job) {
    std::vector<std::string> inputs;
    for (const std::string& file : job.files) inputs.push_back(job_input(file).path);
    if (const Status allowed = check_output_target(job.output, inputs, job.force); !allowed)
        return job_failure(allowed.reason());
    const std::optional<std::vector<NamedYear>> years = read_job_year_files(job.files);
    if (!years) return 1;
    const Result<std::string> bytes = printout_bytes(job, lines_printout(years_table_lines(years_table(*years))));
    if (!bytes) return job_failure(bytes.reason());
    if (const Status written = write_output(job.output, *bytes, inputs, job.force); !written)
        return job_failure(written.reason());
    return 0;
}

}  // namespace climora
