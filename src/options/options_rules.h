// What the options dialog shows and what each of its controls does to the
// settings: the overlay adjustments and the formula choices, each passed in
// for the call. The window side keeps one OptionsDialogState, shows it, and
// carries out the effects these functions return (re-place or re-style the
// overlays, write the angle box, recalculate).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/formula_choice.h"
#include "options/options_layout.h"
#include "overlay/overlay_adjust.h"

namespace quib::options {

// The dialog's selections and row values. Each row's read-only box shows its
// value as a decimal integer and its scroll bar stands at the same value, so
// box and scroll bar never disagree.
struct OptionsDialogState {
    int chart = 0;                               // chart list index; outside 0..4 no chart is selected
    std::array<std::int32_t, kRowCount> rows{};  // Alpha, OffsetX, OffsetY of the selected chart
    int angleConvention = 0;                     // index into kAngleConventionItems, in AngleConvention order
    int tomaFormula = 2;                         // index into kTomaFormulaItems
    int bsFormula = 0;                           // index into kBsFormulaItems
    // The two hotkeys as a hotkey control holds them: the virtual key in the
    // low byte, the control's modifier flags (1 Shift, 2 Ctrl, 4 Alt) above.
    std::array<std::uint16_t, kHotkeyRowCount> hotkeys{};
    // Under each hotkey: empty, or which key was refused as taken.
    std::array<std::string, kHotkeyRowCount> hotkeyNotes{};
    bool topmost = false;  // "常に手前に表示" checked
    // The language list: 0 automatic (Windows' language), then 1 + the index
    // of the language in text::Languages().
    int language = 0;

    friend bool operator==(const OptionsDialogState&, const OptionsDialogState&) = default;
};

// One overlay to re-style with SetTransparency, taking the Alpha of the
// adjustment record `element` (its own, or the whole group's).
struct OverlayRestyle {
    OverlayId overlay;
    std::size_t element;

    friend bool operator==(const OverlayRestyle&, const OverlayRestyle&) = default;
};

// What the window does after a scroll bar change.
struct ScrollEffect {
    bool replaceOverlays = false;         // place all overlays again (a shift changed)
    std::vector<OverlayRestyle> restyles; // in this order (a transparency changed)
};

// What the window does after a choice in one of the formula or angle lists:
// first write the angle box (when set), then recalculate every row.
struct ChoiceEffect {
    std::optional<std::string> angleText;
    bool recalculate = false;
};

// The dialog as it loads: "全体図" selected with element 0's values in the
// boxes and scroll bars, and the formula and angle lists at the entries of
// the current choices. Loading changes no setting.
OptionsDialogState LoadOptionsDialog(const OverlayAdjustArray& adjusts, const calc::FormulaChoice& formulas);

// A chart chosen in the chart list: boxes and scroll bars show its stored
// values. An index outside the list selects no chart and keeps the rows.
void SelectChart(OptionsDialogState& state, const OverlayAdjustArray& adjusts, int chart);

// What a scroll bar was asked to do: a click on an arrow (one step), a click
// beside the thumb (one page), Home or End, or the thumb let go somewhere.
enum class ScrollRequest { LineLess, LineMore, PageLess, PageMore, Least, Most, Thumb };

// `value` held within the range of row `row`'s scroll bar; a row outside the
// dialog's rows keeps the value.
std::int32_t ClampToRow(int row, std::int64_t value);

// Where the scroll bar of row `row` goes from `current` on `request`
// (`thumb` is where a let-go thumb stands), held within the row's range.
std::int32_t ScrollTarget(int row, std::int32_t current, ScrollRequest request, std::int32_t thumb = 0);

// Scroll bar `row` moved to `value`, held within the row's range: the row
// shows it and only its own field of the selected chart's record takes it. A
// shift re-places all overlays; a transparency re-styles the chart's overlay,
// or all four with element 0.
ScrollEffect ChangeScroll(OptionsDialogState& state, OverlayAdjustArray& adjusts, int row, std::int32_t value);

// A number the player typed into row `row`'s box: blanks around it, an
// optional sign and decimal digits, ASCII or full-width (as a Japanese input
// method types them), taken to the nearest end of the row's scroll range when
// outside it. Nothing for any other text.
std::optional<std::int32_t> ReadTypedRowValue(int row, std::string_view text);

// "初期値に戻す": the selected chart's record back to its start values, or
// every record with "全体図"; the rows show them. The overlays are placed
// again and each overlay whose record was reset is re-styled with it. An
// index outside the list resets nothing.
ScrollEffect ResetChart(OptionsDialogState& state, OverlayAdjustArray& adjusts);

// While a hotkey field has the focus, whether the keyboard hook takes this
// key (modifier flags as a hotkey control's: 1 Shift, 2 Ctrl, 4 Alt) for the
// field. Left to the field and the dialog: the modifiers alone (they only
// build a combination), the Windows keys, Tab (moves between the controls),
// and Enter, Esc, Space, Backspace and Delete without a modifier.
bool HookTakesKey(std::uint8_t virtualKey, std::uint8_t modifiers);

// "トマ公式1".."トマ公式3": tomaFormula = index, then recalculate.
ChoiceEffect ChooseTomaFormula(OptionsDialogState& state, calc::FormulaChoice& formulas, int index);

// "素BS式1", "素BS式2": bsFormula = index, then recalculate.
ChoiceEffect ChooseBsFormula(OptionsDialogState& state, calc::FormulaChoice& formulas, int index);

// "風角1" (index 0, AsTyped) or "風角2" (1, NinetyMinusTyped). When the
// convention changes, the angle box is rewritten as 90 minus its leading
// number, so the wind angle the rows use stays the same. Always recalculates.
// angleText is the angle box's text.
ChoiceEffect ChooseAngleConvention(OptionsDialogState& state, calc::FormulaChoice& formulas, int index,
                                   std::string_view angleText);

}  // namespace quib::options
