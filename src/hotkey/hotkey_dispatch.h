// The two global hotkeys: which keys they are, what each id does, and what the
// player is told when another program already holds one of the keys, or when
// the player chose one key for both.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "text/texts.h"

namespace quib::hotkey {

// Each id's start key is in keys/hotkey_key.h.
struct HotkeyBinding {
    int id;                  // the id passed to the window system and back in the hotkey message
    const char* keyName;     // the start key as the player knows it
    text::Id lostFeature;    // what does not work while the key is taken
};

inline constexpr int kToggleOverlaysId = 0;
inline constexpr int kMeasureWindId = 1;
// Never registered; a hotkey message with this id that something else posts
// measures like F9.
inline constexpr int kMeasureWindAltId = 2;

inline constexpr std::array<HotkeyBinding, 2> kHotkeys{{
    {kToggleOverlaysId, "Caps Lock", text::Id::HotkeyLostToggle},
    {kMeasureWindId, "F9", text::Id::HotkeyLostMeasure},
}};

enum class HotkeyAction {
    None,            // unknown id: nothing happens
    OverlaysToggled, // overlayOn flipped; the caller shows or hides the overlays at once
    MeasureWind,     // the caller measures at the cursor over the game window (MeasureWindAt)
};

// Acts on one hotkey message: id 0 flips overlayOn (the process-wide
// OverlayOn), ids 1 and 2 ask for a measurement, any other id does nothing.
HotkeyAction HandleHotkey(std::uint64_t id, bool& overlayOn);

// The one start-up message for the hotkeys that could not be registered
// (their ids), naming each key and what will not work; empty when every
// registration succeeded. Ids outside the table are ignored.
// keyNames, when given, names the keys the player chose instead (by id).
std::string HotkeyTakenMessage(const text::Language& language, std::span<const int> takenIds,
                               std::span<const std::string> keyNames = {});

// The start-up message when the two keys the player chose are one
// registration: the show/hide key keeps it and the measure key is not
// registered. captions: the options dialog's rows that choose the keys;
// keyNames: the keys as the player chose them (both by id).
std::string OwnKeysClashMessage(const text::Language& language, const std::array<text::Id, 2>& captions,
                                const std::array<std::string, 2>& keyNames);

}  // namespace quib::hotkey
