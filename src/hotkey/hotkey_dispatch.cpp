#include "hotkey/hotkey_dispatch.h"

#include <algorithm>

namespace quib::hotkey {

HotkeyAction HandleHotkey(std::uint64_t id, Settings& settings) {
    switch (id) {
        case kToggleOverlaysId:
            settings.OverlayOn = !settings.OverlayOn;
            return HotkeyAction::OverlaysToggled;
        case kMeasureWindId:
        case kMeasureWindAltId:
            return HotkeyAction::MeasureWind;
        default:
            return HotkeyAction::None;
    }
}

std::string HotkeyTakenMessage(std::span<const int> takenIds) {
    std::string lines;
    for (const HotkeyBinding& binding : kHotkeys) {
        if (std::find(takenIds.begin(), takenIds.end(), binding.id) == takenIds.end()) {
            continue;
        }
        lines += "\n・";
        lines += binding.keyName;
        lines += " キー: ";
        lines += binding.lostFeature;
    }
    if (lines.empty()) {
        return lines;
    }
    return "次のキーは他のプログラムが使用中のため、Quib では使えません。" + lines;
}

}  // namespace quib::hotkey
