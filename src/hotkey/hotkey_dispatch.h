// The two global hotkeys: which keys they are, what each id does, and what the
// player is told when another program already holds one of the keys.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "base/settings.h"
#include "text/texts.h"

namespace quib::hotkey {

struct HotkeyBinding {
    int id;                  // the id passed to the window system and back in the hotkey message
    unsigned virtualKey;     // virtual-key code
    unsigned modifiers;      // modifier flags; none for both keys
    const char* keyName;     // as the player knows the key
    text::Id lostFeature;    // what does not work while the key is taken
};

inline constexpr int kToggleOverlaysId = 0;
inline constexpr int kMeasureWindId = 1;
// Never registered; a hotkey message with this id that something else posts
// measures like F9.
inline constexpr int kMeasureWindAltId = 2;

inline constexpr std::array<HotkeyBinding, 2> kHotkeys{{
    {kToggleOverlaysId, 20, 0, "Caps Lock", text::Id::HotkeyLostToggle},
    {kMeasureWindId, 120, 0, "F9", text::Id::HotkeyLostMeasure},
}};

enum class HotkeyAction {
    None,            // unknown id: nothing happens
    OverlaysToggled, // OverlayOn flipped; the caller shows or hides the overlays at once
    MeasureWind,     // the caller measures at the cursor over the game window (getdig)
};

// Acts on one hotkey message: id 0 flips OverlayOn, ids 1 and 2 ask for a
// measurement, any other id does nothing.
HotkeyAction HandleHotkey(std::uint64_t id, Settings& settings);

// The one start-up message for the hotkeys that could not be registered
// (their ids), naming each key and what will not work; empty when every
// registration succeeded. Ids outside the table are ignored.
// keyNames, when given, names the keys the player chose instead (by id).
std::string HotkeyTakenMessage(const text::Language& language, std::span<const int> takenIds,
                               std::span<const std::string> keyNames = {});

}  // namespace quib::hotkey
