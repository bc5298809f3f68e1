#pragma once
// A station's whole record taken in as year files, without a window:
//   climora --import ghcn STATION.dly --year Y --output YEAR.ftw [--units metric|us] [--station ID] [--force]
//   climora --import ghcn STATION.dly --all-years --output DIR [--units metric|us] [--station ID] [--force]
//   climora --import csv STATION.csv --all-years --output DIR [--station NAME] [--force]
// A folder of years is written into, never emptied; its files are named after the station and the year
// (DIR/ID-YYYY.ftw), and one that exists is kept unless --force is given.
#include <memory>
#include <string>

#include "cli/job.h"
#include "data/result.h"
#include "exchange/text_pieces.h"

namespace climora {

struct StationFileState;

// A station's file as the imports read it: a piece at a time, unpacked on the way when it is packed
// with gzip (as the archive publishes its files), and no larger than a station's whole record, packed or
// unpacked.
class StationFile {
public:
    // The file opened, or why it cannot be read (the reason names it).
    static Result<StationFile> open(const std::string& path);
    // The file's text, from its start each time.
    const TextPieces& pieces() const { return pieces_; }
    // How a failed import of the file is said: a failure to read it as the reading says it, a fault of its
    // text with the file and the line.
    std::string refusal(const Failure& failure) const;

private:
    StationFile() = default;
    std::string path_;
    std::shared_ptr<StationFileState> state_;
    TextPieces pieces_;
};

int run_import_ghcn(const Job& job);
int run_import_csv_years(const Job& job);

}  // namespace climora
