#include "options/options_rules.h"

#include <algorithm>
#include <limits>

#include "calc/number_format.h"
#include "calc/number_parse.h"

namespace quib::options {
namespace {

bool IsChart(int chart) { return chart >= 0 && chart < kChartCount; }

std::array<std::int32_t, kRowCount> RowsOf(const OverlayAdjust& record) {
    return {record.Alpha, record.OffsetX, record.OffsetY};
}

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

// Formula 3 runs for every TomaFormula other than 0 and 1, and the second
// back-spin formula for every BsFormula other than 0: the lists show that.
int TomaListIndex(std::int16_t tomaFormula) { return tomaFormula == 0 || tomaFormula == 1 ? tomaFormula : 2; }
int BsListIndex(std::int16_t bsFormula) { return bsFormula == 0 ? 0 : 1; }

bool IsRow(int row) { return row >= 0 && row < kRowCount; }

}  // namespace

std::int32_t ClampToRow(int row, std::int64_t value) {
    using Limits = std::numeric_limits<std::int32_t>;
    if (!IsRow(row)) return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
    const ScrollRange& range = kRowScrollRanges[static_cast<std::size_t>(row)];
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, range.minimum, range.maximum));
}

std::int32_t ScrollTarget(int row, std::int32_t current, ScrollRequest request, std::int32_t thumb) {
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
    return ClampToRow(row, target);
}

OptionsDialogState LoadOptionsDialog(const Settings& settings) {
    OptionsDialogState state;
    state.chart = 0;
    state.rows = RowsOf(settings.OverlayAdjusts[0]);
    state.angleConvention = settings.AngleMode ? 0 : 1;
    state.tomaFormula = TomaListIndex(settings.TomaFormula);
    state.bsFormula = BsListIndex(settings.BsFormula);
    return state;
}

void SelectChart(OptionsDialogState& state, const Settings& settings, int chart) {
    state.chart = chart;
    if (IsChart(chart)) {
        state.rows = RowsOf(settings.OverlayAdjusts[static_cast<std::size_t>(chart)]);
    }
}

ScrollEffect ChangeScroll(OptionsDialogState& state, Settings& settings, int row, std::int32_t value) {
    ScrollEffect effect;
    if (!IsRow(row)) {
        return effect;
    }
    value = ClampToRow(row, value);
    state.rows[static_cast<std::size_t>(row)] = value;
    if (IsChart(state.chart)) {
        FieldOfRow(settings.OverlayAdjusts[static_cast<std::size_t>(state.chart)], row) = value;
    }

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
        effect.restyles.push_back({overlay, AdjustOf(overlay)});
    }
    return effect;
}

ChoiceEffect ChooseTomaFormula(OptionsDialogState& state, Settings& settings, int index) {
    if (index < 0 || index >= static_cast<int>(kTomaFormulaItems.size())) {
        return {};
    }
    state.tomaFormula = index;
    settings.TomaFormula = static_cast<std::int16_t>(index);
    return {std::nullopt, true};
}

ChoiceEffect ChooseBsFormula(OptionsDialogState& state, Settings& settings, int index) {
    if (index < 0 || index >= static_cast<int>(kBsFormulaItems.size())) {
        return {};
    }
    state.bsFormula = index;
    settings.BsFormula = static_cast<std::int16_t>(index);
    return {std::nullopt, true};
}

ChoiceEffect ChooseAngleConvention(OptionsDialogState& state, Settings& settings, int index,
                                   std::string_view angleText) {
    if (index < 0 || index >= static_cast<int>(kAngleConventionItems.size())) {
        return {};
    }
    state.angleConvention = index;
    const bool angleAsTyped = index == 0;
    ChoiceEffect effect{std::nullopt, true};
    if (settings.AngleMode == angleAsTyped) {
        return effect;
    }
    // The convention changes before the box is rewritten, so the
    // recalculation the box sets off already reads the new convention.
    settings.AngleMode = angleAsTyped;
    const calc::ParsedNumber typed = calc::ParseNumber(angleText);
    if (typed.fits) {  // a number too large for a double is left as typed
        effect.angleText = calc::FormatGeneral(90 - typed.value);
    }
    return effect;
}

}  // namespace quib::options
