// What the options dialog's tooltips say, one line of kOptionsTips a control:
// which chart the rows edit, what transparency and the shifts mean, how each
// wind-angle convention measures, the formulas in a few words, the two
// hotkeys, the reset button and keeping the main window on top.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "base/control_tip.h"
#include "text/texts.h"
#include "options/options_layout.h"

namespace quib::options {

namespace tips {

inline constexpr std::string_view kChart =
    "下の「透明度」「横位置」「縦位置」で調整する補助図を選びます。\n"
    "全体図: 4 つまとめて　風角図: 分度器\n"
    "ゲージ図: 目盛り　地場図: 方眼　マス定規: 長い定規";
inline constexpr std::string_view kAlpha =
    "選んだ補助図の不透明度（0～255）。\n"
    "0 で見えなくなり、255 で透けずに表示されます（初期値は 100）。\n"
    "黒い部分はいつも透明です。\n"
    "欄に数値を入力して Enter キーを押しても設定できます。";
inline constexpr std::string_view kOffsetX =
    "選んだ補助図を左右にずらす量（ピクセル単位、-400～400）。\n"
    "プラスで右へ、マイナスで左へ動きます。\n"
    "欄に数値を入力して Enter キーを押しても設定できます。";
inline constexpr std::string_view kOffsetY =
    "選んだ補助図を上下にずらす量（ピクセル単位、-400～400）。\n"
    "プラスで下へ、マイナスで上へ動きます。\n"
    "欄に数値を入力して Enter キーを押しても設定できます。";
inline constexpr std::string_view kAngleConvention =
    "「風角」欄の角度の測り方。\n"
    "風角1: 打つ方向から測った角度。\n"
    "　0 が向かい風か追い風、90 が真横からの風です。\n"
    "風角2: 真横から測った角度。\n"
    "　0 が真横からの風、90 が向かい風か追い風です。\n"
    "切り替えると、同じ風向きになるよう「風角」欄の値が\n"
    "自動で換算されます。";
inline constexpr std::string_view kTomaFormula =
    "トマホーク（T の行）の照準補正の計算式。\n"
    "トマ公式1: 横風と傾斜を、距離と Pmax の差で補正します。\n"
    "トマ公式2: 公式1 をもとに、高低差 1 につき補正を 1% 減らします。\n"
    "トマ公式3: 横風をパワーと高低差で加減し、傾斜を足します。\n"
    "初期値はトマ公式3です。";
inline constexpr std::string_view kBsFormula =
    "バックスピン（B の行）の照準補正の計算式。\n"
    "素BS式1: 横風の効きを、クラブの最大飛距離と\n"
    "　必要な距離の差から加減します。\n"
    "素BS式2: 横風と傾斜にクラブごとの係数を掛けます。\n"
    "　高低差は使いません。\n"
    "パワーはどちらも同じです。初期値は素BS式1です。";
inline constexpr std::string_view kShowHideKey =
    "補助図の表示／非表示を切り替えるキー（初期値は Caps Lock）。\n"
    "欄をクリックして、使いたいキーを押します\n"
    "（Ctrl、Shift、Alt との組み合わせも使えます）。";
inline constexpr std::string_view kMeasureKey =
    "風向きを測定するキー（初期値は F9）。ゲームの風向きの矢印が\n"
    "指す分度器上の点にマウスを合わせて押すと、「風角」欄に角度が\n"
    "入り、「風力」欄の符号がその点に合わせて切り替わります。\n"
    "欄をクリックして、使いたいキーを押します。";

inline constexpr std::string_view kReset =
    "選んだ補助図の透明度と位置を初期値（透明度 100、横位置 0、\n"
    "縦位置 0）に戻します。「全体図」を選んでいるときは、\n"
    "4 つの補助図すべてと全体の設定を戻します。";
inline constexpr std::string_view kTopmost =
    "メインウィンドウを、ゲームや補助図も含めたほかのすべての\n"
    "ウィンドウより常に手前に表示します（初期値はオフ）。";

}  // namespace tips

inline constexpr std::array kOptionsTips{
    ControlTip{kChartListId, tips::kChart},
    ControlTip{kFirstRowBoxId + kAlphaRow, tips::kAlpha},
    ControlTip{kFirstRowScrollId + kAlphaRow, tips::kAlpha},
    ControlTip{kFirstRowBoxId + kOffsetXRow, tips::kOffsetX},
    ControlTip{kFirstRowScrollId + kOffsetXRow, tips::kOffsetX},
    ControlTip{kFirstRowBoxId + kOffsetYRow, tips::kOffsetY},
    ControlTip{kFirstRowScrollId + kOffsetYRow, tips::kOffsetY},
    ControlTip{kResetButtonId, tips::kReset},
    ControlTip{kAngleConventionListId, tips::kAngleConvention},
    ControlTip{kTomaFormulaListId, tips::kTomaFormula},
    ControlTip{kBsFormulaListId, tips::kBsFormula},
    ControlTip{kFirstHotkeyFieldId + 0, tips::kShowHideKey},
    ControlTip{kFirstHotkeyFieldId + 1, tips::kMeasureKey},
    ControlTip{kTopmostCheckId, tips::kTopmost},
};

// The dialog's tips in a language.
inline std::span<const ControlTip> OptionsTips(const text::Language&) { return kOptionsTips; }

}  // namespace quib::options
