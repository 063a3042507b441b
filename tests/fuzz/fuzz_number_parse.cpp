// libFuzzer target: the lenient number parse and the three formats over
// arbitrary bytes, each quick road against its reference.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "calc/number_format.h"
#include "calc/number_parse.h"
#include "calc/number_parse_detail.h"
#include "road_checks.h"
#include "row_shape.h"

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
    const quib::calc::ParsedNumber n = quib::calc::ParseNumber(text);

    // A number that does not fit reads as 0; every other is finite, and a
    // zero is never negative.
    Check(n.fits || n.value == 0);
    Check(std::isfinite(n.value));
    Check(n.value != 0 || !std::signbit(n.value));

    // "&H" and "&O" numbers are never negative.
    const std::size_t first = text.find_first_not_of(" \t\n");
    if (first != std::string_view::npos && text[first] == '&') Check(n.value >= 0);

    Check(quib::fuzz::IsFixed2(quib::calc::FormatFixed2(n.value)));
    Check(IsWholeText(quib::calc::FormatWhole(n.value)));

    // The quick roads: the plain decimal parse against the standard
    // conversion (on the text and on it with the wide characters folded),
    // the whole parse of strict decimal texts against it too, and the quick
    // rounding against the digit-by-digit one, for the parsed value and for
    // the first eight bytes taken as a double.
    const std::string folded = quib::calc::detail::FoldWideNumberCharacters(text);
    quib::fuzz::CheckPlainDecimalRoad(text);
    quib::fuzz::CheckPlainDecimalRoad(folded);
    quib::fuzz::CheckAgainstStandardConversion(text);
    quib::fuzz::CheckAgainstStandardConversion(folded);
    quib::fuzz::CheckRoundingRoads(n.value);
    quib::fuzz::CheckSignificantDigits(n.value);
    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        quib::fuzz::CheckRoundingRoads(raw);
        quib::fuzz::CheckSignificantDigits(raw);
    }

    // Folding never grows the text and is done in one go.
    Check(folded.size() <= text.size());
    Check(quib::calc::detail::FoldWideNumberCharacters(folded) == folded);

    // The general format's 15 digits read back to a number that formats the
    // same (for normal doubles, which hold 15 digits exactly).
    const std::string general = quib::calc::FormatGeneral(n.value);
    if (n.value == 0 || std::fabs(n.value) >= 1e-300) {
        const quib::calc::ParsedNumber back = quib::calc::ParseNumber(general);
        Check(back.fits);
        Check(quib::calc::FormatGeneral(back.value) == general);
    }
    return 0;
}
