// Which tooltip each control of the main window has: each input box (what it
// means, what it takes, what is used instead), each family of result rows
// and both buttons. The words are the texts' (text/texts_*.cpp); adding a
// control's tip is one line of kMainTips and its text in every language.
#pragma once

#include <array>
#include <vector>

#include "app/main_form.h"
#include "calc/result_rows.h"
#include "text/control_tip.h"
#include "text/texts.h"

namespace quib::mainform {

using text::ControlText;
using text::ControlTip;
using text::Id;

inline constexpr std::array kMainTips{
    ControlText{BoxId(InputBox::Distance), Id::TipDistance},
    ControlText{BoxId(InputBox::Height), Id::TipHeight},
    ControlText{BoxId(InputBox::Wind), Id::TipWind},
    ControlText{BoxId(InputBox::Angle), Id::TipWindAngle},
    ControlText{BoxId(InputBox::Ground), Id::TipGround},
    ControlText{BoxId(InputBox::Slope), Id::TipSlope},
    ControlText{BoxId(InputBox::Pmax), Id::TipPmax},
    ControlText{RowId(calc::kToma1W), Id::TipToma},
    ControlText{RowId(calc::kToma2W), Id::TipToma},
    ControlText{RowId(calc::kToma3W), Id::TipToma},
    ControlText{RowId(calc::kBackSpin1W), Id::TipBackSpin},
    ControlText{RowId(calc::kBackSpin2W), Id::TipBackSpin},
    ControlText{RowId(calc::kBackSpin3W), Id::TipBackSpin},
    ControlText{RowId(calc::kSpike1W), Id::TipSpike},
    ControlText{RowId(calc::kSpike2W), Id::TipSpike},
    ControlText{RowId(calc::kSpike3W), Id::TipSpike},
    ControlText{RowId(calc::kCobra1W), Id::TipCobra},
    ControlText{RowId(calc::kCobra2W), Id::TipCobra},
    ControlText{RowId(calc::kCobra3W), Id::TipCobra},
    ControlText{RowId(calc::kBi1W), Id::TipBi},
    ControlText{RowId(calc::kBi6I), Id::TipBi},
    ControlText{kOptionsButtonId, Id::TipOptionsButton},
    ControlText{kAboutButtonId, Id::TipAboutButton},
};

// The main window's tips in a language.
inline std::vector<ControlTip> MainTips(const text::Language& language) { return text::TipsIn(language, kMainTips); }

}  // namespace quib::mainform
