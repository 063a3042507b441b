// The four overlay pictures, drawn in code on a pure black background (black
// is keyed out, so it shows the game through). No smoothing anywhere: every
// drawn pixel has exactly one of the picture's colours, none of them black.
#pragma once

#include "base/geometry.h"
#include "base/picture.h"
#include "overlay/placement.h"

namespace quib::overlay {

// Protractor, 100 by 100: white disc, red radials every 10 degrees from the
// horizontal, light grey ones at the 5-degree marks between, blank centre.
inline constexpr int kProtractorPictureSize = 100;
inline constexpr Color kProtractorDisc{255, 255, 255};
inline constexpr Color kProtractorRed{255, 66, 66};
inline constexpr Color kProtractorGrey{206, 206, 206};
// The radials and the disc are drawn around kProtractorCentre (placement.h).
// Disc radius 48.5 pixels: it spans columns 2..98 and rows 3..99.
inline constexpr int kProtractorDiscDiameter = 97;
// Radials start outside this radius, leaving the centre blank.
inline constexpr int kProtractorBlankRadius = 5;

// Tick scale, 75 by 10: four spans of 18 pixels, each cut in five.
inline constexpr int kTickScaleWidth = 75;
inline constexpr int kTickScaleHeight = 10;
inline constexpr Color kTickRed{255, 0, 0};

// Grid, 70 by 43.
inline constexpr int kGridWidth = 70;
inline constexpr int kGridHeight = 43;
inline constexpr Color kGridRed{255, 0, 0};
inline constexpr Color kGridLightRed{255, 39, 39};

// Long ruler, 800 by 20 at natural size (208 pixels per unit): red marks every
// half unit, grey ones every tenth, a red line across, labels on the red marks.
inline constexpr int kLongRulerWidth = 800;
inline constexpr int kLongRulerHeight = 20;
inline constexpr Color kRulerRed{255, 39, 39};
inline constexpr Color kRulerGrey{40, 40, 40};
inline constexpr int kRulerLineY = 10;    // at natural size
inline constexpr int kRulerLabelTop = 6;  // labels occupy rows 6..12 at natural size

Picture DrawProtractor();
Picture DrawTickScale();
Picture DrawGrid();
Picture DrawLongRuler();  // at natural size

// The long ruler drawn for the size its window is shown at, so that no mark or
// label is lost to stretching. Each mark stays one pixel wide and stands in
// the column where a nearest-neighbour stretch of the natural-size ruler
// shows the mark's centre, so the scale reads the same at every width; the
// labels keep their pixel font and stay centred on their marks. At 800 by 20
// this is the natural-size picture. Sizes below 0 draw an empty picture.
Picture DrawLongRuler(int width, int height);

// The picture of one overlay.
Picture DrawOverlayPicture(OverlayId overlay);

}  // namespace quib::overlay
