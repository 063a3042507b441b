#include "numtext/decimal_to_double.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace quib::numtext {
namespace {

constexpr std::uint64_t kHidden = std::uint64_t{1} << 52;  // the implicit leading bit of a double
constexpr int kExponentBias = 1023;
constexpr int kLeastExponent = -1074;  // the least subnormal is 2^-1074
constexpr int kGreatestExponent = 971;  // below 2^53 times 2^971 is below 2^1024

// A number halfway between two doubles has at most 767 significant digits.
// So beyond this many digits only whether any further digit is nonzero can
// change the rounding, and a single 1 appended in their place stands for
// all of them.
constexpr std::size_t kDecidingDigits = 800;

constexpr std::array<std::uint32_t, 10> kSmallPowersOfTen{1,      10,      100,      1000,      10000,
                                                          100000, 1000000, 10000000, 100000000, 1000000000};

// A whole number of up to 4096 bits: enough for 800 digits shifted left by
// 1074 bits, and for 10^1125 (the denominator of the least number that does
// not read as 0, written with 800 digits) shifted left by 53 bits.
class BigNumber {
public:
    explicit BigNumber(std::uint32_t value) {
        if (value != 0) limbs_[size_++] = value;
    }

    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (std::size_t i = 0; i < size_; ++i) {
            const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
            limbs_[i] = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) limbs_[size_++] = static_cast<std::uint32_t>(carry);
    }

    void MultiplyByPowerOfTen(std::int64_t power) {
        for (; power >= 9; power -= 9) MultiplyAdd(kSmallPowersOfTen[9], 0);
        if (power > 0) MultiplyAdd(kSmallPowersOfTen[static_cast<std::size_t>(power)], 0);
    }

    void ShiftLeft(int bits) {
        if (size_ == 0 || bits == 0) return;
        const std::size_t limbShift = static_cast<std::size_t>(bits / 32);
        const int bitShift = bits % 32;
        std::size_t size = size_ + limbShift + 1;
        for (std::size_t i = size; i-- > 0;) {
            const std::uint64_t high = i >= limbShift && i - limbShift < size_ ? limbs_[i - limbShift] : 0;
            const std::uint64_t low = i >= limbShift + 1 && i - limbShift - 1 < size_ ? limbs_[i - limbShift - 1] : 0;
            limbs_[i] = static_cast<std::uint32_t>(((high << 32 | low) << bitShift) >> 32);
        }
        while (size > 0 && limbs_[size - 1] == 0) --size;
        size_ = size;
    }

    void HalveExactly() {
        for (std::size_t i = 0; i < size_; ++i) {
            const std::uint32_t next = i + 1 < size_ ? limbs_[i + 1] : 0;
            limbs_[i] = (limbs_[i] >> 1) | (next << 31);
        }
        if (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
    }

    // Requires *this >= other.
    void Subtract(const BigNumber& other) {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < size_; ++i) {
            std::int64_t difference = std::int64_t{limbs_[i]} - borrow - (i < other.size_ ? other.limbs_[i] : 0);
            borrow = difference < 0 ? 1 : 0;
            limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
        }
        while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
    }

    int BitLength() const {
        if (size_ == 0) return 0;
        return static_cast<int>(32 * (size_ - 1) + static_cast<std::size_t>(std::bit_width(limbs_[size_ - 1])));
    }

    friend int Compare(const BigNumber& a, const BigNumber& b) {
        if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
        for (std::size_t i = a.size_; i-- > 0;) {
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        }
        return 0;
    }

private:
    std::array<std::uint32_t, 128> limbs_{};
    std::size_t size_ = 0;  // limbs in use; the top one is not 0
};

// The double mantissa * 2^exponent, where the mantissa has at most 53 bits
// and is at least 2^52 unless the exponent is the least one.
DigitsValue Assemble(std::uint64_t mantissa, int exponent) {
    if (mantissa == 2 * kHidden) {  // rounding carried into a new bit
        mantissa = kHidden;
        ++exponent;
    }
    if (exponent > kGreatestExponent) return {0.0, true};
    if (mantissa < kHidden) return {std::bit_cast<double>(mantissa), false};  // subnormal or 0
    const auto biased = static_cast<std::uint64_t>(std::int64_t{exponent} + 52 + kExponentBias);
    return {std::bit_cast<double>(biased << 52 | (mantissa - kHidden)), false};
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

}  // namespace

DigitsValue DecimalToDouble(std::string_view digits, std::int64_t order) {
    // From 10^310 up the number is past the largest double (about 1.8e308);
    // below 10^-324 it is under half the least one (about 4.9e-324).
    if (order > 310) return {0.0, true};
    if (order < -324) return {0.0, false};

    const std::size_t kept = std::min(digits.size(), kDecidingDigits);
    BigNumber numerator(0);
    std::uint32_t chunk = 0;
    std::size_t chunkDigits = 0;
    for (std::size_t i = 0; i < kept; ++i) {
        chunk = chunk * 10 + static_cast<std::uint32_t>(digits[i] - '0');
        if (++chunkDigits == 9) {
            numerator.MultiplyAdd(kSmallPowersOfTen[9], chunk);
            chunk = 0;
            chunkDigits = 0;
        }
    }
    if (chunkDigits > 0) numerator.MultiplyAdd(kSmallPowersOfTen[chunkDigits], chunk);
    auto count = static_cast<std::int64_t>(kept);
    if (std::any_of(digits.begin() + static_cast<std::ptrdiff_t>(kept), digits.end(), [](char c) { return c != '0'; })) {
        numerator.MultiplyAdd(10, 1);
        ++count;
    }

    // The number is numerator / denominator exactly.
    BigNumber denominator(1);
    const std::int64_t power = order - count;
    if (power >= 0) {
        numerator.MultiplyByPowerOfTen(power);
    } else {
        denominator.MultiplyByPowerOfTen(-power);
    }

    // With this exponent the number over 2^exponent lies between 2^52 and
    // 2^54; one step up when it reaches 2^53.
    int exponent = std::max(numerator.BitLength() - denominator.BitLength() - 53, kLeastExponent);
    for (;;) {
        BigNumber remainder = numerator;
        BigNumber divisor = denominator;
        if (exponent < 0) {
            remainder.ShiftLeft(-exponent);
        } else {
            divisor.ShiftLeft(exponent);
        }
        // The quotient, below 2^54, one bit at a time.
        BigNumber shifted = divisor;
        shifted.ShiftLeft(53);
        std::uint64_t quotient = 0;
        for (int bit = 53; bit >= 0; --bit) {
            if (Compare(remainder, shifted) >= 0) {
                remainder.Subtract(shifted);
                quotient |= std::uint64_t{1} << bit;
            }
            shifted.HalveExactly();
        }
        if (quotient >= 2 * kHidden) {
            ++exponent;
            continue;
        }
        // Nearest, ties to even: compare twice the remainder with the divisor.
        remainder.ShiftLeft(1);
        const int half = Compare(remainder, divisor);
        if (half > 0 || (half == 0 && (quotient & 1) != 0)) ++quotient;
        return Assemble(quotient, exponent);
    }
}

DigitsValue HexToDouble(std::string_view digits) {
    while (!digits.empty() && digits.front() == '0') digits.remove_prefix(1);
    if (digits.empty()) return {0.0, false};
    // 4 bits a digit, less the first digit's leading zero bits.
    const std::int64_t bits = 4 * static_cast<std::int64_t>(digits.size()) -
                              (4 - std::bit_width(static_cast<unsigned>(HexValue(digits.front()))));
    if (bits > 1100) return {0.0, true};
    // The first 15 digits (at most 60 bits) decide, with whether any later one is not 0.
    const std::size_t headDigits = std::min<std::size_t>(digits.size(), 15);
    std::uint64_t head = 0;
    for (std::size_t i = 0; i < headDigits; ++i) head = head << 4 | static_cast<unsigned>(HexValue(digits[i]));
    const bool sticky =
        std::any_of(digits.begin() + static_cast<std::ptrdiff_t>(headDigits), digits.end(), [](char c) { return c != '0'; });
    const auto headBits = static_cast<int>(std::bit_width(head));
    if (bits <= 53) return {static_cast<double>(head), false};  // exact
    const int drop = headBits - 53;
    std::uint64_t mantissa = head >> drop;
    const std::uint64_t rest = head & ((std::uint64_t{1} << drop) - 1);
    const std::uint64_t half = std::uint64_t{1} << (drop - 1);
    if (rest > half || (rest == half && (sticky || (mantissa & 1) != 0))) ++mantissa;
    return Assemble(mantissa, static_cast<int>(bits - 53));
}

}  // namespace quib::numtext
