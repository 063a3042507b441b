// A tiny fixed bitmap font for the ruler's labels: digits and the decimal
// point, 7 pixels high, drawn pixel for pixel with no smoothing, so the
// labels look the same on every system and never blend into the black key.
#pragma once

#include <string_view>

#include "base/picture.h"

namespace quib::overlay {

inline constexpr int kGlyphHeight = 7;
inline constexpr int kGlyphSpacing = 1;  // blank columns between two glyphs

// Width in pixels of the text as DrawPixelText draws it. Characters the font
// lacks count as a blank digit cell.
int PixelTextWidth(std::string_view text);

// Draws the text with its top-left corner at (left, top) in the given colour;
// only the glyphs' set pixels are touched.
void DrawPixelText(Picture& picture, int left, int top, std::string_view text, Color color);

}  // namespace quib::overlay
