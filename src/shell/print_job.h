#pragma once
// Printing without a window: climora --print log|table|plots|summary-plots FILE.ftw [--compare CMP.ftw]
// [--period P] [--cursor D] --output OUT.pdf|OUT.txt
#include <string>

namespace climora {

struct PrintJob {
    std::string kind;     // "log", "table", "plots" or "summary-plots"
    std::string file;     // the weather year to print
    std::string compare;  // an optional compare year
    std::string output;   // a .pdf file, or any other name for plain text (not for the plots)
    std::string period;   // the weather plots' period: week, month, quarter or year
    std::string cursor;   // the weather plots' cursor day, YYYY-MM-DD
};

// True when the output is a PDF, which needs a (headless) GUI application to draw fonts.
bool wants_pdf(const PrintJob& job);

// Runs the job; returns the process exit status and writes any error to standard error.
int run_print_job(const PrintJob& job);

}  // namespace climora
