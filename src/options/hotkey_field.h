// What a hotkey field of the options dialog shows, and which keystrokes the
// keyboard hook takes for it while it has the focus. The window side reads
// the field and the keyboard and carries out what these decide.
#pragma once

#include "text/texts.h"

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>

namespace quib::options {

// What a hotkey field holds after it handled a keystroke itself (word as
// HKM_GETHOTKEY gives it: the key in the low byte, the modifiers above).
enum class HotkeyFieldReading {
    Chosen,    // a key: the host hears of it and the field then shows the key registered
    Building,  // no key while a modifier is held: a combination being put together, left as it is
    Empty,     // no key and no modifier held (a modifier pressed and let go alone, or a key the
               // field clears on): the field shows the registered key again
};
HotkeyFieldReading ReadHotkeyField(std::uint16_t word, bool modifierHeld);

// The note under hotkey row `id` (0 show/hide, 1 measure) when the key
// chosen there is the other row's key: it names the other row, in the
// language given.
std::string HotkeyClashNote(const text::Language& language, int id);

// The keystrokes the hook takes for the focused field. A key taken when
// pressed has its release taken too, so neither the field nor another
// program sees half a keystroke; the release of a key the field saw going
// down goes to the field.
class HotkeyFieldKeys {
public:
    // A key went down with these modifiers held (hotkey control flags: 1
    // Shift, 2 Ctrl, 4 Alt): the hotkey control word the field is to show
    // (the extended flag 8 added for an extended key), or nothing when the
    // key is left to the field and the dialog (see HookTakesKey).
    std::optional<std::uint16_t> Pressed(std::uint8_t virtualKey, std::uint8_t modifiers, bool extended);
    // A key came up: whether the hook takes the release.
    bool Released(std::uint8_t virtualKey);
    // The field got the focus: no key is down through the hook yet.
    void Reset() { taken_.reset(); }

private:
    std::bitset<256> taken_;  // keys whose release is taken
};

}  // namespace quib::options
