// Quib in Japanese: the texts Quib has always shown.
#include "text/texts.h"

namespace quib::text {
namespace {

constexpr std::array kEntries{
    Entry{Id::MainTitle, "Quib"},
    Entry{Id::InputDistance, "距離"},
    Entry{Id::InputHeight, "高低差"},
    Entry{Id::InputWind, "風力"},
    Entry{Id::InputWindAngle, "風角"},
    Entry{Id::InputGround, "地場"},
    Entry{Id::InputSlope, "傾斜"},
    Entry{Id::InputPmax, "Pmax"},
    Entry{Id::OptionsButton, "ｵﾌﾟｼｮﾝ"},
    Entry{Id::AboutButton, "著作"},

    Entry{Id::OptionsTitle, "ｵﾌﾟｼｮﾝ"},
    Entry{Id::ChartAll, "全体図"},
    Entry{Id::ChartProtractor, "風角図"},
    Entry{Id::ChartTickScale, "ゲージ図"},
    Entry{Id::ChartGrid, "地場図"},
    Entry{Id::ChartRuler, "マス定規"},
    Entry{Id::RowAlpha, "透明度"},
    Entry{Id::RowShiftX, "横位置"},
    Entry{Id::RowShiftY, "縦位置"},
    Entry{Id::ResetButton, "初期値に戻す"},
    Entry{Id::AngleConvention1, "風角1"},
    Entry{Id::AngleConvention2, "風角2"},
    Entry{Id::TomaFormula1, "トマ公式1"},
    Entry{Id::TomaFormula2, "トマ公式2"},
    Entry{Id::TomaFormula3, "トマ公式3"},
    Entry{Id::BsFormula1, "素BS式1"},
    Entry{Id::BsFormula2, "素BS式2"},
    Entry{Id::HotkeyToggleLabel, "表示切替"},
    Entry{Id::HotkeyMeasureLabel, "風向測定"},
    Entry{Id::HotkeyTakenNote, "{1} は使用中です"},
    Entry{Id::TopmostCheck, "常に手前に表示"},
    Entry{Id::LanguageLabel, "表示言語"},
    Entry{Id::LanguageAutomatic, "自動"},
    Entry{Id::LanguageJapanese, "日本語"},
    Entry{Id::LanguageEnglish, "English"},
    Entry{Id::OptionsHideButton, "閉じる"},
    Entry{Id::OptionsAboutButton, "著作"},

    Entry{Id::AboutTitle, "{1}9.4.2J"},
    Entry{Id::AboutDescription, "トマホーク・バックスピン・スパイク・\nコブラ・BI ショットの照準補助ツール"},
    Entry{Id::AboutDisclaimer, "日本語化しただけ。計算式は元のままのつもり。"},
    Entry{Id::AboutOkButton, "OK"},
    Entry{Id::AboutSysInfoButton, "システム情報(&S)..."},
    // The system's own words here are Korean.
    Entry{Id::SysInfoUnavailable, "지금은 시스템 정보를 사용할 수 없습니다."},

    Entry{Id::NoMainWindow, "Quib のメインウィンドウを作成できませんでした。"},
    Entry{Id::GuideMissing, "説明書が見つかりませんでした。次の場所を確認してください：\n{1}"},
    Entry{Id::GuideNotOpened, "説明書を開けませんでした。次のファイルをブラウザーで開いてください：\n{1}"},
};

}  // namespace

// LANG_JAPANESE
constinit const Language kJapanese =
    MakeLanguage("ja", 0x11, Id::LanguageJapanese, Face::Japanese, "docs\\guide-ja.html", kEntries);

}  // namespace quib::text
