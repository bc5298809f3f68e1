#pragma once
// Names derived from paths, and the window caption that always names the current file.
#include <string>
#include <string_view>

namespace climora {

// The path without its folders: everything after the last "/" (or "\", as older lists may hold).
std::string short_name(std::string_view path);

// A path as Open and Load Compare take it: one that does not end in exactly ".ftw" or ".FTW" gets
// ".ftw" appended, and its name is then the whole short name with its own extension.
struct NamedPath {
    std::string path;  // the file to read
    std::string name;  // the short name without ".ftw"
};
NamedPath name_for_reading(std::string_view chosen);

// The name Save takes from a chosen path: the path less its last four characters, shortened; "*"
// (a dialog's pattern) stands for no name, "NEW".
std::string name_for_saving(std::string_view chosen);

inline constexpr std::string_view caption_prefix = "Climora, Current File: ";
inline constexpr std::string_view compare_caption_part = ", Compare File: ";

// "Climora, Current File: " + the file name in capitals, then ", Compare File: " and the compare name
// as its path gave it, while a compare year is loaded.
std::string window_caption(std::string_view file_name, bool has_compare, std::string_view cmp_name);

std::string to_upper(std::string_view text);

}  // namespace climora
