// The sines and the cosine of the wind angle the shots use. They are most
// of the arithmetic of a recalculation, and the angle rarely changes from
// one recalculation to the next, so the last angle's values are kept.
#pragma once

namespace quib::calc {

struct WindAngleTrig {
    double Sin;            // ExactSin((angle / 180) * kPi)
    double Cos;            // ExactCos((angle / 180) * kPi)
    double SinComplement;  // ExactSin(((90 - angle) / 180) * kPi)
};

// For a wind angle in degrees; the same values as computing them anew.
WindAngleTrig TrigOfWindAngle(double angle);

}  // namespace quib::calc
