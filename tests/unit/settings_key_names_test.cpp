/*
 * Checks that hotkeys and their text convert both ways. Every virtual-key code from 1 to 254 must
 * survive a round trip under three modifier sets. A table of named keys is checked in both
 * directions, reading must tolerate case, blanks, modifier order and numeric forms, and malformed
 * text must be refused. The program's modifier bits must map onto the flags RegisterHotKey takes.
 */
#include <gtest/gtest.h>

#include "settings/key_names.h"

namespace quib::settings {
namespace {

TEST(SettingsKeyNames, EveryKeyAndModifierComesBack) {
    for (int vk = 1; vk <= 254; ++vk) {
        // The three sets are no modifier, all three, and Alt alone. Alt is wrapped in int so that
        // every element of the braced list has the same type.
        for (const int modifiers : {0, kModCtrl | kModShift | kModAlt, int{kModAlt}}) {
            const Hotkey key{static_cast<std::uint8_t>(vk), static_cast<std::uint8_t>(modifiers)};
            // Streaming the text into the failure message shows which key broke the round trip.
            EXPECT_EQ(ParseHotkey(HotkeyText(key)), key) << HotkeyText(key);
        }
    }
}

TEST(SettingsKeyNames, Names) {
    struct Case {
        Hotkey key;
        const char* text;
    };
    // A code with no name, such as 0xBA, is expected to be written as vk followed by its decimal
    // number, and ParseHotkey must read that form back.
    const Case cases[] = {
        {{20, 0}, "CapsLock"},
        {{120, 0}, "F9"},
        {{120, kModCtrl | kModShift}, "Ctrl+Shift+F9"},
        {{'A', kModAlt | kModShift}, "Shift+Alt+A"},
        {{'7', 0}, "7"},
        {{0x87, 0}, "F24"},
        {{0x60, 0}, "Num0"},
        {{0x20, kModCtrl}, "Ctrl+Space"},
        {{0x25, 0}, "Left"},
        {{0xBA, 0}, "vk186"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HotkeyText(c.key), c.text);
        EXPECT_EQ(ParseHotkey(c.text), c.key) << c.text;
    }
    // Read in any case and order, with blanks, and by number.
    EXPECT_EQ(ParseHotkey(" shift + CTRL+f9 "), (Hotkey{120, kModCtrl | kModShift}));
    EXPECT_EQ(ParseHotkey("capslock"), (Hotkey{20, 0}));
    EXPECT_EQ(ParseHotkey("a"), (Hotkey{'A', 0}));
    EXPECT_EQ(ParseHotkey("VK120"), (Hotkey{120, 0}));
    // Each of these is refused: an F number out of range, a key with no number, a vk with no
    // digits or bad digits, two characters, a lone modifier, an empty part between plus signs, or
    // an unknown modifier.
    for (const char* bad : {"F0", "F25", "Num", "vk", "vk-1", "vk1x", "AB", "Ctrl", "Ctrl++A", "Meta+A", "+"})
        EXPECT_EQ(ParseHotkey(bad), std::nullopt) << bad;
}

TEST(SettingsKeyNames, RegisterHotKeyModifiers) {
    struct Case {
        std::uint8_t control;
        unsigned registered;
    };
    const Case cases[] = {
        {0, 0},
        {kModShift, 0x0004},
        {kModCtrl, 0x0002},
        {kModAlt, 0x0001},
        {kModShift | kModCtrl | kModAlt, 0x0007},
        {kModShift | kModAlt, 0x0005},
    };
    // The expected values are the Win32 MOD_ALT 1, MOD_CONTROL 2 and MOD_SHIFT 4 bits, so Shift
    // with Alt gives 4 + 1 = 5. The control bits are printed as an int so a failure shows a
    // number, not a raw byte.
    for (const Case& c : cases) EXPECT_EQ(RegisterHotKeyModifiers(c.control), c.registered) << int{c.control};
}

}  // namespace
}  // namespace quib::settings
