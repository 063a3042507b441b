#include <gtest/gtest.h>

#include <array>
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

TEST(HotkeyTable, OneRowForEachIdInOrder) {
    ASSERT_EQ(kHotkeys.size(), 2u);
    EXPECT_EQ(kHotkeys[0].id, kToggleOverlaysId);
    EXPECT_EQ(kHotkeys[1].id, kMeasureWindId);
}

TEST(HotkeyTakenMessage, NamesEachTakenKeyAndWhatIsLost) {
    const std::string capsLine = std::string("Caps Lock：") + kHotkeys[0].lostFeature;
    const std::string f9Line = std::string("F9：") + kHotkeys[1].lostFeature;

    EXPECT_EQ(HotkeyTakenMessage({}), "");

    const std::vector<int> caps{0};
    const std::string capsOnly = HotkeyTakenMessage(caps);
    EXPECT_NE(capsOnly.find(capsLine), std::string::npos);
    EXPECT_EQ(capsOnly.find("F9"), std::string::npos);

    const std::vector<int> f9{1};
    const std::string f9Only = HotkeyTakenMessage(f9);
    EXPECT_NE(f9Only.find(f9Line), std::string::npos);
    EXPECT_EQ(f9Only.find("Caps Lock"), std::string::npos);

    const std::vector<int> both{1, 0};
    const std::string bothKeys = HotkeyTakenMessage(both);
    ASSERT_NE(bothKeys.find(capsLine), std::string::npos);
    EXPECT_LT(bothKeys.find(capsLine), bothKeys.find(f9Line));  // in the table's order

    const std::vector<int> unknown{7};
    EXPECT_EQ(HotkeyTakenMessage(unknown), "");
}

// Both keys one registration: the message says so, names what is lost and
// which setting to change, and never blames another program.
TEST(OwnKeysClashMessage, NamesBothRowsTheKeyAndTheSettingToChange) {
    const std::array<const char*, 2> captions{"表示切替", "風向測定"};
    const std::string lost = std::string("・風向測定：") + kHotkeys[1].lostFeature;
    const std::string change = "「ｵﾌﾟｼｮﾝ」の「風向測定」で別のキーを選んでください。";
    struct Case {
        std::array<std::string, 2> names;
        std::string first;
    };
    const Case cases[] = {
        {{"F9", "F9"}, "「表示切替」と「風向測定」に同じキー（F9）が選ばれているため、このキーは「表示切替」だけに使います。"},
        {{"NumEnter", "Enter"},
         "「表示切替」（NumEnter）と「風向測定」（Enter）は同じキーとして登録されるため、このキーは「表示切替」だけに使います。"},
    };
    for (const Case& c : cases) {
        const std::string message = OwnKeysClashMessage(captions, c.names);
        EXPECT_EQ(message, c.first + "\n" + lost + "\n\n" + change) << c.names[1];
        EXPECT_EQ(message.find("プログラム"), std::string::npos);
    }
}

}  // namespace
}  // namespace quib::hotkey
