// The tooltips say what the program does: an input box's tip names the range
// the calculation accepts and the value it takes instead, every result row and
// every options control that a player works has a tip, and the options tips
// name the choices their list offers.
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_form.h"
#include "app/main_form_tips.h"
#include "calc/result_rows.h"
#include "calc/shot_inputs.h"
#include "options/options_layout.h"
#include "options/options_tips.h"

namespace mf = quib::mainform;
namespace opt = quib::options;
using quib::text::TipOf;

namespace {

// A tip passes a check when it contains the phrase anywhere.
bool Says(std::string_view tip, std::string_view words) { return tip.find(words) != std::string_view::npos; }

using quib::text::Language;

// How each language says what the checks look for.
struct Phrases {
    const Language* language;
    std::string range;       // between the low and the high end
    std::string instead;     // before the value taken outside the range
    // This phrase is used in place of instead for boxes where 0 also takes the fallback.
    std::string insteadOrZero;
    std::string after;       // after that value
    std::string ownScale;    // the 6I's power
    std::string invisible;   // transparency 0
    std::string pixels;      // the shifts' unit
    std::string resetAll;    // the reset button with all overlays chosen
    std::string onTop;       // the check box
};

// Each field holds the exact text that the tips of that language must contain, spaces and
// punctuation included.
const Phrases kPhrases[] = {
    {&quib::text::kJapanese, "～", "範囲外の値は ", "範囲外の値や 0 は ", " として計算", "6I 独自の目盛り", "見えなく",
     "ピクセル", "全体図", "手前"},
    {&quib::text::kEnglish, " to ", "Outside that it counts as ", "Outside that, or 0, it counts as ", ".",
     "6I's own scale", "invisible", "pixels", "All overlays", "above"},
};

std::string_view MainTip(const Language& language, int id) { return TipOf(mf::MainTips(language), id); }
std::string_view OptionsTip(const Language& language, int id) { return TipOf(opt::OptionsTips(language), id); }

// Only this box gets the given text, and every other box keeps its starting value. The value is
// read back through the pointer to the member.
double Read(mf::InputBox box, const std::string& text, double quib::calc::ShotInputs::*field) {
    quib::calc::InputTexts texts{"210", "0", "1", "0", "100", "0", "260"};
    texts[mf::IndexOf(box)] = text;
    // AsTyped takes the angle as it is typed, so the Angle box's range check is not affected by a
    // conversion.
    return quib::calc::ReadInputs(texts, quib::calc::AngleConvention::AsTyped).*field;
}

}  // namespace

TEST(Tips, EachInputBoxNamesTheRangeAndTheValueTakenOutsideItAsTheCalculationDoes) {
    struct Case {
        mf::InputBox box;
        double quib::calc::ShotInputs::*field;
        int low, high, fallback;
        bool zeroTakesFallback;
    };
    using In = quib::calc::ShotInputs;
    using enum mf::InputBox;
    // The numbers are what the calculation does, and the loop below checks that the tips say the
    // same thing.
    for (const Case c : {Case{Distance, &In::Distance, 0, 500, 210, true},
                         Case{Height, &In::Height, -50, 50, 0, false}, Case{Wind, &In::Wind, -18, 18, 1, false},
                         Case{Angle, &In::WindAngle, 0, 90, 0, false}, Case{Ground, &In::Ground, 0, 100, 100, true},
                         Case{Slope, &In::Slope, -10, 10, 0, false}, Case{Pmax, &In::Pmax, 0, 500, 250, true}}) {
        SCOPED_TRACE("input box " + std::to_string(mf::IndexOf(c.box)));
        // What the calculation does...
        EXPECT_EQ(Read(c.box, std::to_string(c.high), c.field), c.high);
        // One past either end must give the fallback, not a clamped value.
        EXPECT_EQ(Read(c.box, std::to_string(c.high + 1), c.field), c.fallback);
        EXPECT_EQ(Read(c.box, std::to_string(c.low - 1), c.field), c.fallback);
        // Distance reads "0" as 210, so this is true. Height's fallback is 0, so it is false,
        // matching the false in the case.
        EXPECT_EQ(Read(c.box, "0", c.field) == c.fallback && c.fallback != 0, c.zeroTakesFallback);
        // ...is what the tip says, in every language.
        for (const Phrases& p : kPhrases) {
            const std::string_view tip = MainTip(*p.language, mf::BoxId(c.box));
            // For Distance, the English tip must contain "0 to 500" and the Japanese tip "0～500".
            EXPECT_TRUE(Says(tip, std::to_string(c.low) + p.range + std::to_string(c.high))) << tip;
            const std::string instead = std::to_string(c.fallback) + p.after;
            // For Distance, the English tip must contain "Outside that, or 0, it counts as 210.".
            // The Japanese tip must contain "範囲外の値や 0 は 210 として計算".
            EXPECT_TRUE(Says(tip, (c.zeroTakesFallback ? p.insteadOrZero : p.instead) + instead)) << tip;
        }
    }
    // Pmax's box starts at 260 while 250 is what it falls back to.
    for (const Phrases& p : kPhrases) EXPECT_TRUE(Says(MainTip(*p.language, mf::BoxId(mf::InputBox::Pmax)), "260"));
}

TEST(Tips, EachFamilyOfRowsSharesOneTipThatStartsWithItsLetterAndSaysWhatItsPowerMeans) {
    for (const Phrases& p : kPhrases) {
        std::set<std::string_view> families;
        for (int row = 0; row < mf::kRowCount; ++row) {
            SCOPED_TRACE(row);
            const std::string_view tip = MainTip(*p.language, mf::RowId(row));
            const std::string_view label = quib::calc::kLabels[static_cast<std::size_t>(row)];
            // The tip must begin with the first letter of the row's label, followed by a colon.
            EXPECT_EQ(tip.substr(0, 2), std::string(1, label[0]) + ":");
            EXPECT_TRUE(Says(tip, "10.00")) << tip;
            const mf::RowGroup& group = mf::GroupOfRow(row);
            // Every row in a group must show the same tip as the group's first row.
            EXPECT_EQ(tip, MainTip(*p.language, mf::RowId(group.firstRow)));
            families.insert(tip);
        }
        // As many distinct tips as groups means no two groups share a tip.
        EXPECT_EQ(families.size(), mf::kRowGroups.size());
        // The 6I's power is on a scale of its own.
        EXPECT_TRUE(Says(MainTip(*p.language, mf::RowId(quib::calc::kBi6I)), p.ownScale));
    }
}

TEST(Tips, BothButtonsHaveATip) {
    for (const Phrases& p : kPhrases) {
        EXPECT_FALSE(MainTip(*p.language, mf::kOptionsButtonId).empty());
        EXPECT_FALSE(MainTip(*p.language, mf::kAboutButtonId).empty());
    }
}

TEST(Tips, EveryOptionsControlAPlayerWorksHasATipNamingItsChoices) {
    struct Case {
        int id;
        std::vector<std::string> named;
    };
    for (const Phrases& p : kPhrases) {
        SCOPED_TRACE(p.language->code);
        // This turns a list's item ids into that language's captions, so the tip must name the
        // choices as the list shows them.
        const auto items = [&](std::span<const quib::text::Id> ids) {
            std::vector<std::string> texts;
            for (const quib::text::Id id : ids) texts.emplace_back(quib::text::Say(*p.language, id));
            return texts;
        };
        // The hotkey fields must name the key names shown, and the language list must name the
        // automatic choice.
        std::vector<Case> cases{
            {opt::kChartListId, items(opt::kChartItems)},
            {opt::kAngleConventionListId, items(opt::kAngleConventionItems)},
            {opt::kTomaFormulaListId, items(opt::kTomaFormulaItems)},
            {opt::kBsFormulaListId, items(opt::kBsFormulaItems)},
            {opt::kFirstHotkeyFieldId + 0, {"Caps Lock"}},
            {opt::kFirstHotkeyFieldId + 1, {"F9"}},
            {opt::kResetButtonId, {p.resetAll}},
            {opt::kTopmostCheckId, {p.onTop}},
            {opt::kLanguageListId, {std::string(quib::text::Say(*p.language, quib::text::Id::LanguageAutomatic))}},
        };
        for (int row = 0; row < opt::kRowCount; ++row) {
            const opt::ScrollRange& range = opt::kRowScrollRanges[row];
            const std::string span = std::to_string(range.minimum) + p.range + std::to_string(range.maximum);
            // The transparency row's tip must say what 0 does, while the shift rows must give
            // their unit.
            const std::string unit = row == opt::kAlphaRow ? p.invisible : p.pixels;
            cases.push_back({opt::kFirstRowBoxId + row, {span, unit}});
            // Each row's edit box and its scroll bar both need the tip, with the same range and
            // unit.
            cases.push_back({opt::kFirstRowScrollId + row, {span, unit}});
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(c.id);
            const std::string_view tip = OptionsTip(*p.language, c.id);
            EXPECT_FALSE(tip.empty());
            for (const std::string& name : c.named) EXPECT_TRUE(Says(tip, name)) << name << " in " << tip;
        }
    }
}

TEST(Tips, EveryTipBelongsToOneControl) {
    for (const auto& table : {std::span<const quib::text::ControlText>(mf::kMainTips),
                              std::span<const quib::text::ControlText>(opt::kOptionsTips)}) {
        std::set<int> ids;
        for (const quib::text::ControlText& tip : table)
            EXPECT_TRUE(ids.insert(tip.controlId).second) << tip.controlId << " has two tips";
    }
}
