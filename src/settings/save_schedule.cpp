/*
 * Keeps one pending flag, the time it became due and the time of the last write. DueAt combines
 * them, TakeDue and TakeAtExit clear the flag, and Failed sets it again for a retry.
 */
#include "settings/save_schedule.h"

#include <algorithm>
#include <utility>

namespace quib::settings {

void SaveSchedule::Changed(std::int64_t nowMs) {
    // Later changes keep the first pending time, so a steady run of changes never delays its
    // write.
    if (pending_) return;
    pending_ = true;
    firstPendingMs_ = nowMs;
}

std::optional<std::int64_t> SaveSchedule::DueAt() const {
    if (!pending_) return std::nullopt;
    if (!lastWriteMs_) return firstPendingMs_;
    return std::max(firstPendingMs_, *lastWriteMs_ + kMinIntervalMs);
}

bool SaveSchedule::TakeDue(std::int64_t nowMs) {
    const std::optional<std::int64_t> due = DueAt();
    if (!due || nowMs < *due) return false;
    pending_ = false;
    lastWriteMs_ = nowMs;
    return true;
}

void SaveSchedule::Failed(std::int64_t nowMs) {
    pending_ = true;
    firstPendingMs_ = nowMs + kRetryMs;
}

bool SaveSchedule::TakeAtExit() { return std::exchange(pending_, false); }

}  // namespace quib::settings
