#pragma once
// Years exchanged with station files from the command line:
//   climora --export csv FILE.ftw --output OUT.csv
//   climora --import csv STATION.csv --output YEAR.ftw [--year Y] [--station NAME] [--force]
#include "cli/job.h"

namespace climora {

int run_export_csv(const Job& job);
int run_import_csv(const Job& job);

}  // namespace climora
