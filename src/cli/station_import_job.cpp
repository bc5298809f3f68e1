#include "cli/station_import_job.h"

#include <malloc.h>

#include <iostream>
#include <map>

#include "exchange/csv_exchange.h"
#include "files/file_io.h"
#include "files/file_names.h"
#include "files/folder_output.h"
#include "exchange/ghcn_daily.h"
#include "exchange/gzip_pieces.h"
#include "files/output_target.h"
#include "files/year_file.h"
#include "cli/job_files.h"

namespace climora {

// The file being read, and whether reading it failed (rather than its text being refused).
struct StationFileState {
    FileInPieces file;
    bool unreadable = false;
};

namespace {

// A station's whole record is far larger than a year: a century of every element in the CSV form runs
// to tens of MiB. Past this it is no station file, packed or unpacked.
constexpr int station_file_limit_mib = 512;
constexpr std::string_view too_large_for_a_station = "more than a station's whole record; it is not one";

// A station's name as the start of a file name: no folder separator, no leading dot, no control
// character, whatever the input held.
std::string file_name_part(const std::string& name) {
    std::string out;
    for (const char c : name) out += (c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) ? '_' : c;
    if (!out.empty() && out.front() == '.') out.front() = '_';
    return out.empty() ? std::string("station") : out;
}

// The year files of a station in a folder, checked all before the first is written: no input, no link,
// pipe or device, no existing file without --force. `texts` are the files' texts by year.
int write_years_into(const Job& job, const std::string& station, std::map<int, std::string> texts) {
    const std::string& folder = job.output;
    const std::vector<std::string> inputs{job.files.front()};
    if (Status allowed = check_output_folder(folder, FullFolder::written_into, job.force, "the import of every year"); !allowed)
        return job_failure(allowed.reason());
    std::vector<FolderFile> files;
    files.reserve(texts.size());
    for (auto& [year, text] : texts) {
        const std::string path = path_in(folder, file_name_part(station) + "-" + std::to_string(year) + ".ftw");
        if (Status allowed = check_folder_file(path, inputs, job.force); !allowed) return job_failure(allowed.reason());
        if (Status allowed = check_new_output(path, inputs, job.force); !allowed) return job_failure(allowed.reason());
        files.push_back({path, std::move(text)});
    }
    if (Status written = write_folder_files({folder}, files, inputs, job.force); !written) return job_failure(written.reason());
    return 0;
}

std::optional<GhcnUnits> units_of(const std::string& units) {
    if (units.empty() || units == "metric") return GhcnUnits::metric;
    if (units == "us") return GhcnUnits::us;
    return std::nullopt;
}

// What is wrong with the choice of years, or an empty text.
std::string years_choice(const Job& job) {
    if (job.all_years && job.year) return "--year and --all-years exclude each other: choose one year or all";
    if (!job.all_years && !job.year) return "--import ghcn needs --year Y (one year file) or --all-years (a folder of them)";
    return {};
}

// A station's years are held whole until they are written, then the process ends: handing the memory back
// to the system piece by piece as they are freed would cost more than reading the file.
void keep_freed_memory() { mallopt(M_TRIM_THRESHOLD, 1 << 30); }

}  // namespace

Result<StationFile> StationFile::open(const std::string& path) {
    Result<FileInPieces> file = FileInPieces::open(path, too_large_for_a_station, station_file_limit_mib);
    if (!file) return file.failure();
    StationFile out;
    out.path_ = path;
    out.state_ = std::make_shared<StationFileState>(StationFileState{std::move(file).value()});
    const TextPieces unpacked = unpacked_pieces(
        [state = out.state_](const std::function<bool(std::string_view)>& take) { return state->file.read(take); },
        UnpackLimit{path, station_file_limit_mib, std::string(too_large_for_a_station)});
    out.pieces_ = [state = out.state_, unpacked](const std::function<bool(std::string_view)>& take) {
        Status read = unpacked(take);
        state->unreadable = state->unreadable || !read;
        return read;
    };
    return out;
}

std::string StationFile::refusal(const Failure& failure) const {
    return state_->unreadable ? failure.reason : import_refusal(path_, failure);
}

int run_import_ghcn(const Job& job) {
    keep_freed_memory();
    if (std::string wrong = years_choice(job); !wrong.empty()) return job_failure(wrong, 2);
    const std::optional<GhcnUnits> units = units_of(job.units);
    if (!units) return job_failure("--units wants metric or us, not '" + job.units + "'", 2);
    const std::string& input = job.files.front();
    if (!job.all_years)
        if (const Status allowed = check_new_output(job.output, {input}, job.force); !allowed)
            return job_failure(allowed.reason());
    const Result<StationFile> file = StationFile::open(input);
    if (!file) return job_failure(file.reason());
    Result<GhcnYears> result = read_ghcn_daily(file->pieces(), GhcnOptions{*units, job.year, job.station});
    if (!result) return job_failure(file->refusal(result.failure()));
    GhcnYears& station = *result;
    // Each year's values are let go as its file's text is made, so the two are not held whole at once.
    std::map<int, std::string> texts;
    for (auto year = station.years.begin(); year != station.years.end(); year = station.years.erase(year))
        texts.emplace(year->first, ghcn_year_file_text(year->second, *units));
    int status = 0;
    if (job.all_years) {
        status = write_years_into(job, station.station, std::move(texts));
    } else if (const Status written = write_output(job.output, texts.begin()->second, {input}, job.force); !written) {
        // As every job writes one file: "-" is standard output, a pipe or device is written in place.
        status = job_failure(written.reason());
    }
    if (status == 0 && station.flagged > 0)
        std::cerr << "climora: " << station.flagged
                  << (station.flagged == 1 ? " value failed" : " values failed")
                  << " the archive's quality checks and " << (station.flagged == 1 ? "was" : "were") << " left empty\n";
    return status;
}

int run_import_csv_years(const Job& job) {
    keep_freed_memory();
    if (job.year) return job_failure("--year and --all-years exclude each other: choose one year or all", 2);
    const std::string& input = job.files.front();
    const Result<StationFile> file = StationFile::open(input);
    if (!file) return job_failure(file.reason());
    Result<CsvYears> result = years_from_csv(file->pieces(), job.station);
    if (!result) return job_failure(file->refusal(result.failure()));
    CsvYears& station = *result;
    // Without a station column the file's own name names the station.
    std::string name = station.station;
    if (name.empty()) {
        name = short_name(input);
        if (name.size() > 3 && name.ends_with(".gz")) name.resize(name.size() - 3);
        if (const std::size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
    }
    const int status = write_years_into(job, name, std::move(station.year_files));
    if (status == 0 && station.notes_cut > 0)
        std::cerr << "climora: " << station.notes_cut << " notes were cut to " << max_note_length << " characters\n";
    return status;
}

}  // namespace climora
