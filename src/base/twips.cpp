#include "base/twips.h"

#include <cmath>

namespace quib {

std::int16_t TwipsPerPixel(int dotsPerInch) {
    if (dotsPerInch <= 0) return 15;
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<std::int16_t>(std::nearbyint(1440.0 / dotsPerInch));
}

int TwipsToPixels(int twips, int twipsPerPixel) {
    if (twipsPerPixel <= 0) twipsPerPixel = 15;
    return static_cast<int>(std::lround(static_cast<double>(twips) / twipsPerPixel));
}

}  // namespace quib
