// Layout, captions and colours of the main window, in the designer's twips.
// Portable: the Win32 side turns these into pixels with the screen's factors.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/picture.h"
#include "base/twips.h"
#include "text/texts.h"

namespace quib::mainform {

// Control identifiers: the boxes keep their designer numbers, so Text1 is
// 101 and Text22 is 122; buttons and labels follow in their own ranges.
inline constexpr int kFirstTextId = 101;
inline constexpr int TextId(int textNumber) { return kFirstTextId - 1 + textNumber; }
inline constexpr int kCommand1Id = 201;  // options
inline constexpr int kCommand2Id = 202;  // About
inline constexpr int kFirstLabelId = 301;

inline constexpr int kInputCount = 7;     // Text1..Text7
inline constexpr int kWindText = 3;
inline constexpr int kAngleText = 4;
inline constexpr int kPmaxText = 7;
inline constexpr int kFirstRowText = 8;   // Text8..Text21
inline constexpr int kRowCount = 14;
inline constexpr int kDiagnosticText = 22;

inline constexpr text::Id kCaption = text::Id::MainTitle;
inline constexpr int kClientWidthTwips = 1605;
inline constexpr int kClientHeightTwips = 6930;

struct InputRow {
    text::Id label;
    int labelNumber;  // the designer's LabelN
    int top;
};

// Text1..Text7 from top to bottom, with the label beside each.
inline constexpr std::array<InputRow, kInputCount> kInputRows{{
    {text::Id::InputDistance, 2, 0},
    {text::Id::InputHeight, 1, 360},
    {text::Id::InputWind, 3, 720},
    {text::Id::InputWindAngle, 4, 1080},
    {text::Id::InputGround, 6, 1440},
    {text::Id::InputSlope, 5, 1800},
    {text::Id::InputPmax, 7, 2160},
}};

// The labels reach to two pixels short of the boxes (the designer's 615
// twips left "Distance" no room in the system's message font).
inline constexpr TwipsRect InputLabelRect(int row) { return {0, kInputRows[row].top, 690, 255}; }
inline constexpr TwipsRect InputBoxRect(int row) { return {720, kInputRows[row].top, 855, 375}; }

// The result rows stand in five colour groups: rows of a group 240 twips
// apart, groups 360 apart.
struct RowGroup {
    int firstRow;  // index 0..13 of Text8..Text21
    int rowCount;
    int top;
    Color background;
};

inline constexpr std::array<RowGroup, 5> kRowGroups{{
    {0, 3, 2640, {192, 255, 192}},   // tomahawk: light green
    {3, 3, 3480, {255, 192, 192}},   // back-spin: light red
    {6, 3, 4320, {192, 255, 255}},   // spike: light cyan
    {9, 3, 5160, {255, 255, 192}},   // cobra: light yellow
    {12, 2, 6000, {255, 192, 255}},  // BI: light magenta
}};

inline constexpr const RowGroup& GroupOfRow(int row) {
    for (const RowGroup& g : kRowGroups)
        if (row >= g.firstRow && row < g.firstRow + g.rowCount) return g;
    return kRowGroups.back();
}

inline constexpr TwipsRect ResultRowRect(int row) {
    const RowGroup& g = GroupOfRow(row);
    return {0, g.top + (row - g.firstRow) * 240, 1575, 270};
}

inline constexpr Color RowBackground(int row) { return GroupOfRow(row).background; }

inline constexpr text::Id kCommand1Caption = text::Id::OptionsButton;
inline constexpr text::Id kCommand2Caption = text::Id::AboutButton;
inline constexpr TwipsRect kCommand1Rect{0, 6600, 735, 255};
inline constexpr TwipsRect kCommand2Rect{840, 6600, 735, 255};

// Lies right of the client area: never seen, it only receives the
// measurement's diagnostic text.
inline constexpr TwipsRect kDiagnosticRect{1680, 360, 2775, 495};
inline constexpr std::string_view kDiagnosticStartText = "Text22";

}  // namespace quib::mainform
