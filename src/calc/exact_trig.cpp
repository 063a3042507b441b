#include "calc/exact_trig.h"

#include <cmath>

namespace quib::calc {
namespace {

// Double-double arithmetic: a value is hi + lo with |lo| <= ulp(hi) / 2.
// Every step below is exact or loses about 2^-104 relative; it relies on
// the build performing each operation alone (no fused multiply-add).
struct Dd {
    double hi;
    double lo;
};

Dd FastTwoSum(double a, double b) {  // |a| >= |b|
    const double s = a + b;
    return {s, b - (s - a)};
}

Dd TwoSum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

Dd Split(double a) {
    const double c = 134217729.0 * a;  // 2^27 + 1
    const double hi = c - (c - a);
    return {hi, a - hi};
}

Dd TwoProduct(double a, double b) {
    const double p = a * b;
    const Dd x = Split(a);
    const Dd y = Split(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

Dd Mul(Dd a, Dd b) {
    Dd p = TwoProduct(a.hi, b.hi);
    p.lo += a.hi * b.lo + a.lo * b.hi;
    return FastTwoSum(p.hi, p.lo);
}

Dd Add(Dd a, Dd b) {
    Dd s = TwoSum(a.hi, b.hi);
    s.lo += a.lo + b.lo;
    return FastTwoSum(s.hi, s.lo);
}

// The Taylor coefficients (-1)^k / (2k+1)! and (-1)^k / (2k)!. Those whose
// terms can reach 2^-40 of the result are double-double; the smaller ones
// only need a double.
constexpr Dd kSinDd[] = {
    {-0x1.5555555555555p-3, -0x1.5555555555555p-57}, {0x1.1111111111111p-7, 0x1.1111111111111p-63},
    {-0x1.a01a01a01a01ap-13, -0x1.a01a01a01a01ap-73}, {0x1.71de3a556c734p-19, -0x1.c154f8ddc6c00p-73},
    {-0x1.ae64567f544e4p-26, 0x1.c062e06d1f209p-80},  {0x1.6124613a86d09p-33, 0x1.f28e0cc748ebep-87},
};
constexpr double kSinD[] = {-0x1.ae7f3e733b81fp-41, 0x1.952c77030ad4ap-49, -0x1.2f49b46814157p-57,
                            0x1.71b8ef6dcf572p-66,  -0x1.761b41316381ap-75, 0x1.3f3ccdd165fa9p-84};
constexpr Dd kCosDd[] = {
    {-0x1.0p-1, 0.0},
    {0x1.5555555555555p-5, 0x1.5555555555555p-59},
    {-0x1.6c16c16c16c17p-10, 0x1.f49f49f49f49fp-65},
    {0x1.a01a01a01a01ap-16, 0x1.a01a01a01a01ap-76},
    {-0x1.27e4fb7789f5cp-22, -0x1.cbbc05b4fa99ap-76},
    {0x1.1eed8eff8d898p-29, -0x1.2aec959e14c06p-83},
    {-0x1.93974a8c07c9dp-37, -0x1.05d6f8a2efd1fp-92},
};
constexpr double kCosD[] = {0x1.ae7f3e733b81fp-45, -0x1.6827863b97d97p-53, 0x1.e542ba4020225p-62,
                            -0x1.0ce396db7f853p-70, 0x1.f2cf01972f578p-80, -0x1.88e85fc6a4e5ap-89};

// pi / 2 in three parts, and the double just below pi / 4.
constexpr double kHalfPiHi = 0x1.921fb54442d18p+0;
constexpr double kHalfPiMid = 0x1.1a62633145c07p-54;
constexpr double kHalfPiLo = -0x1.f1976b7ed8fbcp-110;
constexpr double kQuarterPi = 0x1.921fb54442d18p-1;

Dd Square(Dd x) {
    Dd z = TwoProduct(x.hi, x.hi);
    z.lo += 2 * x.hi * x.lo;
    return FastTwoSum(z.hi, z.lo);
}

// Horner's scheme over z: the double tail first, then the double-double
// coefficients.
template <std::size_t NDd, std::size_t ND>
Dd Series(Dd z, const Dd (&dd)[NDd], const double (&d)[ND]) {
    double tail = d[ND - 1];
    for (std::size_t k = ND - 1; k-- > 0;) tail = d[k] + z.hi * tail;
    Dd sum{tail, 0.0};
    for (std::size_t k = NDd; k-- > 0;) sum = Add(dd[k], Mul(z, sum));
    return sum;
}

// sin x = x + x z S(z) and cos x = 1 + z C(z) with z = x^2, |x| <= pi/4 + tiny.
double SinNear0(Dd x) {
    if (x.hi == 0) return x.lo;
    const Dd z = Square(x);
    return Add(x, Mul(x, Mul(z, Series(z, kSinDd, kSinD)))).hi;
}

double CosNear0(Dd x) {
    // Below 2^-27, 1 - x^2 / 2 lies within a quarter ulp of 1.
    if (std::fabs(x.hi) < 0x1p-27) return 1.0;
    const Dd z = Square(x);
    return Add({1.0, 0.0}, Mul(z, Series(z, kCosDd, kCosD))).hi;
}

// pi/2 - x for pi/4 <= x <= pi/2: the first difference is exact.
Dd HalfPiMinus(double x) {
    const Dd d = TwoSum(kHalfPiHi - x, kHalfPiMid);
    return FastTwoSum(d.hi, d.lo + kHalfPiLo);
}

bool InRange(double x) { return x >= 0 && x <= 1.6; }

}  // namespace

double ExactSin(double x) {
    if (!InRange(x)) return std::sin(x);
    if (x <= kQuarterPi) return SinNear0({x, 0.0});
    return CosNear0(HalfPiMinus(x));
}

double ExactCos(double x) {
    if (!InRange(x)) return std::cos(x);
    if (x <= kQuarterPi) return CosNear0({x, 0.0});
    return SinNear0(HalfPiMinus(x));
}

}  // namespace quib::calc
