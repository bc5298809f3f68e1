#include "session/settings_file.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "files/field_reader.h"
#include "data/number_text.h"
#include "files/file_io.h"

namespace climora {
namespace {

// A path of the recent-file list as the program wrote it. Anything else (a damaged or foreign file, whose
// bytes would otherwise be kept, shown in the menu and written back at every exit) is dropped: a path
// holds no control characters, and the system takes none as long as its path limit.
bool plausible_path(std::string_view entry) {
    if (entry.size() >= PATH_MAX) return false;
    return std::none_of(entry.begin(), entry.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
}

}  // namespace

Settings parse_settings(std::string_view text) {
    Settings settings;
    FieldReader reader(text);
    for (std::string& entry : settings.recent_files) {
        if (!reader.text_field(entry)) {
            entry.clear();
            settings.complete = false;
            settings.display_period = DisplayPeriod::month;
            return settings;
        }
        if (!plausible_path(entry)) entry.clear();
    }
    double period = 1;
    if (reader.number_field(period) != FieldReader::Number::ok || period != std::floor(period) || period < 0 ||
        period > 3) {
        settings.complete = false;
        settings.display_period = DisplayPeriod::month;
        return settings;
    }
    settings.display_period = static_cast<DisplayPeriod>(static_cast<int>(period));
    // The spike size is optional: five lines are a whole file. A sixth that is no size of 0 or more is
    // passed over.
    double spike = default_spike;
    if (reader.number_field(spike) == FieldReader::Number::ok && std::isfinite(spike) && spike >= 0)
        settings.spike = spike;
    return settings;
}

Result<Settings> read_settings_file(const std::string& path) {
    const Result<std::string> text = read_whole_file(path);
    if (!text) return text.failure();
    return parse_settings(*text);
}

std::string settings_text(const std::array<std::string, 4>& recent_files, DisplayPeriod display_period,
                          double spike) {
    std::string text;
    // A quoted entry has no way to hold a double quote, and one inside would break every entry after it.
    // Such a path (rare in practice) is left out; the list closes up over the gap when it is read.
    for (const std::string& entry : recent_files)
        text += "\"" + (entry.find('"') == std::string::npos ? entry : std::string()) + "\"\r\n";
    text += std::to_string(static_cast<int>(display_period)) + "\r\n";
    if (spike != default_spike) text += plain_number(spike) + "\r\n";
    return text;
}

}  // namespace climora
