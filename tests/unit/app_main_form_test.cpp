/*
 * Checks the main form's fixed twips layout, its pixel conversion factor, its row colours, its
 * control ids and its input tooltips against one another. The layout test walks the input rows,
 * then the result rows, then the buttons, and requires each to lie in the client area and to start
 * below the part before it. The id test gathers every id into one set, so any duplicate fails, and
 * maps each id back through the lookups, where an id of another kind must give nullopt.
 */
#include "app/main_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

#include "app/main_form_tips.h"

namespace mf = quib::mainform;

TEST(MainFormTwips, ScreenFactorsRoundHalvesToEven) {
    struct Case { int dpi; int twips; };
    // 1440/96 = 15, 1440/120 = 12, 1440/144 = 10; 1440/160 = 9;
    // 1440/115.2 would be 12.5: 115 dpi gives 12.52 -> 13, 128 dpi 11.25 -> 11.
    for (const Case c : {Case{96, 15}, Case{120, 12}, Case{144, 10}, Case{160, 9}, Case{115, 13}, Case{128, 11},
                         Case{576, 2}, Case{0, 15}}) {
        // 1440/576 = 2.5 rounds to the even 2, and a dpi of 0 is expected to give 15, the same
        // factor as 96 dpi.
        EXPECT_EQ(quib::TwipsPerPixel(c.dpi), c.twips) << c.dpi << " dpi";
    }
    // 1440 / 480 = 3, 1440 / 1152 = 1.25 -> 1; exactly half: 1440 / 960 = 1.5 -> 2 (even).
    EXPECT_EQ(quib::TwipsPerPixel(960), 2);
    EXPECT_EQ(quib::TwipsPerPixel(576 * 2), 1);
}

namespace {

// Edges are compared strictly, so two rectangles that only touch, one's right equal to the other's
// left, do not count as overlapping.
bool Overlap(const quib::twips::Rect& a, const quib::twips::Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Right and bottom may equal the client size, so a control flush with the far edge still counts as
// inside.
bool InsideClientArea(const quib::twips::Rect& r) {
    return r.left >= 0 && r.top >= 0 && r.right <= mf::kClientWidthTwips && r.bottom <= mf::kClientHeightTwips;
}

using mf::InputBox;
// The id test walks these enumerators, and the tip test lists the same seven.
constexpr InputBox kBoxes[] = {InputBox::Distance, InputBox::Height, InputBox::Wind, InputBox::Angle,
                               InputBox::Ground,   InputBox::Slope,  InputBox::Pmax};

}  // namespace

// Everything a player works with is in sight: the input rows, then the
// result rows, then the buttons, top to bottom, none over another part.
TEST(MainFormLayout, InputsRowsAndButtonsStandInOrderInsideTheClientArea) {
    for (int i = 0; i < mf::kInputCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(InsideClientArea(mf::InputLabelRect(i)));
        EXPECT_TRUE(InsideClientArea(mf::InputBoxRect(i)));
        EXPECT_FALSE(Overlap(mf::InputLabelRect(i), mf::InputBoxRect(i)));
        if (i > 0) {
            EXPECT_GT(mf::InputBoxRect(i).top, mf::InputBoxRect(i - 1).top);
        }
    }
    for (int row = 0; row < mf::kRowCount; ++row) {
        SCOPED_TRACE(row);
        const quib::twips::Rect r = mf::ResultRowRect(row);
        EXPECT_TRUE(InsideClientArea(r));
        if (row > 0) {
            EXPECT_GT(r.top, mf::ResultRowRect(row - 1).top);
        }
    }
    // The first result row may start exactly where the last input box ends, hence GE rather than
    // GT.
    EXPECT_GE(mf::ResultRowRect(0).top, mf::InputBoxRect(mf::kInputCount - 1).bottom);
    const quib::twips::Rect options = mf::PlaceOf(mf::MainButton::Options).rect;
    const quib::twips::Rect about = mf::PlaceOf(mf::MainButton::About).rect;
    for (const quib::twips::Rect& button : {options, about}) {
        EXPECT_TRUE(InsideClientArea(button));
        EXPECT_GE(button.top, mf::ResultRowRect(mf::kRowCount - 1).bottom);
    }
    EXPECT_FALSE(Overlap(options, about));
}

// The rows of one family share a colour; the next family's differs.
TEST(MainFormLayout, EachFamilyOfRowsHasOneColourOfItsOwn) {
    for (int row = 1; row < mf::kRowCount; ++row) {
        SCOPED_TRACE(row);
        // Groups are compared by address, so two distinct group objects with equal fields still
        // count as different families.
        const bool sameGroup = &mf::GroupOfRow(row) == &mf::GroupOfRow(row - 1);
        // Colour equality must match group membership both ways: a colour change inside a group
        // fails, and so does a shared colour across a group boundary.
        EXPECT_EQ(mf::RowBackground(row) == mf::RowBackground(row - 1), sameGroup);
    }
    int rows = 0;
    for (const mf::RowGroup& g : mf::kRowGroups) {
        EXPECT_EQ(g.firstRow, rows);  // the groups cover the rows in order, once
        rows += g.rowCount;
    }
    EXPECT_EQ(rows, mf::kRowCount);
}

TEST(MainFormLayout, DiagnosticBoxLiesOutsideTheClientArea) {
    // Only the left edge is checked, since a box that starts at or past the client width cannot
    // show inside it.
    EXPECT_GE(mf::kDiagnosticRect.left, mf::kClientWidthTwips);
}

// Every control has an id of its own, and each id leads back to its box,
// row or button.
TEST(MainFormIds, AreDistinctAndLeadBackToTheirControl) {
    std::set<int> ids;
    for (const InputBox box : kBoxes) {
        // The second member of insert's result is false for an id already present, so any clash
        // among boxes, rows, buttons, labels and the diagnostic id fails here or below.
        EXPECT_TRUE(ids.insert(mf::BoxId(box)).second);
        EXPECT_EQ(mf::InputBoxOfId(mf::BoxId(box)), box);
        EXPECT_EQ(mf::RowOfId(mf::BoxId(box)), std::nullopt);
    }
    for (int row = 0; row < mf::kRowCount; ++row) {
        EXPECT_TRUE(ids.insert(mf::RowId(row)).second);
        EXPECT_EQ(mf::RowOfId(mf::RowId(row)), row);
        EXPECT_EQ(mf::InputBoxOfId(mf::RowId(row)), std::nullopt);
    }
    for (const mf::MainButton button : {mf::MainButton::Options, mf::MainButton::About}) {
        EXPECT_TRUE(ids.insert(mf::ButtonId(button)).second);
        EXPECT_EQ(mf::ButtonOfId(mf::ButtonId(button)), button);
    }
    // Label ids are kFirstLabelId - 1 + labelNumber, so a labelNumber of 1 gives kFirstLabelId
    // itself.
    for (const mf::InputRow& row : mf::kInputRows)
        EXPECT_TRUE(ids.insert(mf::kFirstLabelId - 1 + row.labelNumber).second);
    EXPECT_TRUE(ids.insert(mf::kDiagnosticId).second);
    for (const int id : {mf::kDiagnosticId, mf::kFirstLabelId}) {
        EXPECT_EQ(mf::InputBoxOfId(id), std::nullopt);
        EXPECT_EQ(mf::RowOfId(id), std::nullopt);
        EXPECT_EQ(mf::ButtonOfId(id), std::nullopt);
    }
}

// Each box stands beside the label that names it, and its tooltip speaks of
// the same input.
TEST(MainFormIds, EachInputBoxHasItsOwnLabelAndTip) {
    using quib::text::Id;
    struct Case {
        InputBox box;
        Id label;
        Id tip;
    };
    for (const Case& c : {Case{InputBox::Distance, Id::InputDistance, Id::TipDistance},
                          Case{InputBox::Height, Id::InputHeight, Id::TipHeight},
                          Case{InputBox::Wind, Id::InputWind, Id::TipWind},
                          Case{InputBox::Angle, Id::InputWindAngle, Id::TipWindAngle},
                          Case{InputBox::Ground, Id::InputGround, Id::TipGround},
                          Case{InputBox::Slope, Id::InputSlope, Id::TipSlope},
                          Case{InputBox::Pmax, Id::InputPmax, Id::TipPmax}}) {
        SCOPED_TRACE(mf::IndexOf(c.box));
        EXPECT_EQ(mf::kInputRows[mf::IndexOf(c.box)].label, c.label);
        const auto namesTheBox = [&](const quib::text::ControlText& t) { return t.controlId == mf::BoxId(c.box); };
        const auto tip = std::find_if(mf::kMainTips.begin(), mf::kMainTips.end(), namesTheBox);
        // ASSERT ends the test when a box has no tip, because tip is dereferenced on the next
        // line.
        ASSERT_NE(tip, mf::kMainTips.end());
        EXPECT_EQ(tip->text, c.tip);
    }
}
