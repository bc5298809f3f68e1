#pragma once
// Whole-file reading and safe writing, shared by the year file and the settings file.
#include <string>
#include <string_view>

namespace climora {

// Reads a file whole into out. Returns an empty text on success, else the system's description.
std::string read_whole_file(const std::string& path, std::string& out);

// Writes bytes to a temporary file in the same folder, flushes it to disk and renames it over path, so
// the old file stays whole until the new one is complete. An existing file keeps its permissions.
// Returns an empty text on success, else the system's description of the failure.
std::string write_file_atomically(const std::string& path, std::string_view bytes);

}  // namespace climora
