// Every language's table is whole and says the same things: each text is
// there, each message takes the same placeholders, English is English
// throughout, and Japanese keeps the captions Quib has always shown.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "text/texts.h"

namespace quib::text {
namespace {

// Ids are shown by number, so a failure names the eighth table entry as "text 7".
std::string NameOf(Id id) { return "text " + std::to_string(static_cast<int>(id)); }

// The placeholders a text takes: "{1}", "{2}", ...
std::set<std::string> Placeholders(std::string_view text) {
    // The set drops repeats and order, so "{2} after {1}" and "{1}{1}{2}" both give {"{1}",
    // "{2}"}. Only a single digit from 1 to 9 counts, so "{10}" gives nothing.
    std::set<std::string> found;
    // i + 2 < size keeps text[i + 2] inside the view. A text shorter than three bytes has no
    // placeholders.
    for (std::size_t i = 0; i + 2 < text.size(); ++i)
        if (text[i] == '{' && text[i + 2] == '}' && text[i + 1] >= '1' && text[i + 1] <= '9')
            found.insert(std::string(text.substr(i, 3)));
    return found;
}

// The code points of UTF-8 text (the tables are valid UTF-8 source).
std::u32string CodePoints(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length: below 0x80 it is one byte, below 0xE0 two,
        // below 0xF0 three, and otherwise four.
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Worked example: "。" is E3 80 82. Its length is 3, the mask is 0x0F and the lead gives 3.
        // Then (3 << 6) | 0 = 0xC0, and (0xC0 << 6) | 2 = 0x3002.
        char32_t cp = length == 1 ? lead : lead & (0x3F >> (length - 1));
        // The i + k bound stops reading at the end of the text. A cut-short sequence keeps only
        // the bytes it has.
        for (int k = 1; k < length && i + k < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out += cp;
        // i may step past size on a cut-short sequence, and that ends the loop.
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// Kana, kanji, full-width forms, half-width katakana, CJK punctuation; and
// Hangul, which the Japanese table also uses.
bool IsEastAsian(char32_t cp) { return cp >= 0x2E80; }

// An empty string marks a missing entry, so every slot and the guide file name must be non-empty.
TEST(TextTables, EveryTextHasAnEntryInEveryLanguage) {
    for (const Language* language : Languages()) {
        for (std::size_t i = 0; i < kTextCount; ++i)
            EXPECT_FALSE(language->texts[i].empty()) << language->code << " lacks " << NameOf(static_cast<Id>(i));
        EXPECT_FALSE(language->guideFile.empty()) << language->code;
    }
}

// Japanese is the reference. Every language's placeholder set for an id must equal the Japanese
// set, whatever the order or repeats.
TEST(TextTables, EveryLanguageTakesTheSamePlaceholders) {
    for (std::size_t i = 0; i < kTextCount; ++i) {
        const auto id = static_cast<Id>(i);
        for (const Language* language : Languages())
            EXPECT_EQ(Placeholders(Say(*language, id)), Placeholders(Say(kJapanese, id)))
                << language->code << ", " << NameOf(id) << ": " << Say(*language, id);
    }
}

TEST(TextTables, EnglishHoldsNoJapaneseCharacter) {
    for (std::size_t i = 0; i < kTextCount; ++i) {
        const std::string_view text = kEnglish.texts[i];
        for (const char32_t cp : CodePoints(text))
            EXPECT_FALSE(IsEastAsian(cp)) << NameOf(static_cast<Id>(i)) << ": " << text;
    }
    // The test would see one.
    EXPECT_TRUE(IsEastAsian(CodePoints("ｵ")[0]));
    // Both characters are ones the English check must be able to flag, so the threshold is shown
    // to catch half-width kana and CJK punctuation.
    EXPECT_TRUE(IsEastAsian(CodePoints("。")[0]));
}

// The system's own captions, byte for byte.
TEST(TextTables, JapaneseKeepsTheSystemsCaptions) {
    struct Caption {
        Id id;
        std::string_view text;
    };
    for (const Caption c : {
             Caption{Id::MainTitle, "Quib"},
             {Id::InputDistance, "距離"},
             {Id::InputHeight, "高低差"},
             {Id::InputWind, "風力"},
             {Id::InputWindAngle, "風角"},
             {Id::InputGround, "地場"},
             {Id::InputSlope, "傾斜"},
             {Id::InputPmax, "Pmax"},
             {Id::OptionsButton, "ｵﾌﾟｼｮﾝ"},
             {Id::AboutButton, "著作"},
             {Id::OptionsTitle, "ｵﾌﾟｼｮﾝ"},
             {Id::ChartAll, "全体図"},
             {Id::ChartProtractor, "風角図"},
             {Id::ChartTickScale, "ゲージ図"},
             {Id::ChartGrid, "地場図"},
             {Id::ChartRuler, "マス定規"},
             {Id::RowAlpha, "透明度"},
             {Id::RowShiftX, "横位置"},
             {Id::RowShiftY, "縦位置"},
             {Id::AngleConvention1, "風角1"},
             {Id::AngleConvention2, "風角2"},
             {Id::TomaFormula1, "トマ公式1"},
             {Id::TomaFormula2, "トマ公式2"},
             {Id::TomaFormula3, "トマ公式3"},
             {Id::BsFormula1, "素BS式1"},
             {Id::BsFormula2, "素BS式2"},
             {Id::AboutTitle, "{1}9.4.2J"},
             {Id::AboutDisclaimer, "日本語化しただけ。計算式は元のままのつもり。"},
             {Id::AboutOkButton, "OK"},
             {Id::AboutSysInfoButton, "システム情報(&S)..."},
             {Id::SysInfoUnavailable, "지금은 시스템 정보를 사용할 수 없습니다."},
             // Quib's own since.
             {Id::ResetButton, "初期値に戻す"},
             {Id::HotkeyToggleLabel, "表示切替"},
             {Id::HotkeyMeasureLabel, "風向測定"},
             {Id::TopmostCheck, "常に手前に表示"},
             {Id::OptionsHideButton, "閉じる"},
             {Id::OptionsAboutButton, "著作"},
         }) {
        // The string_views compare byte by byte, so a change between half-width and full-width
        // forms, or in spacing, fails the test.
        EXPECT_EQ(Say(kJapanese, c.id), c.text) << NameOf(c.id);
    }
}

TEST(TextTables, QuibSpeaksJapaneseOnAJapaneseWindowsAndEnglishElseUnlessChosen) {
    struct Case {
        std::string_view chosen;
        std::uint16_t windows;
        std::string_view speaks;
    };
    // With nothing chosen, only 0x0411 of the listed values gives "ja". An explicit "en" or "ja"
    // wins over the Windows value, while "fr", which has no table, falls back as if nothing were
    // chosen.
    for (const Case c : {Case{"", 0x0411, "ja"}, Case{"", 0x0409, "en"}, Case{"", 0x0809, "en"},
                         Case{"", 0x0412, "en"}, Case{"", 0x0407, "en"}, Case{"en", 0x0411, "en"},
                         Case{"ja", 0x0409, "ja"}, Case{"fr", 0x0411, "ja"}, Case{"fr", 0x040C, "en"}}) {
        EXPECT_EQ(Choose(c.chosen, c.windows).code, c.speaks) << c.chosen << " on " << c.windows;
    }
    std::set<std::string_view> codes, names;
    for (const Language* language : Languages()) {
        // Looking up each language's code must give back that same table.
        EXPECT_EQ(FindLanguage(language->code), language);
        codes.insert(language->code);
        names.insert(NameIn(kEnglish, *language));
    }
    // If the sizes are equal, no two languages share a code and no two share an English name.
    EXPECT_EQ(codes.size(), Languages().size());
    EXPECT_EQ(names.size(), Languages().size());
    // An empty code matches no language.
    EXPECT_EQ(FindLanguage(""), nullptr);
}

// The options' list: Japanese first, each language as the table shown
// names it, else by its own name (a table added later needs no entry in
// the others).
TEST(TextTables, TheLanguageListNamesEachLanguageInTheLanguageShown) {
    // The ASSERT ends the test before [0] and [1] are read if there are fewer than two languages.
    ASSERT_GE(Languages().size(), 2u);
    EXPECT_EQ(Languages()[0], &kJapanese);
    EXPECT_EQ(Languages()[1], &kEnglish);
    EXPECT_EQ(NameIn(kJapanese, kJapanese), "日本語");
    EXPECT_EQ(NameIn(kJapanese, kEnglish), "English");
    EXPECT_EQ(NameIn(kEnglish, kJapanese), "Japanese");
    EXPECT_EQ(NameIn(kEnglish, kEnglish), "English");
    // A table with no entries at all stands for a language added later.
    constexpr std::array<Entry, 0> kNone{};
    const Language added = MakeLanguage("xx", 0x7F, "Xish", 3, Face::SystemMessage, "docs\\guide-xx.html", kNone);
    // English has no entry naming the new language, so the name comes from the new table itself.
    EXPECT_EQ(NameIn(kEnglish, added), "Xish");
    // The new table names nothing, so Japanese is given by its own name.
    EXPECT_EQ(NameIn(added, kJapanese), "日本語");
}

TEST(TextTables, FillPutsTheArgumentsInTheirPlaces) {
    // Placeholders may come in any order, and each one takes the argument with its number.
    EXPECT_EQ(Fill("{2} after {1}", {"a", "b"}), "b after a");
    EXPECT_EQ(Fill("{1} は使用中です", {"F7"}), "F7 は使用中です");
    // A placeholder with no argument for it is left as it stands.
    EXPECT_EQ(Fill("{1} and {2}", {"one"}), "one and {2}");
    // Braces around a non-digit, and a lone brace, are copied through unchanged.
    EXPECT_EQ(Fill("{x} {", {"one"}), "{x} {");
}

}  // namespace
}  // namespace quib::text
