// Hotkeys as the settings file writes them: a key and its modifiers, and the
// names a person reads and types ("F9", "CapsLock", "Ctrl+Shift+F9").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quib::settings {

// Modifier flags as a hotkey control hands them over (HOTKEYF_SHIFT,
// HOTKEYF_CONTROL, HOTKEYF_ALT). RegisterHotKey wants other bits for the
// same keys: see RegisterHotKeyModifiers.
inline constexpr std::uint8_t kModShift = 0x01;
inline constexpr std::uint8_t kModCtrl = 0x02;
inline constexpr std::uint8_t kModAlt = 0x04;

struct Hotkey {
    std::uint8_t virtualKey = 0;  // 1..254
    std::uint8_t modifiers = 0;   // kModShift, kModCtrl, kModAlt; the file keeps no other bit

    friend bool operator==(const Hotkey&, const Hotkey&) = default;
};

// Key names as the file writes them: "F9", "CapsLock", "A", "Num5",
// "Ctrl+Shift+F9"; "vk123" for a key without a name. Reading takes any of
// these in any case, modifiers in any order, blanks around '+'.
std::string HotkeyText(Hotkey key);
std::optional<Hotkey> ParseHotkey(std::string_view text);

// The modifier flags RegisterHotKey wants (MOD_ALT 1, MOD_CONTROL 2,
// MOD_SHIFT 4) for a hotkey control's flags: Shift and Alt trade places.
unsigned RegisterHotKeyModifiers(std::uint8_t hotkeyControlFlags);

}  // namespace quib::settings
