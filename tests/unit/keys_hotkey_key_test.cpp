#include <gtest/gtest.h>

#include <optional>

#include "keys/hotkey_key.h"

namespace quib::keys {
namespace {

// Every key comes back with its modifiers; the extended flag comes back
// where it tells two keys apart (the navigation keys and Enter from their
// keypad twins), and is what a keyboard gives elsewhere.
TEST(HotkeyKey, EveryKeyAndModifierComesBack) {
    int twoFaced = 0;
    for (int vk = 1; vk <= 254; ++vk) {
        for (const int modifiers : {0, kModCtrl | kModShift | kModAlt, int{kModAlt}}) {
            const Hotkey plain{static_cast<std::uint8_t>(vk), static_cast<std::uint8_t>(modifiers)};
            const Hotkey extended{plain.virtualKey, static_cast<std::uint8_t>(modifiers | kModExt)};
            const std::optional<Hotkey> plainBack = ParseHotkey(HotkeyText(plain));
            const std::optional<Hotkey> extendedBack = ParseHotkey(HotkeyText(extended));
            ASSERT_TRUE(plainBack && extendedBack) << vk;
            for (const Hotkey& back : {*plainBack, *extendedBack}) {
                EXPECT_EQ(back.virtualKey, vk);
                EXPECT_EQ(back.modifiers & ~kModExt, modifiers) << HotkeyText(back);
            }
            if (*plainBack == plain && *extendedBack == extended) {
                ++twoFaced;
            } else {
                EXPECT_EQ(*plainBack, *extendedBack) << HotkeyText(plain) << " and " << HotkeyText(extended);
            }
        }
    }
    EXPECT_EQ(twoFaced, 11 * 3);  // eleven twins, three modifier sets each
}

TEST(HotkeyKey, Names) {
    struct Case {
        Hotkey key;
        const char* text;
    };
    const Case cases[] = {
        {{20, 0}, "CapsLock"},
        {{120, 0}, "F9"},
        {{120, kModCtrl | kModShift}, "Ctrl+Shift+F9"},
        {{'A', kModAlt | kModShift}, "Shift+Alt+A"},
        {{'7', 0}, "7"},
        {{0x87, 0}, "F24"},
        {{0x60, 0}, "Num0"},
        {{0x20, kModCtrl}, "Ctrl+Space"},
        {{0x25, kModExt}, "Left"},
        {{0x25, kModCtrl | kModExt}, "Ctrl+Left"},
        {{0x25, 0}, "NumLeft"},
        {{0x2E, kModExt}, "Delete"},
        {{0x0D, 0}, "Enter"},
        {{0x0D, kModExt}, "NumEnter"},
        {{0x6F, kModExt}, "NumDivide"},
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
    for (const char* bad : {"F0", "F25", "Num", "vk", "vk-1", "vk1x", "AB", "Ctrl", "Ctrl++A", "Meta+A", "+"})
        EXPECT_EQ(ParseHotkey(bad), std::nullopt) << bad;
}

TEST(HotkeyKey, RegisterHotKeyModifiers) {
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
    for (const Case& c : cases) EXPECT_EQ(RegisterHotKeyModifiers(c.control), c.registered) << int{c.control};
}

TEST(HotkeyKey, SameRegistration) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"F9", "F9", true},
        {"F9", "F8", false},
        {"NumEnter", "Enter", true},            // the extended flag does not count
        {"Ctrl+Left", "Ctrl+NumLeft", true},
        {"Ctrl+F9", "F9", false},
        {"Shift+F9", "Alt+F9", false},          // each modifier counts by itself
        {"Ctrl+Shift+F9", "Shift+Ctrl+F9", true},
        {"Ctrl+Alt+F9", "Ctrl+Shift+F9", false},
        {"CapsLock", "vk20", true},
    };
    for (const Case& c : cases) {
        const std::optional<Hotkey> a = ParseHotkey(c.a), b = ParseHotkey(c.b);
        ASSERT_TRUE(a && b) << c.a << " / " << c.b;
        EXPECT_EQ(SameRegistration(*a, *b), c.same) << c.a << " / " << c.b;
        EXPECT_EQ(SameRegistration(*b, *a), c.same) << c.b << " / " << c.a;
    }
}

// A hotkey control's word and back: the key in the low byte, the four flags
// above; a bit the control knows and Quib does not keep is dropped.
TEST(HotkeyKey, ControlWord) {
    struct Case {
        std::uint16_t word;
        Hotkey key;
        std::uint16_t back;
    };
    const Case cases[] = {
        {0x0014, {0x14, 0}, 0x0014},
        {0x0277, {0x77, kModCtrl}, 0x0277},
        {0x0A25, {0x25, kModCtrl | kModExt}, 0x0A25},
        {0x0778, {0x78, kModShift | kModCtrl | kModAlt}, 0x0778},
        {0x1178, {0x78, kModShift}, 0x0178},
        {0xFFFE, {0xFE, kModShift | kModCtrl | kModAlt | kModExt}, 0x0FFE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FromControlWord(c.word), c.key) << std::hex << c.word;
        EXPECT_EQ(ControlWord(c.key), c.back) << std::hex << c.word;
    }
}

}  // namespace
}  // namespace quib::keys
