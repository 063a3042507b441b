// Where the About box's controls stand, in twips: the picture at its
// natural size in pixels on the left, the texts in a column on its right, a
// separator, and the two buttons at the column's right edge.
#pragma once

namespace quib::about {

inline constexpr int kMargin = 120;
inline constexpr int kColumnGap = 240;  // between the picture and the column
// Wide enough for the translator's note on one line: 22 full-width
// characters of the Japanese face (264 pixels at 96 dots per inch).
inline constexpr int kColumnWidth = 4200;
inline constexpr int kButtonWidth = 1950;
inline constexpr int kButtonHeight = 420;

struct LabelPlace {
    int top;
    int height;
};
inline constexpr LabelPlace kTitlePlace{120, 480};
inline constexpr LabelPlace kVersionPlace{660, 300};
inline constexpr LabelPlace kDescriptionPlace{1080, 600};
inline constexpr LabelPlace kDisclaimerPlace{1800, 600};
inline constexpr int kSeparatorTop = 2640;
inline constexpr int kSeparatorPixels = 2;  // an etched line, the column's width
inline constexpr int kOkTop = 2880;
inline constexpr int kSysInfoTop = 3420;

// The title in a larger bold face of the same family.
inline constexpr int kTitlePoints = 14;

}  // namespace quib::about
