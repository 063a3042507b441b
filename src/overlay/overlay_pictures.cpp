#include "overlay/overlay_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/circle.h"
#include "overlay/pixel_font.h"

namespace quib::overlay {
namespace {

void VerticalLine(Picture& p, int x, int top, int bottom, Color c) {
    for (int y = top; y <= bottom; ++y) p.Set(x, y, c);
}

void HorizontalLine(Picture& p, int y, int left, int right, Color c) {
    for (int x = left; x <= right; ++x) p.Set(x, y, c);
}

bool InProtractorDisc(int dx, int dy) {
    return 4 * (dx * dx + dy * dy) <= kProtractorDiscDiameter * kProtractorDiscDiameter;
}

// One radial from the blank centre to the rim at the given angle (degrees,
// counter-clockwise from the right-hand horizontal). Walks the axis the ray
// runs along most and rounds the other coordinate, so the line is one pixel
// thick and passes as close to the true ray as pixels allow.
void Radial(Picture& p, int degrees, Color c) {
    const double radians = (degrees / 180.0) * kPi;
    const double ux = std::cos(radians);
    const double uy = -std::sin(radians);  // screen y grows downwards
    const bool alongX = std::fabs(ux) >= std::fabs(uy);
    const double major = alongX ? ux : uy;
    const double slope = (alongX ? uy : ux) / major;
    const int step = major > 0 ? 1 : -1;
    for (int i = 0;; i += step) {
        const int minor = static_cast<int>(std::lround(i * slope));
        const int dx = alongX ? i : minor;
        const int dy = alongX ? minor : i;
        if (!InProtractorDisc(dx, dy)) break;
        if (dx * dx + dy * dy <= kProtractorBlankRadius * kProtractorBlankRadius) continue;
        p.Set(kProtractorCentre.x + dx, kProtractorCentre.y + dy, c);
    }
}

// The natural-size ruler's columns: half-unit marks every 104 pixels, the
// middle one at 400; tenth-unit marks a fifth of a span (20.8 pixels) apart,
// at whole pixels rounded down, from x = 4 to x = 795.
constexpr int kFirstHalfMark = 88;
constexpr int kHalfSpan = 104;
constexpr int kHalfMarkCount = 7;
constexpr int kFirstFifth = -4;                          // x = 4
constexpr int kLastFifth = (kHalfMarkCount - 1) * 5 + 4;  // x = 795
constexpr std::array<std::string_view, kHalfMarkCount> kRulerLabels{"1.5", "1.0", "0.5", "0", "0.5", "1.0", "1.5"};

int HalfMarkColumn(int i) { return kFirstHalfMark + i * kHalfSpan; }

// Column of the mark `fifth` fifths of a span right of the first half mark.
int FifthColumn(int fifth) {
    const int numerator = kHalfSpan * fifth;
    return kFirstHalfMark + numerator / 5 - (numerator % 5 < 0 ? 1 : 0);
}

// The pixel of a line `size` pixels long in which a nearest-neighbour stretch
// from `natural` pixels shows the centre of pixel `at` (0 <= at < natural).
int Stretched(int at, int natural, int size) {
    return static_cast<int>((2 * std::int64_t{at} + 1) * size / (2 * std::int64_t{natural}));
}

}  // namespace

Picture DrawProtractor() {
    Picture p = Picture::Black(kProtractorPictureSize, kProtractorPictureSize);
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            if (InProtractorDisc(x - kProtractorCentre.x, y - kProtractorCentre.y)) p.Set(x, y, kProtractorDisc);
        }
    }
    // Grey first, so that where lines meet near the centre the red ones win.
    for (int degrees = 5; degrees < 360; degrees += 10) Radial(p, degrees, kProtractorGrey);
    // The 0, 90, 180 and 270 degree radials make the red diameters.
    for (int degrees = 0; degrees < 360; degrees += 10) Radial(p, degrees, kProtractorRed);
    return p;
}

Picture DrawTickScale() {
    Picture p = Picture::Black(kTickScaleWidth, kTickScaleHeight);
    constexpr int kSpan = 18;
    constexpr std::array kShortOffsets{4, 8, 11, 15};
    for (int span = 0; span <= 4; ++span) {
        const int x = 1 + span * kSpan;
        VerticalLine(p, x, 0, kTickScaleHeight - 1, kTickRed);
        if (span == 4) break;
        for (int offset : kShortOffsets) VerticalLine(p, x + offset, 5, kTickScaleHeight - 1, kTickRed);
    }
    return p;
}

Picture DrawGrid() {
    Picture p = Picture::Black(kGridWidth, kGridHeight);
    const int right = kGridWidth - 1;
    HorizontalLine(p, 20, 0, right, kGridLightRed);
    // The vertical lines cross over the horizontal one.
    for (int x = 14; x <= 56; x += 7) VerticalLine(p, x, 0, kGridHeight - 1, kGridRed);
    for (int y : {14, 26}) {
        HorizontalLine(p, y, 0, 5, kGridRed);
        HorizontalLine(p, y, 65, right, kGridRed);
    }
    for (int y : {17, 23}) {
        HorizontalLine(p, y, 0, 9, kGridLightRed);
        HorizontalLine(p, y, 62, right, kGridLightRed);
    }
    return p;
}

// Vertically the ruler grows and shrinks with the game's height. The marks run
// the full height, as at natural size. The red line keeps its proportional
// place, the row where the stretch would show the centre of row 10. The labels
// keep their 7 rows and sit on the line as at natural size (the line through
// their fifth row), so they read the same at every height; only a ruler too
// short for that (under 8 rows) moves them to stay inside, as far as it can.
Picture DrawLongRuler(int width, int height) {
    Picture p = Picture::Black(std::max(width, 0), std::max(height, 0));
    if (p.width == 0 || p.height == 0) return p;
    const auto column = [&](int natural) { return Stretched(natural, kLongRulerWidth, p.width); };
    const int bottom = p.height - 1;

    for (int fifth = kFirstFifth; fifth <= kLastFifth; ++fifth) {
        if (fifth % 5 != 0) VerticalLine(p, column(FifthColumn(fifth)), 0, bottom, kRulerGrey);
    }
    // The line runs between the outermost marks, touching neither, as at
    // natural size (x = 5 to 794), and crosses the grey marks.
    const int lineY = Stretched(kRulerLineY, kLongRulerHeight, p.height);
    HorizontalLine(p, lineY, column(FifthColumn(kFirstFifth)) + 1, column(FifthColumn(kLastFifth)) - 1, kRulerRed);
    for (int i = 0; i < kHalfMarkCount; ++i) VerticalLine(p, column(HalfMarkColumn(i)), 0, bottom, kRulerRed);

    // Labels last, centred on the half-unit marks, so they read whole.
    const int labelTop = std::max(0, std::min(lineY - (kRulerLineY - kRulerLabelTop), p.height - kGlyphHeight));
    for (int i = 0; i < kHalfMarkCount; ++i) {
        const std::string_view label = kRulerLabels[static_cast<std::size_t>(i)];
        DrawPixelText(p, column(HalfMarkColumn(i)) - PixelTextWidth(label) / 2, labelTop, label, kRulerGrey);
    }
    return p;
}

Picture DrawLongRuler() { return DrawLongRuler(kLongRulerWidth, kLongRulerHeight); }

Picture DrawOverlayPicture(OverlayId overlay) {
    switch (overlay) {
        case kProtractor: return DrawProtractor();
        case kTickScale: return DrawTickScale();
        case kGrid: return DrawGrid();
        case kLongRuler: return DrawLongRuler();
    }
    return {};
}

}  // namespace quib::overlay
