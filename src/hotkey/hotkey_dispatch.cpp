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

std::string HotkeyTakenMessage(const text::Language& language, std::span<const int> takenIds,
                               std::span<const std::string> keyNames) {
    std::string lines;
    for (const HotkeyBinding& binding : kHotkeys) {
        if (std::find(takenIds.begin(), takenIds.end(), binding.id) == takenIds.end()) {
            continue;
        }
        const auto id = static_cast<std::size_t>(binding.id);
        const std::string key = id < keyNames.size() ? keyNames[id] : std::string(binding.keyName);
        lines += text::Fill(text::Say(language, text::Id::HotkeyTakenLine),
                            {key, text::Say(language, binding.lostFeature)});
    }
    if (lines.empty()) {
        return lines;
    }
    return text::Fill(text::Say(language, text::Id::HotkeysTaken), {lines});
}

}  // namespace quib::hotkey
