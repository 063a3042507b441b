// The options dialog's texts, scroll ranges and control positions. Positions
// are in twips (left, top, width, height); the window side converts them
// with the screen's twips factors.
#pragma once

#include <array>
#include <cstdint>

#include "base/twips.h"
#include "overlay/overlay_adjust.h"
#include "text/texts.h"

namespace quib::options {

struct ScrollRange {
    std::int32_t minimum;
    std::int32_t maximum;
    std::int32_t pageStep;
};

// Control identifiers. Row controls are numbered from their first id by row
// (0 transparency, 1 horizontal shift, 2 vertical shift), the hotkey rows'
// by hotkey id.
inline constexpr int kChartListId = 1001;
inline constexpr int kTomaFormulaListId = 1002;
inline constexpr int kBsFormulaListId = 1003;
inline constexpr int kAngleConventionListId = 1004;
inline constexpr int kFirstRowLabelId = 1010;
inline constexpr int kFirstRowBoxId = 1020;
inline constexpr int kFirstRowScrollId = 1030;
inline constexpr int kSeparatorId = 1040;
inline constexpr int kResetButtonId = 1041;         // "初期値に戻す"
inline constexpr int kTopmostCheckId = 1042;        // "常に手前に表示"
inline constexpr int kFirstHotkeyLabelId = 1060;
inline constexpr int kFirstHotkeyFieldId = 1070;
inline constexpr int kFirstHotkeyNoteId = 1080;
inline constexpr int kLanguageLabelId = 1090;
inline constexpr int kLanguageListId = 1091;
inline constexpr int kHideButtonId = 1051;          // outside the client area
inline constexpr int kAboutButtonId = 1052;         // outside the client area

inline constexpr text::Id kCaption = text::Id::OptionsTitle;

// Client area: 120 by 522 pixels at 15 twips per pixel. It grew below for
// the hotkey rows and the always-on-top check box, and to the right so the
// check box's caption fits on one line; a reset button under the three rows
// moved everything below them down by 480 twips; the hotkey notes took two
// lines each, and the language list came last.
inline constexpr int kClientWidthTwips = 1800;
inline constexpr int kClientHeightTwips = 7830;

// The chart list: index k edits adjustment record k (0: all four
// overlays, 1..4: the protractor, the tick scale, the grid, the long ruler).
inline constexpr int kChartCount = 5;
inline constexpr std::array<text::Id, kChartCount> kChartItems{text::Id::ChartAll, text::Id::ChartProtractor,
                                                             text::Id::ChartTickScale, text::Id::ChartGrid,
                                                             text::Id::ChartRuler};
// In calc::AngleConvention order: the list index is the convention.
inline constexpr std::array<text::Id, 2> kAngleConventionItems{text::Id::AngleConvention1, text::Id::AngleConvention2};
inline constexpr std::array<text::Id, 3> kTomaFormulaItems{text::Id::TomaFormula1, text::Id::TomaFormula2,
                                                           text::Id::TomaFormula3};
inline constexpr std::array<text::Id, 2> kBsFormulaItems{text::Id::BsFormula1, text::Id::BsFormula2};

// The three rows of a label, a box and a scroll bar, top to bottom.
// Each row is captioned by the field it edits.
inline constexpr int kRowCount = 3;
inline constexpr int kAlphaRow = 0;    // Alpha
inline constexpr int kOffsetXRow = 1;  // OffsetX, the horizontal shift
inline constexpr int kOffsetYRow = 2;  // OffsetY, the vertical shift
inline constexpr std::array<text::Id, kRowCount> kRowLabels{text::Id::RowAlpha, text::Id::RowShiftX, text::Id::RowShiftY};
inline constexpr std::array<ScrollRange, kRowCount> kRowScrollRanges{{
    {kAlphaMin, kAlphaMax, 10},
    {-400, 400, 10},
    {-400, 400, 10},
}};

inline constexpr twips::Rect kChartListPos = twips::Rect::At({120, 120}, {1335, 300});
inline constexpr std::array<twips::Rect, kRowCount> kRowLabelPos{{
    twips::Rect::At({120, 480}, {615, 255}),
    twips::Rect::At({120, 1200}, {615, 255}),
    twips::Rect::At({120, 1920}, {615, 255}),
}};
inline constexpr std::array<twips::Rect, kRowCount> kRowBoxPos{{
    twips::Rect::At({840, 480}, {615, 270}),
    twips::Rect::At({840, 1200}, {615, 270}),
    twips::Rect::At({840, 1920}, {615, 270}),
}};
inline constexpr std::array<twips::Rect, kRowCount> kRowScrollPos{{
    twips::Rect::At({120, 840}, {1335, 255}),
    twips::Rect::At({120, 1560}, {1335, 255}),
    twips::Rect::At({120, 2280}, {1335, 255}),
}};
// Puts the chosen chart (all of them with "全体図") back to its start
// transparency and shifts.
inline constexpr text::Id kResetCaption = text::Id::ResetButton;
inline constexpr twips::Rect kResetButtonPos = twips::Rect::At({120, 2640}, {1335, 360});
inline constexpr twips::Rect kAngleConventionListPos = twips::Rect::At({120, 3120}, {1335, 300});
// The separator line runs from (120, 3480) to (1440, 3480), an etched line
// two pixels high.
inline constexpr int kSeparatorLeftTwips = 120;
inline constexpr int kSeparatorRightTwips = 1440;
inline constexpr int kSeparatorTopTwips = 3480;
inline constexpr int kSeparatorPixels = 2;
inline constexpr twips::Rect kTomaFormulaListPos = twips::Rect::At({120, 3600}, {1335, 300});
inline constexpr twips::Rect kBsFormulaListPos = twips::Rect::At({120, 3960}, {1335, 300});

// The two hotkey rows: a caption, the key in a hotkey control, and a note
// that is empty unless the key the player chose is held by another program.
inline constexpr int kHotkeyRowCount = 2;  // by hotkey id: 0 show/hide, 1 measure
inline constexpr std::array<text::Id, kHotkeyRowCount> kHotkeyLabels{text::Id::HotkeyToggleLabel,
                                                                   text::Id::HotkeyMeasureLabel};
// The captions take the dialog's width, as the notes do.
inline constexpr std::array<twips::Rect, kHotkeyRowCount> kHotkeyLabelPos{{
    twips::Rect::At({120, 4320}, {1560, 255}),
    twips::Rect::At({120, 5520}, {1560, 255}),
}};
inline constexpr std::array<twips::Rect, kHotkeyRowCount> kHotkeyFieldPos{{
    twips::Rect::At({120, 4590}, {1335, 300}),
    twips::Rect::At({120, 5790}, {1335, 300}),
}};
// Two lines the width of the dialog: a key with Ctrl, Shift and Alt and
// what is said of it do not fit in one line beside each other.
inline constexpr std::array<twips::Rect, kHotkeyRowCount> kHotkeyNotePos{{
    twips::Rect::At({120, 4920}, {1560, 540}),
    twips::Rect::At({120, 6120}, {1560, 540}),
}};
// Shown under a row whose chosen key another program holds; the key that
// works stays the one shown in the field.
inline constexpr text::Id kHotkeyTakenNote = text::Id::HotkeyTakenNote;
// Shown under a row whose chosen key is the other row's key (naming the
// other row's caption); the field keeps the key it had. Short enough for the
// note's width.
inline constexpr text::Id kHotkeyClashNote = text::Id::HotkeyClashNote;

// Keeps the main window above every other window, the overlays included.
inline constexpr text::Id kTopmostCaption = text::Id::TopmostCheck;
inline constexpr twips::Rect kTopmostCheckPos = twips::Rect::At({120, 6780}, {1620, 270});

// The language Quib speaks: automatic (Windows' own), then every language
// of the texts' table, each named in the language shown.
inline constexpr text::Id kLanguageCaption = text::Id::LanguageLabel;
inline constexpr twips::Rect kLanguageLabelPos = twips::Rect::At({120, 7140}, {1335, 255});
inline constexpr twips::Rect kLanguageListPos = twips::Rect::At({120, 7410}, {1335, 300});

// Each list may be this much taller than designed before it touches the
// control below it (the last list: the bottom of the client area).
inline constexpr int kListSlackTwips = 30;
// Room below a list's field for its drop-down part, in pixels.
inline constexpr int kDropDownPixels = 160;

// The two buttons that hide the dialog and toggle the About box lie right of
// the client area: out of sight, but reachable with Tab and the keyboard.
inline constexpr twips::Rect kHideButtonPos = twips::Rect::At({1860, 120}, {735, 375});
inline constexpr twips::Rect kAboutButtonPos = twips::Rect::At({1860, 600}, {735, 375});
inline constexpr text::Id kHideButtonCaption = text::Id::OptionsHideButton;
inline constexpr text::Id kAboutButtonCaption = text::Id::OptionsAboutButton;

// Room for any number a row's box takes, with blanks and a sign.
inline constexpr int kTypedTextLimit = 12;

}  // namespace quib::options
