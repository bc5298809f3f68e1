#include "shell/print_job.h"

#include <iostream>
#include <optional>
#include <variant>

#include "data/compare_year.h"
#include "data/file_io.h"
#include "data/file_names.h"
#include "data/year_file.h"
#include "qt/dialog_printer_source.h"
#include "platform/text_printer.h"
#include "entry/log_printout.h"
#include "summary/table_printout.h"

namespace climora {
namespace {

bool ends_with(const std::string& text, std::string_view tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Reads a year file as the Open command does (a name without ".ftw" gets it appended). Nothing when it
// cannot be read; the reason has gone to standard error.
std::optional<YearData> read_for_printing(const std::string& chosen, std::string& name) {
    const NamedPath named = name_for_reading(chosen);
    ReadResult result = read_year_file(named.path);
    if (auto* error = std::get_if<ReadError>(&result)) {
        std::cerr << "climora: " << named.path << ": " << error->message << '\n';
        return std::nullopt;
    }
    name = named.name;
    return std::get<YearData>(std::move(result));
}

}  // namespace

bool wants_pdf(const PrintJob& job) { return ends_with(job.output, ".pdf") || ends_with(job.output, ".PDF"); }

int run_print_job(const PrintJob& job) {
    if (job.kind != "log" && job.kind != "table") {
        std::cerr << "climora: cannot print '" << job.kind << "': choose log or table\n";
        return 2;
    }
    WeatherYear year;
    std::string name;
    auto data = read_for_printing(job.file, name);
    if (!data) return 1;
    year.take_data(*data);
    year.file_name = name;
    year.file_path = job.file;

    CompareYear compare;
    if (!job.compare.empty()) {
        std::string cmp_name;
        auto cmp = read_for_printing(job.compare, cmp_name);
        if (!cmp) return 1;
        compare = compare_from_year(*cmp, cmp_name);
    }

    const std::vector<std::string> lines =
        job.kind == "log" ? weather_log_lines(year) : summary_table_lines(year, compare);

    if (wants_pdf(job)) {
        auto printer = pdf_printer(job.output, "Climora " + job.kind);
        print_lines(*printer, lines);
        printer->end_doc();
        if (!printer->ok()) {
            std::cerr << "climora: " << job.output << ": the PDF file could not be written\n";
            return 1;
        }
        return 0;
    }
    TextPrinter printer;
    print_lines(printer, lines);
    printer.end_doc();
    if (std::string error = write_file_atomically(job.output, printer.text()); !error.empty()) {
        std::cerr << "climora: " << error << '\n';
        return 1;
    }
    return 0;
}

}  // namespace climora
