// A small 24-bit picture held in memory: what the overlays show, drawn in code
// so every pixel is known. Black is the transparent colour of the overlays.
#pragma once

#include <cstdint>
#include <vector>

namespace quib {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kBlack{0, 0, 0};

// Rows top to bottom, each width * 3 bytes of red, green, blue; no padding.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    // An all-black picture of the given size.
    static Picture Black(int width, int height);

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Color At(int x, int y) const;
    // Pixels outside the picture are ignored, so shapes may run over the edge.
    void Set(int x, int y, Color c);
};

}  // namespace quib
