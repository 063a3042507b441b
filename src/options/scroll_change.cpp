/*
 * Turns a scroll request into a new row value only when it would move the bar or change what the
 * row shows.
 */
#include "options/scroll_change.h"

namespace quib::options {

std::optional<std::int32_t> ScrollChangeOf(int row, std::int32_t barPosition, std::int32_t shown,
                                           ScrollRequest request, std::int32_t thumb) {
    const std::int32_t target = ScrollTarget(row, barPosition, request, thumb);
    // Both must match: a bar at 7 with the row showing 5 still returns 7, so the row and settings
    // catch up.
    if (target == barPosition && target == shown) return std::nullopt;
    return target;
}

}  // namespace quib::options
