/*
 * Checks the hotkey layer's dispatch and its messages. HandleHotkey maps a hotkey id to an action
 * and flips the overlay flag only for id 0. kHotkeys holds one binding per id, in id order. The
 * two message builders assemble each language's text from the text tables. The message tests build
 * their expected lines with text::Fill and text::Say, so the checks follow the translations rather
 * than fixed wording.
 */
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
    // Each case starts with the overlay on, so an expected false shows a toggle. Ids 1 and 2 both
    // measure wind and leave the flag alone, while 3 and an id past 32 bits do nothing.
    const Case cases[] = {
        {0, HotkeyAction::OverlaysToggled, false},
        {1, HotkeyAction::MeasureWind, true},
        {2, HotkeyAction::MeasureWind, true},
        {3, HotkeyAction::None, true},
        {0x100000000ULL, HotkeyAction::None, true},
    };
    for (const Case& c : cases) {
        bool overlayOn = true;
        EXPECT_EQ(HandleHotkey(c.id, overlayOn), c.action) << "id " << c.id;
        EXPECT_EQ(overlayOn, c.overlayOnAfter) << "id " << c.id;
    }
}

// Two presses of id 0 bring the flag back to where it began, so the toggle is a plain flip of the
// flag passed in.
TEST(HotkeyDispatch, CapsLockTogglesOnOffOn) {
    bool overlayOn = true;
    HandleHotkey(0, overlayOn);
    EXPECT_FALSE(overlayOn);
    HandleHotkey(0, overlayOn);
    EXPECT_TRUE(overlayOn);
}

// The tests below use kHotkeys[0] as the Caps Lock binding and kHotkeys[1] as the F9 binding, so
// this order is what the message indexes rely on.
TEST(HotkeyTable, OneRowForEachIdInOrder) {
    ASSERT_EQ(kHotkeys.size(), 2u);
    EXPECT_EQ(kHotkeys[0].id, kToggleOverlaysId);
    EXPECT_EQ(kHotkeys[1].id, kMeasureWindId);
}

TEST(HotkeyTakenMessage, NamesEachTakenKeyAndWhatIsLost) {
    for (const text::Language* language : text::Languages()) {
        const text::Language& l = *language;
        SCOPED_TRACE(l.code);
        // Builds a binding's expected line the same way the message does: the language's
        // taken-line template, filled with the key name and the text of the lost feature.
        const auto line = [&](const HotkeyBinding& b) {
            return text::Fill(text::Say(l, text::Id::HotkeyTakenLine), {b.keyName, text::Say(l, b.lostFeature)});
        };
        const std::string capsLine = line(kHotkeys[0]);
        const std::string f9Line = line(kHotkeys[1]);
        EXPECT_NE(capsLine.find("Caps Lock"), std::string::npos);

        // An empty list of taken indexes gives no message at all.
        EXPECT_EQ(HotkeyTakenMessage(l, {}), "");

        const std::vector<int> caps{0};
        const std::string capsOnly = HotkeyTakenMessage(l, caps);
        EXPECT_NE(capsOnly.find(capsLine), std::string::npos);
        EXPECT_EQ(capsOnly.find("F9"), std::string::npos);

        const std::vector<int> f9{1};
        const std::string f9Only = HotkeyTakenMessage(l, f9);
        EXPECT_NE(f9Only.find(f9Line), std::string::npos);
        EXPECT_EQ(f9Only.find("Caps Lock"), std::string::npos);

        // Indexes given as 1 and then 0 still put the Caps Lock line first, so the order comes
        // from the table and not from the list.
        const std::vector<int> both{1, 0};
        const std::string bothKeys = HotkeyTakenMessage(l, both);
        ASSERT_NE(bothKeys.find(capsLine), std::string::npos);
        EXPECT_LT(bothKeys.find(capsLine), bothKeys.find(f9Line));  // in the table's order

        // An index outside the table is dropped, and with nothing else taken the message stays
        // empty.
        const std::vector<int> unknown{7};
        EXPECT_EQ(HotkeyTakenMessage(l, unknown), "");
    }
}

// Both keys one registration: the message says so, names what is lost and
// which setting to change, and never blames another program.
TEST(OwnKeysClashMessage, NamesBothRowsTheKeyAndTheSettingToChange) {
    const std::array<text::Id, 2> captions{text::Id::HotkeyToggleLabel, text::Id::HotkeyMeasureLabel};
    const std::string lost = std::string("・風向測定：") + std::string(text::Say(text::kJapanese, kHotkeys[1].lostFeature));
    const std::string change = "「ｵﾌﾟｼｮﾝ」の「風向測定」で別のキーを選んでください。";
    struct Case {
        std::array<std::string, 2> names;
        std::string first;
    };
    // One case names the same key twice. The other has two different names that register as one
    // key, so the first line quotes each row with its own name.
    const Case cases[] = {
        {{"F9", "F9"}, "「表示切替」と「風向測定」に同じキー（F9）が選ばれているため、このキーは「表示切替」だけに使います。"},
        {{"NumEnter", "Enter"},
         "「表示切替」（NumEnter）と「風向測定」（Enter）は同じキーとして登録されるため、このキーは「表示切替」だけに使います。"},
    };
    for (const Case& c : cases) {
        const std::string message = OwnKeysClashMessage(text::kJapanese, captions, c.names);
        // The Japanese message is exactly the first line, then the lost-feature line, then a blank
        // line, then the advice on which setting to change.
        EXPECT_EQ(message, c.first + "\n" + lost + "\n\n" + change) << c.names[1];
        EXPECT_EQ(message.find("プログラム"), std::string::npos);
        // In English the same: both rows, the key, what is lost, no other program.
        const std::string english = OwnKeysClashMessage(text::kEnglish, captions, c.names);
        // The English check only looks for each part, so it holds whatever wording surrounds them.
        for (const std::string_view part : {std::string_view("Show/hide key"), std::string_view("Wind measure key"),
                                            std::string_view(c.names[1]),
                                            text::Say(text::kEnglish, kHotkeys[1].lostFeature)})
            EXPECT_NE(english.find(part), std::string::npos) << part << " in " << english;
        EXPECT_EQ(english.find("program"), std::string::npos);
    }
}

}  // namespace
}  // namespace quib::hotkey
