/*
 * Turns a path the user chose into the file to read, the name to save under, or the window
 * caption; each function only cuts and joins strings and never touches the disk.
 */
#include "files/file_names.h"

namespace climora {

std::string short_name(std::string_view path) {
    // With no separator, npos keeps the whole path: "a/b\c.ftw" gives "c.ftw".
    const std::size_t cut = path.find_last_of("/\\");
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

NamedPath name_for_reading(std::string_view chosen) {
    NamedPath named;
    // Only these two exact cases count, so "x.Ftw" becomes path "x.Ftw.ftw", name "x.Ftw".
    const bool has_extension =
        chosen.size() >= 4 && (chosen.substr(chosen.size() - 4) == ".ftw" || chosen.substr(chosen.size() - 4) == ".FTW");
    if (has_extension) {
        named.path = std::string(chosen);
        named.name = short_name(chosen.substr(0, chosen.size() - 4));
    } else {
        named.path = std::string(chosen) + ".ftw";
        named.name = short_name(chosen);
    }
    return named;
}

std::string name_for_saving(std::string_view chosen) {
    const std::string name = short_name(chosen.substr(0, chosen.size() >= 4 ? chosen.size() - 4 : 0));
    return name == "*" ? "NEW" : name;
}

std::string to_upper(std::string_view text) {
    std::string out(text);
    // Only ASCII letters change; other bytes stay as they are.
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string window_caption(std::string_view file_name, bool has_compare, std::string_view cmp_name) {
    std::string caption(caption_prefix);
    caption += to_upper(file_name);
    if (has_compare) {
        caption += compare_caption_part;
        caption += cmp_name;
    }
    return caption;
}

}  // namespace climora
