/*
 * Decides what a hotkey field shows after a keystroke and words the note for a key that clashes
 * with the other row's. It also remembers, per virtual key, whether the hook took its press, so
 * Released takes exactly those releases.
 */
#include "options/hotkey_field.h"

#include "keys/hotkey_key.h"
#include "options/options_layout.h"
#include "options/options_rules.h"

namespace quib::options {
namespace {

constexpr std::uint8_t kModifierFlags = keys::kModShift | keys::kModCtrl | keys::kModAlt;

}  // namespace

HotkeyFieldReading ReadHotkeyField(std::uint16_t word, bool modifierHeld) {
    if ((word & 0xFF) != 0) return HotkeyFieldReading::Chosen;
    return modifierHeld ? HotkeyFieldReading::Building : HotkeyFieldReading::Empty;
}

std::string HotkeyClashNote(const text::Language& language, int id) {
    return text::Fill(text::Say(language, kHotkeyClashNote), {text::Say(language, kHotkeyLabels[id == 0 ? 1 : 0])});
}

std::optional<std::uint16_t> HotkeyFieldKeys::Pressed(std::uint8_t virtualKey, std::uint8_t modifiers, bool extended) {
    modifiers &= kModifierFlags;
    const bool take = HookTakesKey(virtualKey, modifiers);
    // Written even when the key is not taken, so a stale bit is cleared and that key's release
    // then goes to the field.
    taken_[virtualKey] = take;
    if (!take) return std::nullopt;
    if (extended) modifiers |= keys::kModExt;  // named as the field names it
    return keys::ControlWord({virtualKey, modifiers});
}

bool HotkeyFieldKeys::Released(std::uint8_t virtualKey) {
    const bool wasTaken = taken_[virtualKey];
    taken_[virtualKey] = false;
    return wasTaken;
}

}  // namespace quib::options
