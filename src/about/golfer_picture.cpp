#include "about/golfer_picture.h"

#include <algorithm>
#include <cstdint>

namespace quib::about {
namespace {

using Rgb = Color;

constexpr Rgb kSun{255, 222, 70};
constexpr Rgb kCloud{250, 252, 255};
constexpr Rgb kGrassLight{78, 176, 74};
constexpr Rgb kGrassDark{64, 154, 62};
constexpr Rgb kShadow{46, 118, 48};
constexpr Rgb kFlagPole{235, 235, 235};
constexpr Rgb kFlag{226, 40, 44};
constexpr Rgb kHole{30, 50, 30};
constexpr Rgb kTrousers{44, 56, 104};
constexpr Rgb kShoe{58, 40, 30};
constexpr Rgb kShirt{214, 48, 48};
constexpr Rgb kSleeve{184, 34, 38};
constexpr Rgb kBelt{96, 62, 32};
constexpr Rgb kSkin{250, 210, 172};
constexpr Rgb kSkinShade{232, 186, 148};
constexpr Rgb kCap{34, 82, 196};
constexpr Rgb kCapBill{24, 60, 156};
constexpr Rgb kEye{32, 32, 36};
constexpr Rgb kMouth{178, 78, 70};
constexpr Rgb kGlove{246, 246, 246};
constexpr Rgb kShaft{172, 174, 184};
constexpr Rgb kGrip{40, 40, 44};
constexpr Rgb kClubHead{64, 64, 76};
constexpr Rgb kBall{252, 252, 252};
constexpr Rgb kDimple{214, 216, 222};

// Integer shapes only, so every platform draws the same pixels.
class Canvas {
public:
    explicit Canvas(Picture& picture) : picture_(picture) {}

    void Set(int x, int y, Rgb c) { picture_.Set(x, y, c); }

    // Left and top inside, right and bottom outside.
    void FillRect(int left, int top, int right, int bottom, Rgb c) {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                Set(x, y, c);
            }
        }
    }

    // The ellipse around (cx, cy) with half-axes rx, ry, cut off below
    // maxY (rows after maxY stay as they are).
    void FillEllipse(int cx, int cy, int rx, int ry, Rgb c, int maxY = 1 << 20) {
        // Half-axes taken half a pixel longer (everything doubled to stay
        // whole), so the outline has no lone pixels at its four tips.
        const long long rx2 = (2LL * rx + 1) * (2LL * rx + 1);
        const long long ry2 = (2LL * ry + 1) * (2LL * ry + 1);
        for (int y = cy - ry; y <= std::min(cy + ry, maxY); ++y) {
            for (int x = cx - rx; x <= cx + rx; ++x) {
                const long long dx = 2LL * (x - cx);
                const long long dy = 2LL * (y - cy);
                if (dx * dx * ry2 + dy * dy * rx2 <= rx2 * ry2) {
                    Set(x, y, c);
                }
            }
        }
    }

    // A thick line with round ends: every pixel within `radius` of the
    // segment from (x0, y0) to (x1, y1).
    void FillStroke(int x0, int y0, int x1, int y1, int radius, Rgb c) {
        const long long vx = x1 - x0;
        const long long vy = y1 - y0;
        const long long length2 = vx * vx + vy * vy;
        // Radius taken half a pixel longer, doubled to stay whole.
        const long long r2 = (2LL * radius + 1) * (2LL * radius + 1);
        for (int y = std::min(y0, y1) - radius; y <= std::max(y0, y1) + radius; ++y) {
            for (int x = std::min(x0, x1) - radius; x <= std::max(x0, x1) + radius; ++x) {
                const long long px = x - x0;
                const long long py = y - y0;
                const long long along = std::clamp(px * vx + py * vy, 0LL, length2);
                // Distance to the nearest point of the segment, scaled by
                // length2 to stay in whole numbers.
                const long long ex = px * length2 - along * vx;
                const long long ey = py * length2 - along * vy;
                const long long scaled = length2 == 0 ? 1 : length2;
                if (4 * (ex * ex + ey * ey) <= r2 * scaled * scaled) {
                    Set(x, y, c);
                }
            }
        }
    }

    // A triangle, corners in any order.
    void FillTriangle(int ax, int ay, int bx, int by, int cx, int cy, Rgb c) {
        const auto edge = [](int px, int py, int qx, int qy, int x, int y) {
            return static_cast<long long>(qx - px) * (y - py) - static_cast<long long>(qy - py) * (x - px);
        };
        for (int y = std::min({ay, by, cy}); y <= std::max({ay, by, cy}); ++y) {
            for (int x = std::min({ax, bx, cx}); x <= std::max({ax, bx, cx}); ++x) {
                const long long e0 = edge(ax, ay, bx, by, x, y);
                const long long e1 = edge(bx, by, cx, cy, x, y);
                const long long e2 = edge(cx, cy, ax, ay, x, y);
                if ((e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0)) {
                    Set(x, y, c);
                }
            }
        }
    }

private:
    Picture& picture_;
};

constexpr int kHorizon = 200;

void DrawBackground(Canvas& canvas) {
    // Sky fading from blue at the top to pale at the horizon.
    for (int y = 0; y < kHorizon; ++y) {
        const Rgb sky{static_cast<std::uint8_t>(132 + y * 80 / kHorizon),
                      static_cast<std::uint8_t>(186 + y * 50 / kHorizon), 250};
        canvas.FillRect(0, y, kGolferWidth, y + 1, sky);
    }
    canvas.FillEllipse(126, 28, 14, 14, kSun);
    canvas.FillEllipse(30, 34, 17, 7, kCloud);
    canvas.FillEllipse(44, 28, 12, 9, kCloud);
    canvas.FillEllipse(56, 35, 13, 6, kCloud);

    // Mown stripes across the fairway.
    for (int y = kHorizon; y < kGolferHeight; ++y) {
        canvas.FillRect(0, y, kGolferWidth, y + 1, ((y - kHorizon) / 12) % 2 == 0 ? kGrassLight : kGrassDark);
    }

    // The green in the distance: hole and flag.
    canvas.FillEllipse(22, 206, 4, 1, kHole);
    canvas.FillRect(21, 150, 23, 206, kFlagPole);
    canvas.FillTriangle(23, 150, 42, 157, 23, 164, kFlag);
}

void DrawGolfer(Canvas& canvas) {
    canvas.FillEllipse(74, 252, 40, 6, kShadow);

    // Legs apart, feet on the fairway.
    canvas.FillStroke(62, 158, 54, 242, 7, kTrousers);
    canvas.FillStroke(81, 158, 89, 242, 7, kTrousers);
    canvas.FillEllipse(50, 248, 11, 5, kShoe);
    canvas.FillEllipse(93, 248, 11, 5, kShoe);
    canvas.FillRect(53, 146, 91, 168, kTrousers);

    // Shirt and belt.
    canvas.FillEllipse(71, 116, 22, 38, kShirt);
    canvas.FillRect(51, 146, 92, 152, kBelt);

    // Neck, head and face, looking down the line to the ball.
    canvas.FillRect(65, 68, 78, 84, kSkin);
    canvas.FillEllipse(71, 56, 17, 18, kSkin);
    canvas.FillEllipse(62, 58, 3, 5, kSkinShade);
    canvas.FillEllipse(79, 55, 2, 2, kEye);
    canvas.FillEllipse(87, 60, 2, 3, kSkinShade);
    canvas.FillRect(76, 65, 83, 67, kMouth);

    // Cap: a dome over the top of the head and a bill to the front.
    canvas.FillEllipse(71, 47, 18, 14, kCap, 46);
    canvas.FillEllipse(89, 46, 12, 3, kCapBill);
    canvas.FillEllipse(71, 33, 2, 2, kCapBill);

    // Club from the hands down to the ball.
    canvas.FillStroke(87, 160, 121, 243, 1, kShaft);
    canvas.FillStroke(85, 154, 90, 168, 2, kGrip);
    canvas.FillEllipse(125, 245, 8, 4, kClubHead);

    // Arms: sleeves from the shoulders, forearms meeting at the grip.
    canvas.FillStroke(58, 90, 68, 120, 6, kSleeve);
    canvas.FillStroke(68, 120, 84, 156, 4, kSkin);
    canvas.FillStroke(86, 90, 92, 122, 6, kSleeve);
    canvas.FillStroke(92, 122, 88, 156, 4, kSkin);
    canvas.FillEllipse(87, 159, 6, 6, kGlove);

    // The ball, just ahead of the club head.
    canvas.FillEllipse(139, 245, 5, 5, kBall);
    canvas.Set(138, 243, kDimple);
    canvas.Set(141, 245, kDimple);
    canvas.Set(139, 247, kDimple);
}

}  // namespace

Picture DrawGolfer() {
    Picture picture = Picture::Black(kGolferWidth, kGolferHeight);
    Canvas canvas(picture);
    DrawBackground(canvas);
    DrawGolfer(canvas);
    return picture;
}

}  // namespace quib::about
