// Whether a scroll bar's request is a change worth telling the host about.
// A request at the end of a row's range, or a thumb let go where it was
// picked up, asks for nothing new; telling the host would re-place or
// re-style the overlays and write the settings for nothing.
#pragma once

#include <cstdint>
#include <optional>

#include "options/options_rules.h"

namespace quib::options {

// The value row `row`'s scroll bar moves to on `request` (`thumb`: where a
// let-go thumb stands), when that is a change: nothing when the bar already
// stands at the target (`barPosition`) and the row shows it (`shown`). A bar
// that stands apart from the row's value is brought back to it.
std::optional<std::int32_t> ScrollChangeOf(int row, std::int32_t barPosition, std::int32_t shown,
                                           ScrollRequest request, std::int32_t thumb = 0);

}  // namespace quib::options
