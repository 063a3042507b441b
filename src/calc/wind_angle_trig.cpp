#include "calc/wind_angle_trig.h"

#include <bit>
#include <cstdint>

#include "base/circle.h"
#include "calc/exact_trig.h"

namespace quib::calc {
namespace {

// The last angle asked for, by its bits (so 0 and -0 are told apart), and
// its values; one per thread, so that threads never share it.
struct LastAngle {
    bool known = false;
    std::uint64_t bits = 0;
    WindAngleTrig trig{};
};

thread_local LastAngle last;

}  // namespace

WindAngleTrig TrigOfWindAngle(double angle) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(angle);
    if (!last.known || last.bits != bits) {
        const double theta = (angle / 180) * kPi;
        last.trig = {ExactSin(theta), ExactCos(theta), ExactSin(((90 - angle) / 180) * kPi)};
        last.bits = bits;
        last.known = true;
    }
    return last.trig;
}

}  // namespace quib::calc
