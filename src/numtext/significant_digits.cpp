#include "numtext/significant_digits.h"

#include <bit>
#include <cstdint>

namespace quib::numtext {
namespace {

// A whole number of up to 81 words of 32 bits, least significant first:
// enough for the largest value below, a 53-bit mantissa times 5^1074
// (2547 bits).
class BigNumber {
public:
    explicit BigNumber(std::uint64_t n) {
        words_[0] = static_cast<std::uint32_t>(n);
        words_[1] = static_cast<std::uint32_t>(n >> 32);
        size_ = words_[1] != 0 ? 2 : words_[0] != 0 ? 1 : 0;
    }

    void MultiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (int i = 0; i < size_; ++i) {
            const std::uint64_t product = std::uint64_t{words_[i]} * factor + carry;
            words_[i] = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) words_[size_++] = static_cast<std::uint32_t>(carry);
    }

    void MultiplyByPowerOf2(int exponent) {
        for (; exponent >= 31; exponent -= 31) MultiplyBy(std::uint32_t{1} << 31);
        MultiplyBy(std::uint32_t{1} << exponent);
    }

    void MultiplyByPowerOf5(int exponent) {
        constexpr std::uint32_t kFiveTo13 = 1220703125;  // the largest power of 5 below 2^32
        for (; exponent >= 13; exponent -= 13) MultiplyBy(kFiveTo13);
        std::uint32_t rest = 1;
        for (; exponent > 0; --exponent) rest *= 5;
        MultiplyBy(rest);
    }

    // Divides in place and returns the remainder.
    std::uint32_t DivideBy(std::uint32_t divisor) {
        std::uint64_t remainder = 0;
        for (int i = size_; i-- > 0;) {
            const std::uint64_t part = (remainder << 32) | words_[i];
            words_[i] = static_cast<std::uint32_t>(part / divisor);
            remainder = part % divisor;
        }
        while (size_ > 0 && words_[size_ - 1] == 0) --size_;
        return static_cast<std::uint32_t>(remainder);
    }

    bool IsZero() const { return size_ == 0; }

private:
    std::uint32_t words_[81]{};
    int size_ = 0;
};

// The most decimal digits such a number has: 2547 bits make 767 digits.
constexpr int kMaxDigits = 780;

// Writes the decimal digits of n, most significant first, without leading
// zeros; returns their count. n is used up.
int DecimalDigits(BigNumber& n, char* out) {
    constexpr std::uint32_t kChunk = 1000000000;  // nine digits at a time
    std::uint32_t chunks[kMaxDigits / 9 + 1];
    int count = 0;
    while (!n.IsZero()) chunks[count++] = n.DivideBy(kChunk);
    int size = 0;
    for (int c = count; c-- > 0;) {
        char nine[9];
        std::uint32_t chunk = chunks[c];
        for (int i = 9; i-- > 0; chunk /= 10) nine[i] = static_cast<char>('0' + chunk % 10);
        int first = 0;
        if (c == count - 1) {
            while (nine[first] == '0') ++first;
        }
        for (int i = first; i < 9; ++i) out[size++] = nine[i];
    }
    return size;
}

}  // namespace

Digits15 SignificantDigits(double magnitude) {
    // magnitude = mantissa * 2^exponent exactly.
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t mantissa = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const int exponent = (biased == 0 ? 1 : biased) - 1075;

    // As a whole number N times ten to the power `scale`: with a negative
    // exponent, m * 2^-k is m * 5^k / 10^k.
    BigNumber n(mantissa);
    int scale = 0;
    if (exponent >= 0) {
        n.MultiplyByPowerOf2(exponent);
    } else {
        n.MultiplyByPowerOf5(-exponent);
        scale = exponent;
    }
    char all[kMaxDigits];
    const int count = DecimalDigits(n, all);

    Digits15 d{};
    d.point = count + scale;
    for (int i = 0; i < 15; ++i) d.digit[i] = i < count ? all[i] : '0';
    if (count <= 15) return d;

    // Round to nearest, a tie to the even digit.
    bool beyondHalf = false;
    for (int i = 16; i < count && !beyondHalf; ++i) beyondHalf = all[i] != '0';
    const char next = all[15];
    const bool up = next > '5' || (next == '5' && (beyondHalf || (d.digit[14] - '0') % 2 == 1));
    if (!up) return d;
    int i = 14;
    while (i >= 0 && d.digit[i] == '9') d.digit[i--] = '0';
    if (i >= 0) {
        ++d.digit[i];
    } else {
        d.digit[0] = '1';  // 999... carried into a new leading digit
        ++d.point;
    }
    return d;
}

}  // namespace quib::numtext
