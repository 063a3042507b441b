// A tooltip: the text a window shows while the mouse rests on one of its
// controls. Each window keeps a table of these, one line a control.
#pragma once

#include <span>
#include <string_view>

namespace quib {

struct ControlTip {
    int controlId;
    std::string_view text;  // UTF-8; "\n" starts a new line
};

// The tip of a control, or an empty text when it has none.
constexpr std::string_view TipOf(std::span<const ControlTip> tips, int controlId) {
    for (const ControlTip& tip : tips)
        if (tip.controlId == controlId) return tip.text;
    return {};
}

}  // namespace quib
