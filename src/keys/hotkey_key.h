// A hotkey as Quib keeps, shows and registers it: a key and its modifiers,
// the names a person reads and types ("F9", "CapsLock", "Ctrl+Shift+F9"),
// the two start keys, and its packing into a hotkey control's word and
// RegisterHotKey's flags. The settings file, the options dialog and the
// registration all take it from here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quib::keys {

// Modifier flags as a hotkey control hands them over (HOTKEYF_SHIFT,
// HOTKEYF_CONTROL, HOTKEYF_ALT). RegisterHotKey wants other bits for the
// same keys: see RegisterHotKeyModifiers.
inline constexpr std::uint8_t kModShift = 0x01;
inline constexpr std::uint8_t kModCtrl = 0x02;
inline constexpr std::uint8_t kModAlt = 0x04;
// HOTKEYF_EXT: an extended key. It tells the arrow keys, Home, End, Page Up,
// Page Down, Insert and Delete from their twins on the numeric keypad (the
// keypad's Enter is the extended one), which share their virtual keys; a
// hotkey control shows the arrow without it as "Num 4". RegisterHotKey
// takes both twins alike.
inline constexpr std::uint8_t kModExt = 0x08;

struct Hotkey {
    std::uint8_t virtualKey = 0;  // 1..254
    // kModShift, kModCtrl, kModAlt, kModExt; the file keeps no other bit,
    // and the key's name carries kModExt
    std::uint8_t modifiers = 0;

    friend bool operator==(const Hotkey&, const Hotkey&) = default;
};

// The start keys: Caps Lock shows and hides the overlays, F9 measures the
// wind.
inline constexpr Hotkey kStartToggleOverlays{20, 0};
inline constexpr Hotkey kStartMeasureWind{120, 0};

// A hotkey control's word (HKM_GETHOTKEY, HKM_SETHOTKEY): the virtual key in
// the low byte, the modifier flags above. Reading one keeps only the four
// flags above.
constexpr std::uint16_t ControlWord(Hotkey key) {
    return static_cast<std::uint16_t>(key.virtualKey | (key.modifiers << 8));
}
constexpr Hotkey FromControlWord(std::uint16_t word) {
    constexpr unsigned kKept = kModShift | kModCtrl | kModAlt | kModExt;
    return {static_cast<std::uint8_t>(word & 0xFF), static_cast<std::uint8_t>((word >> 8) & kKept)};
}

// Key names as the file writes them: "F9", "CapsLock", "A", "Num5",
// "Ctrl+Shift+F9"; "vk123" for a key without a name. Reading takes any of
// these in any case, modifiers in any order, blanks around '+'. A name
// carries the extended flag: "Left" is the arrow key (extended), "NumLeft"
// its keypad twin, "Enter" the main Enter and "NumEnter" the keypad's; keys
// without a twin read with the flag a keyboard gives them.
std::string HotkeyText(Hotkey key);
std::optional<Hotkey> ParseHotkey(std::string_view text);

// The modifier flags RegisterHotKey wants (MOD_ALT 1, MOD_CONTROL 2,
// MOD_SHIFT 4) for a hotkey control's flags: Shift and Alt trade places.
unsigned RegisterHotKeyModifiers(std::uint8_t hotkeyControlFlags);

// Whether the window system takes the two keys as one registration: the same
// virtual key and the same RegisterHotKey modifiers. The extended flag does
// not count (an arrow key and its keypad twin, the two Enter keys, are one).
bool SameRegistration(Hotkey a, Hotkey b);

}  // namespace quib::keys
