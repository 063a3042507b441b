/*
 * Paints a golf hole seen from the tee into a Picture, from back to front: a sky gradient above a
 * horizon at two fifths of the height, a rough gradient below it, then the fairway trapezoid,
 * lighter stripes, the green, the pole and flag, and last the tee markers and ball. Each fill
 * overwrites the pixels under it, so the order of the steps decides what shows. Canvas gives the
 * rectangle and ellipse fills, and Blend gives the gradient colours. A zero or negative size
 * returns an empty picture before anything is drawn.
 */
#include "fairway_picture.h"

#include <algorithm>
#include <cstdlib>

namespace quib::game_window {
namespace {

constexpr Color Rgb(int r, int g, int b) {
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

class Canvas {
public:
    explicit Canvas(Picture& p) : p_(p) {}

    // Fills the half-open box: x1 and y1 are not painted, so a one-row strip is (y, y + 1).
    void FillRect(int x0, int y0, int x1, int y1, Color c) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) p_.Set(x, y, c);
    }
    // The bounding box includes both ends; a pixel is set when its offset, scaled by the radii,
    // falls inside the unit circle.
    void FillEllipse(int cx, int cy, int rx, int ry, Color c) {
        for (int y = cy - ry; y <= cy + ry; ++y)
            for (int x = cx - rx; x <= cx + rx; ++x) {
                const double dx = static_cast<double>(x - cx) / rx;
                const double dy = static_cast<double>(y - cy) / ry;
                if (dx * dx + dy * dy <= 1.0) p_.Set(x, y, c);
            }
    }

private:
    Picture& p_;
};

// Linear blend of two colours, t from 0 to den.
Color Blend(Color a, Color b, int t, int den) {
    // Integer steps: t = 0 gives a, t = den gives b, and den is held at least 1. At 800 by 600 the
    // horizon is 240, so sky row 120 is halfway between the two colours.
    auto ch = [&](std::uint8_t ca, std::uint8_t cb) { return ca + (cb - ca) * t / std::max(den, 1); };
    return Rgb(ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b));
}

}  // namespace

Picture DrawFairway(int width, int height) {
    Picture p = Picture::Black(std::max(width, 0), std::max(height, 0));
    if (p.width == 0 || p.height == 0) return p;
    Canvas c(p);

    const int horizon = p.height * 2 / 5;
    const Color skyTop = Rgb(70, 130, 210);
    const Color skyLow = Rgb(180, 215, 245);
    for (int y = 0; y < horizon; ++y) c.FillRect(0, y, p.width, y + 1, Blend(skyTop, skyLow, y, horizon));

    // Rough: darker towards the viewer so the hole reads as receding.
    const Color roughFar = Rgb(60, 120, 50);
    const Color roughNear = Rgb(40, 95, 35);
    for (int y = horizon; y < p.height; ++y)
        c.FillRect(0, y, p.width, y + 1, Blend(roughFar, roughNear, y - horizon, p.height - horizon));

    // Fairway: a trapezoid from a narrow far end to the full near width.
    const int mid = p.width / 2;
    const Color fairway = Rgb(110, 190, 80);
    for (int y = horizon; y < p.height; ++y) {
        // The half-width grows from width/40 at the horizon. At 800 by 600 that is 20 at row 240
        // and 20 + 359 * 320 / 360 = 339 at row 599.
        const int half = p.width / 40 + (y - horizon) * (p.width * 2 / 5) / (p.height - horizon);
        c.FillRect(mid - half, y, mid + half, y + 1, fairway);
    }
    // Mowing stripes across the fairway.
    const Color stripe = Rgb(125, 205, 95);
    for (int y = horizon; y < p.height; ++y) {
        // The rows come in bands of height/24 (25 rows at 600 high). Odd bands are skipped, so
        // every other band keeps the fairway colour.
        if (((y - horizon) / std::max(p.height / 24, 1)) % 2 != 0) continue;
        // This uses the same half-width as the fairway, so the stripes end exactly at its edges.
        const int half = p.width / 40 + (y - horizon) * (p.width * 2 / 5) / (p.height - horizon);
        c.FillRect(mid - half, y, mid + half, y + 1, stripe);
    }

    // Putting green with the pin just above the horizon line.
    const int greenY = horizon + p.height / 30;
    c.FillEllipse(mid, greenY, p.width / 14, p.height / 60 + 2, Rgb(150, 225, 120));
    const int poleTop = greenY - p.height / 8;
    c.FillRect(mid - 1, poleTop, mid + 1, greenY, Rgb(245, 245, 245));
    const int flagW = p.width / 25;
    const int flagH = p.height / 30;
    for (int y = 0; y < flagH; ++y) {
        // This draws a triangle pointing right. With flagW 32 and flagH 20, row 0 has length 0 and
        // row 10 has the full 32.
        const int len = flagW * (flagH - std::abs(2 * y - flagH)) / std::max(flagH, 1);
        c.FillRect(mid + 1, poleTop + y, mid + 1 + len, poleTop + y + 1, Rgb(220, 40, 40));
    }

    // Tee markers and the ball at the bottom.
    const int teeY = p.height - p.height / 12;
    c.FillEllipse(mid - p.width / 8, teeY, 6, 6, Rgb(230, 60, 60));
    c.FillEllipse(mid + p.width / 8, teeY, 6, 6, Rgb(230, 60, 60));
    c.FillEllipse(mid, teeY, 7, 7, Rgb(250, 250, 250));
    return p;
}

}  // namespace quib::game_window
