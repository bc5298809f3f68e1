#pragma once
// A station's whole record taken in as year files, without a window:
//   climora --import ghcn STATION.dly --year Y --output YEAR.ftw [--units metric|us] [--station ID] [--force]
//   climora --import ghcn STATION.dly --all-years --output DIR [--units metric|us] [--station ID] [--force]
//   climora --import csv STATION.csv --all-years --output DIR [--station NAME] [--force]
// A folder of years is written into, never emptied; its files are named after the station and the year
// (DIR/ID-YYYY.ftw), and one that exists is kept unless --force is given.
#include "cli/job.h"

namespace climora {

int run_import_ghcn(const Job& job);
int run_import_csv_years(const Job& job);

}  // namespace climora
