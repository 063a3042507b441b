/*
 * Reads and writes single pixels of the packed RGB buffer; both check the bounds first.
 */
#include "base/picture.h"

#include <cstddef>

namespace quib {
namespace {

// The byte index of the pixel's red value: for width 4, x 1, y 2 it is (2*4+1)*3 = 27.
std::size_t Offset(const Picture& p, int x, int y) {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(x)) * 3;
}

}  // namespace

Picture Picture::Black(int width, int height) {
    Picture p;
    p.width = width;
    p.height = height;
    p.rgb.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3, 0);
    return p;
}

Color Picture::At(int x, int y) const {
    // A pixel outside the picture reads as black, the overlays' transparent colour.
    if (!Contains(x, y)) return kBlack;
    const std::size_t i = Offset(*this, x, y);
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

void Picture::Set(int x, int y, Color c) {
    if (!Contains(x, y)) return;
    const std::size_t i = Offset(*this, x, y);
    rgb[i] = c.r;
    rgb[i + 1] = c.g;
    rgb[i + 2] = c.b;
}

}  // namespace quib
