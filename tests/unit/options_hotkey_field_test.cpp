#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "options/hotkey_field.h"
#include "options/options_layout.h"

namespace quib::options {
namespace {

TEST(HotkeyField, WhatAFieldHoldsAfterAKeystroke) {
    struct Case {
        std::uint16_t word;
        bool modifierHeld;
        HotkeyFieldReading reading;
    };
    const Case cases[] = {
        {0x0077, false, HotkeyFieldReading::Chosen},   // F8
        {0x0277, true, HotkeyFieldReading::Chosen},    // Ctrl+F8, Ctrl still down
        {0x0A25, false, HotkeyFieldReading::Chosen},   // Ctrl+Left
        {0x0000, true, HotkeyFieldReading::Building},  // Shift down alone
        {0x0100, true, HotkeyFieldReading::Building},  // a word with a modifier and no key
        {0x0000, false, HotkeyFieldReading::Empty},    // Shift let go alone, or Backspace
        {0x0200, false, HotkeyFieldReading::Empty},    // modifiers but no key, none held
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadHotkeyField(c.word, c.modifierHeld), c.reading) << std::hex << c.word << " " << c.modifierHeld;
}

TEST(HotkeyField, AClashNoteNamesTheOtherRow) {
    EXPECT_EQ(HotkeyClashNote(text::kJapanese, 0), "風向測定と重複");
    EXPECT_EQ(HotkeyClashNote(text::kJapanese, 1), "表示切替と重複");
    EXPECT_EQ(HotkeyClashNote(text::kEnglish, 0), "Same key as Wind measure key");
}

// Keystrokes in order while the field has the focus: what the hook posts for
// each press, and whether it takes each release.
TEST(HotkeyField, TheHookTakesTheReleaseOfEachKeyItTookAndNoOther) {
    enum Kind { Down, Up };
    struct Stroke {
        Kind kind;
        std::uint8_t key;
        std::uint8_t modifiers;
        bool extended;
        std::optional<std::uint16_t> posted;  // for a press
        bool taken;                           // for a release
    };
    constexpr std::uint8_t kCtrl = 0x02, kShift = 0x01;
    const Stroke strokes[] = {
        {Down, 0x11, 0, false, std::nullopt, false},  // Ctrl goes to the field
        {Down, 0x6B, kCtrl, false, 0x026B, false},    // Ctrl+NumAdd taken
        {Up, 0x11, 0, false, std::nullopt, false},    // Ctrl's release goes to the field
        {Up, 0x6B, 0, false, std::nullopt, true},     // NumAdd's release taken
        {Up, 0x6B, 0, false, std::nullopt, false},    // once
        {Down, 0x25, kCtrl, true, 0x0A25, false},     // Ctrl+Left, named with its extended flag
        {Down, 0x25, kCtrl, true, 0x0A25, false},     // held: repeated
        {Up, 0x25, 0, true, std::nullopt, true},
        {Down, 0x0D, kShift, false, 0x010D, false},        // Shift+Enter taken
        {Down, 0x0D, 0, false, std::nullopt, false},       // Enter alone repeats to the dialog
        {Up, 0x0D, 0, false, std::nullopt, false},         // so does its release
        {Down, 0x10, kShift, false, std::nullopt, false},  // Shift alone
        {Up, 0x10, 0, false, std::nullopt, false},
        {Down, 0x78, 0x0F, false, 0x0778, false},  // only the three modifiers pass
    };
    HotkeyFieldKeys keys;
    int n = 0;
    for (const Stroke& s : strokes) {
        if (s.kind == Down)
            EXPECT_EQ(keys.Pressed(s.key, s.modifiers, s.extended), s.posted) << "stroke " << n;
        else
            EXPECT_EQ(keys.Released(s.key), s.taken) << "stroke " << n;
        ++n;
    }
    EXPECT_TRUE(keys.Pressed(0x77, 0, false));
    keys.Reset();  // the field left and came back: the release is the field's
    EXPECT_FALSE(keys.Released(0x77));
}

}  // namespace
}  // namespace quib::options
