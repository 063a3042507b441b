// Layout, captions and colours of the main window, in the designer's twips.
// Portable: the Win32 side turns these into pixels with the screen's factors.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/picture.h"
#include "base/twips.h"
#include "text/texts.h"

namespace quib::mainform {

// The seven input boxes, top to bottom. Their order is the order of the
// texts the calculation reads (calc::InputTexts).
enum class InputBox { Distance, Height, Wind, Angle, Ground, Slope, Pmax };
inline constexpr int kInputCount = 7;
inline constexpr int kRowCount = 14;

constexpr std::size_t IndexOf(InputBox box) { return static_cast<std::size_t>(box); }
constexpr InputBox InputBoxAt(int index) { return static_cast<InputBox>(index); }

// The two buttons under the rows: each shows and hides its window.
enum class MainButton { Options, About };

// Control identifiers. The boxes keep the numbers of the form's design, in
// one run: the seven input boxes 101..107 top to bottom, the fourteen result
// rows 108..121, the diagnostic box 122. Buttons and labels follow in their
// own ranges.
inline constexpr int kFirstBoxId = 101;
constexpr int BoxId(InputBox box) { return kFirstBoxId + static_cast<int>(box); }
constexpr int RowId(int row) { return kFirstBoxId + kInputCount + row; }
inline constexpr int kDiagnosticId = kFirstBoxId + kInputCount + kRowCount;
inline constexpr int kOptionsButtonId = 201;
inline constexpr int kAboutButtonId = 202;
constexpr int ButtonId(MainButton button) { return button == MainButton::Options ? kOptionsButtonId : kAboutButtonId; }
inline constexpr int kFirstLabelId = 301;

// Which input box, result row or button a control id names, if any.
constexpr std::optional<InputBox> InputBoxOfId(int id) {
    if (id < kFirstBoxId || id >= kFirstBoxId + kInputCount) return std::nullopt;
    return InputBoxAt(id - kFirstBoxId);
}
constexpr std::optional<int> RowOfId(int id) {
    if (id < RowId(0) || id >= RowId(kRowCount)) return std::nullopt;
    return id - RowId(0);
}
constexpr std::optional<MainButton> ButtonOfId(int id) {
    if (id == kOptionsButtonId) return MainButton::Options;
    if (id == kAboutButtonId) return MainButton::About;
    return std::nullopt;
}

inline constexpr text::Id kCaption = text::Id::MainTitle;
inline constexpr int kClientWidthTwips = 1605;
inline constexpr int kClientHeightTwips = 6930;

struct InputRow {
    text::Id label;
    int labelNumber;  // the designer's LabelN
    int top;
};

// The input boxes from top to bottom (kInputRows[IndexOf(box)]), with the
// label beside each.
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
inline constexpr twips::Rect InputLabelRect(int row) { return twips::Rect::At({0, kInputRows[row].top}, {690, 255}); }
inline constexpr twips::Rect InputBoxRect(int row) { return twips::Rect::At({720, kInputRows[row].top}, {855, 375}); }

// The result rows stand in five colour groups: rows of a group 240 twips
// apart, groups 360 apart.
struct RowGroup {
    int firstRow;  // index 0..13 of the result rows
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

inline constexpr twips::Rect ResultRowRect(int row) {
    const RowGroup& g = GroupOfRow(row);
    return twips::Rect::At({0, g.top + (row - g.firstRow) * 240}, {1575, 270});
}

inline constexpr Color RowBackground(int row) { return GroupOfRow(row).background; }

struct ButtonPlace {
    text::Id caption;
    twips::Rect rect;
};
// By MainButton.
inline constexpr std::array<ButtonPlace, 2> kButtons{{
    {text::Id::OptionsButton, twips::Rect::At({0, 6600}, {735, 255})},
    {text::Id::AboutButton, twips::Rect::At({840, 6600}, {735, 255})},
}};
constexpr const ButtonPlace& PlaceOf(MainButton button) { return kButtons[static_cast<std::size_t>(button)]; }

// Lies right of the client area: never seen, it only receives the
// measurement's diagnostic text. It starts with the form's own name for it.
inline constexpr twips::Rect kDiagnosticRect = twips::Rect::At({1680, 360}, {2775, 495});
inline constexpr std::string_view kDiagnosticStartText = "Text22";

}  // namespace quib::mainform
