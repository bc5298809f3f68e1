#include "files/folder_output.h"

#include <filesystem>
#include <system_error>

#include "files/file_io.h"
#include "files/output_target.h"

namespace climora {
namespace {

namespace fs = std::filesystem;

// A failure of a file system call, its reason as the system words it, its error number kept.
Failure file_system_failure(const std::string& path, const std::error_code& error) {
    return Failure{path + ": " + error.message(), error.value()};
}

Status plain_or_absent(const std::string& file) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    if (error && error != std::errc::no_such_file_or_directory) return file_system_failure(file, error);
    if (!fs::exists(status) || fs::is_regular_file(status)) return Done{};
    const char* kind = fs::is_symlink(status)     ? "a link"
                       : fs::is_directory(status) ? "a folder"
                       : fs::is_fifo(status)      ? "a pipe"
                                                  : "a device or socket";
    return Failure{file + " is " + kind + "; the job writes only plain files of its own into its folder"};
}

// Removes what was written into folders this job made, and those folders, innermost first.
void remove_made(const std::vector<std::string>& made, const std::vector<FolderFile>& files) {
    std::error_code error;
    for (const FolderFile& file : files)
        for (const std::string& folder : made)
            if (fs::path(file.path).parent_path() == fs::path(folder)) fs::remove(file.path, error);
    for (auto folder = made.rbegin(); folder != made.rend(); ++folder) fs::remove(*folder, error);
}

}  // namespace

Status check_output_folder(const std::string& folder, FullFolder rule, bool force, const std::string& what) {
    if (folder == standard_output_name) return Failure{what + " is a folder of files: name the folder with --output DIR"};
    std::error_code error;
    const fs::file_status status = fs::symlink_status(folder, error);
    if (error && error != std::errc::no_such_file_or_directory) return file_system_failure(folder, error);
    if (!fs::exists(status)) return Done{};
    // A link to nothing would be taken for a free name, and making the folder would then fail with
    // "File exists"; the folder it names is not made through it either.
    if (fs::is_symlink(status) && !fs::exists(fs::status(folder, error)))
        return Failure{folder + " is a link to " + fs::read_symlink(folder, error).string() +
                       ", which does not exist; make that folder first, or name another"};
    // A link to a folder is followed, as the shell follows it; anything else of the name is refused.
    if (!fs::is_directory(fs::status(folder, error))) return Failure{folder + ": this is not a folder"};
    if (rule == FullFolder::written_into || force) return Done{};
    if (!fs::is_empty(folder, error)) return Failure{folder + " is not empty; --force writes into it"};
    if (error) return file_system_failure(folder, error);
    return Done{};
}

Status check_inner_folder(const std::string& folder, bool force) {
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(folder, error)))
        return Failure{folder + " is a link; the job writes only into folders of its own"};
    return check_output_folder(folder, FullFolder::refused_without_force, force, "a folder");
}

Status check_folder_file(const std::string& file, const std::vector<std::string>& inputs, bool force) {
    if (Status allowed = check_output_target(file, inputs, force); !allowed) return allowed;
    return plain_or_absent(file);
}

std::string path_in(const std::string& folder, const std::string& name) { return (fs::path(folder) / name).string(); }

Status write_folder_files(const std::vector<std::string>& folders, const std::vector<FolderFile>& files,
                          const std::vector<std::string>& inputs, bool force) {
    std::vector<std::string> made;
    std::error_code error;
    for (const std::string& folder : folders) {
        const bool new_folder = fs::create_directories(folder, error);
        if (error) {
            remove_made(made, {});
            return file_system_failure(folder, error);
        }
        if (new_folder) made.push_back(folder);
    }
    std::vector<FileToWrite> writes;
    writes.reserve(files.size());
    for (const FolderFile& file : files) {
        if (Status allowed = check_folder_file(file.path, inputs, force); !allowed) {
            remove_made(made, {});
            return allowed;
        }
        writes.push_back({file.path, file.bytes});
    }
    if (Status written = write_files_atomically(writes); !written) {
        remove_made(made, files);
        return written;
    }
    return Done{};
}

}  // namespace climora
