// parse-probe: the number parse laid bare, for holding one build against
// another. Each line of standard input (without its line feed) is parsed as
// an input box's text, and one line goes out: the parsed double's 64 bits in
// hexadecimal and whether the number fits. Rows round to hundredths and hide
// a last-bit difference; these lines do not.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

#include "numtext/number_parse.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main() {
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    std::string line;
    std::string out;
    for (int c; (c = std::getchar()) != EOF;) {
        if (c != '\n') {
            line.push_back(static_cast<char>(c));
            continue;
        }
        const quib::numtext::ParsedNumber parsed = quib::numtext::ParseNumber(line);
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(parsed.value);
        for (int shift = 60; shift >= 0; shift -= 4) out.push_back("0123456789abcdef"[(bits >> shift) & 0xF]);
        out += parsed.fits ? " fits\n" : " too-large\n";
        line.clear();
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
