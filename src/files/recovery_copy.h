#pragma once
// The recovery copy of a year with unsaved changes: what it holds, its text, where it lives, how a
// program shows that a copy is its own (a lock), and how the copies left behind are found again.
// A copy lives in the user's state folder, one per year file (or one for an unnamed new year), so typing
// survives a crash, a kill, a logout or a power cut; it never replaces the user's file by itself.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/result.h"
#include "data/weather_year.h"

namespace climora {

// A file as it was at one moment: enough to tell later whether it changed on disk.
struct FileFingerprint {
    bool exists = false;  // false for an unnamed year, or a file that could not be read
    std::int64_t size = 0;
    std::int64_t mtime_ns = 0;  // modification time, nanoseconds since 1970
    std::uint64_t hash = 0;     // of the file's bytes
    friend bool operator==(const FileFingerprint&, const FileFingerprint&) = default;
};

std::uint64_t text_hash(std::string_view bytes);
// The file at a path now; not existing when it cannot be read.
FileFingerprint file_fingerprint(const std::string& path);
// Whether a file changed since its fingerprint was taken: other bytes, or gone. A file touched but
// holding the same bytes has not changed.
bool file_changed(const FileFingerprint& then, const FileFingerprint& now);

// What a copy records beside the year.
struct CopyHeader {
    std::string file_path;  // the year file it belongs to, absolute; empty for an unnamed new year
    std::string file_name;  // the short name the window shows ("NEW" for an unnamed year)
    std::int64_t written_at = 0;  // seconds since 1970
    FileFingerprint basis;        // the file when the changes began
    friend bool operator==(const CopyHeader&, const CopyHeader&) = default;
};

struct RecoveryCopy {
    CopyHeader header;
    YearData year;
};

// The copy's text: a few header lines, then the year's file text exactly as a year file holds it.
std::string recovery_copy_text(const CopyHeader& header, std::string_view year_text);
// All or nothing, as the year file: a damaged or cut copy is an error, never a partial year.
Result<RecoveryCopy> parse_recovery_copy(std::string_view text);
// Reads and parses the copy at a path. Only an ordinary file is read: a link at the name is never
// followed, and a pipe, device or folder is never opened. A reason says why in words that follow the
// copy's name ("it is a folder"), with the system's description taken where the call failed.
Result<RecoveryCopy> read_recovery_copy(const std::string& path);

// Whether the year in memory holds changes a copy must keep: it is unsaved and differs from its file
// as it was when the changes began; an unnamed year only when it holds an entry. year_text is the
// year's file text.
bool changes_at_stake(bool is_saved, const std::string& file_path, const YearData& year, std::string_view year_text,
                      const FileFingerprint& basis);

// $XDG_STATE_HOME/climora, else $HOME/.local/state/climora (a relative XDG_STATE_HOME is ignored, as the
// XDG rules say); empty when neither is known, which turns the copies off (no_recovery_folder says why).
std::string recovery_folder(const char* xdg_state_home, const char* home);
inline constexpr const char* no_recovery_folder =
    "there is no folder to keep them in: neither XDG_STATE_HOME nor HOME names a folder by its full path";
// Creates the folder (and its parents) readable by the user only, as copies hold the user's data, and
// checks that copies can be made in it. Failing, the reason names the folder: it cannot be made, it is
// a file, or it may not be written.
Status check_recovery_folder(const std::string& folder);

// The absolute form of a path, as the copies name files; empty stays empty.
std::string absolute_path(const std::string& path);
// The name shared by every copy of one year file: its short name (cut to a sensible length, odd bytes
// replaced) and a hash of the full path, so two files of the same name in different folders never share
// a copy. Slot n of it is "<base>.<n>.rcv", with its lock file "<base>.<n>.lock".
std::string copy_base_name(const std::string& absolute_file_path);
inline constexpr int max_copy_slot = 999;
std::string slot_copy_name(const std::string& base, int slot);
std::string slot_lock_name(const std::string& base, int slot);

// An exclusive lock on a copy's lock file, held while a program keeps or offers that copy: other
// programs then leave the copy alone. The kernel drops it when the program dies, even by SIGKILL.
class CopyLock {
public:
    CopyLock() = default;
    ~CopyLock();
    CopyLock(CopyLock&& other) noexcept;
    CopyLock& operator=(CopyLock&& other) noexcept;
    CopyLock(const CopyLock&) = delete;
    CopyLock& operator=(const CopyLock&) = delete;

    // Takes the lock without waiting; nothing when another program holds it. A failure when the lock file
    // cannot be made, or its name holds a link, pipe, device or folder: that is never followed, and the
    // name is never opened for writing.
    static Result<std::optional<CopyLock>> try_take(const std::string& lock_path);
    bool held() const { return fd_ >= 0; }
    // Removes the lock file while still holding it (unless its name now holds another file), then lets go.
    void remove();

private:
    int fd_ = -1;
    std::string path_;
};

// A copy in the folder that no running program holds, found for offering. Its lock is held until the
// offer is settled: restored (the slot becomes the program's own), discarded or kept for later.
struct FoundCopy {
    std::string copy_path;
    std::string base;
    int slot = 0;
    CopyLock lock;  // not held when the lock file itself is at fault
    Result<RecoveryCopy> content;  // the copy, or why it cannot be read or used
};

// Deletes a found copy the user discarded, and its lock file; only an ordinary file is removed.
void discard_copy(FoundCopy& found);

// The copies of one year file (file_path absolute, empty for unnamed years), or of every file when
// all_files is set; those in use by a running program are left out. Newest first; unreadable ones first
// of all, so their message comes before any offer. A copy that cannot be used is returned with the reason:
// it cannot be read, it is damaged, or its name or its lock file's holds a link, pipe, device or folder.
std::vector<FoundCopy> find_free_copies(const std::string& folder, const std::string& file_path, bool all_files);

// "Dec 14, 2026 03:50" in local time.
std::string recovery_time_text(std::int64_t seconds);
// The prompt for one copy. now_on_disk is the copy's file today: a note says when it changed since
// the changes began. A year never saved is called a new year, with its year.
std::string recovery_prompt(const RecoveryCopy& copy, const FileFingerprint& now_on_disk);
inline constexpr const char* recovery_prompt_title = "Recovered Changes";
std::string unreadable_copy_message(const std::string& copy_path, const std::string& reason);

}  // namespace climora
