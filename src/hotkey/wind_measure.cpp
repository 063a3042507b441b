#include "hotkey/wind_measure.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "base/circle.h"
#include "numtext/number_format.h"
#include "numtext/number_parse.h"
#include "overlay/placement.h"

namespace quib::hotkey {
namespace {

// The protractor picture's last pixel column and row: a point from 0 to
// this, both bounds included, lies on the protractor.
constexpr std::int64_t kProtractorLastPixel = 100;

// Makes the wind force agree with the half of the protractor the spot lies
// in: a spot below the centre makes it not positive, one above it not
// negative. Returns the new wind text, or nothing when
// the box keeps its text: already the right sign, zero, or not a number.
std::optional<std::string> SignedWindText(std::string_view windText, bool spotBelowCentre) {
    const numtext::ParsedNumber wind = numtext::ParseNumber(windText);
    if (!wind.fits) {
        return std::nullopt;  // a number too large for a double is left as typed
    }
    const bool wrongSign = spotBelowCentre ? wind.value > 0 : wind.value < 0;
    if (!wrongSign) {
        return std::nullopt;
    }
    return numtext::FormatGeneral(-wind.value);
}

}  // namespace

MeasureResult MeasureWindAt(Point cursor, const Rect& gameWindow, const OverlayAdjustArray& adjusts,
                            std::int16_t twipsX, std::int16_t twipsY, calc::AngleConvention angleConvention,
                            std::string_view windText) {
    MeasureResult result;
    result.diagnostic = std::to_string(cursor.x) + " " + std::to_string(cursor.y);

    // The protractor overlay's top-left corner, where it is placed over the
    // game window with the group's and its own shifts.
    const Point corner = CornerOf(overlay::PlaceOverlays(gameWindow, adjusts).windows[kProtractor]);
    const std::int64_t x = std::int64_t{cursor.x} - corner.x;
    const std::int64_t y = std::int64_t{cursor.y} - corner.y;

    if (x < 0 || x > kProtractorLastPixel || y < 0 || y > kProtractorLastPixel) {
        return result;  // not on the protractor: only the diagnostic changes
    }

    // Offset from the centre pixel in twips. The centre is a pixel of the
    // picture, so it is subtracted before scaling: at any twips factor the
    // protractor's drawn centre reads as the centre.
    const std::int32_t dx = twipsX * static_cast<std::int32_t>(x - overlay::kProtractorCentre.x);
    const std::int32_t dy = twipsY * static_cast<std::int32_t>(y - overlay::kProtractorCentre.y);

    const bool asTyped = angleConvention == calc::AngleConvention::AsTyped;
    if (dx == 0) {
        result.angleText = asTyped ? "0" : "90";
        return result;
    }
    if (dy == 0) {
        result.angleText = asTyped ? "90" : "0";
        return result;
    }

    result.windText = SignedWindText(windText, dy > 0);

    const double a =
        std::atan(static_cast<double>(std::abs(dy)) / static_cast<double>(std::abs(dx))) * 180 / kPi;
    std::string angle = numtext::FormatWhole(asTyped ? 90 - a : a);
    // "##" writes nothing for an angle that rounds to 0; the box shows 0 then.
    result.angleText = angle.empty() ? std::string("0") : std::move(angle);
    return result;
}

}  // namespace quib::hotkey
