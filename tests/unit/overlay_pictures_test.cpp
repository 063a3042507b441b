#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "overlay/overlay_pictures.h"
#include "overlay/pixel_font.h"
#include "overlay/placement.h"

namespace quib::overlay {
namespace {

constexpr Color kWhite{255, 255, 255};

struct Named {
    int x;
    int y;
    Color color;
};

void ExpectPixels(const Picture& p, std::initializer_list<Named> pixels) {
    for (const Named& n : pixels) {
        const Color c = p.At(n.x, n.y);
        EXPECT_EQ(c, n.color) << "at (" << n.x << "," << n.y << ") got (" << int{c.r} << "," << int{c.g} << ","
                              << int{c.b} << ")";
    }
}

// Every pixel is the black key or one of the picture's own colours: no
// smoothing that could blend into (or near) black.
void ExpectOnlyColours(const Picture& p, std::initializer_list<Color> allowed) {
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const Color c = p.At(x, y);
            const bool ok = c == kBlack || std::find(allowed.begin(), allowed.end(), c) != allowed.end();
            ASSERT_TRUE(ok) << "unexpected colour at (" << x << "," << y << ")";
        }
    }
}

int CountNonBlack(const Picture& p) {
    int n = 0;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) n += p.At(x, y) == kBlack ? 0 : 1;
    }
    return n;
}

TEST(OverlayPictures, Sizes) {
    const std::tuple<OverlayId, int, int> sizes[] = {
        {kProtractor, 100, 100}, {kTickScale, 75, 10}, {kGrid, 70, 43}, {kLongRuler, 800, 20}};
    for (const auto& [id, w, h] : sizes) {
        const Picture p = DrawOverlayPicture(id);
        EXPECT_EQ(p.width, w) << id;
        EXPECT_EQ(p.height, h) << id;
        EXPECT_EQ(p.rgb.size(), static_cast<std::size_t>(w * h * 3)) << id;
    }
}

TEST(OverlayPictures, ProtractorDiscCornersAndRadials) {
    const Picture p = DrawProtractor();
    ExpectOnlyColours(p, {kWhite, kProtractorRed, kProtractorGrey});
    ExpectPixels(p, {
        // Black corners outside the disc.
        {0, 0, kBlack}, {99, 0, kBlack}, {0, 99, kBlack}, {99, 99, kBlack}, {10, 12, kBlack},
        // The disc spans columns 2..98 and rows 3..99 around the centre (50, 51).
        {1, 51, kBlack}, {2, 51, kProtractorRed}, {98, 51, kProtractorRed}, {99, 51, kBlack},
        {50, 2, kBlack}, {50, 3, kProtractorRed}, {50, 99, kProtractorRed},
        // White between the radials.
        {80, 50, kWhite}, {20, 52, kWhite}, {52, 20, kWhite}, {90, 60, kWhite},
        // Blank centre: no line within 5 pixels of it.
        {50, 51, kWhite}, {53, 51, kWhite}, {55, 51, kWhite}, {50, 46, kWhite}, {47, 48, kWhite},
        // Red diameters (0, 90, 180, 270 degrees) start just outside the blank centre.
        {56, 51, kProtractorRed}, {44, 51, kProtractorRed}, {50, 45, kProtractorRed}, {50, 57, kProtractorRed},
        {75, 51, kProtractorRed}, {50, 80, kProtractorRed},
        // 30 degrees red; 45 and 135 degrees grey.
        {80, 34, kProtractorRed}, {70, 31, kProtractorGrey}, {30, 31, kProtractorGrey}, {80, 81, kProtractorGrey},
    });
}

TEST(OverlayPictures, ProtractorRadialsEveryFiveDegreesRedOnTheTens) {
    const Picture p = DrawProtractor();
    const double pi = 3.14159265358979;
    for (int degrees = 0; degrees < 360; degrees += 5) {
        const Color want = degrees % 10 == 0 ? kProtractorRed : kProtractorGrey;
        for (double radius : {12.0, 30.0, 46.0}) {
            const double a = degrees / 180.0 * pi;
            const int x = static_cast<int>(std::lround(kProtractorCentre.x + radius * std::cos(a)));
            const int y = static_cast<int>(std::lround(kProtractorCentre.y - radius * std::sin(a)));
            // The line passes through the ideal point or a pixel beside it.
            bool found = false;
            for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                found = found || p.At(x + dx, y + dy) == want;
            }
            EXPECT_TRUE(found) << degrees << " degrees, radius " << radius;
        }
    }
}

TEST(OverlayPictures, ProtractorIsSymmetricAboutItsCentre) {
    const Picture p = DrawProtractor();
    const int cx = kProtractorCentre.x;
    const int cy = kProtractorCentre.y;
    for (int y = 3; y <= 99; ++y) {
        for (int x = 2; x <= 98; ++x) {
            ASSERT_EQ(p.At(x, y), p.At(2 * cx - x, y)) << x << "," << y;
            ASSERT_EQ(p.At(x, y), p.At(x, 2 * cy - y)) << x << "," << y;
        }
    }
}

TEST(OverlayPictures, TickScaleColumns) {
    const Picture p = DrawTickScale();
    ExpectOnlyColours(p, {kTickRed});
    const std::set<int> tall{1, 19, 37, 55, 73};
    const std::set<int> shortTicks{5, 9, 12, 16, 23, 27, 30, 34, 41, 45, 48, 52, 59, 63, 66, 70};
    for (int x = 0; x < p.width; ++x) {
        for (int y = 0; y < p.height; ++y) {
            const bool on = tall.count(x) || (shortTicks.count(x) && y >= 5);
            ASSERT_EQ(p.At(x, y), on ? kTickRed : kBlack) << x << "," << y;
        }
    }
}

TEST(OverlayPictures, GridLinesAndEdgeTicks) {
    const Picture p = DrawGrid();
    ExpectOnlyColours(p, {kGridRed, kGridLightRed});
    ExpectPixels(p, {
        // Vertical lines, full height, 7 pixels apart.
        {14, 0, kGridRed}, {14, 42, kGridRed}, {35, 10, kGridRed}, {56, 42, kGridRed},
        {13, 0, kBlack}, {15, 0, kBlack}, {57, 30, kBlack}, {63, 0, kBlack},
        // The lighter horizontal line at y = 20, crossed by the vertical ones.
        {0, 20, kGridLightRed}, {69, 20, kGridLightRed}, {17, 20, kGridLightRed}, {14, 20, kGridRed},
        {49, 20, kGridRed}, {17, 19, kBlack}, {17, 21, kBlack},
        // Red edge ticks at y = 14 and 26: x 0..5 and 65..69.
        {0, 14, kGridRed}, {5, 14, kGridRed}, {6, 14, kBlack}, {64, 14, kBlack}, {65, 14, kGridRed},
        {69, 26, kGridRed}, {5, 26, kGridRed}, {6, 26, kBlack},
        // Lighter edge ticks at y = 17 and 23: x 0..9 and 62..69.
        {0, 17, kGridLightRed}, {9, 17, kGridLightRed}, {10, 17, kBlack}, {61, 23, kBlack},
        {62, 23, kGridLightRed}, {69, 23, kGridLightRed}, {9, 23, kGridLightRed}, {62, 17, kGridLightRed},
    });
    // Seven lines of 43, the horizontal line's 63 uncrossed pixels, 22 red and
    // 36 lighter tick pixels: nothing else is drawn.
    EXPECT_EQ(CountNonBlack(p), 7 * 43 + 63 + 22 + 36);
}

constexpr int kHalfMarks[] = {88, 192, 296, 400, 504, 608, 712};
constexpr int kTenthMarks[] = {4,   25,  46,  67,  108, 129, 150, 171, 212, 233, 254, 275, 316, 337, 358, 379,
                               420, 441, 462, 483, 524, 545, 566, 587, 628, 649, 670, 691, 732, 753, 774, 795};

TEST(OverlayPictures, LongRulerMarksAndLine) {
    const Picture p = DrawLongRuler();
    ExpectOnlyColours(p, {kRulerRed, kRulerGrey});
    // Above and below the labels every column is a red mark, a grey mark or black.
    for (int y : {0, 4, 14, 19}) {
        for (int x = 0; x < p.width; ++x) {
            Color want = kBlack;
            if (std::find(std::begin(kHalfMarks), std::end(kHalfMarks), x) != std::end(kHalfMarks)) want = kRulerRed;
            if (std::find(std::begin(kTenthMarks), std::end(kTenthMarks), x) != std::end(kTenthMarks)) {
                want = kRulerGrey;
            }
            ASSERT_EQ(p.At(x, y), want) << x << "," << y;
        }
    }
    ExpectPixels(p, {
        // The red line at y = 10 runs from x 5 to 794, over the grey marks.
        {5, 10, kRulerRed}, {794, 10, kRulerRed}, {50, 10, kRulerRed}, {25, 10, kRulerRed}, {4, 10, kRulerGrey},
        {795, 10, kRulerGrey}, {0, 10, kBlack}, {799, 10, kBlack}, {50, 9, kBlack}, {50, 11, kBlack},
        // Grey marks run the full height.
        {4, 7, kRulerGrey}, {795, 12, kRulerGrey}, {129, 6, kRulerGrey},
    });
}

// The label drawn around one red mark: the grey pixels in rows 5..13 within
// 10 columns of it, as offsets from the mark.
std::vector<std::pair<int, int>> LabelAround(const Picture& p, int mark) {
    std::vector<std::pair<int, int>> pixels;
    for (int y = 5; y <= 13; ++y) {
        for (int x = mark - 10; x <= mark + 10; ++x) {
            if (p.At(x, y) == kRulerGrey) pixels.emplace_back(x - mark, y);
        }
    }
    return pixels;
}

TEST(OverlayPictures, LongRulerLabelsCentredOnTheRedMarks) {
    const Picture p = DrawLongRuler();
    // Label cells: "1.5", "1.0" and "0.5" are 13 pixels wide, "0" 5 wide,
    // centred on their marks, 7 rows high in rows 6..12. The "1" leaves the
    // first column of its cell blank.
    const int inkLeft[] = {-5, -5, -6, -2, -6, -5, -5};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(kHalfMarks[i]);
        const auto label = LabelAround(p, kHalfMarks[i]);
        ASSERT_FALSE(label.empty());
        int minX = 99, maxX = -99, minY = 99, maxY = -99;
        for (auto [x, y] : label) {
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
        EXPECT_EQ(minX, inkLeft[i]);
        EXPECT_EQ(maxX, i == 3 ? 2 : 6);
        EXPECT_EQ(minY, 6);
        EXPECT_EQ(maxY, 12);
    }
    // The same values stand left and right of the middle, and differ inwards.
    EXPECT_EQ(LabelAround(p, 88), LabelAround(p, 712));
    EXPECT_EQ(LabelAround(p, 192), LabelAround(p, 608));
    EXPECT_EQ(LabelAround(p, 296), LabelAround(p, 504));
    EXPECT_NE(LabelAround(p, 88), LabelAround(p, 192));
    EXPECT_NE(LabelAround(p, 192), LabelAround(p, 296));
    // The red marks stay whole above and below the labels.
    for (int mark : kHalfMarks) {
        for (int y : {0, 5, 13, 19}) EXPECT_EQ(p.At(mark, y), kRulerRed) << mark << "," << y;
    }
}


TEST(OverlayPictures, LongRulerDrawnAtNaturalSizeIsTheOverlayPicture) {
    const Picture natural = DrawOverlayPicture(kLongRuler);
    const Picture sized = DrawLongRuler(kLongRulerWidth, kLongRulerHeight);
    EXPECT_EQ(sized.width, natural.width);
    EXPECT_EQ(sized.height, natural.height);
    EXPECT_TRUE(sized.rgb == natural.rgb);
}

// True when column `shown` of a ruler `width` pixels wide holds the centre of
// column `natural` of the 800-pixel ruler stretched to that width.
bool HoldsStretchedCentre(int shown, int natural, int width) {
    const long long centre2 = (2LL * natural + 1) * width;  // twice the centre, times 800
    return 1600LL * shown <= centre2 && centre2 < 1600LL * (shown + 1);
}

std::vector<int> ColumnsOf(const Picture& p, int y, Color c) {
    std::vector<int> columns;
    for (int x = 0; x < p.width; ++x) {
        if (p.At(x, y) == c) columns.push_back(x);
    }
    return columns;
}

struct FoundLabel {
    int left;
    int top;
};

// Every place within 16 columns of the mark where the grey pixels of the
// picture are exactly the pixels the font sets for the text.
std::vector<FoundLabel> FindLabel(const Picture& p, int mark, std::string_view text) {
    const int width = PixelTextWidth(text);
    Picture glyphs = Picture::Black(width, kGlyphHeight);
    DrawPixelText(glyphs, 0, 0, text, kRulerGrey);
    std::vector<FoundLabel> found;
    for (int top = 0; top + kGlyphHeight <= p.height; ++top) {
        for (int left = mark - 16; left <= mark + 16 - width; ++left) {
            bool same = true;
            for (int y = 0; y < kGlyphHeight && same; ++y) {
                for (int x = 0; x < width && same; ++x) {
                    same = (glyphs.At(x, y) == kRulerGrey) == (p.At(left + x, top + y) == kRulerGrey);
                }
            }
            if (same) found.push_back({left, top});
        }
    }
    return found;
}

TEST(OverlayPictures, LongRulerDrawnForTheGameKeepsEveryMarkAndLabel) {
    constexpr std::string_view kLabels[] = {"1.5", "1.0", "0.5", "0", "0.5", "1.0", "1.5"};
    for (const int gameWidth : {648, 808, 1024, 1920}) {
        const Size box = SizeOf(PlaceOverlays(Rect{0, 0, gameWidth, gameWidth * 3 / 4}, {}).windows[kLongRuler]);
        SCOPED_TRACE(testing::Message() << "ruler " << box.width << " by " << box.height);
        const Picture p = DrawLongRuler(box.width, box.height);
        ASSERT_EQ(p.width, box.width);
        ASSERT_EQ(p.height, box.height);
        ExpectOnlyColours(p, {kRulerRed, kRulerGrey});

        // Top and bottom rows hold the marks alone, one pixel each, each in
        // the column the stretched picture shows its centre in.
        const std::vector<int> red = ColumnsOf(p, 0, kRulerRed);
        const std::vector<int> grey = ColumnsOf(p, 0, kRulerGrey);
        ASSERT_EQ(red.size(), std::size(kHalfMarks));
        ASSERT_EQ(grey.size(), std::size(kTenthMarks));
        EXPECT_EQ(ColumnsOf(p, p.height - 1, kRulerRed), red);
        EXPECT_EQ(ColumnsOf(p, p.height - 1, kRulerGrey), grey);
        for (std::size_t i = 0; i < red.size(); ++i) {
            EXPECT_TRUE(HoldsStretchedCentre(red[i], kHalfMarks[i], p.width)) << red[i];
        }
        for (std::size_t i = 0; i < grey.size(); ++i) {
            EXPECT_TRUE(HoldsStretchedCentre(grey[i], kTenthMarks[i], p.width)) << grey[i];
        }
        if (p.width >= kLongRulerWidth) {
            // Enlarged, each mark lies within the band the stretch paints it as.
            for (std::size_t i = 0; i < red.size(); ++i) {
                EXPECT_EQ((2 * red[i] + 1) * kLongRulerWidth / (2 * p.width), kHalfMarks[i]) << red[i];
            }
        }

        // The red line lies in the row the stretch shows row 10's centre in
        // (checked with every other pixel below).
        const int lineY = (2 * kRulerLineY + 1) * p.height / (2 * kLongRulerHeight);
        // Each label in its font, centred on its red mark, the line through
        // its fifth row as at natural size.
        std::vector<std::pair<int, int>> labelBoxes;  // left, right
        for (std::size_t i = 0; i < red.size(); ++i) {
            SCOPED_TRACE(kLabels[i]);
            const std::vector<FoundLabel> found = FindLabel(p, red[i], kLabels[i]);
            ASSERT_EQ(found.size(), 1u);
            const int width = PixelTextWidth(kLabels[i]);
            EXPECT_EQ(found[0].left, red[i] - width / 2);
            EXPECT_EQ(found[0].top, lineY - (kRulerLineY - kRulerLabelTop));
            labelBoxes.emplace_back(found[0].left, found[0].left + width - 1);
        }

        // Nothing else: every other pixel of a mark column is the mark's
        // colour (red on the line), of the line row between the outer marks
        // red, and the rest black.
        const int labelTop = lineY - (kRulerLineY - kRulerLabelTop);
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                const bool inLabel = y >= labelTop && y < labelTop + kGlyphHeight &&
                                     std::any_of(labelBoxes.begin(), labelBoxes.end(),
                                                 [x](auto b) { return x >= b.first && x <= b.second; });
                if (inLabel) continue;
                Color want = kBlack;
                if (y == lineY && x > grey.front() && x < grey.back()) want = kRulerRed;
                if (std::find(grey.begin(), grey.end(), x) != grey.end() && want == kBlack) want = kRulerGrey;
                if (std::find(red.begin(), red.end(), x) != red.end()) want = kRulerRed;
                ASSERT_EQ(p.At(x, y), want) << x << "," << y;
            }
        }
    }
}

TEST(OverlayPictures, LongRulerAtOddSizes) {
    const std::pair<int, int> sizes[] = {{0, 0}, {0, 20}, {800, 0}, {1, 1}, {1, 20}, {2, 3},
                                         {13, 7}, {800, 1}, {800, 2}, {640, 6}, {-5, 10}, {10, -5}};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(testing::Message() << width << " by " << height);
        const Picture p = DrawLongRuler(width, height);
        EXPECT_EQ(p.width, std::max(width, 0));
        EXPECT_EQ(p.height, std::max(height, 0));
        EXPECT_EQ(p.rgb.size(), static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 3);
        ExpectOnlyColours(p, {kRulerRed, kRulerGrey});
    }
    // A ruler just tall enough still shows its labels whole.
    const Picture seven = DrawLongRuler(640, kGlyphHeight);
    EXPECT_EQ(FindLabel(seven, 320, "0").size(), 1u);
}

}  // namespace
}  // namespace quib::overlay
