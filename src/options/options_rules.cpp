/*
 * Turns what the player does in the options dialog into changes to both the shown state and the
 * settings (adjustment records, formula choices), kept in step. LoadOptionsDialog builds the first
 * state from the settings. Each later call takes that state and the settings by reference, changes
 * both, and returns an effect. The effect tells the host which overlays to restyle, whether to
 * re-place them, what text to put in the angle box and whether to recalculate. ClampToRow keeps
 * every row value inside its scroll range, whether it came from a scroll bar or was typed.
 */
#include "options/options_rules.h"

#include <algorithm>
#include <limits>
#include <string>

#include "numtext/number_format.h"
#include "numtext/number_parse.h"
#include "numtext/wide_number_characters.h"

namespace quib::options {
namespace {

bool IsChart(int chart) { return chart >= 0 && chart < kChartCount; }

std::array<std::int32_t, kRowCount> RowsOf(const OverlayAdjust& record) {
    return {record.Alpha, record.OffsetX, record.OffsetY};
}

// Any row other than 0 or 1 maps to OffsetY, so callers check IsRow first.
std::int32_t& FieldOfRow(OverlayAdjust& record, int row) {
    switch (row) {
        case kAlphaRow:
            return record.Alpha;
        case kOffsetXRow:
            return record.OffsetX;
        default:
            return record.OffsetY;
    }
}

// Formula 3 runs for every tomaFormula other than 0 and 1, and the second
// back-spin formula for every bsFormula other than 0: the lists show that.
int TomaListIndex(std::int16_t tomaFormula) { return tomaFormula == 0 || tomaFormula == 1 ? tomaFormula : 2; }
int BsListIndex(std::int16_t bsFormula) { return bsFormula == 0 ? 0 : 1; }

bool IsRow(int row) { return row >= 0 && row < kRowCount; }

}  // namespace

std::int32_t ClampToRow(int row, std::int64_t value) {
    using Limits = std::numeric_limits<std::int32_t>;
    // An unknown row is only clamped to the int32 range, e.g. 2^40 becomes the int32 maximum.
    if (!IsRow(row)) return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
    const ScrollRange& range = kRowScrollRanges[static_cast<std::size_t>(row)];
    // E.g. row 1 with 500 gives 400, with -450 gives -400.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, range.minimum, range.maximum));
}

std::int32_t ScrollTarget(int row, std::int32_t current, ScrollRequest request, std::int32_t thumb) {
    // An unknown row leaves the value where it was.
    if (!IsRow(row)) return current;
    const ScrollRange& range = kRowScrollRanges[static_cast<std::size_t>(row)];
    std::int64_t target = current;  // wide enough that a step past either end cannot wrap
    switch (request) {
        case ScrollRequest::LineLess: target -= 1; break;
        case ScrollRequest::LineMore: target += 1; break;
        case ScrollRequest::PageLess: target -= range.pageStep; break;
        case ScrollRequest::PageMore: target += range.pageStep; break;
        case ScrollRequest::Least: target = range.minimum; break;
        case ScrollRequest::Most: target = range.maximum; break;
        case ScrollRequest::Thumb: target = thumb; break;
    }
    // E.g. current 395 with PageMore on a shift row: 405, clamped to 400; Thumb takes the thumb
    // position as sent and clamps it the same way.
    return ClampToRow(row, target);
}

OptionsDialogState LoadOptionsDialog(const OverlayAdjustArray& adjusts, const calc::FormulaChoice& formulas) {
    OptionsDialogState state;
    // The dialog opens on chart 0, so the rows show record 0, the whole group.
    state.chart = 0;
    state.rows = RowsOf(adjusts[0]);
    state.angleConvention = static_cast<int>(formulas.angleConvention);
    // E.g. a stored tomaFormula of 7 shows as list index 2.
    state.tomaFormula = TomaListIndex(formulas.tomaFormula);
    state.bsFormula = BsListIndex(formulas.bsFormula);
    return state;
}

void SelectChart(OptionsDialogState& state, const OverlayAdjustArray& adjusts, int chart) {
    // The chart is stored even when out of range; the rows then keep their values, and
    // ChangeScroll and ResetChart change no record.
    state.chart = chart;
    if (IsChart(chart)) {
        state.rows = RowsOf(adjusts[static_cast<std::size_t>(chart)]);
    }
}

ScrollEffect ChangeScroll(OptionsDialogState& state, OverlayAdjustArray& adjusts, int row, std::int32_t value) {
    ScrollEffect effect;
    if (!IsRow(row)) {
        return effect;
    }
    // Clamped first, so the state and the record hold the same value.
    value = ClampToRow(row, value);
    state.rows[static_cast<std::size_t>(row)] = value;
    if (IsChart(state.chart)) {
        FieldOfRow(adjusts[static_cast<std::size_t>(state.chart)], row) = value;
    }

    // A shift moves the overlays, so they are re-placed; transparency only needs restyling.
    if (row != kAlphaRow) {
        effect.replaceOverlays = true;
    } else if (state.chart == static_cast<int>(kGroupAdjust)) {
        // The whole group's transparency goes to each of the four overlays.
        for (int overlay = 0; overlay < kOverlayCount; ++overlay) {
            effect.restyles.push_back({static_cast<OverlayId>(overlay), kGroupAdjust});
        }
    } else if (IsChart(state.chart)) {
        // Charts 1..4 are the overlays in their order.
        const auto overlay = static_cast<OverlayId>(state.chart - 1);
        // The restyle names the record AdjustOf gives for the overlay.
        effect.restyles.push_back({overlay, AdjustOf(overlay)});
    }
    return effect;
}

namespace {

// The text without the blanks and tabs at either end.
std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    // A text of blanks only becomes empty and is rejected below.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::optional<std::int32_t> ReadTypedRowValue(int row, std::string_view text) {
    if (!IsRow(row)) return std::nullopt;
    // Full-width digits and signs, the minus sign U+2212 and the ideographic
    // space read as their ASCII forms, as the number boxes read them.
    const std::string folded = numtext::FoldWideNumberCharacters(text);
    std::string_view digits = TrimBlanks(folded);
    const bool negative = digits.starts_with('-');
    // Only one sign is taken: "--5" fails at the digit check.
    if (negative || digits.starts_with('+')) digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : digits) {
        // Any other character, such as a decimal point or an inner blank, rejects the whole text,
        // e.g. " -12 " reads -12 but "1 2" reads nothing.
        if (c < '0' || c > '9') return std::nullopt;
        // Far past every range already: more digits change nothing.
        value = std::min<std::int64_t>(value * 10 + (c - '0'), std::int64_t{1} << 40);
    }
    // E.g. "-999" on a shift row gives -400.
    return ClampToRow(row, negative ? -value : value);
}

bool HookTakesKey(std::uint8_t virtualKey, std::uint8_t modifiers) {
    // Virtual-key codes.
    constexpr std::uint8_t kBack = 0x08, kTab = 0x09, kReturn = 0x0D, kShift = 0x10, kControl = 0x11, kMenu = 0x12,
                           kEscape = 0x1B, kSpace = 0x20, kDelete = 0x2E, kLeftWin = 0x5B, kRightWin = 0x5C,
                           kLeftShift = 0xA0, kRightMenu = 0xA5;
    // Key 0, Tab, and Shift, Ctrl, Alt or Windows alone are never taken. Tab still moves the
    // focus, and a lone modifier lets a combination be put together.
    switch (virtualKey) {
        case 0:
        case kTab:
        case kShift:
        case kControl:
        case kMenu:
        case kLeftWin:
        case kRightWin:
            return false;
        case kBack:
        case kReturn:
        case kEscape:
        case kSpace:
        case kDelete:
            // These five keys are taken only with Shift, Ctrl or Alt (the low three modifier
            // bits).
            return (modifiers & 0x07) != 0;
        default:
            // 0xA0..0xA5 are the left and right Shift, Ctrl and Alt keys, left out like the plain
            // modifiers.
            return virtualKey < kLeftShift || virtualKey > kRightMenu;
    }
}

ScrollEffect ResetChart(OptionsDialogState& state, OverlayAdjustArray& adjusts) {
    ScrollEffect effect;
    if (!IsChart(state.chart)) return effect;
    const bool all = state.chart == static_cast<int>(kGroupAdjust);
    for (std::size_t k = 0; k < kOverlayAdjustCount; ++k) {
        // All records are reset for the group chart; otherwise only the chosen chart's record is
        // reset.
        if (all || k == static_cast<std::size_t>(state.chart)) adjusts[k] = OverlayAdjust{};
    }
    // The rows are reread from the record just reset.
    state.rows = RowsOf(adjusts[static_cast<std::size_t>(state.chart)]);
    effect.replaceOverlays = true;
    for (int overlay = 0; overlay < kOverlayCount; ++overlay) {
        const auto id = static_cast<OverlayId>(overlay);
        // Each overlay whose record was reset is restyled: every overlay for the group, otherwise
        // those AdjustOf maps to the chosen chart.
        if (all || AdjustOf(id) == static_cast<std::size_t>(state.chart)) effect.restyles.push_back({id, AdjustOf(id)});
    }
    return effect;
}

ChoiceEffect ChooseTomaFormula(OptionsDialogState& state, calc::FormulaChoice& formulas, int index) {
    // An index outside the list changes nothing and asks for no recalculation.
    if (index < 0 || index >= static_cast<int>(kTomaFormulaItems.size())) {
        return {};
    }
    state.tomaFormula = index;
    formulas.tomaFormula = static_cast<std::int16_t>(index);
    // No angle text to write, but a recalculation.
    return {std::nullopt, true};
}

ChoiceEffect ChooseBsFormula(OptionsDialogState& state, calc::FormulaChoice& formulas, int index) {
    if (index < 0 || index >= static_cast<int>(kBsFormulaItems.size())) {
        return {};
    }
    state.bsFormula = index;
    formulas.bsFormula = static_cast<std::int16_t>(index);
    return {std::nullopt, true};
}

ChoiceEffect ChooseAngleConvention(OptionsDialogState& state, calc::FormulaChoice& formulas, int index,
                                   std::string_view angleText) {
    if (index < 0 || index >= static_cast<int>(kAngleConventionItems.size())) {
        return {};
    }
    state.angleConvention = index;
    const auto chosen = static_cast<calc::AngleConvention>(index);
    ChoiceEffect effect{std::nullopt, true};
    // Choosing the convention already in force still recalculates, but leaves the angle box as it
    // is.
    if (formulas.angleConvention == chosen) {
        return effect;
    }
    // The convention changes before the box is rewritten, so the
    // recalculation the box sets off already reads the new convention.
    formulas.angleConvention = chosen;
    const numtext::ParsedNumber typed = numtext::ParseNumber(angleText);
    if (typed.fits) {  // a number too large for a double is left as typed
        // The angle becomes its complement: a typed 30 is rewritten as 60.
        effect.angleText = numtext::FormatGeneral(90 - typed.value);
    }
    return effect;
}

}  // namespace quib::options
