#include "shell/print_job.h"

#include <iostream>
#include <variant>

#include "data/compare_year.h"
#include "data/file_names.h"
#include "data/output_target.h"
#include "data/year_file.h"
#include "qt/dialog_printer_source.h"
#include "platform/text_printer.h"
#include "entry/log_printout.h"
#include "shell/plot_print_job.h"
#include "summary/table_printout.h"

namespace climora {
namespace {

bool ends_with(const std::string& text, std::string_view tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::optional<YearData> read_job_year(const std::string& chosen, std::string& name) {
    const NamedPath named = name_for_reading(chosen);
    ReadResult result = read_year_file(named.path);
    if (auto* error = std::get_if<ReadError>(&result)) {
        std::cerr << "climora: " << named.path << ": " << error->message << '\n';
        return std::nullopt;
    }
    name = named.name;
    return std::get<YearData>(std::move(result));
}

bool wants_pdf(const PrintJob& job) { return ends_with(job.output, ".pdf") || ends_with(job.output, ".PDF"); }

namespace {

// The printout as the bytes of its output file: a PDF, or plain text.
std::string printout_bytes(const PrintJob& job, const PrintRoutine& draw, std::string& error) {
    std::string bytes;
    if (!wants_pdf(job)) {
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
        if (printer->ok() && scratch.contents(bytes).empty() && !bytes.empty()) return bytes;
    }
    error = job.output + ": the PDF file could not be written";
    return {};
}

}  // namespace

int run_print_job(const PrintJob& job) {
    if (job.kind != "log" && job.kind != "table" && !is_plot_print_kind(job.kind)) {
        std::cerr << "climora: cannot print '" << job.kind << "': choose log, table, plots or summary-plots\n";
        return 2;
    }
    // Line drawings have no plain-text form.
    if (is_plot_print_kind(job.kind) && !wants_pdf(job)) {
        std::cerr << "climora: the plots print only to PDF: name the output OUT.pdf, not '" << job.output << "'\n";
        return 2;
    }
    if (job.differences && job.compare.empty()) {
        std::cerr << "climora: --differences needs a compare year: add --compare CMP.ftw\n";
        return 2;
    }
    std::vector<std::string> inputs{name_for_reading(job.file).path};
    if (!job.compare.empty()) inputs.push_back(name_for_reading(job.compare).path);
    // Checked before any work, so a printout over its own input is refused at once.
    if (std::string refused = check_output_target(job.output, inputs); !refused.empty()) {
        std::cerr << "climora: " << refused << '\n';
        return 1;
    }

    WeatherYear year;
    std::string name;
    auto data = read_job_year(job.file, name);
    if (!data) return 1;
    year.take_data(*data);
    year.file_name = name;
    year.file_path = job.file;

    CompareYear compare;
    if (!job.compare.empty()) {
        std::string cmp_name;
        auto cmp = read_job_year(job.compare, cmp_name);
        if (!cmp) return 1;
        compare = compare_from_year(*cmp, cmp_name);
    }

    PrintRoutine draw;
    if (is_plot_print_kind(job.kind)) {
        PlotDrawing plots = plot_print_drawing({job.kind, job.period, job.cursor}, year, compare);
        if (!plots.refusal.empty()) {
            std::cerr << "climora: " << plots.refusal << '\n';
            return 2;
        }
        draw = std::move(plots.draw);
    } else {
        draw = lines_printout(job.kind == "log" ? weather_log_lines(year) : summary_table_lines(year, compare, job.differences ? TableView::differences : TableView::side_by_side));
    }
    std::string error;
    const std::string bytes = printout_bytes(job, draw, error);
    if (error.empty()) error = write_output(job.output, bytes, inputs);
    if (!error.empty()) {
        std::cerr << "climora: " << error << '\n';
        return 1;
    }
    return 0;
}

}  // namespace climora
