// The eleven shot inputs every calculator works from: seven read from the
// input boxes and range-checked, four derived from them.
#pragma once

#include <array>
#include <string_view>

#include "base/circle.h"
#include "calc/formula_choice.h"

namespace quib::calc {

struct ShotInputs {
    double Distance;   // 0 < Distance <= 500
    double Height;     // -50 .. 50, as typed
    double Wind;       // -18 .. 18, signed
    double WindAngle;  // 0 .. 90 degrees, after the angle convention
    double Ground;     // 0 < Ground <= 100, percent
    double Slope;      // -10 .. 10
    double Pmax;       // 0 < Pmax <= 500, the 1W's full-power distance
    double WindAbs;    // |Wind|
    double WindAlong;  // Wind times the cosine of WindAngle, signed
    double WindSide;   // WindAbs times the sine of WindAngle, never negative
    double HeightEff;  // Height, two thirds of it when negative
};

// The texts of the seven input boxes, top to bottom: distance, height, wind,
// wind angle, ground, slope, Pmax.
using InputTexts = std::array<std::string_view, 7>;

// What the boxes hold at start-up.
inline constexpr std::array<std::string_view, 7> kStartInputTexts{"210", "0", "1", "0", "100", "0", "260"};

// Parses the seven texts leniently, replaces every value outside its range
// (or too large for a double) by that input's fixed fallback, and derives
// the four wind and height terms, reading the wind angle by the convention
// given.
ShotInputs ReadInputs(const InputTexts& texts, AngleConvention angleConvention);

}  // namespace quib::calc
