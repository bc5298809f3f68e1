#include "files/recovery_keeper.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "files/file_io.h"
#include "files/system_calls.h"

namespace climora {
namespace {

// A copy holds the user's data: for the user's eyes only.
constexpr mode_t copy_mode = 0600;

bool same_job(const CopyHeader& a, const std::string& a_text, const CopyHeader& b, const std::string& b_text) {
    return a.file_path == b.file_path && a.file_name == b.file_name && a.basis == b.basis && a_text == b_text;
}

}  // namespace

RecoveryKeeper::RecoveryKeeper(std::string folder, std::string no_folder_reason) : folder_(std::move(folder)) {
    if (folder_.empty()) {
        if (!no_folder_reason.empty()) status_ = Failure{std::move(no_folder_reason)};
        return;
    }
    status_ = check_recovery_folder(folder_);
    worker_ = std::thread([this] { run(); });
}

RecoveryKeeper::~RecoveryKeeper() {
    if (!worker_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void RecoveryKeeper::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_.has_value() || stopping_; });
        if (!pending_) return;
        Job job = std::move(*pending_);
        pending_.reset();
        busy_ = true;
        lock.unlock();
        write(std::move(job));
        lock.lock();
        busy_ = false;
        wake_.notify_all();
    }
}

void RecoveryKeeper::keep(CopyHeader header, std::string year_text) {
    if (folder_.empty()) return;
    // A failed write (a full disk, a folder we may not write) is tried again at the next tick.
    if (write_failed_.exchange(false)) last_handed_.reset();
    if (last_handed_ && same_job(last_handed_->header, last_handed_->year_text, header, year_text)) return;
    last_handed_ = Job{header, year_text};
    {
        const std::lock_guard lock(mutex_);
        pending_ = Job{std::move(header), std::move(year_text)};
    }
    wake_.notify_all();
}

void RecoveryKeeper::keep_now(CopyHeader header, std::string year_text) {
    if (folder_.empty()) return;
    quiesce();
    last_handed_ = Job{header, year_text};
    write(Job{std::move(header), std::move(year_text)});
}

void RecoveryKeeper::remove() {
    if (folder_.empty()) return;
    quiesce();
    last_handed_.reset();
    drop_slot();
}

void RecoveryKeeper::adopt(FoundCopy&& found) {
    if (folder_.empty()) return;
    quiesce();
    last_handed_.reset();
    drop_slot();
    slot_ = Slot{found.base, found.slot, std::move(found.lock)};
}

void RecoveryKeeper::flush() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return !pending_ && !busy_; });
}

Status RecoveryKeeper::status() const {
    const std::lock_guard lock(mutex_);
    return status_;
}

std::optional<std::string> RecoveryKeeper::failure_to_report() {
    const std::lock_guard lock(mutex_);
    if (status_ || failure_reported_) return std::nullopt;
    failure_reported_ = true;
    return "Recovery copies of unsaved changes cannot be written, so a crash would lose them:\n\n" + status_.reason() +
           ".\n\nClimora keeps trying; saving the year keeps your changes.";
}

void RecoveryKeeper::record(Status outcome) {
    const std::lock_guard lock(mutex_);
    status_ = std::move(outcome);
}

std::string RecoveryKeeper::own_copy_path() {
    // Once the worker is idle it stays so until this thread hands it more, so the slot is safe to read.
    flush();
    if (!slot_) return {};
    return folder_ + "/" + slot_copy_name(slot_->base, slot_->number);
}

void RecoveryKeeper::quiesce() {
    std::unique_lock lock(mutex_);
    pending_.reset();
    wake_.wait(lock, [this] { return !busy_; });
}

void RecoveryKeeper::write(Job job) {
    Status written = write_copy(std::move(job));
    // A failed write (a full disk, a folder we may not write) is tried again at the next tick.
    if (!written) write_failed_ = true;
    record(std::move(written));
}

Status RecoveryKeeper::write_copy(Job job) {
    const std::string base = copy_base_name(job.header.file_path);
    // The year took another name (Save As that could not write, New): its old copy goes, the changes
    // now live under the new name.
    if (slot_ && slot_->base != base) drop_slot();
    if (!slot_) {
        if (Status folder = check_recovery_folder(folder_); !folder) return folder;
        if (Status claimed = claim_slot(base); !claimed) return claimed;
    }
    job.header.written_at = static_cast<std::int64_t>(std::time(nullptr));
    // Renamed over the name: whatever was put there since (a link to another file) is replaced, never
    // written through.
    const std::string path = folder_ + "/" + slot_copy_name(slot_->base, slot_->number);
    return replace_name_atomically(path, recovery_copy_text(job.header, job.year_text), copy_mode);
}

Status RecoveryKeeper::claim_slot(const std::string& base) {
    // The first slot that no running program holds and whose copy's name holds nothing: a copy left
    // behind waits to be offered, and is never written over; a link, pipe or folder at a copy's or a
    // lock's name is left alone (the search for left copies reports it).
    for (int n = 1; n <= max_copy_slot; ++n) {
        Result<std::optional<CopyLock>> lock = CopyLock::try_take(folder_ + "/" + slot_lock_name(base, n));
        if (!lock || !lock->has_value()) continue;
        struct stat st {};
        const std::string copy = folder_ + "/" + slot_copy_name(base, n);
        if (::lstat(copy.c_str(), &st) == 0) continue;
        if (errno != ENOENT) return Failure{copy + ": " + std::strerror(errno)};
        slot_ = Slot{base, n, std::move(*lock.value())};
        return Done{};
    }
    return Failure{"all " + std::to_string(max_copy_slot) + " places for copies of this year in " + folder_ +
                   " are taken"};
}

void RecoveryKeeper::drop_slot() {
    if (!slot_) return;
    const std::string copy = folder_ + "/" + slot_copy_name(slot_->base, slot_->number);
    // Only the copy the keeper wrote: anything else put at its name is not ours to remove.
    struct stat st {};
    if (::lstat(copy.c_str(), &st) == 0 && S_ISREG(st.st_mode)) system_calls().unlinkat(AT_FDCWD, copy.c_str(), 0);
    slot_->lock.remove();
    slot_.reset();
}

}  // namespace climora
