#include "fairway_picture.h"

#include <algorithm>
#include <cstdlib>

namespace quib::game_window {
namespace {

constexpr std::uint32_t Rgb(int r, int g, int b) {
    return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) |
           static_cast<std::uint32_t>(b);
}

class Canvas {
public:
    explicit Canvas(Picture& p) : p_(p) {}

    void Set(int x, int y, std::uint32_t c) {
        if (x >= 0 && y >= 0 && x < p_.width && y < p_.height) p_.pixels[Index(x, y)] = c;
    }
    void FillRect(int x0, int y0, int x1, int y1, std::uint32_t c) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) Set(x, y, c);
    }
    void FillEllipse(int cx, int cy, int rx, int ry, std::uint32_t c) {
        for (int y = cy - ry; y <= cy + ry; ++y)
            for (int x = cx - rx; x <= cx + rx; ++x) {
                const double dx = static_cast<double>(x - cx) / rx;
                const double dy = static_cast<double>(y - cy) / ry;
                if (dx * dx + dy * dy <= 1.0) Set(x, y, c);
            }
    }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(p_.width) + static_cast<std::size_t>(x);
    }
    Picture& p_;
};

// Linear blend of two colours, t from 0 to den.
std::uint32_t Blend(std::uint32_t a, std::uint32_t b, int t, int den) {
    auto ch = [&](int shift) {
        const int ca = static_cast<int>((a >> shift) & 0xff);
        const int cb = static_cast<int>((b >> shift) & 0xff);
        return ca + (cb - ca) * t / std::max(den, 1);
    };
    return Rgb(ch(16), ch(8), ch(0));
}

}  // namespace

Picture DrawFairway(int width, int height) {
    Picture p;
    p.width = std::max(width, 0);
    p.height = std::max(height, 0);
    p.pixels.assign(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height), 0);
    if (p.width == 0 || p.height == 0) return p;
    Canvas c(p);

    const int horizon = p.height * 2 / 5;
    const std::uint32_t skyTop = Rgb(70, 130, 210);
    const std::uint32_t skyLow = Rgb(180, 215, 245);
    for (int y = 0; y < horizon; ++y) c.FillRect(0, y, p.width, y + 1, Blend(skyTop, skyLow, y, horizon));

    // Rough: darker towards the viewer so the hole reads as receding.
    const std::uint32_t roughFar = Rgb(60, 120, 50);
    const std::uint32_t roughNear = Rgb(40, 95, 35);
    for (int y = horizon; y < p.height; ++y)
        c.FillRect(0, y, p.width, y + 1, Blend(roughFar, roughNear, y - horizon, p.height - horizon));

    // Fairway: a trapezoid from a narrow far end to the full near width.
    const int mid = p.width / 2;
    const std::uint32_t fairway = Rgb(110, 190, 80);
    for (int y = horizon; y < p.height; ++y) {
        const int half = p.width / 40 + (y - horizon) * (p.width * 2 / 5) / (p.height - horizon);
        c.FillRect(mid - half, y, mid + half, y + 1, fairway);
    }
    // Mowing stripes across the fairway.
    const std::uint32_t stripe = Rgb(125, 205, 95);
    for (int y = horizon; y < p.height; ++y) {
        if (((y - horizon) / std::max(p.height / 24, 1)) % 2 != 0) continue;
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
