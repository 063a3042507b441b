#include "calc/shot_inputs.h"

#include <cmath>

#include "calc/wind_angle_trig.h"
#include "numtext/number_parse.h"

namespace quib::calc {
namespace {

// The parsed value, or `fallback` when it lies outside [low, high] or does
// not fit a double. The bounds themselves are accepted.
double InRangeOr(numtext::ParsedNumber n, double low, double high, double fallback) {
    if (!n.fits || n.value < low || n.value > high) return fallback;
    return n.value;
}

}  // namespace

ShotInputs ReadInputs(const InputTexts& texts, AngleConvention angleConvention) {
    ShotInputs in{};
    in.Distance = InRangeOr(numtext::ParseNumber(texts[0]), 0, 500, 210);
    in.Height = InRangeOr(numtext::ParseNumber(texts[1]), -50, 50, 0);
    in.Wind = InRangeOr(numtext::ParseNumber(texts[2]), -18, 18, 1);

    // The convention applies before the range test: with 90 minus the typed
    // angle, one above 90 or below 0 ends up outside 0..90 and becomes 0.
    numtext::ParsedNumber angle = numtext::ParseNumber(texts[3]);
    if (angleConvention == AngleConvention::NinetyMinusTyped) angle.value = 90 - angle.value;
    in.WindAngle = InRangeOr(angle, 0, 90, 0);

    in.Ground = InRangeOr(numtext::ParseNumber(texts[4]), 0, 100, 100);
    in.Slope = InRangeOr(numtext::ParseNumber(texts[5]), -10, 10, 0);
    in.Pmax = InRangeOr(numtext::ParseNumber(texts[6]), 0, 500, 250);

    in.WindAbs = std::fabs(in.Wind);
    if (in.Distance == 0) in.Distance = 210;
    const WindAngleTrig trig = TrigOfWindAngle(in.WindAngle);
    in.WindAlong = trig.SinComplement * in.Wind;
    if (in.Ground == 0) in.Ground = 100;
    in.WindSide = trig.Sin * in.WindAbs;
    in.HeightEff = in.Height;
    if (in.Pmax == 0) in.Pmax = 250;
    if (in.Height < 0) in.HeightEff = (in.Height * 2) / 3;
    return in;
}

}  // namespace quib::calc
