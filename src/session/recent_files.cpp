/*
 * Keeps at most four file paths, newest first, with only the first count slots in use and the rest
 * empty. Every path passes through canonical_path before the in-use slots are searched, so one
 * file spelled two ways finds the same entry. from_settings and add fill or reorder the slots,
 * remove closes a gap, and recent_caption builds a slot's menu text.
 */
#include "session/recent_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace climora {

std::string canonical_path(std::string_view path) {
    if (path.empty()) return {};
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(std::filesystem::path(path), error);
    // When the path cannot be resolved, the given text is kept as it stands, so the entry still
    // shows.
    if (error) return std::string(path);
    // absolute anchors a result that is still relative to the working folder; lexically_normal
    // removes any remaining dot parts.
    return std::filesystem::absolute(canonical, error).lexically_normal().string();
}

RecentFiles RecentFiles::from_settings(const std::array<std::string, 4>& stored) {
    RecentFiles recent;
    // Empty entries are places not in use: the others close up, keeping their order.
    for (const std::string& entry : stored) {
        if (entry.empty()) continue;
        const std::string path = canonical_path(entry);
        const auto in_use = recent.entries.begin() + recent.count;
        if (std::find(recent.entries.begin(), in_use, path) == in_use)
            recent.entries[static_cast<std::size_t>(recent.count++)] = path;
    }
    return recent;
}

void RecentFiles::remove(int index) {
    if (index < 0 || index >= count) return;
    std::move(entries.begin() + index + 1, entries.begin() + count, entries.begin() + index);
    entries[static_cast<std::size_t>(--count)].clear();
}

void RecentFiles::add(std::string_view given) {
    const std::string path = canonical_path(given);
    const auto in_use = entries.begin() + count;
    const auto found = std::find(entries.begin(), in_use, path);
    if (found == in_use) {
        // With four already in use, count stays 4 and the move shifts slots 0..2 to 1..3,
        // overwriting the oldest.
        count = std::min(count + 1, static_cast<int>(entries.size()));
        std::move_backward(entries.begin(), entries.begin() + count - 1, entries.begin() + count);
    } else {
        // A match at slot 2 is overwritten as slots 0 and 1 shift to 1 and 2, freeing slot 0.
        std::move_backward(entries.begin(), found, found + 1);
    }
    entries[0] = path;
}

std::string recent_caption(int index, std::string_view path) {
    std::string caption = "&" + std::to_string(index + 1) + " ";
    for (const char c : path) {
        caption += c;
        // Index 0 and path a&b give "&1 a&&b".
        if (c == '&') caption += '&';
    }
    return caption;
}

}  // namespace climora
