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

std::string HotkeyTakenMessage(std::span<const int> takenIds, std::span<const std::string> keyNames) {
    std::string lines;
    for (const HotkeyBinding& binding : kHotkeys) {
        if (std::find(takenIds.begin(), takenIds.end(), binding.id) == takenIds.end()) {
            continue;
        }
        lines += "\n・";
        const auto id = static_cast<std::size_t>(binding.id);
        lines += id < keyNames.size() ? keyNames[id] : std::string(binding.keyName);
        lines += "：";
        lines += binding.lostFeature;
    }
    if (lines.empty()) {
        return lines;
    }
    return "次のキーはほかのプログラムが使用中のため、Quib では使えません。" + lines + "\n\n「ｵﾌﾟｼｮﾝ」で別のキーを選べます。";
}

std::string OwnKeysClashMessage(const std::array<const char*, 2>& captions,
                                const std::array<std::string, 2>& keyNames) {
    const std::string toggle = captions[kToggleOverlaysId];
    const std::string measure = captions[kMeasureWindId];
    const std::string& toggleKey = keyNames[kToggleOverlaysId];
    const std::string& measureKey = keyNames[kMeasureWindId];
    // Two names for one registration (the two Enter keys) are both shown.
    const std::string keys =
        toggleKey == measureKey
            ? "「" + toggle + "」と「" + measure + "」に同じキー（" + toggleKey + "）が選ばれている"
            : "「" + toggle + "」（" + toggleKey + "）と「" + measure + "」（" + measureKey + "）は同じキーとして登録される";
    return keys + "ため、このキーは「" + toggle + "」だけに使います。\n・" + measure + "：" +
           kHotkeys[kMeasureWindId].lostFeature + "\n\n「ｵﾌﾟｼｮﾝ」の「" + measure + "」で別のキーを選んでください。";
}

}  // namespace quib::hotkey
