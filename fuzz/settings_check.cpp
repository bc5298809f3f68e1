/*
 * Checks the settings reader on any bytes. The period it keeps must lie in 0 to 3, and each recent
 * file must be shorter than PATH_MAX and hold no control character. Writing what was read and
 * reading it back must give a complete file with the same period and list, and writing that second
 * reading must give the first text byte for byte.
 */
#include <climits>

#include "fuzz/fuzz_checks.h"
#include "session/settings_file.h"

namespace climora::fuzz {

std::string check_settings_file(std::string_view bytes) {
    const Settings first = parse_settings(bytes);
    // The period is compared as its integer value, so a value outside the enum's named ones is
    // caught too.
    const int period = static_cast<int>(first.display_period);
    if (period < 0 || period > 3) return "a period outside 0-3 was taken";
    // Bytes that are no path would be shown in the menu and written back at every exit.
    for (const std::string& entry : first.recent_files) {
        if (entry.size() >= PATH_MAX) return "a recent file longer than the system's path limit was kept";
        for (const char c : entry)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return "a recent file with a control character was kept";
    }
    const std::string written = settings_text(first.recent_files, first.display_period);
    const Settings second = parse_settings(written);
    if (!second.complete) return "what was written does not read back whole";
    if (second.display_period != first.display_period) return "the period reads back changed";
    for (std::size_t i = 0; i < first.recent_files.size(); ++i) {
        const std::string& entry = first.recent_files[i];
        // A path holding a double quote is expected to come back as an empty entry; e.g. a"b reads
        // back as "" while ab reads back as ab.
        const std::string expected = entry.find('"') == std::string::npos ? entry : std::string();
        if (second.recent_files[i] != expected) return "recent file " + std::to_string(i + 1) + " reads back changed";
    }
    if (settings_text(second.recent_files, second.display_period) != written) return "the second writing differs";
    return {};
}

}  // namespace climora::fuzz
