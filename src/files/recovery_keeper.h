#pragma once
// Keeps one program's own recovery copy in step with the year in memory. The window hands it the year
// as text (quick: a few microseconds of formatting); a worker thread claims a slot, locks it and writes
// the copy atomically, so typing never waits for the disk and its fsync.
//
// Nothing it writes in the state folder follows a link: a copy is written beside its name and renamed
// over it, and a slot whose copy or lock name holds anything but what the keeper made is passed over.
// When copies cannot be kept (the folder is missing and cannot be made, is a file, may not be written or
// is full; there is no folder at all) the keeper says so once, for the window to tell the user, and
// keeps trying quietly: the next write that works puts the copy in place.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "files/recovery_copy.h"

namespace climora {

class RecoveryKeeper {
public:
    // An empty folder turns the copies off: every call is then a no-op. no_folder_reason says why there
    // is none when the user should hear of it (no_recovery_folder); empty, the copies are off quietly.
    // A folder is checked (and made) at once, so a folder that cannot serve is known from the start.
    explicit RecoveryKeeper(std::string folder, std::string no_folder_reason = {});
    // Finishes a write already asked for, then stops the worker. The copy stays: only remove() clears it.
    ~RecoveryKeeper();
    RecoveryKeeper(const RecoveryKeeper&) = delete;
    RecoveryKeeper& operator=(const RecoveryKeeper&) = delete;

    const std::string& folder() const { return folder_; }

    // The year as it stands; its copy is written on the worker unless the last one holds the same.
    void keep(CopyHeader header, std::string year_text);
    // The same, written before returning (a signal or the session's save request: the program may end
    // next).
    void keep_now(CopyHeader header, std::string year_text);
    // Removes the program's own copy and lets go of its slot; a write under way finishes first.
    void remove();
    // A restored copy becomes the program's own: its slot and lock pass to the keeper, and the next
    // keep() writes over it.
    void adopt(FoundCopy&& found);
    // Waits until the worker has written what it was handed.
    void flush();
    // The copy the keeper holds now, empty for none.
    std::string own_copy_path();

    // Whether copies can be kept: Done while they are, else the latest reason they cannot, naming the
    // folder or the copy (a write under way may change it).
    Status status() const;
    // The message that copies cannot be kept, once a run: the first time copies fail, the words for
    // the user; nothing before that and nothing ever after.
    std::optional<std::string> failure_to_report();

private:
    struct Job {
        CopyHeader header;
        std::string year_text;
    };
    struct Slot {
        std::string base;
        int number = 0;
        CopyLock lock;
    };
    void run();
    // The three below run on the worker, or on the caller's thread once the worker is idle.
    void write(Job job);
    Status write_copy(Job job);
    Status claim_slot(const std::string& base);
    void drop_slot();
    void record(Status outcome);
    // Drops a write not yet begun and waits for one under way.
    void quiesce();

    std::string folder_;
    std::optional<Slot> slot_;
    // What was last handed for writing (the header without its time, and the year), so an unchanged
    // year is not written again every tick.
    std::optional<Job> last_handed_;
    std::atomic<bool> write_failed_ = false;

    mutable std::mutex mutex_;
    Status status_ = Done{};  // under mutex_, as the two below
    bool failure_reported_ = false;
    std::condition_variable wake_;
    std::optional<Job> pending_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace climora
