#pragma once
// Replays one folder of the fuzz targets' seed corpus through a check: every file must keep the check's
// property. Used by the tests of each reader, whatever compiler built them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace climora::test {

inline std::string bytes_of(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream out;
    out << file.rdbuf();
    return out.str();
}

inline void replay_corpus(const char* folder, std::string (*check)(std::string_view)) {
    const std::filesystem::path corpus = std::filesystem::path(CLIMORA_FUZZ_CORPUS) / folder;
    int replayed = 0;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(corpus)) {
        EXPECT_EQ(check(bytes_of(entry.path())), "") << entry.path().filename();
        ++replayed;
    }
    EXPECT_GT(replayed, 0) << "no corpus in " << corpus;
}

}  // namespace climora::test
