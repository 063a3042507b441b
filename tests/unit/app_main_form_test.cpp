#include "app/main_form.h"

#include <gtest/gtest.h>

namespace mf = quib::mainform;

TEST(MainFormTwips, ScreenFactorsRoundHalvesToEven) {
    struct Case { int dpi; int twips; };
    // 1440/96 = 15, 1440/120 = 12, 1440/144 = 10; 1440/160 = 9;
    // 1440/115.2 would be 12.5: 115 dpi gives 12.52 -> 13, 128 dpi 11.25 -> 11.
    for (const Case c : {Case{96, 15}, Case{120, 12}, Case{144, 10}, Case{160, 9}, Case{115, 13}, Case{128, 11},
                         Case{576, 2}, Case{0, 15}}) {
        EXPECT_EQ(quib::TwipsPerPixel(c.dpi), c.twips) << c.dpi << " dpi";
    }
    // 1440 / 480 = 3, 1440 / 1152 = 1.25 -> 1; exactly half: 1440 / 960 = 1.5 -> 2 (even).
    EXPECT_EQ(quib::TwipsPerPixel(960), 2);
    EXPECT_EQ(quib::TwipsPerPixel(576 * 2), 1);
}

TEST(MainFormLayout, ClientAreaIs107By462PixelsAt96Dpi) {
    EXPECT_EQ(quib::TwipsToPixels(mf::kClientWidthTwips, 15), 107);
    EXPECT_EQ(quib::TwipsToPixels(mf::kClientHeightTwips, 15), 462);
}

TEST(MainFormLayout, ResultRowsStandInFiveColourGroups) {
    const int tops[mf::kRowCount] = {2640, 2880, 3120, 3480, 3720, 3960, 4320,
                                     4560, 4800, 5160, 5400, 5640, 6000, 6240};
    for (int row = 0; row < mf::kRowCount; ++row) {
        const quib::TwipsRect r = mf::ResultRowRect(row);
        EXPECT_EQ(r.top, tops[row]) << "row " << row;
        EXPECT_EQ(r.left, 0);
        EXPECT_EQ(r.width, 1575);
        EXPECT_EQ(r.height, 270);
    }
    EXPECT_EQ(mf::RowBackground(0), (quib::Color{192, 255, 192}));
    EXPECT_EQ(mf::RowBackground(5), (quib::Color{255, 192, 192}));
    EXPECT_EQ(mf::RowBackground(8), (quib::Color{192, 255, 255}));
    EXPECT_EQ(mf::RowBackground(9), (quib::Color{255, 255, 192}));
    EXPECT_EQ(mf::RowBackground(13), (quib::Color{255, 192, 255}));
}

TEST(MainFormLayout, DiagnosticBoxLiesOutsideTheClientArea) {
    EXPECT_GE(mf::kDiagnosticRect.left, mf::kClientWidthTwips);
}

TEST(MainFormLayout, InputRowsKeepTheirDesignerLabels) {
    EXPECT_EQ(quib::text::Say(quib::text::kJapanese, mf::kInputRows[0].label), "距離");
    EXPECT_EQ(quib::text::Say(quib::text::kJapanese, mf::kInputRows[1].label), "高低差");
    EXPECT_EQ(quib::text::Say(quib::text::kJapanese, mf::kInputRows[6].label), "Pmax");
    EXPECT_EQ(mf::InputBoxRect(3).top, 1080);
    EXPECT_EQ(mf::InputBoxRect(3).left, 720);
    EXPECT_EQ(mf::TextId(1), 101);
    EXPECT_EQ(mf::TextId(22), 122);
}
