#pragma once
// Printing without a window: climora --print log|table|plots|summary-plots FILE.ftw [--compare CMP.ftw]
// [--differences] [--period P] [--cursor D] --output OUT.pdf|OUT.txt
#include "cli/job.h"

namespace climora {

// One runner for each printout, which the command line's table of jobs chooses. The output is a .pdf
// file, or any other name for plain text (not for the plots, which are line drawings). Each returns the
// process exit status and writes any error to standard error.
int run_print_log(const Job& job);
int run_print_table(const Job& job);
int run_print_plots(const Job& job);
int run_print_summary_plots(const Job& job);

// climora --print years A.ftw B.ftw ... --output OUT.pdf|OUT.txt: the years side by side. Two files of one
// year are refused, naming both.
int run_print_years(const Job& job);

}  // namespace climora
