#pragma once
// Whole-file reading and safe writing, shared by the year file and the settings file.
#include <string>
#include <string_view>

#include "data/result.h"

namespace climora {

// What a file over the size limit is told: the reason goes on "PATH: the file is larger than 16 MiB, ".
inline constexpr std::string_view too_large_for_a_year = "far larger than a weather file (about 9 KB); it is not one";

// Reads a file whole. Only ordinary files of at most 16 MiB are read: a pipe or device would block or
// never end. A failure's reason starts with the path: the system's description (its errno kept in the
// failure) or why the file was refused (if_too_large says what to make of a larger file).
Result<std::string> read_whole_file(const std::string& path, std::string_view if_too_large = too_large_for_a_year);

// Writes bytes to a temporary file in the same folder, flushes it to disk and renames it over path, so
// the old file stays whole until the new one is complete. An existing file keeps its permissions; a
// path that is a symbolic link has the file it points to replaced, and stays a link. An existing file
// the user may not write is refused with the system's reason, as is anything but an ordinary file.
// Temporary files that earlier saves of the same file left behind when they were killed are removed.
// A failure's reason is the system's description of it.
Status write_file_atomically(const std::string& path, std::string_view bytes);

// Writes all bytes to an open file, going on after interruptions; false with errno set on failure.
[[nodiscard]] bool write_all(int fd, std::string_view bytes);

}  // namespace climora
