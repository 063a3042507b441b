// Twips: the layout unit the windows are designed in (1440 to the inch).
// Every window turns them into pixels with the screen's factors, so a layout
// keeps its proportions at any dots-per-inch setting. A layout's rectangles
// are twips::Rect (base/geometry.h): the shape of a pixel Rect, and a type of
// their own so they reach pixels only through these factors.
#pragma once

#include <cstdint>

#include "base/geometry.h"

namespace quib {

// Twips per pixel from the screen's dots per inch, halves to the even
// neighbour: 15 at 96 dpi, 12 at 120 dpi.
std::int16_t TwipsPerPixel(int dotsPerInch);

// A twips length or coordinate in whole pixels, to the nearest pixel.
int TwipsToPixels(int twips, int twipsPerPixel);

}  // namespace quib
