#pragma once
// The four most recently read or saved weather files, newest first.
#include <array>
#include <string>
#include <string_view>

namespace climora {

struct RecentFiles {
    std::array<std::string, 4> entries{};
    int count = 0;  // the first `count` entries are in use

    // Takes the non-empty entries of a settings file, in order, as the list.
    static RecentFiles from_settings(const std::array<std::string, 4>& stored);
    // Puts a path at the head: a path already listed moves up, a new one pushes the oldest out.
    void add(std::string_view path);
};

// The menu caption of entry i: "&1 path", the digit being the access key. Ampersands of the path are
// doubled so they show as themselves.
std::string recent_caption(int index, std::string_view path);

}  // namespace climora
