// measure-probe: the other portable results that go through the C runtime's
// mathematics (the wind angle measured on the protractor with atan, the
// overlay pictures drawn with sin, cos and lround), printed so that
// compare_rows.py can hold one build against another: one line for every
// cursor spot on and around the protractor under each twips factor and
// angle convention, and one line of checksums for each overlay picture.
#include <cstdint>
#include <cstdio>
#include <string>

#include "calc/formula_choice.h"
#include "hotkey/wind_measure.h"
#include "overlay/overlay_pictures.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main() {
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    using namespace quib;
    // The game window's right and bottom edges at 1000 and 800 put the
    // protractor's centre pixel at (947, 740).
    constexpr Rect kGame{200, 100, 1000, 800};
    std::string out;
    const std::int16_t twips[][2] = {{15, 15}, {12, 12}, {15, 12}, {8, 20}};
    for (const auto& [tx, ty] : twips) {
        for (const auto convention : {calc::AngleConvention::NinetyMinusTyped, calc::AngleConvention::AsTyped}) {
            const OverlayAdjustArray adjusts{};
            const bool asTyped = convention == calc::AngleConvention::AsTyped;
            for (int dy = -60; dy <= 60; ++dy) {
                out += std::to_string(tx) + ' ' + std::to_string(ty) + (asTyped ? " 1 " : " 0 ") +
                       std::to_string(dy) + ':';
                for (int dx = -60; dx <= 60; ++dx) {
                    const hotkey::MeasureResult r =
                        hotkey::MeasureWindAt({947 + dx, 740 + dy}, kGame, adjusts, tx, ty, convention, "3");
                    out += ' ' + r.angleText.value_or("-") + r.windText.value_or("");
                }
                out += '\n';
            }
        }
    }
    for (int overlay = 0; overlay < kOverlayCount; ++overlay) {
        const Picture picture = overlay::DrawOverlayPicture(static_cast<OverlayId>(overlay));
        std::uint64_t hash = 14695981039346656037u;  // FNV-1a over the pixels
        for (const std::uint8_t byte : picture.rgb) hash = (hash ^ byte) * 1099511628211u;
        char line[96];
        std::snprintf(line, sizeof line, "picture %d %dx%d %016llx\n", overlay, picture.width, picture.height,
                      static_cast<unsigned long long>(hash));
        out += line;
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}
