// The options dialog's texts, scroll ranges and control positions. Positions
// are in twips (left, top, width, height); the window side converts them
// with the screen's twips factors.
#pragma once

#include <array>
#include <cstdint>

#include "base/settings.h"
#include "base/twips.h"

namespace quib::options {

struct ScrollRange {
    std::int32_t minimum;
    std::int32_t maximum;
    std::int32_t pageStep;
};

// Control identifiers. Row controls are numbered from their first id by row
// (0 transparency, 1 horizontal shift, 2 vertical shift).
inline constexpr int kChartListId = 1001;           // Combo1
inline constexpr int kTomaFormulaListId = 1002;     // Combo2
inline constexpr int kBsFormulaListId = 1003;       // Combo3
inline constexpr int kAngleConventionListId = 1004; // Combo4
inline constexpr int kFirstRowLabelId = 1010;       // Label1(0..2)
inline constexpr int kFirstRowBoxId = 1020;         // Text1(0..2)
inline constexpr int kFirstRowScrollId = 1030;      // HScroll1(0..2)
inline constexpr int kSeparatorId = 1040;           // Line1
inline constexpr int kResetButtonId = 1041;         // "初期値に戻す"
inline constexpr int kTopmostCheckId = 1042;        // "常に手前に表示"
inline constexpr int kFirstHotkeyLabelId = 1060;    // by hotkey id
inline constexpr int kFirstHotkeyFieldId = 1070;
inline constexpr int kFirstHotkeyNoteId = 1080;
inline constexpr int kHideButtonId = 1051;          // Command1, outside the client area
inline constexpr int kAboutButtonId = 1052;         // Command2, outside the client area

inline constexpr const char* kCaption = "ｵﾌﾟｼｮﾝ";

// Client area: 120 by 438 pixels at 15 twips per pixel. It grew below for
// the hotkey rows and the always-on-top check box, and to the right so the
// check box's caption fits on one line; a reset button under the three rows
// moved everything below them down by 480 twips.
inline constexpr int kClientWidthTwips = 1800;
inline constexpr int kClientHeightTwips = 6570;

// The chart list: index k edits element k of OverlayAdjusts (0: all four
// overlays, 1..4: the protractor, the tick scale, the grid, the long ruler).
inline constexpr int kChartCount = 5;
inline constexpr std::array<const char*, kChartCount> kChartItems{
    "全体図", "風角図", "ゲージ図", "地場図", "マス定規"};
inline constexpr std::array<const char*, 2> kAngleConventionItems{"風角1", "風角2"};
inline constexpr std::array<const char*, 3> kTomaFormulaItems{"トマ公式1", "トマ公式2", "トマ公式3"};
inline constexpr std::array<const char*, 2> kBsFormulaItems{"素BS式1", "素BS式2"};

// The three rows of a label, a box and a scroll bar, top to bottom.
// Each row is captioned by the field it edits.
inline constexpr int kRowCount = 3;
inline constexpr int kAlphaRow = 0;    // Alpha
inline constexpr int kOffsetXRow = 1;  // OffsetX, the horizontal shift
inline constexpr int kOffsetYRow = 2;  // OffsetY, the vertical shift
inline constexpr std::array<const char*, kRowCount> kRowLabels{"透明度", "横位置", "縦位置"};
inline constexpr std::array<ScrollRange, kRowCount> kRowScrollRanges{{
    {kAlphaMin, kAlphaMax, 10},
    {-400, 400, 10},
    {-400, 400, 10},
}};

inline constexpr TwipsRect kChartListPos{120, 120, 1335, 300};
inline constexpr std::array<TwipsRect, kRowCount> kRowLabelPos{{
    {120, 480, 615, 255},
    {120, 1200, 615, 255},
    {120, 1920, 615, 255},
}};
inline constexpr std::array<TwipsRect, kRowCount> kRowBoxPos{{
    {840, 480, 615, 270},
    {840, 1200, 615, 270},
    {840, 1920, 615, 270},
}};
inline constexpr std::array<TwipsRect, kRowCount> kRowScrollPos{{
    {120, 840, 1335, 255},
    {120, 1560, 1335, 255},
    {120, 2280, 1335, 255},
}};
// Puts the chosen chart (all of them with "全体図") back to its start
// transparency and shifts.
inline constexpr const char* kResetCaption = "初期値に戻す";
inline constexpr TwipsRect kResetButtonPos{120, 2640, 1335, 360};
inline constexpr TwipsRect kAngleConventionListPos{120, 3120, 1335, 300};
// The separator line runs from (120, 3480) to (1440, 3480).
inline constexpr int kSeparatorLeftTwips = 120;
inline constexpr int kSeparatorRightTwips = 1440;
inline constexpr int kSeparatorTopTwips = 3480;
inline constexpr TwipsRect kTomaFormulaListPos{120, 3600, 1335, 300};
inline constexpr TwipsRect kBsFormulaListPos{120, 3960, 1335, 300};

// The two hotkey rows: a caption, the key in a hotkey control, and a note
// that is empty unless the key the player chose is held by another program.
inline constexpr int kHotkeyRowCount = 2;  // by hotkey id: 0 show/hide, 1 measure
inline constexpr std::array<const char*, kHotkeyRowCount> kHotkeyLabels{"表示切替", "風向測定"};
inline constexpr std::array<TwipsRect, kHotkeyRowCount> kHotkeyLabelPos{{
    {120, 4320, 1335, 255},
    {120, 5220, 1335, 255},
}};
inline constexpr std::array<TwipsRect, kHotkeyRowCount> kHotkeyFieldPos{{
    {120, 4590, 1335, 300},
    {120, 5490, 1335, 300},
}};
inline constexpr std::array<TwipsRect, kHotkeyRowCount> kHotkeyNotePos{{
    {120, 4920, 1335, 255},
    {120, 5820, 1335, 255},
}};
// Shown under a row whose chosen key another program holds; the key that
// works stays the one shown in the field.
inline constexpr const char* kHotkeyTakenNote = "は使用中です";
// Shown under a row whose chosen key is the other row's key (after the other
// row's caption); the field keeps the key it had. Short enough for the note's
// width.
inline constexpr const char* kHotkeyClashNote = "と重複";

// Keeps the main window above every other window, the overlays included.
inline constexpr const char* kTopmostCaption = "常に手前に表示";
inline constexpr TwipsRect kTopmostCheckPos{120, 6180, 1620, 270};

}  // namespace quib::options
