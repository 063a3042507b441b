// libFuzzer target: the lenient number parse and the three formats over
// arbitrary bytes, each quick road against its reference.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "numtext/number_format.h"
#include "numtext/number_parse.h"
#include "numtext/wide_number_characters.h"
#include "numtext_road_checks.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

bool IsWholeText(std::string_view t) {
    if (t.empty()) return true;  // rounds to zero
    if (t[0] == '-') t.remove_prefix(1);
    if (t.empty() || t[0] == '0') return false;
    for (char c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const quib::numtext::ParsedNumber n = quib::numtext::ParseNumber(text);

    // A number that does not fit reads as 0; every other is finite, and a
    // zero is never negative.
    Check(n.fits || n.value == 0);
    Check(std::isfinite(n.value));
    Check(n.value != 0 || !std::signbit(n.value));

    // "&H" and "&O" numbers are never negative.
    const std::size_t first = text.find_first_not_of(" \t\n");
    if (first != std::string_view::npos && text[first] == '&') Check(n.value >= 0);

    Check(quib::checks::IsFixed2(quib::numtext::FormatFixed2(n.value)));
    Check(IsWholeText(quib::numtext::FormatWhole(n.value)));

    // The quick roads: the plain decimal parse against the standard
    // conversion (on the text and on it with the wide characters folded),
    // the whole parse of strict decimal texts against it too, and the quick
    // rounding against the digit-by-digit one, for the parsed value and for
    // the first eight bytes taken as a double.
    const std::string folded = quib::numtext::FoldWideNumberCharacters(text);
    Check(quib::checks::PlainDecimalRoadAgrees(text));
    Check(quib::checks::PlainDecimalRoadAgrees(folded));
    Check(quib::checks::ParseAgreesWithStandardConversion(text));
    Check(quib::checks::ParseAgreesWithStandardConversion(folded));
    Check(quib::checks::RoundingRoadsAgree(n.value));
    Check(quib::checks::SignificantDigitsAgree(n.value));
    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        Check(quib::checks::RoundingRoadsAgree(raw));
        Check(quib::checks::SignificantDigitsAgree(raw));
    }

    // Folding never grows the text and is done in one go.
    Check(folded.size() <= text.size());
    Check(quib::numtext::FoldWideNumberCharacters(folded) == folded);

    // The general format's 15 digits read back to a number that formats the
    // same (for normal doubles, which hold 15 digits exactly).
    const std::string general = quib::numtext::FormatGeneral(n.value);
    if (n.value == 0 || std::fabs(n.value) >= 1e-300) {
        const quib::numtext::ParsedNumber back = quib::numtext::ParseNumber(general);
        Check(back.fits);
        Check(quib::numtext::FormatGeneral(back.value) == general);
    }
    return 0;
}
