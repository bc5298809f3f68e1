#include "files/folder_output.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <system_error>

#include "files/file_io.h"
#include "files/output_target.h"
#include "files/system_calls.h"

namespace climora {
namespace {

namespace fs = std::filesystem;

// A failure of a file system call, its reason as the system words it, its error number kept.
Failure file_system_failure(const std::string& path, const std::error_code& error) {
    return Failure{path + ": " + error.message(), error.value()};
}

// Why a name that holds something other than a plain file is not written: what it is.
Failure not_a_plain_file(const std::string& file, const struct stat& st) {
    const char* kind = S_ISLNK(st.st_mode)    ? "a link"
                       : S_ISDIR(st.st_mode)  ? "a folder"
                       : S_ISFIFO(st.st_mode) ? "a pipe"
                                              : "a device or socket";
    return Failure{file + " is " + kind + "; the job writes only plain files of its own into its folder"};
}

// Whether a name in a folder (AT_FDCWD: a path) holds a plain file or nothing: what the file will be
// written over, at the moment it is looked at.
Status plain_or_absent_at(int folder, const std::string& name, const std::string& file) {
    struct stat st {};
    if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Status(Done{}) : Status(system_failure(file));
    if (S_ISREG(st.st_mode)) return Done{};
    return not_a_plain_file(file, st);
}

const char* const not_a_folder_of_its_own = " is a link; the job writes only into folders of its own";

// Why a name could not be opened as a folder: a link, something else, or the system's reason.
Failure not_a_folder(int at, const std::string& name, const std::string& folder) {
    const int error_number = errno;
    struct stat st {};
    if (::fstatat(at, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(st.st_mode)) return Failure{folder + not_a_folder_of_its_own};
        if (!S_ISDIR(st.st_mode)) return Failure{folder + ": this is not a folder"};
    }
    errno = error_number;
    return system_failure(folder);
}

// A path without "." and ".." parts and without a slash at its end, to compare folders by.
fs::path normal(const std::string& path) {
    fs::path out = fs::path(path).lexically_normal();
    if (out.has_relative_path() && !out.has_filename()) out = out.parent_path();
    return out;
}

// The folders of a job, held open from the first made to the last file written. The output folder is
// opened by the name the user gave it; every folder inside by its name in the folder that holds it, never
// through a link, so a link put in any inner folder's place while the job draws is found, not followed,
// and nothing is written outside the output folder.
class OpenFolders {
public:
    // Makes the output folder where it is missing, and opens it.
    Status open_output(const std::string& output);
    // The folder a file goes into (made and opened when it is not yet), and its name there.
    Result<FileToWrite> place_of(const std::string& file);
    // Makes and opens a folder inside the output folder, and the folders between.
    Result<std::size_t> open_inner(const fs::path& folder);
    // Whether every folder is still where it was made or found: one moved away while the job wrote (a link
    // put in its place) means the files are not where the job says they are.
    Status still_in_place() const;
    // Removes what the job made: the files given (written into folders it made), then those folders,
    // innermost first; a folder that holds anything else, or was swapped for anything else, stays.
    void remove_made(const std::vector<FileToWrite>& written) const;

private:
    struct Folder {
        std::string path;
        std::size_t parent = 0;  // the folder that holds it; the output folder has none
        std::string name;        // its name there
        FileDescriptor fd;
        bool made = false;
        dev_t device = 0;
        ino_t inode = 0;
    };
    Status add(Folder folder);

    std::vector<Folder> folders_;  // the output folder first, then each after the one that holds it
    std::map<fs::path, std::size_t> by_path_;
};

Status OpenFolders::add(Folder folder) {
    struct stat st {};
    if (::fstat(folder.fd.get(), &st) != 0) return system_failure(folder.path);
    folder.device = st.st_dev;
    folder.inode = st.st_ino;
    by_path_.emplace(normal(folder.path), folders_.size());
    folders_.push_back(std::move(folder));
    return Done{};
}

Status OpenFolders::open_output(const std::string& output) {
    // Made with the folders above it where they are missing, as the user named it: a link on the way is
    // followed, as the shell follows it.
    SystemCalls& calls = system_calls();
    // Without a slash at its end, which would follow a link at the name whatever the open asks.
    const fs::path folder = normal(output);
    fs::path partial;
    bool made = false;
    for (const fs::path& part : folder) {
        partial /= part;
        made = calls.mkdirat(AT_FDCWD, partial.c_str(), 0777) == 0;
        if (made || errno == EEXIST) continue;
        // Some file systems say why they may not make a folder before they say that it exists.
        const int error_number = errno;
        if (struct stat st {}; ::stat(partial.c_str(), &st) == 0) continue;
        errno = error_number;
        return system_failure(output);
    }
    // A link to a folder that the user named is followed; a link put where the job has just made the
    // folder is not the user's.
    FileDescriptor fd = open_folder(AT_FDCWD, folder.string(), !made);
    if (!fd.valid()) return not_a_folder(AT_FDCWD, folder.string(), output);
    return add(Folder{folder.string(), 0, {}, std::move(fd), made});
}

Result<std::size_t> OpenFolders::open_inner(const fs::path& folder) {
    if (const auto known = by_path_.find(folder); known != by_path_.end()) return known->second;
    const fs::path inside = folder.lexically_relative(normal(folders_.front().path));
    if (inside.empty() || *inside.begin() == ".." || !folder.has_filename())
        return Failure{folder.string() + " is not inside the output folder " + folders_.front().path};
    const Result<std::size_t> parent = open_inner(folder.parent_path());
    if (!parent) return parent;
    const std::string name = folder.filename().string();
    const int at = folders_[*parent].fd.get();
    const bool made = system_calls().mkdirat(at, name.c_str(), 0777) == 0;
    if (!made && errno != EEXIST) return system_failure(folder.string());
    FileDescriptor fd = open_folder(at, name, false);
    if (!fd.valid()) return not_a_folder(at, name, folder.string());
    if (Status added = add(Folder{folder.string(), *parent, name, std::move(fd), made}); !added) return added.failure();
    return folders_.size() - 1;
}

Result<FileToWrite> OpenFolders::place_of(const std::string& file) {
    const fs::path path = normal(file);
    const Result<std::size_t> folder = open_inner(path.parent_path());
    if (!folder) return folder.failure();
    return FileToWrite{folders_[*folder].fd.get(), path.filename().string(), {}, file};
}

Status OpenFolders::still_in_place() const {
    for (std::size_t i = 0; i < folders_.size(); ++i) {
        const Folder& folder = folders_[i];
        // The output folder by the name the user gave it, the folders inside by their names, not followed.
        struct stat st {};
        const int looked = i == 0 ? ::stat(folder.path.c_str(), &st)
                                  : ::fstatat(folders_[folder.parent].fd.get(), folder.name.c_str(), &st,
                                              AT_SYMLINK_NOFOLLOW);
        if (looked != 0 || st.st_dev != folder.device || st.st_ino != folder.inode)
            return Failure{folder.path + " was moved or replaced while the job wrote into it; the job writes only "
                                         "into folders of its own"};
    }
    return Done{};
}

void OpenFolders::remove_made(const std::vector<FileToWrite>& written) const {
    SystemCalls& calls = system_calls();
    for (const FileToWrite& file : written)
        for (const Folder& folder : folders_)
            if (folder.made && folder.fd.get() == file.folder) calls.unlinkat(file.folder, file.name.c_str(), 0);
    for (std::size_t i = folders_.size(); i-- > 0;) {
        const Folder& folder = folders_[i];
        if (!folder.made) continue;
        // Removing a folder never follows a link: a link that took its name stays.
        if (i == 0) calls.unlinkat(AT_FDCWD, folder.path.c_str(), AT_REMOVEDIR);
        else calls.unlinkat(folders_[folder.parent].fd.get(), folder.name.c_str(), AT_REMOVEDIR);
    }
}

// Why a write found a name taken at the moment it put a file there: what stands there now, in the words
// the check before the job uses; `otherwise` where the name has been freed since.
Failure name_taken(const std::vector<FolderFile>& files, const std::vector<std::string>& inputs, Failure otherwise) {
    for (const FolderFile& file : files)
        if (Status allowed = check_new_output(file.path, inputs, false); !allowed) return allowed.failure();
    return otherwise;
}

// Opens the folders and checks every file once more (the folder may have changed while the files were
// made); the files to write, or why not.
Result<std::vector<FileToWrite>> prepare(OpenFolders& open, const std::vector<std::string>& folders,
                                         const std::vector<FolderFile>& files, const std::vector<std::string>& inputs,
                                         bool force) {
    if (Status opened = open.open_output(folders.front()); !opened) return opened.failure();
    for (std::size_t i = 1; i < folders.size(); ++i)
        if (const Result<std::size_t> inner = open.open_inner(normal(folders[i])); !inner) return inner.failure();
    std::vector<FileToWrite> writes;
    writes.reserve(files.size());
    for (const FolderFile& file : files) {
        Result<FileToWrite> place = open.place_of(file.path);
        if (!place) return place.failure();
        if (Status allowed = check_folder_file(file.path, inputs, force); !allowed) return allowed.failure();
        if (Status plain = plain_or_absent_at(place->folder, place->name, file.path); !plain) return plain.failure();
        writes.push_back(std::move(place).value());
        writes.back().bytes = file.bytes;
    }
    return writes;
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
    if (fs::is_symlink(fs::symlink_status(folder, error))) return Failure{folder + not_a_folder_of_its_own};
    return check_output_folder(folder, FullFolder::refused_without_force, force, "a folder");
}

Status check_folder_file(const std::string& file, const std::vector<std::string>& inputs, bool force) {
    if (Status allowed = check_output_target(file, inputs, force); !allowed) return allowed;
    return plain_or_absent_at(AT_FDCWD, file, file);
}

std::string path_in(const std::string& folder, const std::string& name) { return (fs::path(folder) / name).string(); }

Status write_folder_files(const std::vector<std::string>& folders, const std::vector<FolderFile>& files,
                          const std::vector<std::string>& inputs, bool force) {
    if (folders.empty()) return Failure{"no folder was named to write the files into"};
    OpenFolders open;
    const Result<std::vector<FileToWrite>> writes = prepare(open, folders, files, inputs, force);
    if (!writes) {
        open.remove_made({});
        return writes.failure();
    }
    // Without --force no file is written over, not even one another program puts there while this one
    // writes (two imports into one folder at once): the later one is refused.
    Status written = write_files_atomically(*writes, force ? ExistingFile::replaced : ExistingFile::refused);
    if (!written) {
        open.remove_made({});  // the write has taken back the files it added
        if (written.error_number() == EEXIST) return name_taken(files, inputs, written.failure());
        return written;
    }
    // The files went where the job no longer looks: they go again, with the folders made for them.
    if (written = open.still_in_place(); !written) open.remove_made(*writes);
    return written;
}

}  // namespace climora
