// Quib in Japanese: the texts Quib has always shown.
#include "text/texts.h"

namespace quib::text {
namespace {

// Japanese text for the same Ids as the English table, with the same placeholder numbers. The same
// arguments therefore fill either language's message. Placeholders quoted in the text stand inside
// 「」 rather than English quotation marks. "(&S)" gives the System Info button its access key.
// Unlike English, MakeLanguage below gets no list of other languages' names for this table.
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
    Entry{Id::HotkeyClashNote, "{1}と重複"},
    Entry{Id::TopmostCheck, "常に手前に表示"},
    Entry{Id::LanguageLabel, "表示言語"},
    Entry{Id::LanguageAutomatic, "自動"},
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
    // The path and each group of sentences stand on lines of their own: a
    // message box does not break Japanese text everywhere it could (Wine's
    // breaks only at spaces), and one long line makes a box wider than the
    // screen.
    Entry{Id::SettingsSetAside,
          "設定ファイルを読み込めなかったため、初期設定で起動します。\n「{1}」\n\n"
          "元のファイルは同じフォルダーに「{2}」という名前で残してあります。"},
    Entry{Id::SettingsLeftAlone,
          "設定ファイルを開けなかったため、初期設定で起動します。\n「{1}」\n\n"
          "ほかのプログラムが使用中か、読み取りが許可されていない可能性があります。"
          "このファイルには手を加えず、今回の変更は保存しません。"},
    Entry{Id::SettingsCannotSetAside,
          "設定ファイルを読み込めなかったため、初期設定で起動します。\n「{1}」\n\n"
          "元のファイルの名前を変えて残すこともできませんでした。フォルダーへの書き込みが許可されていない可能性があります。"
          "このファイルには手を加えず、今回の変更は保存しません。"},
    Entry{Id::SettingsNotAFile,
          "設定ファイルの場所にあるのがファイルではない（フォルダーなど）ため、初期設定で起動します。\n「{1}」\n\n"
          "そこには何も書き込まず、今回の変更は保存しません。"},
    Entry{Id::SettingsDeviceName,
          "設定ファイルの名前が Windows の装置の名前のため、初期設定で起動します。\n「{1}」\n\n"
          "CON、PRN、AUX、NUL、COM1～COM9、LPT1～LPT9 は、拡張子を付けてもファイルの名前には使えません。"
          "別の名前を指定してください。今回の変更は保存されません。"},
    Entry{Id::SettingsNoPlace,
          "設定ファイルを置けるフォルダーが見つからないため、初期設定で起動します。今回の変更は保存されません。"},
    Entry{Id::SettingsCannotSave,
          "設定を保存できませんでした。\n「{1}」\n\n"
          "ディスクの空き容量や書き込み権限を確認してください。保存できるようになり次第、"
          "Quib が自動的に保存し直します。"},
    Entry{Id::SettingsCannotSaveAtExit,
          "Quib を閉じる前に設定を保存できませんでした。\n「{1}」\n\n"
          "今回変更した設定は保存されていません。ディスクの空き容量や書き込み権限を確認してください。"},
    Entry{Id::HotkeysTaken,
          "次のキーはほかのプログラムが使用中のため、Quib では使えません。{1}\n\n「ｵﾌﾟｼｮﾝ」で別のキーを選べます。"},
    Entry{Id::HotkeyTakenLine, "\n・{1}：{2}"},
    Entry{Id::OwnKeysSameKey,
          "「{1}」と「{2}」に同じキー（{3}）が選ばれているため、このキーは「{1}」だけに使います。\n・{2}：{4}"
          "\n\n「ｵﾌﾟｼｮﾝ」の「{2}」で別のキーを選んでください。"},
    Entry{Id::OwnKeysOneRegistration,
          "「{1}」（{3}）と「{2}」（{4}）は同じキーとして登録されるため、このキーは「{1}」だけに使います。\n・{2}：{5}"
          "\n\n「ｵﾌﾟｼｮﾝ」の「{2}」で別のキーを選んでください。"},
    Entry{Id::HotkeyLostToggle, "補助図の表示／非表示を切り替えられません。"},
    Entry{Id::HotkeyLostMeasure, "マウスの位置から風向きを測定できません。"},

    Entry{Id::TipDistance,
          "ピンまでの距離。\n"
          "入力できる範囲は 0～500 です。\n"
          "範囲外の値や 0 は 210 として計算します。"},
    Entry{Id::TipHeight,
          "ピンとの高低差。マイナスの値は、その 3 分の 2 の値で計算します。\n"
          "入力できる範囲は -50～50 です。\n"
          "範囲外の値は 0 として計算します。"},
    Entry{Id::TipWind,
          "風の強さ。符号で向かい風（+）か追い風（-）かを表します。\n"
          "入力できる範囲は -18～18 です。\n"
          "範囲外の値は 1 として計算します。\n"
          "風向測定キー（初期値は F9）で測定すると、符号も自動で\n"
          "切り替わります（分度器の中心を通る縦または横の線の上の\n"
          "点では、符号はそのままです）。"},
    Entry{Id::TipWindAngle,
          "風の角度（度）。「ｵﾌﾟｼｮﾝ」の「風角1」「風角2」で選んだ\n"
          "測り方で入力します。\n"
          "入力できる範囲は 0～90 です。\n"
          "範囲外の値は 0 として計算します。\n"
          "風向測定キー（初期値は F9）で分度器から測定できます。"},
    Entry{Id::TipGround,
          "地面の状態（%）。\n"
          "入力できる範囲は 0～100 です。\n"
          "範囲外の値や 0 は 100 として計算します。"},
    Entry{Id::TipSlope,
          "傾斜。\n"
          "入力できる範囲は -10～10 です。\n"
          "範囲外の値は 0 として計算します。"},
    Entry{Id::TipPmax,
          "1W をフルパワーで打ったときの飛距離。\n"
          "入力できる範囲は 0～500 です。\n"
          "範囲外の値や 0 は 250 として計算します。\n"
          "入力を終えてほかの欄やウィンドウに移ったときに反映され、\n"
          "保存されます。初回起動時の値は 260 です。"},
    Entry{Id::TipToma,
          "T: トマホーク（1W・2W・3W）\n"
          "照準補正、パワーの順に表示します。\n"
          "パワー 10.00 がそのクラブのゲージいっぱいです。\n"
          "計算式は「ｵﾌﾟｼｮﾝ」の「トマ公式」で選べます。"},
    Entry{Id::TipBackSpin,
          "B: バックスピン（1W・2W・3W）\n"
          "照準補正、パワーの順に表示します。\n"
          "パワー 10.00 がそのクラブのゲージいっぱいです。\n"
          "計算式は「ｵﾌﾟｼｮﾝ」の「素BS式」で選べます。"},
    Entry{Id::TipSpike,
          "S: スパイク（1W・2W・3W）\n"
          "照準補正、パワーの順に表示します。\n"
          "パワー 10.00 がそのクラブのゲージいっぱいです。"},
    Entry{Id::TipCobra,
          "C: コブラ（1W・2W・3W）\n"
          "照準補正、パワーの順に表示します。\n"
          "パワー 10.00 がそのクラブのゲージいっぱいです。"},
    Entry{Id::TipBi,
          "D: BI ショット（1W・6I）\n"
          "照準補正、パワーの順に表示します。\n"
          "1W のパワーは 10.00 がゲージいっぱいです。\n"
          "6I のパワーは 6I 独自の目盛りの値で、\n"
          "10.00 がゲージいっぱいという意味ではありません。"},
    Entry{Id::TipOptionsButton,
          "補助図の透明度と位置、風角の測り方、計算式、ホットキー、\n"
          "「常に手前に表示」を設定します。もう一度押すと閉じます。"},
    Entry{Id::TipAboutButton,
          "バージョン情報を表示します。もう一度押すと閉じます。"},
    Entry{Id::TipChart,
          "下の「透明度」「横位置」「縦位置」で調整する補助図を選びます。\n"
          "全体図: 4 つまとめて　風角図: 分度器\n"
          "ゲージ図: 目盛り　地場図: 方眼　マス定規: 長い定規"},
    Entry{Id::TipAlpha,
          "選んだ補助図の不透明度（0～255）。\n"
          "0 で見えなくなり、255 で透けずに表示されます（初期値は 100）。\n"
          "黒い部分はいつも透明です。\n"
          "欄に数値を入力して Enter キーを押しても設定できます。"},
    Entry{Id::TipShiftX,
          "選んだ補助図を左右にずらす量（ピクセル単位、-400～400）。\n"
          "プラスで右へ、マイナスで左へ動きます。\n"
          "欄に数値を入力して Enter キーを押しても設定できます。"},
    Entry{Id::TipShiftY,
          "選んだ補助図を上下にずらす量（ピクセル単位、-400～400）。\n"
          "プラスで下へ、マイナスで上へ動きます。\n"
          "欄に数値を入力して Enter キーを押しても設定できます。"},
    Entry{Id::TipAngleConvention,
          "「風角」欄の角度の測り方。\n"
          "風角1: 打つ方向から測った角度。\n"
          "　0 が向かい風か追い風、90 が真横からの風です。\n"
          "風角2: 真横から測った角度。\n"
          "　0 が真横からの風、90 が向かい風か追い風です。\n"
          "切り替えると、同じ風向きになるよう「風角」欄の値が\n"
          "自動で換算されます。"},
    Entry{Id::TipTomaFormula,
          "トマホーク（T の行）の照準補正の計算式。\n"
          "トマ公式1: 横風と傾斜を、距離と Pmax の差で補正します。\n"
          "トマ公式2: 公式1 をもとに、高低差 1 につき補正を 1% 減らします。\n"
          "トマ公式3: 横風をパワーと高低差で加減し、傾斜を足します。\n"
          "初期値はトマ公式3です。"},
    Entry{Id::TipBsFormula,
          "バックスピン（B の行）の照準補正の計算式。\n"
          "素BS式1: 横風の効きを、クラブの最大飛距離と\n"
          "　必要な距離の差から加減します。\n"
          "素BS式2: 横風と傾斜にクラブごとの係数を掛けます。\n"
          "　高低差は使いません。\n"
          "パワーはどちらも同じです。初期値は素BS式1です。"},
    Entry{Id::TipShowHideKey,
          "補助図の表示／非表示を切り替えるキー（初期値は Caps Lock）。\n"
          "欄をクリックして、使いたいキーを押します\n"
          "（Ctrl、Shift、Alt との組み合わせも使えます）。"},
    Entry{Id::TipMeasureKey,
          "風向きを測定するキー（初期値は F9）。ゲームの風向きの矢印が\n"
          "指す分度器上の点にマウスを合わせて押すと、「風角」欄に角度が\n"
          "入り、「風力」欄の符号がその点に合わせて切り替わります。\n"
          "欄をクリックして、使いたいキーを押します。"},
    Entry{Id::TipReset,
          "選んだ補助図の透明度と位置を初期値（透明度 100、横位置 0、\n"
          "縦位置 0）に戻します。「全体図」を選んでいるときは、\n"
          "4 つの補助図すべてと全体の設定を戻します。"},
    Entry{Id::TipTopmost,
          "メインウィンドウを、ゲームや補助図も含めたほかのすべての\n"
          "ウィンドウより常に手前に表示します（初期値はオフ）。"},
    Entry{Id::TipLanguage,
          "Quib の表示言語。\n"
          "自動: Windows の表示言語に従います（日本語以外は英語）。\n"
          "選ぶと、すべてのウィンドウがすぐにその言語に切り替わります。"},
};

}  // namespace

// LANG_JAPANESE
constinit const Language kJapanese =
    MakeLanguage("ja", 0x11, "日本語", 1, Face::Japanese, "docs\\guide-ja.html", kEntries);

}  // namespace quib::text
