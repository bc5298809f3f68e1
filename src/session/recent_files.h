#pragma once
// The four most recently read or saved weather files, newest first.
#include <array>
#include <string>
#include <string_view>

namespace climora {

struct RecentFiles {
    std::array<std::string, 4> entries{};
    int count = 0;  // the first `count` entries are in use

    // Takes the non-empty entries of a settings file, in order, as the list: each as canonical_path
    // gives it, and a file listed twice (once by a relative path, say) once.
    static RecentFiles from_settings(const std::array<std::string, 4>& stored);
    // Puts a file at the head by its canonical path: a file already listed moves up, a new one pushes the
    // oldest out.
    void add(std::string_view path);
    // Takes entry i out; the entries after it close up.
    void remove(int index);
};

// The path by which the list knows a file: absolute, its links and "." and ".." resolved where the file
// exists, so that the list's entry opens from any folder and one file has one entry.
std::string canonical_path(std::string_view path);

// The menu caption of entry i: "&1 path", the digit being the access key. Ampersands of the path are
// doubled so they show as themselves.
std::string recent_caption(int index, std::string_view path);

}  // namespace climora
