// What the main window's tooltips say: each input box (what it means, what it
// takes, what is used instead), each family of result rows and both buttons.
// Adding a control's tip is one line of kMainTips.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "app/main_form.h"
#include "base/control_tip.h"

namespace quib::mainform {

namespace tips {

inline constexpr std::string_view kDistance =
    "ピンまでの距離。\n"
    "入力できる範囲は 0～500 です。\n"
    "範囲外の値や 0 は 210 として計算します。";
inline constexpr std::string_view kHeight =
    "ピンとの高低差。マイナスの値は、その 3 分の 2 の値で計算します。\n"
    "入力できる範囲は -50～50 です。\n"
    "範囲外の値は 0 として計算します。";
inline constexpr std::string_view kWind =
    "風の強さ。符号で向かい風（+）か追い風（-）かを表します。\n"
    "入力できる範囲は -18～18 です。\n"
    "範囲外の値は 1 として計算します。\n"
    "風向測定キー（初期値は F9）で測定すると、符号も自動で\n"
    "切り替わります（分度器の中心を通る縦または横の線の上の\n"
    "点では、符号はそのままです）。";
inline constexpr std::string_view kWindAngle =
    "風の角度（度）。「ｵﾌﾟｼｮﾝ」の「風角1」「風角2」で選んだ\n"
    "測り方で入力します。\n"
    "入力できる範囲は 0～90 です。\n"
    "範囲外の値は 0 として計算します。\n"
    "風向測定キー（初期値は F9）で分度器から測定できます。";
inline constexpr std::string_view kGround =
    "地面の状態（%）。\n"
    "入力できる範囲は 0～100 です。\n"
    "範囲外の値や 0 は 100 として計算します。";
inline constexpr std::string_view kSlope =
    "傾斜。\n"
    "入力できる範囲は -10～10 です。\n"
    "範囲外の値は 0 として計算します。";
inline constexpr std::string_view kPmax =
    "1W をフルパワーで打ったときの飛距離。\n"
    "入力できる範囲は 0～500 です。\n"
    "範囲外の値や 0 は 250 として計算します。\n"
    "入力を終えてほかの欄やウィンドウに移ったときに反映され、\n"
    "保存されます。初回起動時の値は 260 です。";

inline constexpr std::string_view kToma =
    "T: トマホーク（1W・2W・3W）\n"
    "照準補正、パワーの順に表示します。\n"
    "パワー 10.00 がそのクラブのゲージいっぱいです。\n"
    "計算式は「ｵﾌﾟｼｮﾝ」の「トマ公式」で選べます。";
inline constexpr std::string_view kBackSpin =
    "B: バックスピン（1W・2W・3W）\n"
    "照準補正、パワーの順に表示します。\n"
    "パワー 10.00 がそのクラブのゲージいっぱいです。\n"
    "計算式は「ｵﾌﾟｼｮﾝ」の「素BS式」で選べます。";
inline constexpr std::string_view kSpike =
    "S: スパイク（1W・2W・3W）\n"
    "照準補正、パワーの順に表示します。\n"
    "パワー 10.00 がそのクラブのゲージいっぱいです。";
inline constexpr std::string_view kCobra =
    "C: コブラ（1W・2W・3W）\n"
    "照準補正、パワーの順に表示します。\n"
    "パワー 10.00 がそのクラブのゲージいっぱいです。";
inline constexpr std::string_view kBi =
    "D: BI ショット（1W・6I）\n"
    "照準補正、パワーの順に表示します。\n"
    "1W のパワーは 10.00 がゲージいっぱいです。\n"
    "6I のパワーは 6I 独自の目盛りの値で、\n"
    "10.00 がゲージいっぱいという意味ではありません。";

inline constexpr std::string_view kOptionsButton =
    "補助図の透明度と位置、風角の測り方、計算式、ホットキー、\n"
    "「常に手前に表示」を設定します。もう一度押すと閉じます。";
inline constexpr std::string_view kAboutButton =
    "バージョン情報を表示します。もう一度押すと閉じます。";

}  // namespace tips

inline constexpr std::array kMainTips{
    ControlTip{TextId(1), tips::kDistance},
    ControlTip{TextId(2), tips::kHeight},
    ControlTip{TextId(3), tips::kWind},
    ControlTip{TextId(4), tips::kWindAngle},
    ControlTip{TextId(5), tips::kGround},
    ControlTip{TextId(6), tips::kSlope},
    ControlTip{TextId(7), tips::kPmax},
    ControlTip{TextId(8), tips::kToma},
    ControlTip{TextId(9), tips::kToma},
    ControlTip{TextId(10), tips::kToma},
    ControlTip{TextId(11), tips::kBackSpin},
    ControlTip{TextId(12), tips::kBackSpin},
    ControlTip{TextId(13), tips::kBackSpin},
    ControlTip{TextId(14), tips::kSpike},
    ControlTip{TextId(15), tips::kSpike},
    ControlTip{TextId(16), tips::kSpike},
    ControlTip{TextId(17), tips::kCobra},
    ControlTip{TextId(18), tips::kCobra},
    ControlTip{TextId(19), tips::kCobra},
    ControlTip{TextId(20), tips::kBi},
    ControlTip{TextId(21), tips::kBi},
    ControlTip{kCommand1Id, tips::kOptionsButton},
    ControlTip{kCommand2Id, tips::kAboutButton},
};

// The main window's tips in a language.
inline std::span<const ControlTip> MainTips(const text::Language&) { return kMainTips; }

}  // namespace quib::mainform
