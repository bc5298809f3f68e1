// The fuzz targets' seed corpus replayed through their checks, with any compiler: every sample year,
// damaged variant and reproducer of a past fault keeps its property on every test run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/fuzz_checks.h"

namespace climora {
namespace {

namespace fs = std::filesystem;

std::string bytes_of(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream out;
    out << file.rdbuf();
    return out.str();
}

void replay(const char* folder, std::string (*check)(std::string_view)) {
    const fs::path corpus = fs::path(CLIMORA_FUZZ_CORPUS) / folder;
    int replayed = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(corpus)) {
        EXPECT_EQ(check(bytes_of(entry.path())), "") << entry.path().filename();
        ++replayed;
    }
    EXPECT_GT(replayed, 0) << "no corpus in " << corpus;
}

TEST(FuzzCorpus, YearFilesReadWriteAndReadBackTheSame) { replay("year", fuzz::check_year_file); }

TEST(FuzzCorpus, SettingsFilesReadWriteAndReadBackTheSame) { replay("settings", fuzz::check_settings_file); }

}  // namespace
}  // namespace climora
