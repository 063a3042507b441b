// The circle constant every angle in Quib is converted with. Fifteen
// significant digits, not M_PI: the shot rows must come out to the same
// digits as they always have, and 30 degrees then gives a sine of
// 0.49999999999999944, not 0.5.
#pragma once

namespace quib {

inline constexpr double kPi = 3.14159265358979;

}  // namespace quib
