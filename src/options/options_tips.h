// Which tooltip each control of the options dialog has: which chart the rows
// edit, what transparency and the shifts mean, how each wind-angle
// convention measures, the formulas in a few words, the two hotkeys, the
// reset button, keeping the main window on top and the language. The words
// are the texts' (text/texts_*.cpp).
#pragma once

#include <array>
#include <vector>

#include "options/options_layout.h"
#include "text/control_tip.h"
#include "text/texts.h"

namespace quib::options {

using text::ControlText;
using text::ControlTip;
using text::Id;

inline constexpr std::array kOptionsTips{
    ControlText{kChartListId, Id::TipChart},
    ControlText{kFirstRowBoxId + kAlphaRow, Id::TipAlpha},
    ControlText{kFirstRowScrollId + kAlphaRow, Id::TipAlpha},
    ControlText{kFirstRowBoxId + kOffsetXRow, Id::TipShiftX},
    ControlText{kFirstRowScrollId + kOffsetXRow, Id::TipShiftX},
    ControlText{kFirstRowBoxId + kOffsetYRow, Id::TipShiftY},
    ControlText{kFirstRowScrollId + kOffsetYRow, Id::TipShiftY},
    ControlText{kResetButtonId, Id::TipReset},
    ControlText{kAngleConventionListId, Id::TipAngleConvention},
    ControlText{kTomaFormulaListId, Id::TipTomaFormula},
    ControlText{kBsFormulaListId, Id::TipBsFormula},
    ControlText{kFirstHotkeyFieldId + 0, Id::TipShowHideKey},
    ControlText{kFirstHotkeyFieldId + 1, Id::TipMeasureKey},
    ControlText{kTopmostCheckId, Id::TipTopmost},
    ControlText{kLanguageListId, Id::TipLanguage},
};

// The dialog's tips in a language.
inline std::vector<ControlTip> OptionsTips(const text::Language& language) {
    return text::TipsIn(language, kOptionsTips);
}

}  // namespace quib::options
