// A tooltip: the text a window shows while the mouse rests on one of its
// controls, in the language spoken. Each window's table names a text::Id
// for each control (ControlText in texts.h); TipsIn turns it into these,
// which the window attaches to its controls.
#pragma once

#include <span>
#include <string_view>

namespace quib::text {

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

}  // namespace quib::text
