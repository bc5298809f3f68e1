#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it when the test ends.
// Standard C++ and POSIX only, so file tests of the core need no toolkit.
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace climora::test {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "climora-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder: " + pattern);
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The path of a file or folder inside, e.g. "real/year.ftw".
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    // How many entries other than folders (files, links, hidden ones too) a folder inside holds.
    int count_files(const std::string& folder = "") const {
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? path_ : path_ / folder))
            if (!entry.is_directory() || entry.is_symlink()) ++n;
        return n;
    }

    // The names of the entries other than folders in the folder itself, hidden ones too, sorted.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            if (!entry.is_directory() || entry.is_symlink()) out.push_back(entry.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    std::filesystem::path path_;
};

}  // namespace climora::test
