/*
 * Maps hotkey ids to actions and builds the start-up messages about hotkeys. HandleHotkey flips
 * the shared overlay flag itself and leaves the measuring to the caller. HotkeyTakenMessage joins
 * one filled line per taken binding and wraps them in one message. OwnKeysClashMessage chooses one
 * of two texts by whether the two key names match.
 */
#include "hotkey/hotkey_dispatch.h"

#include <algorithm>

namespace quib::hotkey {

// The int id constants are promoted to the 64-bit id before comparing, so an id that is larger
// than any case falls to None.
HotkeyAction HandleHotkey(std::uint64_t id, bool& overlayOn) {
    switch (id) {
        case kToggleOverlaysId:
            overlayOn = !overlayOn;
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
        // Bindings are walked in table order, not in takenIds order, so an id listed twice still
        // gives one line and ids outside the table are never read.
        if (std::find(takenIds.begin(), takenIds.end(), binding.id) == takenIds.end()) {
            continue;
        }
        const auto id = static_cast<std::size_t>(binding.id);
        // A chosen key name wins only when keyNames reaches this id; with the default empty span
        // the start key's name is used.
        const std::string key = id < keyNames.size() ? keyNames[id] : std::string(binding.keyName);
        lines += text::Fill(text::Say(language, text::Id::HotkeyTakenLine),
                            {key, text::Say(language, binding.lostFeature)});
    }
    // When no binding was taken, an empty string is returned instead of the wrapping text around
    // no lines.
    if (lines.empty()) {
        return lines;
    }
    return text::Fill(text::Say(language, text::Id::HotkeysTaken), {lines});
}

std::string OwnKeysClashMessage(const text::Language& language, const std::array<text::Id, 2>& captions,
                                const std::array<std::string, 2>& keyNames) {
    const std::string_view toggle = text::Say(language, captions[kToggleOverlaysId]);
    const std::string_view measure = text::Say(language, captions[kMeasureWindId]);
    const std::string& toggleKey = keyNames[kToggleOverlaysId];
    const std::string& measureKey = keyNames[kMeasureWindId];
    const std::string_view lost = text::Say(language, kHotkeys[kMeasureWindId].lostFeature);
    // Two names for one registration (the two Enter keys) are both shown.
    if (toggleKey == measureKey)
        return text::Fill(text::Say(language, text::Id::OwnKeysSameKey), {toggle, measure, toggleKey, lost});
    // Different names: both are filled in, the toggle key first.
    return text::Fill(text::Say(language, text::Id::OwnKeysOneRegistration),
                      {toggle, measure, toggleKey, measureKey, lost});
}

}  // namespace quib::hotkey
