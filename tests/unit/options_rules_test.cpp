/*
 * Tests the options dialog's rules as plain functions over a dialog state and the settings the
 * core owns. LoadOptionsDialog reads the overlay adjust records and formula choices into an
 * OptionsDialogState. SelectChart picks which record the three rows show. ChangeScroll and
 * ResetChart write into that record and return which overlays to replace or restyle. ScrollTarget,
 * ClampToRow and ReadTypedRowValue turn scroll requests and typed text into row values within each
 * row's range. The choosers update FormulaChoice and report whether to recalculate. Every test
 * loads first and selects a chart before scrolling, because state.chart decides which record a
 * change writes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "options/options_rules.h"

namespace quib::options {
namespace {

// What the dialog edits, as the core passes it in.
struct Choices {
    // Value-initialised records are the defaults: as the load and reset tests show, Alpha 100,
    // OffsetX 0 and OffsetY 0.
    OverlayAdjustArray adjusts{};
    calc::FormulaChoice formulas;

    // Whole-struct equality lets a test show that nothing outside the expected field changed.
    friend bool operator==(const Choices&, const Choices&) = default;
};

TEST(OptionsLoad, FirstShowAfterStartUp) {
    const Choices settings;
    const OptionsDialogState state = LoadOptionsDialog(settings.adjusts, settings.formulas);
    // With nothing set, chart 0 is shown with record 0's defaults, and the Toma formula index
    // starts at 2.
    EXPECT_EQ(state.chart, 0);
    EXPECT_EQ(state.rows, (std::array<std::int32_t, 3>{100, 0, 0}));
    EXPECT_EQ(state.angleConvention, 0);  // "風角1"
    EXPECT_EQ(state.tomaFormula, 2);      // "トマ公式3"
    EXPECT_EQ(state.bsFormula, 0);        // "素BS式1"
}

TEST(OptionsLoad, ReloadShowsCurrentSettingsAndChangesNone) {
    Choices settings;
    settings.formulas.tomaFormula = 0;
    settings.formulas.bsFormula = 1;
    settings.formulas.angleConvention = calc::AngleConvention::NinetyMinusTyped;
    settings.adjusts[0] = {80, -7, 5};  // Alpha, OffsetX, OffsetY
    const Choices before = settings;

    const OptionsDialogState state = LoadOptionsDialog(settings.adjusts, settings.formulas);
    // Loading only reads: the settings compare equal to the copy taken before.
    EXPECT_EQ(settings, before);
    EXPECT_EQ(state.chart, 0);
    // The rows follow the record's field order: Alpha, then OffsetX, then OffsetY.
    EXPECT_EQ(state.rows, (std::array<std::int32_t, 3>{80, -7, 5}));  // transparency, 横位置, 縦位置
    EXPECT_EQ(state.angleConvention, 1);
    EXPECT_EQ(state.tomaFormula, 0);
    EXPECT_EQ(state.bsFormula, 1);
}

TEST(OptionsCharts, SwitchingShowsThatChartsValuesAndScrollStoresOnlyItsField) {
    Choices settings;
    settings.adjusts[3] = {70, -4, 3};
    OptionsDialogState state = LoadOptionsDialog(settings.adjusts, settings.formulas);
    // With chart 0 selected, this stores 40 into adjusts[0].Alpha, which the last check reads
    // back.
    ChangeScroll(state, settings.adjusts, kAlphaRow, 40);  // "全体図" changed first

    SelectChart(state, settings.adjusts, 3);  // "地場図"
    EXPECT_EQ(state.rows, (std::array<std::int32_t, 3>{70, -4, 3}));

    ChangeScroll(state, settings.adjusts, kOffsetXRow, 9);
    // The change on chart 3 writes only OffsetX of record 3; record 0 keeps the earlier 40.
    EXPECT_EQ(settings.adjusts[3], (OverlayAdjust{70, 9, 3}));
    EXPECT_EQ(settings.adjusts[0], (OverlayAdjust{40, 0, 0}));
    EXPECT_EQ(state.rows, (std::array<std::int32_t, 3>{70, 9, 3}));

    SelectChart(state, settings.adjusts, 0);
    EXPECT_EQ(state.rows, (std::array<std::int32_t, 3>{40, 0, 0}));
}

// changedElement is the index of the one record expected to change, and changedTo is its full
// expected value. replace and restyles are the expected ScrollEffect.
struct ScrollCase {
    const char* name;
    int chart;
    int row;
    std::int32_t value;
    std::size_t changedElement;
    OverlayAdjust changedTo;
    bool replace;
    std::vector<OverlayRestyle> restyles;
};

class OptionsScroll : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(OptionsScroll, StoresOneFieldAndSaysWhatToRedo) {
    const ScrollCase& c = GetParam();
    Choices settings;
    OptionsDialogState state = LoadOptionsDialog(settings.adjusts, settings.formulas);
    SelectChart(state, settings.adjusts, c.chart);

    Choices expected = settings;
    // The expected copy is built before the change, so a write to any other record or to the
    // formulas fails the equality.
    expected.adjusts[c.changedElement] = c.changedTo;
    const ScrollEffect effect = ChangeScroll(state, settings.adjusts, c.row, c.value);

    EXPECT_EQ(settings, expected);
    EXPECT_EQ(state.rows[static_cast<std::size_t>(c.row)], c.value);
    EXPECT_EQ(effect.replaceOverlays, c.replace);
    EXPECT_EQ(effect.restyles, c.restyles);
}

// Transparency on one chart restyles only that overlay, tagged with that chart's record index. On
// chart 0 it restyles all four overlays, each with record 0. A shift on any chart asks for the
// overlays to be replaced and restyles none. The values 255 and -400 are range ends and are stored
// as given.
INSTANTIATE_TEST_SUITE_P(
    Charts, OptionsScroll,
    ::testing::Values(
        ScrollCase{"ProtractorTransparency", 1, kAlphaRow, 40, 1, {40, 0, 0}, false, {{kProtractor, 1}}},
        ScrollCase{"AllTransparency", 0, kAlphaRow, 40, 0, {40, 0, 0}, false, {{kProtractor, 0}, {kTickScale, 0}, {kGrid, 0}, {kLongRuler, 0}}},
        ScrollCase{"AllShiftRight", 0, kOffsetXRow, 20, 0, {100, 20, 0}, true, {}},
        ScrollCase{"AllShiftDown", 0, kOffsetYRow, 20, 0, {100, 0, 20}, true, {}},
        ScrollCase{"RulerTransparency", 4, kAlphaRow, 255, 4, {255, 0, 0}, false, {{kLongRuler, 4}}},
        ScrollCase{"GridShiftUp", 3, kOffsetYRow, -400, 3, {100, 0, -400}, true, {}}),
    [](const ::testing::TestParamInfo<ScrollCase>& info) { return info.param.name; });

// thumb is the position dragged to; it only matters for the Thumb request.
struct TargetCase {
    const char* name;
    int row;
    std::int32_t current;
    ScrollRequest request;
    std::int32_t thumb;
    std::int32_t target;
};

class OptionsScrollTarget : public ::testing::TestWithParam<TargetCase> {};

TEST_P(OptionsScrollTarget, StepsPagesEndsAndThumbStayInTheRowsRange) {
    const TargetCase& c = GetParam();
    EXPECT_EQ(ScrollTarget(c.row, c.current, c.request, c.thumb), c.target);
}

using enum ScrollRequest;
// A line moves 1 and a page moves 10, for example 100 + 10 = 110. Least and Most go to the range
// ends: 0..255 for Alpha and -400..400 for shifts. Every result is clamped, so INT32_MAX plus a
// line gives 400 without wrapping. A row outside the known ones returns the current value, 7,
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Requests, OptionsScrollTarget,
    ::testing::Values(
        TargetCase{"LineLess", kAlphaRow, 100, LineLess, 0, 99},
        TargetCase{"LineMore", kOffsetXRow, -3, LineMore, 0, -2},
        TargetCase{"PageLess", kOffsetYRow, 0, PageLess, 0, -10},
        TargetCase{"PageMore", kAlphaRow, 100, PageMore, 0, 110},
        TargetCase{"Home", kOffsetXRow, 17, Least, 0, -400},
        TargetCase{"End", kAlphaRow, 17, Most, 0, 255},
        TargetCase{"Thumb", kOffsetYRow, 0, Thumb, 123, 123},
        TargetCase{"LineBelowZeroAlpha", kAlphaRow, 0, LineLess, 0, 0},
        TargetCase{"PagePastMostAlpha", kAlphaRow, 250, PageMore, 0, 255},
        TargetCase{"PagePastLeastShift", kOffsetXRow, -395, PageLess, 0, -400},
        TargetCase{"LinePastMostShift", kOffsetYRow, 400, LineMore, 0, 400},
        TargetCase{"ThumbBeyondRange", kAlphaRow, 0, Thumb, 300, 255},
        TargetCase{"NoWrapAtInt32Edge", kOffsetXRow, INT32_MAX, LineMore, 0, 400},
        TargetCase{"NoSuchRow", kRowCount, 7, Most, 0, 7}),
    [](const ::testing::TestParamInfo<TargetCase>& info) { return info.param.name; });

// Whatever value reaches the rule, the setting and the row keep one within
// the scroll bar's range.
TEST(OptionsScrollClamp, StoredValuesStayInTheRowsRange) {
    struct Case {
        int row;
        std::int32_t value;
        std::int32_t stored;
    };
    // Out-of-range values are clamped rather than rejected, from INT32_MIN up to -400; -400 itself
    // is kept.
    for (const Case c : {Case{kAlphaRow, -1, 0}, Case{kAlphaRow, 256, 255}, Case{kOffsetXRow, 401, 400},
                         Case{kOffsetYRow, INT32_MIN, -400}, Case{kOffsetXRow, -400, -400}}) {
        Choices settings;
        OptionsDialogState state = LoadOptionsDialog(settings.adjusts, settings.formulas);
        // Chart 2 is selected so the write lands in adjusts[2], which the fields array reads.
        SelectChart(state, settings.adjusts, 2);
        ChangeScroll(state, settings.adjusts, c.row, c.value);
        // The record's fields are laid out in row order, so the row index picks the field that row
        // edits.
        const std::array<std::int32_t, kRowCount> fields{settings.adjusts[2].Alpha,
                                                         settings.adjusts[2].OffsetX,
                                                         settings.adjusts[2].OffsetY};
        EXPECT_EQ(fields[static_cast<std::size_t>(c.row)], c.stored) << c.row << " " << c.value;
        EXPECT_EQ(state.rows[static_cast<std::size_t>(c.row)], c.stored) << c.row << " " << c.value;
        // ClampToRow must agree with what ChangeScroll stored for the same input.
        EXPECT_EQ(ClampToRow(c.row, c.value), c.stored);
    }
}

TEST(OptionsAngleConvention, ThirtyBecomesSixtyAndBack) {
    Choices settings;
    OptionsDialogState state = LoadOptionsDialog(settings.adjusts, settings.formulas);

    // Switching between AsTyped and NinetyMinusTyped rewrites the typed angle as 90 minus its
    // number: 30 becomes 60, and 60 becomes 30 on the way back.
    const ChoiceEffect toNinetyMinus = ChooseAngleConvention(state, settings.formulas, 1, "30");
    EXPECT_EQ(settings.formulas.angleConvention, calc::AngleConvention::NinetyMinusTyped);
    EXPECT_EQ(toNinetyMinus.angleText, "60");
    EXPECT_TRUE(toNinetyMinus.recalculate);

    const ChoiceEffect back = ChooseAngleConvention(state, settings.formulas, 0, "60");
    EXPECT_EQ(settings.formulas.angleConvention, calc::AngleConvention::AsTyped);
    EXPECT_EQ(back.angleText, "30");
    EXPECT_TRUE(back.recalculate);
    EXPECT_EQ(state.angleConvention, 0);
}

TEST(OptionsAngleConvention, RewriteUsesLeadingNumber) {
    struct Case {
        const char* typed;
        std::optional<std::string> rewritten;
    };
    // Only the leading number is used: "12.5deg" gives 90 − 12.5 = 77.5. Empty or non-numeric text
    // counts as 0 and gives "90", and 120 gives -30. "1e999" overflows, so no rewrite is offered,
    // yet the convention still changes.
    const Case cases[] = {{"12.5deg", "77.5"}, {"", "90"}, {"abc", "90"}, {"120", "-30"}, {"1e999", std::nullopt}};
    for (const Case& c : cases) {
        Choices settings;
        OptionsDialogState state = LoadOptionsDialog(settings.adjusts, settings.formulas);
        EXPECT_EQ(ChooseAngleConvention(state, settings.formulas, 1, c.typed).angleText, c.rewritten) << c.typed;
        EXPECT_EQ(settings.formulas.angleConvention, calc::AngleConvention::NinetyMinusTyped) << c.typed;
    }
}

TEST(OptionsAngleConvention, SameConventionOnlyRecalculates) {
    Choices settings;
    OptionsDialogState state = LoadOptionsDialog(settings.adjusts, settings.formulas);
    // Choosing the convention already in force rewrites nothing and changes no setting, but still
    // asks for a recalculation.
    const ChoiceEffect effect = ChooseAngleConvention(state, settings.formulas, 0, "30");
    EXPECT_EQ(effect.angleText, std::nullopt);
    EXPECT_TRUE(effect.recalculate);
    EXPECT_EQ(settings, Choices{});
}

TEST(OptionsFormulas, ChoiceSetsIndexAndRecalculates) {
    Choices settings;
    OptionsDialogState state = LoadOptionsDialog(settings.adjusts, settings.formulas);

    // Each chooser writes its index into both the core's FormulaChoice and the dialog state.
    EXPECT_TRUE(ChooseTomaFormula(state, settings.formulas, 0).recalculate);  // "トマ公式1"
    EXPECT_EQ(settings.formulas.tomaFormula, 0);
    EXPECT_TRUE(ChooseBsFormula(state, settings.formulas, 1).recalculate);  // "素BS式2"
    EXPECT_EQ(settings.formulas.bsFormula, 1);
    EXPECT_EQ(state.tomaFormula, 0);
    EXPECT_EQ(state.bsFormula, 1);

    // A reload keeps both choices.
    const OptionsDialogState reloaded = LoadOptionsDialog(settings.adjusts, settings.formulas);
    EXPECT_EQ(reloaded.tomaFormula, 0);
    EXPECT_EQ(reloaded.bsFormula, 1);

    // No item chosen: nothing changes.
    const Choices before = settings;
    // An index outside the list, -1 for Toma and 2 for back-spin here, is ignored: recalculate is
    // false and the settings compare equal to the copy taken before.
    EXPECT_FALSE(ChooseTomaFormula(state, settings.formulas, -1).recalculate);
    EXPECT_FALSE(ChooseBsFormula(state, settings.formulas, 2).recalculate);
    EXPECT_EQ(settings, before);
}

TEST(OptionsLayout, RowsCaptionedByTheFieldTheyEdit) {
    Choices settings;
    OptionsDialogState state = LoadOptionsDialog(settings.adjusts, settings.formulas);
    ChangeScroll(state, settings.adjusts, kOffsetXRow, 5);
    ChangeScroll(state, settings.adjusts, kOffsetYRow, 7);
    // Each label is checked next to a value written through its row, so a label and the field it
    // edits cannot be swapped unnoticed.
    EXPECT_EQ(text::Say(text::kJapanese, kRowLabels[kOffsetXRow]), "横位置");
    EXPECT_EQ(settings.adjusts[0].OffsetX, 5);
    EXPECT_EQ(text::Say(text::kJapanese, kRowLabels[kOffsetYRow]), "縦位置");
    EXPECT_EQ(settings.adjusts[0].OffsetY, 7);
    EXPECT_EQ(text::Say(text::kJapanese, kRowLabels[kAlphaRow]), "透明度");
}

struct TypedCase {
    int row;
    const char* text;
    std::optional<std::int32_t> value;
};

// Blanks or tabs around the number and leading zeros are allowed, in ASCII or full width (U+3000).
// One sign is allowed: ASCII, full-width, or U+2212 minus. Digits may also be full width. Too many
// digits clamp to the maximum. A line feed, an inner blank, a point, two signs, hex, letters,
// empty text, a sign alone, and rows outside 0..2 all give nullopt.
TEST(OptionsTyped, NumbersInEitherWidthAreTakenAndClampedToTheRowsRange) {
    const TypedCase cases[] = {
        {kAlphaRow, "60", 60},
        {kAlphaRow, "  0060\t", 60},
        {kAlphaRow, "\t 60", 60},
        {kAlphaRow, "+7", 7},
        {kAlphaRow, "300", 255},
        {kAlphaRow, "-1", 0},
        {kAlphaRow, "99999999999999999999999", 255},
        {kOffsetXRow, "-400", -400},
        {kOffsetXRow, "-401", -400},
        {kOffsetYRow, "401", 400},
        {kOffsetYRow, "\uFF0D\uFF11\uFF12", -12},  // full-width minus and digits
        {kOffsetYRow, "\u3000\uFF13\uFF10\u3000", 30},
        {kOffsetYRow, "\u22125", -5},
        {kAlphaRow, "\uFF0B\uFF17", 7},  // full-width plus
        {kAlphaRow, "\uFF11\uFF0E\uFF15", std::nullopt},  // a full-width point is no digit either
        {kAlphaRow, "\uFF11\u3000\uFF15", std::nullopt},  // nor a blank between digits
        {kAlphaRow, "5\n", std::nullopt},  // a line feed is no blank here
        {kAlphaRow, "", std::nullopt},
        {kAlphaRow, "-", std::nullopt},
        {kAlphaRow, "1.5", std::nullopt},
        {kAlphaRow, "1 5", std::nullopt},
        {kAlphaRow, "+-5", std::nullopt},
        {kAlphaRow, "0x10", std::nullopt},
        {kAlphaRow, "abc", std::nullopt},
        {3, "5", std::nullopt},
        {-1, "5", std::nullopt},
    };
    for (const TypedCase& c : cases) EXPECT_EQ(ReadTypedRowValue(c.row, c.text), c.value) << c.row << " " << c.text;
}

TEST(OptionsReset, AChartOrWithTheWholeGroupEveryRecordGoesBackToItsStart) {
    Choices settings;
    // Each record gets a distinct Alpha, 10 + k, so a reset record can be told apart from its
    // neighbours.
    for (std::size_t k = 0; k < kOverlayAdjustCount; ++k)
        settings.adjusts[k] = {static_cast<std::int32_t>(10 + k), 5, -5};
    OptionsDialogState state = LoadOptionsDialog(settings.adjusts, settings.formulas);

    SelectChart(state, settings.adjusts, 4);  // "マス定規"
    // Resetting chart 4 returns only record 4 to its defaults, replaces the overlays and restyles
    // the ruler; record 3 keeps 13, 5, -5.
    ScrollEffect effect = ResetChart(state, settings.adjusts);
    EXPECT_TRUE(effect.replaceOverlays);
    EXPECT_EQ(effect.restyles, (std::vector<OverlayRestyle>{{kLongRuler, 4}}));
    EXPECT_EQ(settings.adjusts[4], OverlayAdjust{});
    EXPECT_EQ(settings.adjusts[3], (OverlayAdjust{13, 5, -5}));
    EXPECT_EQ(state.rows, (std::array<std::int32_t, 3>{100, 0, 0}));

    SelectChart(state, settings.adjusts, 0);
    effect = ResetChart(state, settings.adjusts);
    // Resetting from chart 0 clears every record and restyles each overlay with its own record
    // index, 1 through 4.
    EXPECT_EQ(effect.restyles, (std::vector<OverlayRestyle>{{kProtractor, 1}, {kTickScale, 2}, {kGrid, 3},
                                                             {kLongRuler, 4}}));
    EXPECT_EQ(settings, Choices{});

    settings.adjusts[1].Alpha = 1;
    // Chart 7 matches no record, so reset touches nothing and reports nothing to redo.
    SelectChart(state, settings.adjusts, 7);  // no chart selected
    effect = ResetChart(state, settings.adjusts);
    EXPECT_FALSE(effect.replaceOverlays);
    EXPECT_TRUE(effect.restyles.empty());
    EXPECT_EQ(settings.adjusts[1].Alpha, 1);
}

// The modifier bits are 0x01 Shift, 0x02 Ctrl and 0x04 Alt. The hook takes any key pressed with a
// modifier, plus keys such as F1, F9 and Caps Lock on their own. It leaves modifier keys alone, as
// well as the Windows key, Tab with or without Shift, and plain Enter, Esc, Space, Backspace and
// Delete, so the dialog still gets them.
TEST(OptionsHotkeyHook, TakesKeysButLeavesModifiersAloneTabAndThePlainDialogKeys) {
    struct Case {
        std::uint8_t key;
        std::uint8_t modifiers;
        bool taken;
    };
    const Case cases[] = {
        {0x78, 0, true},      // F9
        {0x70, 0, true},      // F1: a key like any other here
        {0x14, 0, true},      // Caps Lock
        {'A', 0x02, true},    // Ctrl+A
        {0x2E, 0x06, true},   // Ctrl+Alt+Delete as a combination
        {0x1B, 0x01, true},   // Shift+Esc
        {0x10, 0x01, false},  // Shift alone
        {0xA2, 0x02, false},  // left Ctrl alone
        {0xA5, 0x04, false},  // right Alt alone
        {0x5B, 0, false},     // Windows key
        {0x09, 0, false},     // Tab
        {0x09, 0x01, false},  // Shift+Tab
        {0x0D, 0, false},     // Enter
        {0x1B, 0, false},     // Esc
        {0x20, 0, false},     // Space
        {0x08, 0, false},     // Backspace
        {0x2E, 0, false},     // Delete
    };
    for (const Case& c : cases) EXPECT_EQ(HookTakesKey(c.key, c.modifiers), c.taken) << int(c.key) << "/" << int(c.modifiers);
}

}  // namespace
}  // namespace quib::options
