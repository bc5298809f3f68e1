#include "data/recovery_keeper.h"

#include <unistd.h>

#include <ctime>

#include "data/file_io.h"

namespace climora {
namespace {

bool same_job(const CopyHeader& a, const std::string& a_text, const CopyHeader& b, const std::string& b_text) {
    return a.file_path == b.file_path && a.file_name == b.file_name && a.basis == b.basis && a_text == b_text;
}

}  // namespace

RecoveryKeeper::RecoveryKeeper(std::string folder) : folder_(std::move(folder)) {
    if (!folder_.empty()) worker_ = std::thread([this] { run(); });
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
    const std::string base = copy_base_name(job.header.file_path);
    // The year took another name (Save As that could not write, New): its old copy goes, the changes
    // now live under the new name.
    if (slot_ && slot_->base != base) drop_slot();
    if (!slot_ && (!make_recovery_folder(folder_) || !claim_slot(base))) {
        write_failed_ = true;
        return;
    }
    job.header.written_at = static_cast<std::int64_t>(std::time(nullptr));
    const std::string path = folder_ + "/" + slot_copy_name(slot_->base, slot_->number);
    if (!write_file_atomically(path, recovery_copy_text(job.header, job.year_text))) write_failed_ = true;
}

bool RecoveryKeeper::claim_slot(const std::string& base) {
    // The first slot that no running program holds and that holds no copy left behind: a left copy
    // waits to be offered, and is never written over.
    for (int n = 1; n <= max_copy_slot; ++n) {
        std::optional<CopyLock> lock = CopyLock::try_take(folder_ + "/" + slot_lock_name(base, n));
        if (!lock) continue;
        if (::access((folder_ + "/" + slot_copy_name(base, n)).c_str(), F_OK) == 0) continue;
        slot_ = Slot{base, n, std::move(*lock)};
        return true;
    }
    return false;
}

void RecoveryKeeper::drop_slot() {
    if (!slot_) return;
    ::unlink((folder_ + "/" + slot_copy_name(slot_->base, slot_->number)).c_str());
    slot_->lock.remove();
    slot_.reset();
}

}  // namespace climora
