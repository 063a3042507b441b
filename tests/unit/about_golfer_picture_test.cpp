/*
 * Checks that DrawGolfer yields a fixed-size RGB picture with every pixel painted and many
 * colours, and that each call draws the same pixels.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <tuple>

#include "about/golfer_picture.h"

namespace quib::about {
namespace {

TEST(GolferPicture, SizeAndContent) {
    const Picture picture = DrawGolfer();
    ASSERT_EQ(picture.width, 152);
    ASSERT_EQ(picture.height, 278);
    // Three bytes per pixel: 152 * 278 * 3 = 126768.
    ASSERT_EQ(picture.rgb.size(), std::size_t{152} * 278 * 3);

    std::size_t black = 0;
    std::set<std::tuple<int, int, int>> colours;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Color c = picture.At(x, y);
            if (c == kBlack) ++black;
            colours.insert({c.r, c.g, c.b});
        }
    }
    EXPECT_EQ(black, 0u);           // every pixel painted
    EXPECT_GE(colours.size(), 20u);  // sky, grass, figure, club, ball: not a flat fill
}

TEST(GolferPicture, SamePixelsEveryTime) {
    // Two fresh draws must match byte for byte, so nothing that varies between calls may enter the
    // drawing.
    EXPECT_EQ(DrawGolfer().rgb, DrawGolfer().rgb);
}

}  // namespace
}  // namespace quib::about
