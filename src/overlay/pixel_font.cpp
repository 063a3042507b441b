/*
 * Draws label text from a small table of glyphs. PixelTextWidth and DrawPixelText walk the text
 * the same way, so a width measured first matches what is drawn. Each character advances by its
 * glyph's width, or by a digit cell's width when the table lacks it, plus kGlyphSpacing before the
 * next character. Only the '#' cells of a known glyph are set in the picture; an unknown character
 * advances the pen and draws nothing.
 */
#include "overlay/pixel_font.h"

#include <array>

namespace quib::overlay {
namespace {

struct Glyph {
    char ch;
    int width;
    std::array<std::string_view, kGlyphHeight> rows;  // '#' set, anything else blank
};

// Width given to characters the table lacks, so an unknown character takes up the room of a digit.
constexpr int kDigitWidth = 5;

constexpr std::array kGlyphs{
    Glyph{'0', 5, {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    Glyph{'1', 5, {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    Glyph{'2', 5, {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    Glyph{'3', 5, {".###.", "#...#", "....#", "..##.", "....#", "#...#", ".###."}},
    Glyph{'4', 5, {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    Glyph{'5', 5, {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    Glyph{'6', 5, {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    Glyph{'7', 5, {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    Glyph{'8', 5, {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    Glyph{'9', 5, {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    Glyph{'.', 1, {".", ".", ".", ".", ".", ".", "#"}},
};

// Linear search over the eleven entries; null for any character not in the table.
const Glyph* Find(char ch) {
    for (const Glyph& g : kGlyphs) {
        if (g.ch == ch) return &g;
    }
    return nullptr;
}

int CellWidth(char ch) {
    const Glyph* g = Find(ch);
    return g ? g->width : kDigitWidth;
}

}  // namespace

int PixelTextWidth(std::string_view text) {
    int width = 0;
    for (char ch : text) width += CellWidth(ch);
    // Spacing goes only between characters: "1.5" is 5 + 1 + 5 plus two gaps of 1, so 13 pixels;
    // empty text is 0.
    if (!text.empty()) width += kGlyphSpacing * static_cast<int>(text.size() - 1);
    return width;
}

void DrawPixelText(Picture& picture, int left, int top, std::string_view text, Color color) {
    int x = left;
    for (char ch : text) {
        if (const Glyph* g = Find(ch)) {
            for (int row = 0; row < kGlyphHeight; ++row) {
                for (int col = 0; col < g->width; ++col) {
                    if (g->rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] == '#') {
                        picture.Set(x + col, top + row, color);
                    }
                }
            }
        }
        x += CellWidth(ch) + kGlyphSpacing;
    }
}

}  // namespace quib::overlay
