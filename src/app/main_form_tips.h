// Which tooltip each control of the main window has: each input box (what it
// means, what it takes, what is used instead), each family of result rows
// and both buttons. The words are the texts' (text/texts_*.cpp); adding a
// control's tip is one line of kMainTips and its text in every language.
#pragma once

#include <array>
#include <vector>

#include "app/main_form.h"
#include "base/control_tip.h"
#include "text/texts.h"

namespace quib::mainform {

using text::ControlText;
using text::Id;

inline constexpr std::array kMainTips{
    ControlText{TextId(1), Id::TipDistance},
    ControlText{TextId(2), Id::TipHeight},
    ControlText{TextId(3), Id::TipWind},
    ControlText{TextId(4), Id::TipWindAngle},
    ControlText{TextId(5), Id::TipGround},
    ControlText{TextId(6), Id::TipSlope},
    ControlText{TextId(7), Id::TipPmax},
    ControlText{TextId(8), Id::TipToma},
    ControlText{TextId(9), Id::TipToma},
    ControlText{TextId(10), Id::TipToma},
    ControlText{TextId(11), Id::TipBackSpin},
    ControlText{TextId(12), Id::TipBackSpin},
    ControlText{TextId(13), Id::TipBackSpin},
    ControlText{TextId(14), Id::TipSpike},
    ControlText{TextId(15), Id::TipSpike},
    ControlText{TextId(16), Id::TipSpike},
    ControlText{TextId(17), Id::TipCobra},
    ControlText{TextId(18), Id::TipCobra},
    ControlText{TextId(19), Id::TipCobra},
    ControlText{TextId(20), Id::TipBi},
    ControlText{TextId(21), Id::TipBi},
    ControlText{kCommand1Id, Id::TipOptionsButton},
    ControlText{kCommand2Id, Id::TipAboutButton},
};

// The main window's tips in a language.
inline std::vector<ControlTip> MainTips(const text::Language& language) { return text::TipsIn(language, kMainTips); }

}  // namespace quib::mainform
