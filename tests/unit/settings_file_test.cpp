/*
 * Tests the settings file layer, where Parse turns a file's bytes into a verdict, the
 * SavedSettings it read and a Document of the file's lines, and Serialize(saved, document) writes
 * the settings back while keeping the document's other lines where they were. ApplySaved and
 * TakeIntoSaved move the KeptSettings part between a SavedSettings and the process-wide Settings
 * and leave the rest alone. Local helpers build a fully changed SavedSettings, turn UTF-16 text
 * into file bytes and swap one value in serialized text, so each test can hand Parse a controlled
 * variant. Other tests cover the UTF-8 check in IsText, the size caps and the rule that Serialize
 * then Parse then Serialize gives the same bytes again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/utf16.h"
#include "calc/shot_inputs.h"
#include "settings/settings_file.h"

namespace quib::settings {
namespace {

// Every kept setting away from its start value.
SavedSettings AllChanged() {
    SavedSettings s;
    s.pmaxText = "248.5";
    // Each overlay record gets its own numbers, so a value that lands in the wrong record shows
    // up. For example, k = 2 gives Alpha 70, OffsetX -21 and OffsetY 43.
    for (std::size_t k = 0; k < s.overlayAdjusts.size(); ++k) {
        const auto n = static_cast<std::int32_t>(k);
        s.overlayAdjusts[k].Alpha = 50 + 10 * n;
        s.overlayAdjusts[k].OffsetX = -1 - 10 * n;
        s.overlayAdjusts[k].OffsetY = 3 + 20 * n;
    }
    s.shownAlpha = {50, 70, 50, 90};  // the protractor and the grid show the group's
    s.formulas.tomaFormula = 0;
    s.formulas.bsFormula = 1;
    s.formulas.angleConvention = calc::AngleConvention::NinetyMinusTyped;
    // A negative x checks that signed coordinates survive the trip through the file.
    s.windowPosition = Point{-1200, 340};
    s.toggleOverlays = {0x79, kModCtrl};
    // Modifier flags are ORed into one mask, and the key is stored beside it.
    s.measureWind = {'M', kModShift | kModAlt};
    s.topmost = true;
    s.language = "en";
    return s;
}

// Copies each byte into one UTF-16 unit, so only ASCII input comes out as the same characters.
std::u16string Widen(std::string_view ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// UTF-16 text as the bytes of a file (without a byte order mark); UTF-8
// from a BMP-only text.
std::string Encode(std::u16string_view text, TextEncoding encoding) {
    // UTF-8 goes through the library conversion. UTF-16 splits each unit into its high and low
    // byte, ordered by the encoding. For example, unit 0x005B gives bytes 5B 00 for little endian
    // and 00 5B for big endian. No byte order mark is added, so callers prepend one when they want
    // it.
    if (encoding == TextEncoding::Utf8) return Utf16ToUtf8(text);
    std::string bytes;
    for (const char16_t unit : text) {
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFF);
        bytes += encoding == TextEncoding::Utf16LittleEndian ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

// The text with the value of name in section replaced; a failure when the
// text has no such line.
std::string WithValue(std::string_view text, std::string_view section, std::string_view name,
                      std::string_view value) {
    // Splits only on CR LF, because this helper is only given Serialize's output. Every line it
    // returns, the last one included, ends in CR LF.
    std::string out;
    std::string current;
    bool replaced = false;
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        std::string line(text.substr(0, end));
        // With no CR LF left, the rest of the text is one last line and is consumed whole.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 2);
        // A header such as "[main]" loses its first and last characters and becomes "main", so the
        // header must have no trailing spaces.
        if (line.starts_with('[')) current = line.substr(1, line.size() - 2);
        // The match is case sensitive and expects no spaces around '=', which is how Serialize
        // writes names. Every matching line in the section is replaced, not only the first.
        if (current == section && line.starts_with(std::string(name) + "=")) {
            line = std::string(name) + "=" + std::string(value);
            replaced = true;
        }
        out += line + "\r\n";
    }
    // EXPECT rather than ASSERT, so the caller still receives the text while the missing line is
    // reported.
    EXPECT_TRUE(replaced) << "no " << name << " in [" << section << "]";
    return out;
}

TEST(SettingsFile, StartValuesAreTheProgramsOwn) {
    // Applying the default SavedSettings to the start Settings must change nothing, which shows
    // the defaults equal the program's start values.
    const SavedSettings start;
    Settings settings = StartSettings(12, 12);
    // ApplySaved leaves the overlay switch alone, so the value set here must survive unchanged.
    settings.OverlayOn = false;
    Settings expected = settings;
    ApplySaved(start, settings);
    EXPECT_EQ(settings, expected);

    // The Pmax default is the calculator's start text at that index.
    EXPECT_EQ(start.pmaxText, calc::kStartInputTexts[6]);
    EXPECT_EQ(start.windowPosition, std::nullopt);
    EXPECT_FALSE(start.topmost);
    EXPECT_EQ(start.language, "");  // Windows' own, written as no line at all
    // An empty language is written as no line, so it can't be read back as a value.
    EXPECT_EQ(Serialize(start).find("language"), std::string::npos);
}

// Every field of the kept part, changed alone, goes from the file's
// settings into the process-wide ones and back, and moves nothing else: not
// the overlay switch or the twips factors on the way in, not what only the
// file keeps on the way back.
TEST(SettingsFile, EachKeptFieldGoesBothWaysAndTheRestStays) {
    // One edit to a single field of the kept part, named for failure messages. It takes a
    // KeptSettings&, so the same edit works on a SavedSettings and on a Settings.
    struct Change {
        std::string name;
        std::function<void(KeptSettings&)> apply;
    };
    std::vector<Change> changes{
        {"toma", [](KeptSettings& k) { k.formulas.tomaFormula = 0; }},
        {"bs", [](KeptSettings& k) { k.formulas.bsFormula = 1; }},
        {"angle", [](KeptSettings& k) { k.formulas.angleConvention = calc::AngleConvention::NinetyMinusTyped; }},
    };
    // Three edits per overlay record, one each for alpha, x and y, across all kOverlayAdjustCount
    // records.
    for (std::size_t r = 0; r < kOverlayAdjustCount; ++r) {
        const std::string record = " of record " + std::to_string(r);
        changes.push_back({"alpha" + record, [r](KeptSettings& k) { k.overlayAdjusts[r].Alpha = 7; }});
        changes.push_back({"x" + record, [r](KeptSettings& k) { k.overlayAdjusts[r].OffsetX = -9; }});
        changes.push_back({"y" + record, [r](KeptSettings& k) { k.overlayAdjusts[r].OffsetY = 11; }});
    }
    for (const Change& change : changes) {
        SavedSettings saved;
        change.apply(saved);
        // Guards the test itself: an edit that equals the default would prove nothing.
        ASSERT_NE(saved, SavedSettings{}) << change.name << " changes nothing";

        Settings settings = StartSettings(12, 13);
        settings.OverlayOn = false;
        Settings expected = settings;
        change.apply(expected);
        // ApplySaved must carry exactly the one edit into Settings. The expected value gets the
        // same edit on top of the same start.
        ApplySaved(saved, settings);
        EXPECT_EQ(settings, expected) << change.name;

        // Starting from AllChanged makes every field that only the file keeps non-default, so any
        // of them that TakeIntoSaved overwrote would show.
        SavedSettings back = AllChanged();
        SavedSettings expectedBack = back;
        // Resets just the KeptSettings base to defaults before reapplying the edit, because
        // settings now holds the start values plus that one edit.
        static_cast<KeptSettings&>(expectedBack) = KeptSettings{};
        change.apply(expectedBack);
        TakeIntoSaved(settings, back);
        EXPECT_EQ(back, expectedBack) << change.name;
    }
}

TEST(SettingsFile, RoundTrip) {
    // Values at the accepted limits: empty Pmax, alpha 0 and 255, offsets of ±400, a window
    // position at ±kWindowPositionLimit, all three modifiers together and key 254.
    const auto edges = [] {
        SavedSettings s;
        s.pmaxText = "";
        s.overlayAdjusts[0].Alpha = 0;
        s.overlayAdjusts[1].Alpha = 255;
        s.overlayAdjusts[2].OffsetX = -400;
        s.overlayAdjusts[3].OffsetX = 400;
        s.overlayAdjusts[4].OffsetY = -400;
        s.overlayAdjusts[0].OffsetY = 400;
        s.formulas.tomaFormula = 1;
        s.windowPosition = Point{-kWindowPositionLimit, kWindowPositionLimit};
        s.toggleOverlays = {1, kModShift | kModCtrl | kModAlt};
        s.measureWind = {254, 0};
        return s;
    };
    // Full-width characters in Pmax, a window position of zero and hotkeys that have no plain
    // name.
    const auto unusual = [] {
        SavedSettings s;
        s.pmaxText = "２６０ｍ 先";
        s.windowPosition = Point{0, 0};
        s.toggleOverlays = {0xBA, kModAlt};  // a punctuation key: written by number
        s.measureWind = {0x65, kModCtrl};    // keypad 5
        return s;
    };
    // A Document holding an unknown top line, an unknown name in [main] and an unknown section. It
    // stands for a file the program didn't fully write, and its lines use LF only.
    const Document players = Parse("written=by a newer Quib\n[main]\ntheme=dark\n[future]\nx=1\n").document;
    for (const Document& document : {Document{}, players}) {
        for (const SavedSettings& saved : {SavedSettings{}, AllChanged(), edges(), unusual()}) {
            // Each saved value is serialized twice, once over an empty Document and once over the
            // foreign one.
            const std::string text = Serialize(saved, document);
            const ParseResult read = Parse(text);
            EXPECT_EQ(read.verdict, FileVerdict::Ok) << text;
            EXPECT_EQ(read.saved, saved) << text;
            // Reading and writing again must give the same bytes, so a rewrite never drifts.
            EXPECT_EQ(Serialize(read.saved, read.document), text);
            // The foreign lines appear, with their LF turned into CR LF, exactly when the Document
            // had lines. An empty Document adds none.
            for (const char* line : {"written=by a newer Quib\r\n", "theme=dark\r\n", "[future]\r\nx=1\r\n"})
                EXPECT_EQ(text.find(line) != std::string::npos, !document.lines.empty()) << line;
        }
    }
}

TEST(SettingsFile, ReadsWhatAPersonWrites) {
    // Covers a byte order mark, ';' and '#' comments, mixed and missing line ends, case-blind
    // names and sections, spaces around '=' and inside brackets, a repeated name, a leading '+',
    // hotkey names in any case and a key given by number.
    const std::string text =
        "\xEF\xBB\xBF; my settings\n"
        "  # tuned for the new course\r\n"
        "[Main]\r\n"
        "  PMAX = 255 \n"
        "x=10\n"
        "\n"
        "y = -20\n"
        "topmost = 1\n"
        "Language = JA\n"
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
    expected.windowPosition = Point{10, -20};
    expected.topmost = true;
    expected.language = "ja";
    // TOMA=2 comes after toma=1 and wins. The file counts from one, so 2 is stored as 1, and bs=2
    // likewise becomes 1.
    expected.formulas.tomaFormula = 1;
    expected.formulas.bsFormula = 1;
    expected.formulas.angleConvention = calc::AngleConvention::NinetyMinusTyped;
    // [overlay.grid] is record 3. Its "y=+400" accepts the plus sign and sits exactly on the
    // limit.
    expected.overlayAdjusts[3].Alpha = 0;
    expected.overlayAdjusts[3].OffsetY = 400;
    expected.shownAlpha[kGrid] = 0;  // no shown opacity: its own
    // "ctrl + shift + f9" allows spaces around '+' and is read as key 120 with those two
    // modifiers.
    expected.toggleOverlays = {120, kModCtrl | kModShift};
    expected.measureWind = {186, 0};

    const ParseResult read = Parse(text);
    EXPECT_EQ(read.verdict, FileVerdict::Ok);
    EXPECT_EQ(read.saved, expected);
}

// One line to write over a good file's value, plus the function that marks which fields should
// fall back.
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
    // The expected value is the good file with only the reset fields returned to their start
    // values.
    c.reset(expected);
    // A case whose reset changes nothing couldn't tell a fallback from a correctly read value.
    ASSERT_NE(expected, good) << "the case resets nothing";

    // Serializes AllChanged, swaps the one line, then parses, so only that value is bad.
    const ParseResult read = Parse(WithValue(Serialize(good), c.section, c.name, c.value));
    // A bad value never spoils the whole file: the verdict stays Ok.
    EXPECT_EQ(read.verdict, FileVerdict::Ok);
    EXPECT_EQ(read.saved, expected);
}

void ResetPmax(SavedSettings& s) { s.pmaxText = SavedSettings{}.pmaxText; }
// A bad x or y drops the whole window position, not only that coordinate.
void ResetPosition(SavedSettings& s) { s.windowPosition.reset(); }
void ResetToma(SavedSettings& s) { s.formulas.tomaFormula = SavedSettings{}.formulas.tomaFormula; }
void ResetBs(SavedSettings& s) { s.formulas.bsFormula = SavedSettings{}.formulas.bsFormula; }
void ResetAngle(SavedSettings& s) { s.formulas.angleConvention = SavedSettings{}.formulas.angleConvention; }
void ResetAlphaOfAll(SavedSettings& s) { s.overlayAdjusts[0].Alpha = OverlayAdjust{}.Alpha; }
void ResetShiftXOfScale(SavedSettings& s) { s.overlayAdjusts[2].OffsetX = OverlayAdjust{}.OffsetX; }
void ResetShiftYOfRuler(SavedSettings& s) { s.overlayAdjusts[4].OffsetY = OverlayAdjust{}.OffsetY; }
// A missing or bad shown opacity is the overlay's own.
void ResetShownOfProtractor(SavedSettings& s) { s.shownAlpha[kProtractor] = s.overlayAdjusts[AdjustOf(kProtractor)].Alpha; }
void ResetToggle(SavedSettings& s) { s.toggleOverlays = SavedSettings{}.toggleOverlays; }
void ResetMeasure(SavedSettings& s) { s.measureWind = SavedSettings{}.measureWind; }
void ResetTopmost(SavedSettings& s) { s.topmost = SavedSettings{}.topmost; }
void ResetLanguage(SavedSettings& s) { s.language = SavedSettings{}.language; }

// Cases include Pmax over the byte limit or with a control byte; coordinates that aren't integers
// or lie beyond the accepted range; topmost other than 0 or 1; formula numbers out of range, with
// doubled signs or inner spaces; hex alpha; offsets past ±400; empty shown opacity; and hotkeys
// with an unknown name, a key number out of range, a dangling '+', a Win modifier or two keys.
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
                    BadValueCase{"main", "topmost", "2", ResetTopmost},
                    BadValueCase{"main", "topmost", "yes", ResetTopmost},
                    BadValueCase{"main", "language", "english", ResetLanguage},
                    BadValueCase{"main", "language", "", ResetLanguage},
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
                    BadValueCase{"overlay.scale", "x", "+-5", ResetShiftXOfScale},  // in range but for its signs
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

// The same file as each Windows editor may save it.
TEST(SettingsFile, ReadsEveryEncodingAndLineEndEditorsWrite) {
    const std::u16string lines[] = {u"; 自分用の設定", u"[main]", u"pmax=233", u"[options]", u"toma=1", u"[hotkeys]",
                                    u"toggle=F8"};
    SavedSettings expected;
    expected.pmaxText = "233";
    // toma=1 in the file is stored as 0, because the file counts from one.
    expected.formulas.tomaFormula = 0;
    expected.toggleOverlays = {0x77, 0};
    SavedSettings changed = expected;
    changed.pmaxText = "240";

    struct Encoding {
        const char* name;
        TextEncoding encoding;
        std::string byteOrderMark;
    };
    const Encoding encodings[] = {
        {"UTF-8", TextEncoding::Utf8, ""},
        {"UTF-8 with BOM", TextEncoding::Utf8, "\xEF\xBB\xBF"},
        {"UTF-16 LE", TextEncoding::Utf16LittleEndian, "\xFF\xFE"},
        {"UTF-16 BE", TextEncoding::Utf16BigEndian, "\xFE\xFF"},
    };
    for (const Encoding& e : encodings) {
        // LF, CR LF and lone CR, each tried in every encoding.
        for (const std::u16string_view end : {u"\n", u"\r\n", u"\r"}) {
            std::u16string text;
            for (const std::u16string& line : lines) text += line + std::u16string(end);
            // The mark is prepended to the encoded bytes, and the case without a mark tests
            // detection without one.
            const std::string bytes = e.byteOrderMark + Encode(text, e.encoding);
            const std::string what = std::string(e.name) + ", line end " + testing::PrintToString(Utf16ToUtf8(end));

            const ParseResult read = Parse(bytes);
            ASSERT_EQ(read.verdict, FileVerdict::Ok) << what;
            EXPECT_EQ(read.saved, expected) << what;

            // Written back in UTF-8 with CR LF throughout, the mark kept.
            const std::string written = Serialize(changed, read.document);
            const std::string bom = "\xEF\xBB\xBF";
            // A mark is written exactly when the file had one. A UTF-16 file comes back as UTF-8
            // with the UTF-8 mark.
            EXPECT_EQ(written.starts_with(bom), !e.byteOrderMark.empty()) << what;
            // The output is valid UTF-8 once the mark is set aside.
            EXPECT_TRUE(IsText(written.starts_with(bom) ? written.substr(bom.size()) : written)) << what;
            // The player's comment follows the program's header, and Pmax is rewritten in place
            // after [main].
            EXPECT_NE(written.find("\r\n; 自分用の設定\r\n[main]\r\npmax=240\r\n"), std::string::npos) << what;
            std::string withoutCrLf = written;
            // Removes every CR LF pair, so any lone CR or LF left means a line end was not
            // normalized.
            for (std::size_t at; (at = withoutCrLf.find("\r\n")) != std::string::npos;) withoutCrLf.erase(at, 2);
            EXPECT_EQ(withoutCrLf.find_first_of("\r\n"), std::string::npos) << what;
            EXPECT_EQ(Parse(written).saved, changed) << what;
        }
    }
}

// A comment saved in the system's code page (here Shift_JIS) is not UTF-8:
// the line is kept byte for byte and every other value still counts.
TEST(SettingsFile, ALineInAnotherCodePageIsKeptAsItCame) {
    const std::string sjisComment = "; \x93\xFA\x96\x7B\x8C\xEA\x82\xCC\x83\x81\x83\x82";  // "; 日本語のメモ"
    const std::string sjisValue = "memo=\x83\x81\x83\x82";
    const std::string sjisHeader = "[\x90\xDD\x92\xE8]";  // a section of the player's: nothing in it is Quib's
    // Quib's name with a value in the code page: not Quib's line, kept as it came.
    const std::string sjisPmax = "pmax=\x82\x51\x82\x54\x82\x4F";  // "pmax=２５０"
    // Only pmax=233 and bs=2 count. The Pmax line with code-page bytes is skipped, and pmax=1 sits
    // in the player's own section.
    const std::string text = sjisComment + "\r\n[main]\r\npmax=233\r\n" + sjisValue + "\r\n" + sjisPmax + "\r\n" +
                             sjisHeader + "\r\npmax=1\r\n[options]\r\nbs=2\r\n";
    // The file as a whole is not valid UTF-8, yet Parse's verdict is Ok.
    ASSERT_FALSE(IsText(text));

    const ParseResult read = Parse(text);
    ASSERT_EQ(read.verdict, FileVerdict::Ok);
    SavedSettings expected;
    expected.pmaxText = "233";
    expected.formulas.bsFormula = 1;
    EXPECT_EQ(read.saved, expected);

    SavedSettings changed = expected;
    changed.pmaxText = "240";
    const std::string written = Serialize(changed, read.document);
    // Every code-page line comes back byte for byte and in order. Only the program's own Pmax line
    // changes.
    EXPECT_NE(written.find("\r\n" + sjisComment + "\r\n[main]\r\npmax=240\r\n" + sjisValue + "\r\n" + sjisPmax +
                           "\r\n" + sjisHeader + "\r\npmax=1\r\n[options]\r\n"),
              std::string::npos)
        << written;
    EXPECT_EQ(Parse(written).saved, changed);
    EXPECT_EQ(Serialize(changed, Parse(written).document), written);
}

TEST(SettingsFile, ThePlayersLinesStayInPlaceThroughARewrite) {
    // An older form of the program's header at the top, which a rewrite replaces.
    const std::string oldQuibComment =
        "; Quib settings, rewritten by Quib whenever one changes. Lines Quib does not\r\n"
        "; know are kept; comments are not.\r\n";
    const std::string text = oldQuibComment +
                             "# tuned for the new course\n"
                             "[Main]\n"
                             "; my driver\n"
                             "; Quib settings. Quib writes this file in UTF-8 (also one saved as UTF-16)\n"
                             "  PMAX = 233 \n"
                             "theme=dark\n"
                             "\n"
                             "; the options\n"
                             "[options]\n"
                             "toma=1\n"
                             "bs=2\n"
                             "angle=1\n"
                             "toma=3\n"
                             "[future]\n"
                             "colour=blue\n"
                             "[overlay.all]\n"
                             "alpha=90\n"
                             "blink=yes\n";
    const ParseResult read = Parse(text);
    ASSERT_EQ(read.verdict, FileVerdict::Ok);
    SavedSettings expected;
    expected.pmaxText = "233";
    expected.formulas.tomaFormula = 2;  // a name given twice counts with its last value
    expected.formulas.bsFormula = 1;
    // [overlay.all] feeds the group record.
    expected.overlayAdjusts[kGroupAdjust].Alpha = 90;
    EXPECT_EQ(read.saved, expected);

    SavedSettings changed = expected;
    changed.pmaxText = "240";
    changed.windowPosition = Point{5, 6};
    changed.overlayAdjusts[kGroupAdjust].Alpha = 80;
    // Quib's comment and the sections the file lacks, as a new file has them.
    const std::string fresh = Serialize(changed);
    // A fresh file's header is everything before its first "\r\n[main]".
    const std::string quibComment = fresh.substr(0, fresh.find("\r\n[main]"));
    // The sections the player's file lacks, from [overlay.protractor] to the end, which a rewrite
    // appends as a fresh file has them.
    const std::string missingSections = fresh.substr(fresh.find("\r\n[overlay.protractor]"));
    EXPECT_NE(quibComment.find("UTF-8"), std::string::npos);

    const std::string written = Serialize(changed, read.document);
    // The rewrite swaps the old header for the current one and writes "PMAX = 233" as "pmax=240".
    // It adds x and y after the last name line of [Main], ahead of the blank line and the comment.
    // Both toma lines become toma=3, since tomaFormula 2 is written one higher. [overlay.all]
    // gains x=0 and y=0 after blink=yes, and line ends become CR LF.
    EXPECT_EQ(written, quibComment +
                           "# tuned for the new course\r\n"
                           "[Main]\r\n"
                           "; my driver\r\n"
                           // Quib's comment counts as its own only at the top.
                           "; Quib settings. Quib writes this file in UTF-8 (also one saved as UTF-16)\r\n"
                           "pmax=240\r\n"
                           "theme=dark\r\n"
                           "x=5\r\n"
                           "y=6\r\n"
                           "\r\n"
                           "; the options\r\n"
                           "[options]\r\n"
                           "toma=3\r\n"
                           "bs=2\r\n"
                           "angle=1\r\n"
                           "toma=3\r\n"
                           "[future]\r\n"
                           "colour=blue\r\n"
                           "[overlay.all]\r\n"
                           "alpha=80\r\n"
                           "blink=yes\r\n"
                           "x=0\r\n"
                           "y=0\r\n" +
                           missingSections);
    // Written again, the file stays as it is.
    EXPECT_EQ(Serialize(changed, Parse(written).document), written);
    // The settings read back equal what was written.
    EXPECT_EQ(Parse(written).saved, changed);
}

// Only a file that is binary is set aside; one that is merely not UTF-8
// everywhere is read.
TEST(SettingsFile, OnlyABinaryFileIsNotText) {
    using namespace std::string_literals;
    struct Case {
        std::string bytes;
        FileVerdict verdict;
    };
    const std::string good = Serialize(AllChanged());
    // A NUL anywhere in UTF-8 marks the file as not text. So does UTF-16 with no mark, because its
    // ASCII characters carry NUL bytes. Broken UTF-8 sequences, an odd trailing byte after UTF-16,
    // or a NUL and a lone surrogate inside marked UTF-16 still read Ok.
    const Case cases[] = {
        {good + "a\0b"s, FileVerdict::NotText},
        {"\xEF\xBB\xBF"s + good + "\0"s, FileVerdict::NotText},
        {"[main]\0p\0m\0a\0x\0=\0002\0003\0003\0"s, FileVerdict::NotText},  // UTF-16 without its mark
        {good + "\x80\xC3(\xE3\x81\r\n\xED\xA0\x80\xF5\x80\x80\x80", FileVerdict::Ok},
        {"\xFF\xFE"s + Encode(Widen(good), TextEncoding::Utf16LittleEndian) + "x", FileVerdict::Ok},  // odd end
        {"\xFE\xFF"s + Encode(Widen(good) + u"\0\xD800"s, TextEncoding::Utf16BigEndian), FileVerdict::Ok},
    };
    for (const Case& c : cases) {
        const ParseResult read = Parse(c.bytes);
        EXPECT_EQ(read.verdict, c.verdict) << testing::PrintToString(c.bytes);
        // A file set aside yields only defaults: none of its values count.
        EXPECT_EQ(read.saved, c.verdict == FileVerdict::Ok ? AllChanged() : SavedSettings{})
            << testing::PrintToString(c.bytes);
        // What is written back holds no NUL, so it is never set aside.
        if (c.verdict == FileVerdict::Ok) {
            EXPECT_EQ(Serialize(AllChanged(), read.document).find('\0'), std::string::npos);
        }
    }
}

TEST(SettingsFile, TextOrNot) {
    struct Case {
        std::string bytes;
        bool text;
    };
    using namespace std::string_literals;
    // IsText means valid UTF-8 with no NUL. The empty string and a leading mark both pass, and
    // four-byte sequences up to U+10FFFF are allowed.
    const Case cases[] = {
        {"", true},
        {"\xEF\xBB\xBF[main]\r\n", true},
        {"風角図", true},
        {"\xF0\x9F\x98\x80", true},      // U+1F600
        {"\xF4\x8F\xBF\xBF", true},      // U+10FFFF
        {"a\0b"s, false},                // NUL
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
    for (const Case& c : cases) EXPECT_EQ(IsText(c.bytes), c.text) << testing::PrintToString(c.bytes);
}

TEST(SettingsFile, SizeCap) {
    // Both sides of each cap are checked, exactly at the cap and one byte over.
    EXPECT_TRUE(FitsSizeCap(kMaxFileBytes));
    EXPECT_FALSE(FitsSizeCap(kMaxFileBytes + 1));
    // 2^32 would be 0 if cut to 32 bits, and it must still be rejected.
    EXPECT_FALSE(FitsSizeCap(std::uint64_t{1} << 32));
    EXPECT_TRUE(FitsSizeCap(kMaxRewrittenFileBytes, true));
    EXPECT_FALSE(FitsSizeCap(kMaxRewrittenFileBytes + 1, true));

    const std::string good = Serialize(AllChanged());
    // Serialize's output counts as written by the program, and the same lines without its header
    // don't.
    ASSERT_TRUE(WrittenByQuib(good));
    // The same lines without Quib's comment: a player's file.
    const std::string players = good.substr(good.find("[main]"));
    ASSERT_FALSE(WrittenByQuib(players));
    struct Case {
        const char* what;
        std::string start;
        std::size_t cap;
    };
    // The larger rewrite cap applies only when the header is at the very start, with a UTF-8 mark
    // allowed before it. It does not apply after a leading CR LF or in UTF-16.
    const Case cases[] = {
        {"a player's file", players, kMaxFileBytes},
        {"a file Quib wrote", good, kMaxRewrittenFileBytes},
        {"a file Quib wrote, with a byte order mark", "\xEF\xBB\xBF" + good, kMaxRewrittenFileBytes},
        {"Quib's comment not at the start", "\r\n" + good, kMaxFileBytes},
        {"Quib's comment in UTF-16", "\xFF\xFE" + Encode(Widen(good), TextEncoding::Utf16LittleEndian),
         kMaxFileBytes},
    };
    for (const Case& c : cases) {
        // Pads with one comment line of dashes so the file is exactly the cap. The '-1' leaves
        // room for the ';'.
        std::string full = c.start + ";" + std::string(c.cap - c.start.size() - 1, '-');
        ASSERT_EQ(full.size(), c.cap);
        EXPECT_EQ(Parse(full).verdict, FileVerdict::Ok) << c.what;
        // The padding is a comment, so the values still read as AllChanged.
        EXPECT_EQ(Parse(full).saved, AllChanged()) << c.what;

        // One byte over the cap: the verdict is TooLarge and only defaults come back.
        full += '-';
        EXPECT_EQ(Parse(full).verdict, FileVerdict::TooLarge) << c.what;
        EXPECT_EQ(Parse(full).saved, SavedSettings{}) << c.what;
    }
}

// A file just under the cap in each encoding and line end Windows editors
// save: a rewrite keeps every line of the player's, however much larger
// the file becomes, and what it writes is read again whole.
TEST(SettingsFile, ARewriteKeepsEveryLineOfAFileJustUnderTheCap) {
    struct Encoding {
        const char* name;
        std::string byteOrderMark;
        TextEncoding encoding;
        bool codePage;  // notes in Shift_JIS, not UTF-8
    };
    const Encoding encodings[] = {
        {"UTF-8", "", TextEncoding::Utf8, false},
        {"UTF-8 with BOM", "\xEF\xBB\xBF", TextEncoding::Utf8, false},
        {"UTF-16 LE (Notepad)", "\xFF\xFE", TextEncoding::Utf16LittleEndian, false},
        {"code page", "", TextEncoding::Utf8, true},
    };
    const std::string sjisNote = "; \x83\x81\x83\x82";  // "; メモ"
    SavedSettings changed;
    // The longest Pmax and a far window position make the rewrite as large as these values allow.
    changed.pmaxText = std::string(kMaxPmaxTextBytes, '9');
    changed.windowPosition = Point{-32768, -32768};
    for (const Encoding& e : encodings) {
        for (const std::string_view end : {"\r\n", "\n", "\r"}) {
            const std::string what = std::string(e.name) + ", line end " + testing::PrintToString(std::string(end));
            // [main], pmax=249 and as many notes as fit.
            const auto encode = [&](std::u16string_view line) {
                return Encode(std::u16string(line) + Widen(end), e.encoding);
            };
            // The file starts with [main] and pmax=249, then adds numbered notes until the next
            // one would pass kMaxFileBytes.
            std::string bytes = e.byteOrderMark + encode(u"[main]") + encode(u"pmax=249");
            std::vector<std::string> notes;  // as they are written back
            for (;;) {
                const std::string number = std::to_string(notes.size());
                const std::u16string note = u"; メモ " + Widen(number) + u" ドライバーは新しいもの";
                // A code-page note keeps its raw bytes and ASCII line end. Other notes are encoded
                // like the rest of the file.
                const std::string line = e.codePage ? sjisNote + number + std::string(end) : encode(note);
                if (bytes.size() + line.size() > kMaxFileBytes) break;
                bytes += line;
                // Notes are recorded as they should be written back: UTF-8 for encoded ones and
                // raw bytes for code-page ones.
                notes.push_back(e.codePage ? sjisNote + number : Utf16ToUtf8(note));
            }
            // The file ends within 64 bytes of the cap, so the case really is near the limit.
            ASSERT_GT(bytes.size(), kMaxFileBytes - 64) << what;

            const ParseResult read = Parse(bytes);
            ASSERT_EQ(read.verdict, FileVerdict::Ok) << what;
            EXPECT_EQ(read.saved.pmaxText, "249") << what;

            const std::string written = Serialize(changed, read.document);
            std::size_t at = 0;
            for (const std::string& note : notes) {
                // Each search starts at the previous match, so the notes must appear in their
                // original order.
                at = written.find("\r\n" + note + "\r\n", at);
                ASSERT_NE(at, std::string::npos) << what << ": " << note;
            }
            const ParseResult again = Parse(written);
            // The rewrite can grow past kMaxFileBytes: a character of the notes takes two bytes in
            // UTF-16 but three in UTF-8, and LF becomes CR LF. It must still read again.
            ASSERT_EQ(again.verdict, FileVerdict::Ok) << what << ", " << written.size() << " bytes";
            EXPECT_EQ(again.saved, changed) << what;
            EXPECT_EQ(Serialize(changed, again.document), written) << what;
        }
    }
}

// The most a file under the cap can grow: each "pmax=" with its line end
// written with the longest Pmax text. Still read again.
TEST(SettingsFile, TheLargestRewriteIsReadAgain) {
    std::string text = "[main]\n";
    while (text.size() + 6 <= kMaxFileBytes) text += "pmax=\n";
    const ParseResult read = Parse(text);
    ASSERT_EQ(read.verdict, FileVerdict::Ok);
    SavedSettings longest;
    longest.pmaxText = std::string(kMaxPmaxTextBytes, '9');
    const std::string written = Serialize(longest, read.document);
    // Each empty Pmax line comes back with the longest text, so the output is more than ten times
    // the read cap and must still parse.
    EXPECT_GT(written.size(), 10 * kMaxFileBytes);
    EXPECT_EQ(Parse(written).verdict, FileVerdict::Ok);
    EXPECT_EQ(Parse(written).saved, longest);
}

TEST(SettingsFile, PmaxTextAsWritten) {
    struct Case {
        std::string text;
        std::string read;
    };
    // Pmax is free text, so surrounding whitespace is trimmed while empty and non-numeric text is
    // kept. Text over the byte limit, or holding a line break or a DEL or 0xFF byte, reads back as
    // the start text. The embedded line break must not come back as a separate pmax=0 line.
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
        EXPECT_EQ(Parse(Serialize(saved)).saved.pmaxText, c.read) << testing::PrintToString(c.text);
    }
}

// The header is Quib's and is written in its current words: a file that
// carries an older one gets the current one instead, and never both.
TEST(SettingsFile, AnOlderHeaderGivesWayToTheCurrentOne) {
    const std::string fresh = Serialize(SavedSettings{});
    // The header runs through the CR LF of its last line and leaves out the blank line a new file
    // adds after it.
    const std::string header = fresh.substr(0, fresh.find("\r\n\r\n") + 2);  // a new file's blank line aside
    // Makes sure the header was cut at the right place, by finding one of its lines.
    ASSERT_NE(header.find("; Quib の設定ファイルです。"), std::string::npos);
    // Two older headers and the current one, each at the top of an otherwise small file.
    for (const std::string& older : std::vector<std::string>{
             "; Quib settings, rewritten by Quib whenever one changes. Lines Quib does not\r\n"
             "; know are kept; comments are not.\r\n",
             "; Quib settings. Quib writes this file in UTF-8 (also one saved as UTF-16)\r\n"
             "; whenever a setting changes; your comments and other lines stay where they are.\r\n",
             header,
         }) {
        SCOPED_TRACE(older);
        const ParseResult read = Parse(older + "[main]\r\npmax=233\r\n");
        const std::string written = Serialize(read.saved, read.document);
        // Whichever header came in, the current one is written first.
        EXPECT_EQ(written.substr(0, header.size()), header);
        // No second "; Quib" line follows, so the older header was replaced rather than kept below
        // the new one.
        EXPECT_EQ(written.find("; Quib", header.size()), std::string::npos) << written;
    }
}

}  // namespace
}  // namespace quib::settings
