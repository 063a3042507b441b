/*
 * Converts hotkeys between their packed form (a virtual key plus hotkey-control modifier flags)
 * and the text names the file stores, and maps those flags to RegisterHotKey's. A key is named
 * from the fixed-name table first, then the digit, letter, keypad and F-key ranges, then a "vk"
 * number. Parsing reads the '+'-separated modifiers, then tries the keypad-twin names before the
 * ordinary ones. It sets kModExt so that HotkeyText gives the same name back: "Left" gets the
 * flag, "NumLeft" does not.
 */
#include "keys/hotkey_key.h"

#include <array>

#include "base/ascii_text.h"

namespace quib::keys {
namespace {

struct NamedKey {
    std::uint8_t vk;
    std::string_view name;
};

// Keys whose code means the same key on every layout. The punctuation keys
// other than comma and period (VK_OEM_1 and so on) sit elsewhere on a
// Japanese keyboard than on an English one, so they keep their numbers.
constexpr std::array<NamedKey, 44> kNamedKeys{{
    {0x08, "Backspace"}, {0x09, "Tab"}, {0x0C, "Clear"}, {0x0D, "Enter"}, {0x13, "Pause"},
    {0x14, "CapsLock"}, {0x15, "Kana"}, {0x19, "Kanji"}, {0x1B, "Esc"}, {0x1C, "Convert"},
    {0x1D, "NonConvert"}, {0x20, "Space"}, {0x21, "PageUp"}, {0x22, "PageDown"}, {0x23, "End"},
    {0x24, "Home"}, {0x25, "Left"}, {0x26, "Up"}, {0x27, "Right"}, {0x28, "Down"},
    {0x2C, "PrintScreen"}, {0x2D, "Insert"}, {0x2E, "Delete"}, {0x2F, "Help"}, {0x5B, "LeftWin"},
    {0x5C, "RightWin"}, {0x5D, "Apps"}, {0x5F, "Sleep"}, {0x6A, "NumMultiply"}, {0x6B, "NumAdd"},
    {0x6C, "NumSeparator"}, {0x6D, "NumSubtract"}, {0x6E, "NumDecimal"}, {0x6F, "NumDivide"},
    {0x90, "NumLock"}, {0x91, "ScrollLock"}, {0xA6, "BrowserBack"}, {0xA7, "BrowserForward"},
    {0xAD, "VolumeMute"}, {0xAE, "VolumeDown"}, {0xAF, "VolumeUp"}, {0xB3, "MediaPlayPause"},
    {0xBC, "Comma"}, {0xBE, "Period"},
}};

// Covers the codes first..last inclusive; with a prefix the name is prefix plus firstNumber plus
// the offset, so 0x73 in the F range gives "F" and 1 + 3, "F4".
struct KeyRange {
    std::uint8_t first;
    std::uint8_t last;
    std::string_view prefix;
    int firstNumber;  // the number after the prefix; -1: the letter or digit itself
};

constexpr std::array<KeyRange, 4> kKeyRanges{{
    {'0', '9', "", -1},
    {'A', 'Z', "", -1},
    {0x60, 0x69, "Num", 0},  // numeric keypad 0..9
    {0x70, 0x87, "F", 1},    // F1..F24
}};

constexpr std::string_view kVkPrefix = "vk";

// The keypad's twins of keys that share their virtual key: each named for
// the face the plain name does not mean.
constexpr std::array<NamedKey, 11> kKeypadTwins{{
    {0x0D, "NumEnter"}, {0x21, "NumPageUp"}, {0x22, "NumPageDown"}, {0x23, "NumEnd"},
    {0x24, "NumHome"}, {0x25, "NumLeft"}, {0x26, "NumUp"}, {0x27, "NumRight"},
    {0x28, "NumDown"}, {0x2D, "NumInsert"}, {0x2E, "NumDelete"},
}};

// Whether a keyboard sends the key as an extended key, as a hotkey control
// then reports it: the navigation block, the Windows and menu keys,
// Print Screen, the keypad's divide, Num Lock and the browser and media keys.
bool ExtendedByNature(std::uint8_t vk) {
    return (vk >= 0x21 && vk <= 0x28) || vk == 0x2C || vk == 0x2D || vk == 0x2E || (vk >= 0x5B && vk <= 0x5D) ||
           vk == 0x5F || vk == 0x6F || vk == 0x90 || (vk >= 0xA6 && vk <= 0xB7);
}

// Returns nullopt for a key without a twin, so HotkeyText then falls back to the plain name
// whatever the extended flag says.
std::optional<std::string_view> TwinName(std::uint8_t vk) {
    for (const NamedKey& key : kKeypadTwins)
        if (key.vk == vk) return key.name;
    return std::nullopt;
}

// Fixed names win over the ranges. A code in no table gets "vk" and its decimal value: 0xBA gives
// "vk186".
std::string KeyName(std::uint8_t vk) {
    for (const NamedKey& key : kNamedKeys)
        if (key.vk == vk) return std::string(key.name);
    for (const KeyRange& range : kKeyRanges) {
        if (vk < range.first || vk > range.last) continue;
        // Digits and letters are their own ASCII codes, so the code itself is the one-character
        // name.
        if (range.firstNumber < 0) return std::string(1, static_cast<char>(vk));
        return std::string(range.prefix) + std::to_string(range.firstNumber + (vk - range.first));
    }
    return std::string(kVkPrefix) + std::to_string(vk);
}

// The reverse of KeyName, tried in the same order. It returns nullopt when nothing matches.
std::optional<std::uint8_t> ParseKeyName(std::string_view name) {
    for (const NamedKey& key : kNamedKeys)
        if (SameName(key.name, name)) return key.vk;
    for (const KeyRange& range : kKeyRanges) {
        if (range.firstNumber < 0) {
            if (name.size() == 1) {
                // Uppercasing lets "a" read as 0x41, the code of 'A'.
                const char c = UpperAscii(name[0]);
                if (c >= static_cast<char>(range.first) && c <= static_cast<char>(range.last))
                    return static_cast<std::uint8_t>(c);
            }
            continue;
        }
        // The prefix must be followed by at least one character, so a bare "F" or "Num" is not
        // read as a number.
        if (name.size() <= range.prefix.size() || !SameName(name.substr(0, range.prefix.size()), range.prefix))
            continue;
        const std::string_view digits = name.substr(range.prefix.size());
        // Only text that starts with a digit after the prefix reaches ParseInRange. "NumLock"
        // stops here but has already matched the fixed table.
        if (digits.front() < '0' || digits.front() > '9') continue;
        const std::optional<std::int32_t> number =
            ParseInRange(digits, range.firstNumber, range.firstNumber + (range.last - range.first));
        // The number is mapped back into the range. "F12" is 12 in 1..24, giving 0x70 + 11 = 0x7B.
        if (number) return static_cast<std::uint8_t>(range.first + (*number - range.firstNumber));
    }
    // The "vk" form takes 1..254 only, so "vk0" and "vk255" give nullopt.
    if (name.size() > kVkPrefix.size() && SameName(name.substr(0, kVkPrefix.size()), kVkPrefix)) {
        const std::string_view digits = name.substr(kVkPrefix.size());
        if (digits.front() >= '0' && digits.front() <= '9')
            if (const std::optional<std::int32_t> vk = ParseInRange(digits, 1, 254))
                return static_cast<std::uint8_t>(*vk);
    }
    return std::nullopt;
}

struct NamedModifier {
    std::uint8_t flag;
    std::string_view name;
};

// In the order the file writes them.
constexpr std::array<NamedModifier, 3> kModifiers{{
    {kModCtrl, "Ctrl"},
    {kModShift, "Shift"},
    {kModAlt, "Alt"},
}};

}  // namespace

// Modifiers are always written in kModifiers' order, whatever their bits. Modifiers 0x03 with vk
// 0x78 gives "Ctrl+Shift+F9".
std::string HotkeyText(Hotkey key) {
    std::string text;
    for (const NamedModifier& modifier : kModifiers) {
        if ((key.modifiers & modifier.flag) == 0) continue;
        text += modifier.name;
        text += '+';
    }
    const bool extended = (key.modifiers & kModExt) != 0;
    // The twin name is used only when the extended flag differs from what the key has by nature.
    // Enter with kModExt gives "NumEnter"; Left without it gives "NumLeft".
    if (extended != ExtendedByNature(key.virtualKey))
        if (const std::optional<std::string_view> twin = TwinName(key.virtualKey)) return text + std::string(*twin);
    return text + KeyName(key.virtualKey);
}

// Every segment before a '+' must name a modifier, or the whole text fails. A repeated modifier
// only sets its bit again; the last segment is the key.
std::optional<Hotkey> ParseHotkey(std::string_view text) {
    Hotkey key;
    for (;;) {
        const std::size_t plus = text.find('+');
        if (plus == std::string_view::npos) break;
        const std::string_view name = Trim(text.substr(0, plus));
        bool found = false;
        for (const NamedModifier& modifier : kModifiers) {
            if (!SameName(name, modifier.name)) continue;
            key.modifiers |= modifier.flag;
            found = true;
        }
        if (!found) return std::nullopt;
        text.remove_prefix(plus + 1);
    }
    const std::string_view name = Trim(text);
    for (const NamedKey& twin : kKeypadTwins) {
        if (!SameName(twin.name, name)) continue;
        key.virtualKey = twin.vk;
        // A twin gets the flag opposite to its nature: NumEnter (0x0D) gains kModExt, while
        // NumLeft (0x25) gets none.
        if (!ExtendedByNature(twin.vk)) key.modifiers |= kModExt;
        return key;
    }
    const std::optional<std::uint8_t> vk = ParseKeyName(name);
    if (!vk) return std::nullopt;
    key.virtualKey = *vk;
    // An ordinary name gets the flag the keyboard gives that key, matching HotkeyText's check.
    if (ExtendedByNature(*vk)) key.modifiers |= kModExt;
    return key;
}

// Shift (0x01) becomes 4 and Alt (0x04) becomes 1, while kModExt is dropped. Ctrl+Shift, 0x03,
// gives 0x0006.
unsigned RegisterHotKeyModifiers(std::uint8_t hotkeyControlFlags) {
    constexpr unsigned kRegisterAlt = 0x0001;
    constexpr unsigned kRegisterControl = 0x0002;
    constexpr unsigned kRegisterShift = 0x0004;
    unsigned modifiers = 0;
    if (hotkeyControlFlags & kModShift) modifiers |= kRegisterShift;
    if (hotkeyControlFlags & kModCtrl) modifiers |= kRegisterControl;
    if (hotkeyControlFlags & kModAlt) modifiers |= kRegisterAlt;
    return modifiers;
}

// Comparing the RegisterHotKey flags rather than the raw bits ignores kModExt, so "Left" and
// "NumLeft" count as one registration.
bool SameRegistration(Hotkey a, Hotkey b) {
    return a.virtualKey == b.virtualKey && RegisterHotKeyModifiers(a.modifiers) == RegisterHotKeyModifiers(b.modifiers);
}

}  // namespace quib::keys
