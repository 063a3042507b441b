#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hotkey/hotkey_dispatch.h"

namespace quib::hotkey {
namespace {

TEST(HotkeyDispatch, EachIdDoesItsJob) {
    struct Case {
        std::uint64_t id;
        HotkeyAction action;
        bool overlayOnAfter;
    };
    const Case cases[] = {
        {0, HotkeyAction::OverlaysToggled, false},
        {1, HotkeyAction::MeasureWind, true},
        {2, HotkeyAction::MeasureWind, true},
        {3, HotkeyAction::None, true},
        {0x100000000ULL, HotkeyAction::None, true},
    };
    for (const Case& c : cases) {
        Settings s = StartSettings();
        Settings expected = s;
        expected.OverlayOn = c.overlayOnAfter;
        EXPECT_EQ(HandleHotkey(c.id, s), c.action) << "id " << c.id;
        EXPECT_EQ(s, expected) << "id " << c.id;
    }
}

TEST(HotkeyDispatch, CapsLockTogglesOnOffOn) {
    Settings s = StartSettings();
    HandleHotkey(0, s);
    EXPECT_FALSE(s.OverlayOn);
    HandleHotkey(0, s);
    EXPECT_TRUE(s.OverlayOn);
}

TEST(HotkeyTable, CapsLockAndF9WithoutModifiers) {
    ASSERT_EQ(kHotkeys.size(), 2u);
    EXPECT_EQ(kHotkeys[0].id, 0);
    EXPECT_EQ(kHotkeys[0].virtualKey, 20u);
    EXPECT_EQ(kHotkeys[1].id, 1);
    EXPECT_EQ(kHotkeys[1].virtualKey, 120u);
    for (const HotkeyBinding& b : kHotkeys) EXPECT_EQ(b.modifiers, 0u);
}

TEST(HotkeyTakenMessage, NamesEachTakenKeyAndWhatIsLost) {
    for (const text::Language* language : text::Languages()) {
        const text::Language& l = *language;
        SCOPED_TRACE(l.code);
        const auto line = [&](const HotkeyBinding& b) {
            return text::Fill(text::Say(l, text::Id::HotkeyTakenLine), {b.keyName, text::Say(l, b.lostFeature)});
        };
        const std::string capsLine = line(kHotkeys[0]);
        const std::string f9Line = line(kHotkeys[1]);
        EXPECT_NE(capsLine.find("Caps Lock"), std::string::npos);

        EXPECT_EQ(HotkeyTakenMessage(l, {}), "");

        const std::vector<int> caps{0};
        const std::string capsOnly = HotkeyTakenMessage(l, caps);
        EXPECT_NE(capsOnly.find(capsLine), std::string::npos);
        EXPECT_EQ(capsOnly.find("F9"), std::string::npos);

        const std::vector<int> f9{1};
        const std::string f9Only = HotkeyTakenMessage(l, f9);
        EXPECT_NE(f9Only.find(f9Line), std::string::npos);
        EXPECT_EQ(f9Only.find("Caps Lock"), std::string::npos);

        const std::vector<int> both{1, 0};
        const std::string bothKeys = HotkeyTakenMessage(l, both);
        ASSERT_NE(bothKeys.find(capsLine), std::string::npos);
        EXPECT_LT(bothKeys.find(capsLine), bothKeys.find(f9Line));  // in the table's order

        const std::vector<int> unknown{7};
        EXPECT_EQ(HotkeyTakenMessage(l, unknown), "");
    }
}

}  // namespace
}  // namespace quib::hotkey
