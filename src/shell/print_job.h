#pragma once
// Printing without a window: climora --print log|table|plots|summary-plots FILE.ftw [--compare CMP.ftw]
// [--period P] [--cursor D] --output OUT.pdf|OUT.txt
#include "shell/job.h"

namespace climora {

// Runs the job (its kind is "log", "table", "plots" or "summary-plots"; its output a .pdf file, or any
// other name for plain text, not for the plots); returns the process exit status and writes any error
// to standard error.
int run_print_job(const Job& job);

}  // namespace climora
