// The options dialog's and the About box's layouts: every control a player
// sees stands inside the client area, over no other, in the order the
// player tabs through them; what is out of sight is wholly out of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "about/about_layout.h"
#include "options/options_layout.h"

namespace quib {
namespace {

// Rectangles are half-open, so ones that only share an edge do not overlap: with a.right 100 and
// b.left 100, the test 100 < 100 fails and the answer is false.
bool Overlap(const twips::Rect& a, const twips::Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The name appears in the trace and in failure messages, so a broken check points at the control.
struct Placed {
    std::string name;
    twips::Rect rect;
};

// Each control must lie within 0..clientWidth by 0..clientHeight, and must not overlap any control
// after it, so every pair is checked once. Its top must also be no higher than the previous
// control's top, because the vector is in tab order.
void ExpectApartInOrderAndInside(const std::vector<Placed>& controls, int clientWidth, int clientHeight) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Placed& c = controls[i];
        SCOPED_TRACE(c.name);
        EXPECT_GE(c.rect.left, 0);
        EXPECT_GE(c.rect.top, 0);
        EXPECT_LE(c.rect.right, clientWidth);
        EXPECT_LE(c.rect.bottom, clientHeight);
        if (i > 0) {
            // Only tops are compared, and equal tops pass, so a row's label, box and scroll bar
            // can share one line.
            EXPECT_GE(c.rect.top, controls[i - 1].rect.top) << "after " << controls[i - 1].name;
        }
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(Overlap(c.rect, controls[j].rect)) << "over " << controls[j].name;
    }
}

// A list's field as tall as a tall face may make it.
twips::Rect ListField(twips::Rect r) {
    // The slack is added to the bottom of the list field, so the field is checked at its tallest.
    r.bottom += options::kListSlackTwips;
    return r;
}

TEST(OptionsLayout, ControlsStandApartInTabOrderInsideTheClientArea) {
    using namespace options;
    // A twip is 1/1440 inch and a pixel at 96 dots per inch is 1/96 inch, so each pixel is 15
    // twips.
    const int separatorTwips = kSeparatorPixels * 15;  // at 96 dots per inch
    // Controls are pushed in the order the player tabs through them; the order check in
    // ExpectApartInOrderAndInside depends on this.
    std::vector<Placed> controls{{"chart list", ListField(kChartListPos)}};
    for (int row = 0; row < kRowCount; ++row) {
        const std::string n = std::to_string(row);
        controls.push_back({"row label " + n, kRowLabelPos[row]});
        controls.push_back({"row box " + n, kRowBoxPos[row]});
        controls.push_back({"row scroll bar " + n, kRowScrollPos[row]});
    }
    controls.push_back({"reset", kResetButtonPos});
    controls.push_back({"angle list", ListField(kAngleConventionListPos)});
    // The separator has no rectangle constant of its own: its height comes from its pixel
    // thickness.
    controls.push_back({"separator",
                        {kSeparatorLeftTwips, kSeparatorTopTwips, kSeparatorRightTwips,
                         kSeparatorTopTwips + separatorTwips}});
    controls.push_back({"toma list", ListField(kTomaFormulaListPos)});
    controls.push_back({"back-spin list", ListField(kBsFormulaListPos)});
    for (int id = 0; id < kHotkeyRowCount; ++id) {
        const std::string n = std::to_string(id);
        controls.push_back({"hotkey label " + n, kHotkeyLabelPos[id]});
        controls.push_back({"hotkey field " + n, kHotkeyFieldPos[id]});
        controls.push_back({"hotkey note " + n, kHotkeyNotePos[id]});
    }
    controls.push_back({"topmost", kTopmostCheckPos});
    controls.push_back({"language label", kLanguageLabelPos});
    controls.push_back({"language list", ListField(kLanguageListPos)});
    ExpectApartInOrderAndInside(controls, kClientWidthTwips, kClientHeightTwips);
}

// Reachable with Tab, but never seen.
TEST(OptionsLayout, TheHideAndAboutButtonsLieRightOfTheClientAreaApart) {
    using namespace options;
    // These buttons start at or past the right edge of the client area, so they can be tabbed to
    // but are out of sight.
    EXPECT_GE(kHideButtonPos.left, kClientWidthTwips);
    EXPECT_GE(kAboutButtonPos.left, kClientWidthTwips);
    EXPECT_FALSE(Overlap(kHideButtonPos, kAboutButtonPos));
}

TEST(AboutLayout, TextsSeparatorAndButtonsStandApartTopToBottom) {
    using namespace about;
    // Each label spans the whole column width at its own top and height.
    const auto label = [](const LabelPlace& p) { return twips::Rect::At({0, p.top}, {kColumnWidth, p.height}); };
    // Buttons are aligned to the column's right edge.
    const auto button = [](int top) {
        return twips::Rect::At({kColumnWidth - kButtonWidth, top}, {kButtonWidth, kButtonHeight});
    };
    const std::vector<Placed> column{
        {"title", label(kTitlePlace)},
        {"version", label(kVersionPlace)},
        {"description", label(kDescriptionPlace)},
        {"disclaimer", label(kDisclaimerPlace)},
        {"separator", twips::Rect::At({0, kSeparatorTop}, {kColumnWidth, kSeparatorPixels * 15})},
        {"OK", button(kOkTop)},
        {"system information", button(kSysInfoTop)},
    };
    // The column's height is taken as the bottom of the last button plus the margin.
    ExpectApartInOrderAndInside(column, kColumnWidth, kSysInfoTop + kButtonHeight + kMargin);
    // The title must also clear the top margin, which the zero bound in
    // ExpectApartInOrderAndInside does not check.
    EXPECT_GE(kTitlePlace.top, kMargin);
}

}  // namespace
}  // namespace quib
