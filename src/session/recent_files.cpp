#include "session/recent_files.h"

#include <algorithm>

namespace climora {

RecentFiles RecentFiles::from_settings(const std::array<std::string, 4>& stored) {
    RecentFiles recent;
    // Empty entries are places not in use: the others close up, keeping their order.
    for (const std::string& entry : stored)
        if (!entry.empty()) recent.entries[static_cast<std::size_t>(recent.count++)] = entry;
    return recent;
}

void RecentFiles::add(std::string_view path) {
    const auto in_use = entries.begin() + count;
    const auto found = std::find(entries.begin(), in_use, path);
    if (found == in_use) {
        count = std::min(count + 1, static_cast<int>(entries.size()));
        std::move_backward(entries.begin(), entries.begin() + count - 1, entries.begin() + count);
    } else {
        std::move_backward(entries.begin(), found, found + 1);
    }
    entries[0] = std::string(path);
}

std::string recent_caption(int index, std::string_view path) {
    std::string caption = "&" + std::to_string(index + 1) + " ";
    for (const char c : path) {
        caption += c;
        if (c == '&') caption += '&';
    }
    return caption;
}

}  // namespace climora
