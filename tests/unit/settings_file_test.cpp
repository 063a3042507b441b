#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/shot_inputs.h"
#include "hotkey/hotkey_dispatch.h"
#include "settings/settings_file.h"

namespace quib::settings {
namespace {

// Every kept setting away from its start value.
SavedSettings AllChanged() {
    SavedSettings s;
    s.pmaxText = "248.5";
    for (std::size_t k = 0; k < s.overlayAdjusts.size(); ++k) {
        const auto n = static_cast<std::int32_t>(k);
        s.overlayAdjusts[k].Alpha = 50 + 10 * n;
        s.overlayAdjusts[k].OffsetX = -1 - 10 * n;
        s.overlayAdjusts[k].OffsetY = 3 + 20 * n;
    }
    s.shownAlpha = {50, 70, 50, 90};  // the protractor and the grid show the group's
    s.tomaFormula = 0;
    s.bsFormula = 1;
    s.angleMode = false;
    s.windowPosition = WindowPosition{-1200, 340};
    s.toggleOverlays = {0x79, kModCtrl};
    s.measureWind = {'M', kModShift | kModAlt};
    return s;
}

// The text with the value of name in section replaced; a failure when the
// text has no such line.
std::string WithValue(std::string_view text, std::string_view section, std::string_view name,
                      std::string_view value) {
    std::string out;
    std::string current;
    bool replaced = false;
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        std::string line(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 2);
        if (line.starts_with('[')) current = line.substr(1, line.size() - 2);
        if (current == section && line.starts_with(std::string(name) + "=")) {
            line = std::string(name) + "=" + std::string(value);
            replaced = true;
        }
        out += line + "\r\n";
    }
    EXPECT_TRUE(replaced) << "no " << name << " in [" << section << "]";
    return out;
}

// Kept lines grouped by section, each group in file order.
std::map<std::string, std::vector<std::string>> BySection(const std::vector<KeptLine>& kept) {
    std::map<std::string, std::vector<std::string>> groups;
    for (const KeptLine& line : kept) groups[line.section].push_back(line.text);
    return groups;
}

TEST(SettingsFile, StartValuesAreTheProgramsOwn) {
    const SavedSettings start;
    Settings settings = StartSettings(12, 12);
    settings.OverlayOn = false;
    Settings expected = settings;
    ApplySaved(start, settings);
    EXPECT_EQ(settings, expected);

    EXPECT_EQ(start.pmaxText, calc::kStartInputTexts[6]);
    EXPECT_EQ(start.windowPosition, std::nullopt);
    const Hotkey startKeys[] = {start.toggleOverlays, start.measureWind};
    for (const hotkey::HotkeyBinding& binding : hotkey::kHotkeys) {
        const Hotkey key = startKeys[binding.id];
        EXPECT_EQ(key.virtualKey, binding.virtualKey) << binding.keyName;
        EXPECT_EQ(RegisterHotKeyModifiers(key.modifiers), binding.modifiers) << binding.keyName;
    }
}

TEST(SettingsFile, KeptPartOfTheProcessSettingsGoesBothWaysAndTheRestStays) {
    const SavedSettings changed = AllChanged();
    Settings settings = StartSettings(12, 13);
    settings.OverlayOn = false;
    ApplySaved(changed, settings);
    EXPECT_EQ(settings.TomaFormula, changed.tomaFormula);
    EXPECT_EQ(settings.BsFormula, changed.bsFormula);
    EXPECT_EQ(settings.AngleMode, changed.angleMode);
    EXPECT_EQ(settings.OverlayAdjusts, changed.overlayAdjusts);
    EXPECT_FALSE(settings.OverlayOn);
    EXPECT_EQ(settings.TwipsX, 12);
    EXPECT_EQ(settings.TwipsY, 13);

    SavedSettings back;
    back.pmaxText = changed.pmaxText;
    back.windowPosition = changed.windowPosition;
    back.toggleOverlays = changed.toggleOverlays;
    back.measureWind = changed.measureWind;
    back.shownAlpha = changed.shownAlpha;  // what the windows show is not a setting
    TakeIntoSaved(settings, back);
    EXPECT_EQ(back, changed);
}

TEST(SettingsFile, RoundTrip) {
    const auto edges = [] {
        SavedSettings s;
        s.pmaxText = "";
        s.overlayAdjusts[0].Alpha = 0;
        s.overlayAdjusts[1].Alpha = 255;
        s.overlayAdjusts[2].OffsetX = -400;
        s.overlayAdjusts[3].OffsetX = 400;
        s.overlayAdjusts[4].OffsetY = -400;
        s.overlayAdjusts[0].OffsetY = 400;
        s.tomaFormula = 1;
        s.windowPosition = WindowPosition{-kWindowPositionLimit, kWindowPositionLimit};
        s.toggleOverlays = {1, kModShift | kModCtrl | kModAlt};
        s.measureWind = {254, 0};
        return s;
    };
    const auto unusual = [] {
        SavedSettings s;
        s.pmaxText = "２６０ｍ 先";
        s.windowPosition = WindowPosition{0, 0};
        s.toggleOverlays = {0xBA, kModAlt};  // a punctuation key: written by number
        s.measureWind = {0x65, kModCtrl};    // keypad 5
        return s;
    };
    const std::vector<KeptLine> kept = {{"", "written=by a newer Quib"}, {"main", "theme=dark"}, {"future", "x=1"}};
    for (const SavedSettings& saved : {SavedSettings{}, AllChanged(), edges(), unusual()}) {
        const std::string text = Serialize(saved, kept);
        const ParseResult read = Parse(text);
        EXPECT_EQ(read.verdict, FileVerdict::Ok) << text;
        EXPECT_EQ(read.saved, saved) << text;
        EXPECT_EQ(read.kept, kept) << text;
        EXPECT_EQ(Serialize(read.saved, read.kept), text);
    }
}

TEST(SettingsFile, ReadsWhatAPersonWrites) {
    const std::string text =
        "\xEF\xBB\xBF; my settings\n"
        "  # tuned for the new course\r\n"
        "[Main]\r\n"
        "  PMAX = 255 \n"
        "x=10\n"
        "\n"
        "y = -20\n"
        "[ options ]\n"
        "toma=1\n"
        "TOMA=2\n"
        "bs = 2\n"
        "angle=2\n"
        "[overlay.grid]\n"
        "alpha=0\n"
        "y=+400\n"
        "[HOTKEYS]\n"
        "toggle = ctrl + shift + f9\n"
        "measure=vk186";
    SavedSettings expected;
    expected.pmaxText = "255";
    expected.windowPosition = WindowPosition{10, -20};
    expected.tomaFormula = 1;
    expected.bsFormula = 1;
    expected.angleMode = false;
    expected.overlayAdjusts[3].Alpha = 0;
    expected.overlayAdjusts[3].OffsetY = 400;
    expected.shownAlpha[kGrid] = 0;  // no shown opacity: its own
    expected.toggleOverlays = {120, kModCtrl | kModShift};
    expected.measureWind = {186, 0};

    const ParseResult read = Parse(text);
    EXPECT_EQ(read.verdict, FileVerdict::Ok);
    EXPECT_EQ(read.saved, expected);
    EXPECT_EQ(read.kept, std::vector<KeptLine>{});
}

struct BadValueCase {
    const char* section;
    const char* name;
    std::string value;
    void (*reset)(SavedSettings&);  // what the bad value leaves at its start value
};

class SettingsFileBadValue : public testing::TestWithParam<BadValueCase> {};

TEST_P(SettingsFileBadValue, TakesItsStartValueAndTheRestLoads) {
    const BadValueCase& c = GetParam();
    const SavedSettings good = AllChanged();
    SavedSettings expected = good;
    c.reset(expected);
    ASSERT_NE(expected, good) << "the case resets nothing";

    const ParseResult read = Parse(WithValue(Serialize(good, {}), c.section, c.name, c.value));
    EXPECT_EQ(read.verdict, FileVerdict::Ok);
    EXPECT_EQ(read.saved, expected);
    EXPECT_EQ(read.kept, std::vector<KeptLine>{});
}

void ResetPmax(SavedSettings& s) { s.pmaxText = SavedSettings{}.pmaxText; }
void ResetPosition(SavedSettings& s) { s.windowPosition.reset(); }
void ResetToma(SavedSettings& s) { s.tomaFormula = SavedSettings{}.tomaFormula; }
void ResetBs(SavedSettings& s) { s.bsFormula = SavedSettings{}.bsFormula; }
void ResetAngle(SavedSettings& s) { s.angleMode = SavedSettings{}.angleMode; }
void ResetAlphaOfAll(SavedSettings& s) { s.overlayAdjusts[0].Alpha = OverlayAdjust{}.Alpha; }
void ResetShiftXOfScale(SavedSettings& s) { s.overlayAdjusts[2].OffsetX = OverlayAdjust{}.OffsetX; }
void ResetShiftYOfRuler(SavedSettings& s) { s.overlayAdjusts[4].OffsetY = OverlayAdjust{}.OffsetY; }
// A missing or bad shown opacity is the overlay's own.
void ResetShownOfProtractor(SavedSettings& s) { s.shownAlpha[kProtractor] = s.overlayAdjusts[AdjustOf(kProtractor)].Alpha; }
void ResetToggle(SavedSettings& s) { s.toggleOverlays = SavedSettings{}.toggleOverlays; }
void ResetMeasure(SavedSettings& s) { s.measureWind = SavedSettings{}.measureWind; }

INSTANTIATE_TEST_SUITE_P(
    Values, SettingsFileBadValue,
    testing::Values(BadValueCase{"main", "pmax", std::string(kMaxPmaxTextBytes + 1, '1'), ResetPmax},
                    BadValueCase{"main", "pmax", "26\x01" "0", ResetPmax},
                    BadValueCase{"main", "x", "abc", ResetPosition},
                    BadValueCase{"main", "x", "", ResetPosition},
                    BadValueCase{"main", "x", "1.5", ResetPosition},
                    BadValueCase{"main", "x", "32769", ResetPosition},
                    BadValueCase{"main", "y", "-32769", ResetPosition},
                    BadValueCase{"main", "y", "99999999999999999999", ResetPosition},
                    BadValueCase{"options", "toma", "0", ResetToma},
                    BadValueCase{"options", "toma", "4", ResetToma},
                    BadValueCase{"options", "toma", "3rd", ResetToma},
                    BadValueCase{"options", "bs", "3", ResetBs},
                    BadValueCase{"options", "bs", "++2", ResetBs},
                    BadValueCase{"options", "bs", "+-2", ResetBs},
                    BadValueCase{"options", "bs", " 2 1", ResetBs},
                    BadValueCase{"options", "angle", "0", ResetAngle},
                    BadValueCase{"options", "angle", "true", ResetAngle},
                    BadValueCase{"overlay.all", "alpha", "256", ResetAlphaOfAll},
                    BadValueCase{"overlay.all", "alpha", "-1", ResetAlphaOfAll},
                    BadValueCase{"overlay.all", "alpha", "0x40", ResetAlphaOfAll},
                    BadValueCase{"overlay.scale", "x", "401", ResetShiftXOfScale},
                    BadValueCase{"overlay.ruler", "y", "-401", ResetShiftYOfRuler},
                    BadValueCase{"overlay.protractor", "shown", "256", ResetShownOfProtractor},
                    BadValueCase{"overlay.protractor", "shown", "", ResetShownOfProtractor},
                    BadValueCase{"hotkeys", "toggle", "F25", ResetToggle},
                    BadValueCase{"hotkeys", "toggle", "vk0", ResetToggle},
                    BadValueCase{"hotkeys", "toggle", "vk255", ResetToggle},
                    BadValueCase{"hotkeys", "toggle", "Ctrl+", ResetToggle},
                    BadValueCase{"hotkeys", "toggle", "", ResetToggle},
                    BadValueCase{"hotkeys", "measure", "Win+A", ResetMeasure},
                    BadValueCase{"hotkeys", "measure", "A+B", ResetMeasure},
                    BadValueCase{"hotkeys", "measure", "Num10", ResetMeasure}));

TEST(SettingsFile, UnknownNamesAndSectionsAreKeptThroughARewrite) {
    const std::string text =
        "top=1\n"
        "[main]\n"
        "pmax=300\n"
        "theme=dark\n"
        "just some words\n"
        "[future]\n"
        "colour=blue\n"
        "[overlay.all]\n"
        "alpha=80\n"
        "blink=yes\n"
        "[future]\n"
        "size=3\n";
    const std::map<std::string, std::vector<std::string>> expectedKept = {
        {"", {"top=1"}},
        {"main", {"theme=dark", "just some words"}},
        {"future", {"colour=blue", "size=3"}},
        {"overlay.all", {"blink=yes"}},
    };

    const ParseResult read = Parse(text);
    EXPECT_EQ(read.saved.pmaxText, "300");
    EXPECT_EQ(read.saved.overlayAdjusts[0].Alpha, 80);
    EXPECT_EQ(BySection(read.kept), expectedKept);

    // An older Quib changes its own settings; the newer one's lines stay.
    const SavedSettings changed = AllChanged();
    const ParseResult reread = Parse(Serialize(changed, read.kept));
    EXPECT_EQ(reread.saved, changed);
    EXPECT_EQ(BySection(reread.kept), expectedKept);
}

TEST(SettingsFile, TextOrNot) {
    struct Case {
        std::string bytes;
        bool text;
    };
    using namespace std::string_literals;
    const Case cases[] = {
        {"", true},
        {"\xEF\xBB\xBF[main]\r\n", true},
        {"風角図", true},
        {"\xF0\x9F\x98\x80", true},      // U+1F600
        {"\xF4\x8F\xBF\xBF", true},      // U+10FFFF
        {"a\0b"s, false},                // NUL
        {"\xFF\xFE[\0m\0"s, false},      // UTF-16 with its byte order mark
        {"\x80", false},                 // continuation without a lead
        {"\xC3(", false},                // lead without its continuation
        {"\xE3\x81", false},             // cut short at the end
        {"\xC0\xAF", false},             // overlong '/'
        {"\xE0\x80\xAF", false},         // overlong '/'
        {"\xED\xA0\x80", false},         // surrogate
        {"\xF4\x90\x80\x80", false},     // past U+10FFFF
        {"\xF5\x80\x80\x80", false},
        {"\x93\xFA\x96\x7B", false},     // Shift_JIS
    };
    const std::string good = Serialize(AllChanged(), {});
    for (const Case& c : cases) {
        EXPECT_EQ(IsText(c.bytes), c.text) << testing::PrintToString(c.bytes);
        const ParseResult read = Parse(good + c.bytes);
        EXPECT_EQ(read.verdict, c.text ? FileVerdict::Ok : FileVerdict::NotText) << testing::PrintToString(c.bytes);
        EXPECT_EQ(read.saved, c.text ? AllChanged() : SavedSettings{}) << testing::PrintToString(c.bytes);
    }
}

TEST(SettingsFile, SizeCap) {
    EXPECT_TRUE(FitsSizeCap(kMaxFileBytes));
    EXPECT_FALSE(FitsSizeCap(kMaxFileBytes + 1));
    EXPECT_FALSE(FitsSizeCap(std::uint64_t{1} << 32));

    const std::string good = Serialize(AllChanged(), {});
    std::string full = good + ";" + std::string(kMaxFileBytes - good.size() - 1, '-');
    ASSERT_EQ(full.size(), kMaxFileBytes);
    EXPECT_EQ(Parse(full).verdict, FileVerdict::Ok);
    EXPECT_EQ(Parse(full).saved, AllChanged());

    full += '-';
    EXPECT_EQ(Parse(full).verdict, FileVerdict::TooLarge);
    EXPECT_EQ(Parse(full).saved, SavedSettings{});
}

TEST(SettingsFile, KeptLinesNeverTakeTheFileOverTheCap) {
    std::vector<KeptLine> kept;
    for (int i = 0; FitsSizeCap(kept.size() * 40); ++i)
        kept.push_back({"future", "line" + std::to_string(i) + "=" + std::string(30, 'x')});

    const std::string text = Serialize(AllChanged(), kept);
    EXPECT_TRUE(FitsSizeCap(text.size()));
    const ParseResult read = Parse(text);
    EXPECT_EQ(read.verdict, FileVerdict::Ok);
    EXPECT_EQ(read.saved, AllChanged());
    // The longest run from the front that fits: one line more does not.
    const std::size_t n = read.kept.size();
    ASSERT_GT(n, 0u);
    ASSERT_LT(n, kept.size());
    EXPECT_EQ(read.kept, std::vector<KeptLine>(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(n)));
    EXPECT_EQ(Parse(Serialize(AllChanged(), std::span(kept).first(n + 1))).kept.size(), n);
}

TEST(SettingsFile, PmaxTextAsWritten) {
    struct Case {
        std::string text;
        std::string read;
    };
    const Case cases[] = {
        {"270", "270"},
        {" 270\t", "270"},
        {"", ""},
        {"abc", "abc"},
        {std::string(kMaxPmaxTextBytes, '9'), std::string(kMaxPmaxTextBytes, '9')},
        {std::string(kMaxPmaxTextBytes + 1, '9'), std::string(kStartPmaxText)},
        {"27\r\n[main]\r\npmax=0", std::string(kStartPmaxText)},
        {"27\x7F", std::string(kStartPmaxText)},
        {"27\xFF", std::string(kStartPmaxText)},
    };
    for (const Case& c : cases) {
        SavedSettings saved = AllChanged();
        saved.pmaxText = c.text;
        EXPECT_EQ(Parse(Serialize(saved, {})).saved.pmaxText, c.read) << testing::PrintToString(c.text);
    }
}

TEST(SettingsFile, SetAsideMessageNamesTheFile) {
    const std::string message = SetAsideMessage("quib.ini.bad");
    EXPECT_NE(message.find("quib.ini.bad"), std::string::npos);
    EXPECT_TRUE(IsText(message));
}

}  // namespace
}  // namespace quib::settings
