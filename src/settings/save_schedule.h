// When the settings file is written. A change is written at once unless the
// last write was less than kMinIntervalMs ago; then the changes gather and
// go out together when the interval is over, so a run of changes (a slider
// moved step by step, a window dragged about) costs a few writes a second
// and the last of them is always on disk soon after. Times are milliseconds
// of one monotonic clock.
#pragma once

#include <cstdint>
#include <optional>

namespace quib::settings {

class SaveSchedule {
public:
    static constexpr std::int64_t kMinIntervalMs = 250;
    // After a failed write (a full disk, a locked file) the settings are
    // written again this long after, until a write works.
    static constexpr std::int64_t kRetryMs = 3000;

    // A kept setting changed at nowMs.
    void Changed(std::int64_t nowMs);

    // When the pending changes are due to be written; none when every
    // change is written.
    std::optional<std::int64_t> DueAt() const;

    // True when a write is due at nowMs: the caller writes now, and the
    // pending changes count as written.
    bool TakeDue(std::int64_t nowMs);

    // The write taken at nowMs failed: the settings are due again after
    // kRetryMs; changes meanwhile wait for that write.
    void Failed(std::int64_t nowMs);

    // True when changes are still unwritten at exit: the caller writes them
    // whatever the interval.
    bool TakeAtExit();

private:
    bool pending_ = false;
    std::int64_t firstPendingMs_ = 0;
    std::optional<std::int64_t> lastWriteMs_;
};

}  // namespace quib::settings
