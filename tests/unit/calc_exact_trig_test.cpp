// The sine and cosine every build computes alike: correctly rounded values,
// including arguments where a C runtime's last bit is off.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/exact_trig.h"
#include "calc/shot_inputs.h"
#include "calc/wind_angle_trig.h"

namespace {

using namespace quib::calc;

TEST(ExactTrig, CorrectlyRoundedValues) {
    struct Case {
        double x;
        double sin;
        double cos;
    };
    // Correctly rounded results from 200-bit arithmetic. The sines of the
    // fourth and fifth and the cosine of the sixth are where this machine's
    // C runtime is one ulp off.
    const Case cases[] = {
        {0, 0, 1},
        {(30.0 / 180) * quib::kPi, 0.49999999999999944, 0x1.bb67ae8584cadp-1},
        {(90.0 / 180) * quib::kPi, 1, 0x1.d1a62633145c0p-50},
        {0x1.57672e78a9584p-6, 0x1.5760beb8469fbp-6, 0x1.ffe335ea90dc2p-1},
        {0x1.8e0138aad1534p+0, 0x1.ffef0891c1229p-1, 0x1.079c3ce5a579bp-6},
        {0x1.8ea81ac37d8aap+0, 0x1.fff3fa8c05678p-1, 0x1.bbc9c733660c9p-7},
        {0x1.921fb54442d18p+0, 1, 0x1.1a62633145c07p-54},  // the double nearest pi / 2
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExactSin(c.x), c.sin) << std::hexfloat << c.x;
        EXPECT_EQ(ExactCos(c.x), c.cos) << std::hexfloat << c.x;
    }
}

TEST(ExactTrig, StaysWithinOneUlpOfTheRuntimeOverAGrid) {
    // A grid of angles in tenths of a thousandth of a degree: never more than
    // one ulp from the C runtime, whose own error is below one ulp.
    for (int k = 0; k <= 900000; k += 7) {
        const double x = ((k / 10000.0) / 180) * quib::kPi;
        EXPECT_LE(std::fabs(ExactSin(x) - std::sin(x)), std::nextafter(std::sin(x), 2.0) - std::sin(x)) << x;
        EXPECT_LE(std::fabs(ExactCos(x) - std::cos(x)), std::nextafter(std::cos(x), 2.0) - std::cos(x)) << x;
    }
}

// The kept values of the last angle are those computed anew, whether the
// angle repeats, alternates or changes only in its sign.
TEST(WindAngleTrig, KeptValuesAreTheComputedOnes) {
    for (const double angle : {35.0, 35.0, 0.0, -0.0, -0.0, 0.0, 90.0, 35.0, 90.0, 90.0, 27.5, 0.1, 0.1, 89.9}) {
        const double theta = (angle / 180) * quib::kPi;
        const WindAngleTrig trig = TrigOfWindAngle(angle);
        EXPECT_EQ(std::signbit(trig.Sin), std::signbit(ExactSin(theta))) << angle;
        EXPECT_EQ(trig.Sin, ExactSin(theta)) << angle;
        EXPECT_EQ(trig.Cos, ExactCos(theta)) << angle;
        EXPECT_EQ(trig.SinComplement, ExactSin(((90 - angle) / 180) * quib::kPi)) << angle;
    }
}

}  // namespace
