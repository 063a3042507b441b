// A player's session played against the application core with a recording
// platform: what each event shows, in which order, and that no event
// recalculates the rows twice.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/app_core.h"
#include "calc/run_shots.h"
#include "calc/shot_inputs.h"
#include "hotkey/hotkey_dispatch.h"
#include "options/hotkey_field.h"
#include "overlay/placement.h"

namespace quib::app {
namespace {

using mainform::InputBox;
using mainform::MainButton;

class RecordingShell final : public Shell {
public:
    std::vector<std::string> log;
    calc::RowTexts rows{};
    std::array<std::string, mainform::kInputCount> boxes{};  // by mainform::IndexOf
    std::string diagnostic;
    int rowUpdates = 0;
    bool formShown[2] = {false, false};
    options::OptionsDialogState optionsShown{};
    overlay::Millis now = 1000;
    overlay::GameSighting game{1, {100, 100, 908, 708}, true, false};
    int timerMs = overlay::kNoTimer;

    // Logged by the box's name, not its place, so the log says which box
    // the core meant.
    static std::string NameOf(InputBox box) {
        switch (box) {
            case InputBox::Distance: return "distance";
            case InputBox::Height: return "height";
            case InputBox::Wind: return "wind";
            case InputBox::Angle: return "angle";
            case InputBox::Ground: return "ground";
            case InputBox::Slope: return "slope";
            case InputBox::Pmax: return "pmax";
        }
        return "?";
    }
    void ShowBoxText(InputBox box, std::string_view text) override {
        boxes[mainform::IndexOf(box)] = std::string(text);
        log.push_back(NameOf(box) + "=" + std::string(text));
    }
    void ShowDiagnostic(std::string_view text) override {
        diagnostic = std::string(text);
        log.push_back("diagnostic=" + diagnostic);
    }
    const std::string& Box(InputBox box) const { return boxes[mainform::IndexOf(box)]; }
    void ShowRows(const calc::RowTexts& r) override {
        rows = r;
        ++rowUpdates;
        log.push_back("rows");
    }
    void ShowOverlaysAt(const overlay::Placement& p) override {
        const Rect& b = p.windows[kProtractor];
        log.push_back("place " + std::to_string(b.left) + "," + std::to_string(b.top));
    }
    void HideOverlays() override { log.push_back("hide"); }
    void StyleOverlay(OverlayId overlay, const OverlayAdjust& record) override {
        log.push_back("style" + std::to_string(overlay) + "=" + std::to_string(record.Alpha));
    }
    void RaiseOverlays() override { log.push_back("raise"); }
    void RaiseAboveOverlays(std::span<const OwnWindow> windows) override {
        static const char* const kNames[] = {"main", "options", "about", "boxes"};
        std::string line = "above";
        for (const OwnWindow w : windows) line += std::string(" ") + kNames[static_cast<int>(w)];
        log.push_back(line);
        ownUnderOverlay = false;
    }
    // What the system's window order shows at the next look: one of the
    // windows asked about under an overlay. A raise above them clears it.
    bool ownUnderOverlay = false;
    std::size_t windowsLookedAt = 0;
    bool AnyUnderAnOverlay(std::span<const OwnWindow> windows) override {
        windowsLookedAt = windows.size();
        return ownUnderOverlay;
    }
    void SetMainTopmost(bool topmost) override { log.push_back(topmost ? "topmost on" : "topmost off"); }
    GuideOpening guide{"C:\\Quib\\docs\\guide-ja.html", true, true};
    GuideOpening OpenGuide(std::string_view relativePath) override {
        log.push_back("open guide " + std::string(relativePath));
        return guide;
    }
    void ShowLanguage(const text::Language& language) override {
        log.push_back("language " + std::string(language.code));
    }
    std::vector<settings::SavedSettings> written;
    int saveTimerMs = overlay::kNoTimer;
    bool hotkeyFree = true;

    bool ChangeHotkey(int id, keys::Hotkey key) override {
        log.push_back("hotkey" + std::to_string(id) + "=" + keys::HotkeyText(key) + (hotkeyFree ? "" : " taken"));
        return hotkeyFree;
    }
    settings::WriteResult writeResult = settings::WriteResult::Written;  // what every write comes to
    settings::WriteResult WriteSettings(const settings::SavedSettings& saved) override {
        written.push_back(saved);
        return writeResult;
    }
    void SetSaveTimer(int delayMs) override { saveTimerMs = delayMs; }
    overlay::Millis Now() override { return now; }
    overlay::GameSighting SeeGame(overlay::WindowId) override { return game; }
    void SetFollowTimer(int periodMs) override { timerMs = periodMs; }
    bool ToggleForm(Form form) override {
        bool& shown = formShown[form == Form::Options ? 0 : 1];
        shown = !shown;
        log.push_back(std::string(form == Form::Options ? "options " : "about ") + (shown ? "shown" : "hidden"));
        return shown;
    }
    bool FormShown(Form form) override { return formShown[form == Form::Options ? 0 : 1]; }
    void SetFormShown(Form form, bool shown) override {
        formShown[form == Form::Options ? 0 : 1] = shown;
        log.push_back(std::string(form == Form::Options ? "options " : "about ") + (shown ? "again" : "hidden"));
    }
    void ShowOptions(const options::OptionsDialogState& state) override {
        optionsShown = state;
        log.push_back("options state");
    }
    int saveTimerWhenTold = overlay::kNoTimer;  // the next try was set before the player was told
    void TellPlayer(std::string_view message) override {
        saveTimerWhenTold = saveTimerMs;
        log.push_back("tell " + std::string(message));
    }

    // The events' log since the last call.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

constexpr Rect kGame{100, 100, 908, 708};
// Quib's windows put back above the overlays when the main window is not
// kept on top.
constexpr const char* kAboveOwn = "above options about boxes";

// The rows the calculation core gives for the texts the boxes show.
calc::RowTexts Expected(const RecordingShell& shell, const Settings& settings) {
    calc::InputTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = shell.boxes[i];
    return calc::Recalculate(texts, settings.formulas);
}

// A core on a recording platform at 15 twips a pixel, on a Japanese
// Windows; each test starts it as it needs.
class AppCoreTest : public ::testing::Test {
protected:
    RecordingShell shell;
    AppCore core{shell, 15, 15};

    // Starts as the program does: what was kept, then the overlays.
    void StartWith(const settings::SavedSettings& saved = {}) {
        core.Start(saved);
        core.StartOverlays();
    }

    // Types a whole text into a box, as the platform reports each edit.
    void Type(InputBox box, const std::string& text) {
        shell.boxes[mainform::IndexOf(box)] = text;
        core.BoxEdited(box, text);
    }

    Point ProtractorPoint(int dx, int dy) const {
        const Rect box = overlay::PlaceOverlays(kGame, core.CurrentSettings().overlayAdjusts).windows[kProtractor];
        return {box.left + overlay::kProtractorCentre.x + dx, box.top + overlay::kProtractorCentre.y + dy};
    }
};

// A session started with nothing kept.
class AppSession : public AppCoreTest {
protected:
    void SetUp() override { StartWith(); }
};

// What is kept between runs: each test starts with what it keeps.
class AppKept : public AppCoreTest {};

TEST_F(AppSession, StartShowsStartTextsAndRowNamesThenStylesAndPlacesTheOverlays) {
    const std::vector<std::string> log = shell.Take();
    const std::vector<std::string> expected{"distance=210", "height=0", "wind=1", "angle=0", "ground=100", "slope=0",
                                            "pmax=260", "rows", "style0=100", "style1=100", "style2=100",
                                            "style3=100", "place 805,597", "raise", kAboveOwn};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(shell.rows, calc::PlaceholderRows());
}

TEST_F(AppSession, TypingRecalculatesOnceAndPmaxOnlyWhenLeft) {
    shell.Take();
    Type(InputBox::Wind, "-");
    Type(InputBox::Wind, "-2");
    EXPECT_EQ(shell.rowUpdates, 3);  // start, then once a keystroke
    EXPECT_EQ(shell.rows, Expected(shell, core.CurrentSettings()));
    EXPECT_EQ(shell.rows[calc::kToma1W].substr(0, 5), "T 1W ");

    const calc::RowTexts beforePmax = shell.rows;
    Type(InputBox::Pmax, "230");
    EXPECT_EQ(shell.rowUpdates, 3);
    EXPECT_EQ(shell.rows, beforePmax);
    core.PmaxLeft();
    EXPECT_EQ(shell.rowUpdates, 4);
    EXPECT_EQ(shell.rows, Expected(shell, core.CurrentSettings()));
    EXPECT_NE(shell.rows, beforePmax);
}

TEST_F(AppSession, F9WritesDiagnosticThenWindThenAngleAndRecalculatesOnce) {
    Type(InputBox::Wind, "-2");
    shell.Take();
    const int updates = shell.rowUpdates;

    // 30 pixels right of and 30 above the centre: 45 degrees, and the tail
    // wind typed turns into a head wind.
    const Point above = ProtractorPoint(30, -30);
    core.Hotkey(1, above);
    const std::vector<std::string> expected{
        "diagnostic=" + std::to_string(above.x) + " " + std::to_string(above.y), "wind=2", "angle=45", "rows"};
    EXPECT_EQ(shell.Take(), expected);
    EXPECT_EQ(shell.rowUpdates, updates + 1);
    EXPECT_EQ(shell.rows, Expected(shell, core.CurrentSettings()));

    // Below the centre it turns back into a tail wind; id 2 measures like F9.
    core.Hotkey(2, ProtractorPoint(-40, 20));
    EXPECT_EQ(shell.Box(InputBox::Wind), "-2");
    EXPECT_EQ(core.BoxText(InputBox::Wind), "-2");
    EXPECT_NE(shell.Box(InputBox::Angle), "45");
    EXPECT_EQ(shell.rowUpdates, updates + 2);
    EXPECT_EQ(shell.rows, Expected(shell, core.CurrentSettings()));

    // Off the protractor only the diagnostic box changes.
    core.Hotkey(1, Point{0, 0});
    EXPECT_EQ(shell.Take().size(), 3u + 1u + 1u);  // the second measurement's three boxes and rows, then one box
    EXPECT_EQ(shell.diagnostic, "0 0");
    EXPECT_EQ(shell.rowUpdates, updates + 2);
}

TEST_F(AppSession, AngleConventionRewritesTheAngleAndRecalculatesOnceToTheSameRows) {
    Type(InputBox::Wind, "3");
    Type(InputBox::Angle, "30");
    const calc::RowTexts before = shell.rows;
    shell.Take();

    core.AngleConventionChosen(1);  // "風角2"
    const std::vector<std::string> expected{"angle=60", "rows"};
    EXPECT_EQ(shell.Take(), expected);
    EXPECT_EQ(core.CurrentSettings().formulas.angleConvention, calc::AngleConvention::NinetyMinusTyped);
    EXPECT_EQ(shell.rows, before);  // the wind is the same, typed the other way

    core.AngleConventionChosen(1);  // no change of convention: the rows only
    EXPECT_EQ(shell.Take(), std::vector<std::string>{"rows"});
}

TEST_F(AppSession, FormulaChoiceRecalculatesOnceWithTheChosenFormula) {
    Type(InputBox::Distance, "180");
    shell.Take();
    core.TomaFormulaChosen(0);  // "トマ公式1"
    EXPECT_EQ(shell.Take(), std::vector<std::string>{"rows"});
    EXPECT_EQ(core.CurrentSettings().formulas.tomaFormula, 0);
    EXPECT_EQ(shell.rows, Expected(shell, core.CurrentSettings()));

    core.BsFormulaChosen(1);
    EXPECT_EQ(shell.Take(), std::vector<std::string>{"rows"});
    EXPECT_EQ(core.CurrentSettings().formulas.bsFormula, 1);
    EXPECT_EQ(shell.rows, Expected(shell, core.CurrentSettings()));

    core.TomaFormulaChosen(7);  // not in the list: nothing
    EXPECT_TRUE(shell.Take().empty());
}

TEST_F(AppSession, CapsLockHidesAtOnceAndShowsAtOnceWhereTheGameIs) {
    shell.Take();
    core.Hotkey(0, Point{});
    EXPECT_EQ(shell.Take(), std::vector<std::string>{"hide"});
    EXPECT_EQ(shell.timerMs, overlay::kNoTimer);  // nothing to follow while off
    shell.now += 60000;
    core.Tick();
    EXPECT_TRUE(shell.Take().empty());

    shell.game.rect = {200, 150, 1008, 758};
    core.Hotkey(0, Point{});
    EXPECT_EQ(shell.Take(), (std::vector<std::string>{"place 905,647", kAboveOwn}));
    EXPECT_EQ(shell.timerMs, overlay::FollowSchedule::kFastPeriodMs);
    EXPECT_EQ(shell.rowUpdates, 1);  // hotkeys never touched the rows
}

TEST_F(AppSession, TicksFollowTheGameAndAMinimizedGameHidesTheOverlays) {
    shell.Take();
    shell.now += 10;
    core.Tick();
    EXPECT_TRUE(shell.Take().empty());  // nothing moved: nothing asked

    shell.now += 10;
    shell.game.rect = {110, 100, 918, 708};
    core.Tick();
    EXPECT_EQ(shell.Take(), std::vector<std::string>{"place 815,597"});

    shell.now += 10;
    shell.game.minimized = true;
    core.GameEvent(overlay::GameEvent::Minimized);
    EXPECT_EQ(shell.Take(), std::vector<std::string>{"hide"});

    shell.now += 10;
    shell.game.minimized = false;
    core.Tick();
    EXPECT_EQ(shell.Take(), (std::vector<std::string>{"place 815,597", "raise", kAboveOwn}));

    shell.now += 60000;  // long still: a wake-up every other second
    core.Tick();
    EXPECT_EQ(shell.timerMs, overlay::FollowSchedule::kRestingPeriodMs);
}

TEST_F(AppSession, APmaxThatBreaksAFormulaShowsDashesOnThoseRowsOnly) {
    Type(InputBox::Distance, "180");
    Type(InputBox::Pmax, "30");
    core.PmaxLeft();
    EXPECT_EQ(shell.rows[calc::kBackSpin2W], "B 2W ----");
    EXPECT_EQ(shell.rows[calc::kBackSpin3W], "B 3W ----");
    EXPECT_EQ(shell.rows[calc::kBackSpin1W].substr(0, 5), "B 1W ");
    EXPECT_NE(shell.rows[calc::kBackSpin1W], "B 1W ----");
}

TEST_F(AppSession, OptionsScrollStylesOrPlacesAndButtonsShowTheFormsWithoutARaise) {
    shell.Take();
    core.ButtonClicked(MainButton::Options);
    EXPECT_EQ(shell.Take(), std::vector<std::string>{"options shown"});  // topmost itself, above the overlays
    core.OptionsLoaded();

    core.ChartChosen(1);  // "風角図"
    core.ScrollChanged(0, 40);
    EXPECT_EQ(shell.Take(), (std::vector<std::string>{"options state", "options state", "style0=40"}));
    EXPECT_EQ(shell.optionsShown.rows[0], 40);

    core.ScrollChanged(1, 20);  // the protractor 20 right
    EXPECT_EQ(shell.Take(), (std::vector<std::string>{"options state", "place 825,597"}));

    core.ButtonClicked(MainButton::Options);
    core.ButtonClicked(MainButton::About);
    EXPECT_EQ(shell.Take(), (std::vector<std::string>{"options hidden", "about shown"}));
}

TEST_F(AppSession, ResetAndTypedNumbersActOnTheOverlaysLikeTheScrollBars) {
    core.OptionsLoaded();
    core.ChartChosen(2);  // "ゲージ図"
    core.ScrollChanged(0, 60);
    core.ScrollChanged(1, 30);
    core.ChartChosen(0);
    core.ScrollChanged(2, -5);
    shell.Take();

    // A typed number beyond the row's range takes its end; a text that is no
    // number, or the value the row holds, changes nothing and shows the row
    // again.
    core.RowTyped(0, " 300 ");
    EXPECT_EQ(shell.Take(), (std::vector<std::string>{"options state", "style0=255", "style1=255", "style2=255",
                                                      "style3=255"}));
    EXPECT_EQ(core.CurrentSettings().overlayAdjusts[0].Alpha, 255);
    for (const char* text : {"abc", "", "255"}) {
        core.RowTyped(0, text);
        EXPECT_EQ(shell.Take(), std::vector<std::string>{"options state"}) << text;
    }
    EXPECT_EQ(shell.optionsShown.rows[0], 255);

    // "ゲージ図" alone back to its start values: its own overlay re-styled,
    // the group's shift kept.
    core.ChartChosen(2);
    shell.Take();
    core.ResetChosen();
    EXPECT_EQ(shell.Take(), (std::vector<std::string>{"options state", "place 805,592", "style1=100"}));
    EXPECT_EQ(core.CurrentSettings().overlayAdjusts[2], OverlayAdjust{});
    EXPECT_EQ(core.CurrentSettings().overlayAdjusts[0].OffsetY, -5);

    // "全体図": every record back, all four re-styled.
    core.ChartChosen(0);
    shell.Take();
    core.ResetChosen();
    EXPECT_EQ(shell.Take(), (std::vector<std::string>{"options state", "place 805,597", "style0=100", "style1=100",
                                                      "style2=100", "style3=100"}));
    EXPECT_EQ(core.CurrentSettings(), StartSettings(15, 15));
    EXPECT_EQ(shell.optionsShown.rows, (std::array<std::int32_t, 3>{100, 0, 0}));
    shell.now += 1000;
    core.SaveDue();
    EXPECT_EQ(shell.written.back().overlayAdjusts, OverlayAdjustArray{});
}

TEST_F(AppSession, KeptOnTopTheMainWindowIsPutAboveTheOverlaysAfterEveryRaise) {
    core.OptionsLoaded();
    shell.Take();
    core.TopmostChosen(true);
    EXPECT_EQ(shell.Take(), (std::vector<std::string>{"topmost on", "raise", "above main options about boxes",
                                                      "options state"}));
    EXPECT_TRUE(shell.optionsShown.topmost);
    shell.now += 5000;
    core.SaveDue();
    EXPECT_TRUE(shell.written.back().topmost);

    shell.now += 5000;
    core.OverlaysCovered();  // the game activated
    EXPECT_EQ(shell.Take(), (std::vector<std::string>{"raise", "above main options about boxes"}));
    core.Hotkey(0, Point{});
    core.Hotkey(0, Point{});  // overlays hidden and shown again
    EXPECT_EQ(shell.Take(), (std::vector<std::string>{"hide", "place 805,597", "above main options about boxes"}));

    core.TopmostChosen(false);
    EXPECT_EQ(shell.Take(), (std::vector<std::string>{"topmost off", "raise", kAboveOwn, "options state"}));
    core.TopmostChosen(false);
    EXPECT_EQ(shell.Take(), std::vector<std::string>{"options state"});
}

// The window order can change under Quib's feet (Wine restacks its windows
// now and then without a message): a tick puts them back, and only then.
TEST_F(AppSession, ATickPutsOwnWindowsBackAboveAnOverlayThatCameOverThem) {
    shell.now += 1000;
    core.Tick();  // the second raise after the overlays came up
    shell.Take();
    shell.now += 1000;
    core.Tick();
    EXPECT_EQ(shell.Take(), std::vector<std::string>{});
    EXPECT_EQ(shell.windowsLookedAt, 3u);  // not the main window, which is not kept on top

    shell.ownUnderOverlay = true;
    shell.now += 1000;
    core.Tick();
    EXPECT_EQ(shell.Take(), std::vector<std::string>{kAboveOwn});
    shell.now += 1000;
    core.Tick();
    EXPECT_EQ(shell.Take(), std::vector<std::string>{});

    core.OptionsLoaded();
    core.TopmostChosen(true);
    shell.now += 1000;
    core.Tick();
    shell.Take();
    shell.ownUnderOverlay = true;
    shell.now += 1000;
    core.Tick();
    EXPECT_EQ(shell.Take(), std::vector<std::string>{"above main options about boxes"});

    // Hidden overlays cover nothing.
    core.Hotkey(0, Point{});
    shell.Take();
    shell.ownUnderOverlay = true;
    shell.now += 1000;
    core.Tick();
    EXPECT_EQ(shell.Take(), std::vector<std::string>{});
}

TEST_F(AppSession, F1OpensTheGuideOrSaysWhereItWasLookedFor) {
    shell.Take();
    core.HelpRequested();
    EXPECT_EQ(shell.Take(), std::vector<std::string>{"open guide docs\\guide-ja.html"});

    shell.guide.found = false;
    shell.guide.opened = false;
    core.HelpRequested();
    const std::string missing = GuideMissingMessage(text::kJapanese, shell.guide.path);
    EXPECT_EQ(shell.Take(), (std::vector<std::string>{"open guide docs\\guide-ja.html", "tell " + missing}));
    EXPECT_NE(missing.find("C:\\Quib\\docs\\guide-ja.html"), std::string::npos);

    shell.guide.found = true;
    core.HelpRequested();
    EXPECT_EQ(shell.Take(), (std::vector<std::string>{"open guide docs\\guide-ja.html",
                                                      "tell " + GuideNotOpenedMessage(text::kJapanese, shell.guide.path)}));

    // In English the guide and what is said about it are English.
    core.LanguageChosen(2);
    shell.Take();
    shell.guide.found = false;
    core.HelpRequested();
    EXPECT_EQ(shell.Take(), (std::vector<std::string>{"open guide docs\\guide-en.html",
                                                      "tell " + GuideMissingMessage(text::kEnglish, shell.guide.path)}));
}

// Windows' language unless the player chose one.
struct LanguageCase {
    std::uint16_t windows;
    std::string kept;
    std::string_view speaks;
};

class AppLanguage : public ::testing::TestWithParam<LanguageCase> {
protected:
    RecordingShell shell;
    AppCore core{shell, 15, 15, {}, GetParam().windows};
};

TEST_P(AppLanguage, FollowsWindowsUnlessChosen) {
    const LanguageCase& c = GetParam();
    settings::SavedSettings saved;
    saved.language = c.kept;
    EXPECT_EQ(core.SpeaksWith(saved).code, c.speaks);
    core.Start(saved);
    EXPECT_EQ(core.Speaks().code, c.speaks);
    EXPECT_EQ(core.OptionsLoaded().language, c.kept.empty() ? 0 : c.kept == "ja" ? 1 : 2);
}

constexpr std::uint16_t kEnglishUs = 0x0409, kJapaneseJp = 0x0411, kGermanDe = 0x0407;
INSTANTIATE_TEST_SUITE_P(Windows, AppLanguage,
                         ::testing::Values(LanguageCase{kJapaneseJp, "", "ja"}, LanguageCase{kEnglishUs, "", "en"},
                                           LanguageCase{kGermanDe, "", "en"}, LanguageCase{kEnglishUs, "ja", "ja"},
                                           LanguageCase{kJapaneseJp, "en", "en"}));

// A choice reaches every window at once, is kept, and rewrites what the
// dialog's notes say (the fixture's Windows is Japanese).
TEST_F(AppCoreTest, AChosenLanguageIsShownAtOnceAndKept) {
    core.Start();
    core.OptionsLoaded();
    shell.hotkeyFree = false;
    core.HotkeyChosen(0, 0x91);  // Scroll Lock, held elsewhere
    EXPECT_EQ(shell.optionsShown.hotkeyNotes[0], "ScrollLock は使用中です");
    shell.Take();
    const std::size_t writes = shell.written.size();

    core.LanguageChosen(2);
    EXPECT_EQ(shell.Take(), (std::vector<std::string>{"language en", "options state"}));
    EXPECT_EQ(shell.optionsShown.language, 2);
    EXPECT_EQ(shell.optionsShown.hotkeyNotes[0], "ScrollLock is in use");
    ASSERT_EQ(shell.written.size(), writes + 1);
    EXPECT_EQ(shell.written.back().language, "en");
    shell.now += 60000;  // no write is held back behind a recent one

    // Automatic on a Japanese Windows: Japanese again, and no line in the file.
    core.LanguageChosen(0);
    EXPECT_EQ(shell.Take(), (std::vector<std::string>{"language ja", "options state"}));
    EXPECT_EQ(core.Kept().language, "");
    // Japanese chosen on a Japanese Windows: kept, but nothing to show anew.
    core.LanguageChosen(1);
    EXPECT_EQ(shell.Take(), std::vector<std::string>{"options state"});
    EXPECT_EQ(core.Kept().language, "ja");
    core.LanguageChosen(7);
    EXPECT_EQ(shell.Take(), std::vector<std::string>{});
    EXPECT_EQ(core.Kept().language, "ja");
}

TEST_F(AppSession, TakenHotkeysAreToldOnceAndNothingWhenAllAreFree) {
    shell.Take();
    core.HotkeysRegistered({});
    EXPECT_TRUE(shell.Take().empty());
    const int taken[] = {1};
    core.HotkeysRegistered(taken);
    const std::vector<std::string> log = shell.Take();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("F9"), std::string::npos);
}

}  // namespace
}  // namespace quib::app

namespace quib::app {
namespace {

TEST_F(AppKept, AStartWithKeptSettingsShowsThemAndEachOverlaysLastOpacity) {
    settings::SavedSettings saved;
    saved.pmaxText = "230";
    saved.formulas.tomaFormula = 0;
    saved.formulas.angleConvention = calc::AngleConvention::NinetyMinusTyped;
    saved.overlayAdjusts[AdjustOf(kProtractor)].Alpha = 160;
    saved.overlayAdjusts[kGroupAdjust].Alpha = 40;
    saved.shownAlpha = {160, 40, 40, 40};
    saved.toggleOverlays = {0x77, keys::kModCtrl};
    StartWith(saved);

    const std::vector<std::string> log = shell.Take();
    const std::vector<std::string> start(log.begin(), log.begin() + 12);
    EXPECT_EQ(start, (std::vector<std::string>{"distance=210", "height=0", "wind=1", "angle=0", "ground=100", "slope=0",
                                               "pmax=230", "rows", "style0=160", "style1=40", "style2=40",
                                               "style3=40"}));
    EXPECT_EQ(core.CurrentSettings().formulas.tomaFormula, 0);
    EXPECT_EQ(core.CurrentSettings().formulas.angleConvention, calc::AngleConvention::NinetyMinusTyped);
    EXPECT_TRUE(core.CurrentSettings().OverlayOn);  // never kept
    EXPECT_EQ(core.HotkeyKey(0), (keys::Hotkey{0x77, keys::kModCtrl}));
    EXPECT_EQ(core.OptionsLoaded().hotkeys[0], 0x0277);
    EXPECT_EQ(shell.rows, calc::PlaceholderRows());
}

TEST_F(AppKept, AMainWindowKeptOnTopIsMadeTopmostBeforeItShowsAndAboveTheFirstOverlays) {
    settings::SavedSettings saved;
    saved.topmost = true;
    StartWith(saved);
    const std::vector<std::string> log = shell.Take();
    EXPECT_EQ(log.front(), "topmost on");
    EXPECT_EQ(log.back(), "above main options about boxes");
    EXPECT_TRUE(core.OptionsLoaded().topmost);
}

TEST_F(AppKept, ChangesAreWrittenAtMostEveryQuarterSecondTheLastOneAlwaysAndAtExit) {
    StartWith();
    core.OptionsLoaded();
    EXPECT_TRUE(shell.written.empty());  // starting changes nothing

    core.ScrollChanged(0, 41);  // the whole group's opacity, dragged
    ASSERT_EQ(shell.written.size(), 1u);
    shell.now += 50;
    core.ScrollChanged(0, 42);
    shell.now += 50;
    core.ScrollChanged(0, 43);
    EXPECT_EQ(shell.written.size(), 1u);
    EXPECT_EQ(shell.saveTimerMs, 150);

    shell.now += 150;
    core.SaveDue();
    ASSERT_EQ(shell.written.size(), 2u);
    EXPECT_EQ(shell.written.back().overlayAdjusts[kGroupAdjust].Alpha, 43);
    EXPECT_EQ(shell.written.back().shownAlpha, (std::array<std::int32_t, kOverlayCount>{43, 43, 43, 43}));
    EXPECT_EQ(shell.saveTimerMs, overlay::kNoTimer);

    // A chart's own slider sets only its overlay: whichever came last wins.
    shell.now += 1000;
    core.ChartChosen(2);  // "ゲージ図"
    core.ScrollChanged(0, 200);
    core.BoxEdited(InputBox::Pmax, "250");
    shell.now += 1000;
    core.WindowMoved({300, 40});
    core.Closing();
    const settings::SavedSettings& last = shell.written.back();
    EXPECT_EQ(last.shownAlpha, (std::array<std::int32_t, kOverlayCount>{43, 200, 43, 43}));
    EXPECT_EQ(last.pmaxText, "250");
    EXPECT_EQ(last.windowPosition, (Point{300, 40}));
}

TEST_F(AppKept, AChosenHotkeyIsRegisteredAtOnceOrTheFieldSaysItIsTaken) {
    StartWith();
    core.OptionsLoaded();
    shell.Take();

    core.HotkeyChosen(0, 0x0200);  // Ctrl alone: no key yet
    EXPECT_TRUE(shell.Take().empty());

    shell.hotkeyFree = false;
    core.HotkeyChosen(0, 0x0276);  // Ctrl+F7, held by another program
    EXPECT_EQ(shell.Take(), (std::vector<std::string>{"hotkey0=Ctrl+F7 taken", "options state"}));
    EXPECT_EQ(shell.optionsShown.hotkeys[0], 0x14);  // Caps Lock still works
    EXPECT_NE(shell.optionsShown.hotkeyNotes[0].find("Ctrl+F7"), std::string::npos);
    EXPECT_TRUE(shell.written.empty());

    shell.hotkeyFree = true;
    core.HotkeyChosen(0, 0x0077);  // F8
    EXPECT_EQ(shell.Take(), (std::vector<std::string>{"hotkey0=F8", "options state"}));
    EXPECT_EQ(shell.optionsShown.hotkeys[0], 0x77);
    EXPECT_EQ(shell.optionsShown.hotkeyNotes[0], "");
    ASSERT_EQ(shell.written.size(), 1u);
    EXPECT_EQ(shell.written.back().toggleOverlays, (keys::Hotkey{0x77, 0}));

    const int taken[] = {0};
    core.HotkeysRegistered(taken);  // told by the name the player chose
    EXPECT_NE(shell.Take().back().find("F8"), std::string::npos);
}

// Told when the file is set aside or cannot be written, once a run of
// failures; the failed write is tried again by itself until it works.
TEST_F(AppKept, SettingsTroubleIsToldOnceAFailureAndSavingResumesByItself) {
    StartWith();
    core.OptionsLoaded();
    const settings::LoadReport setAside{settings::LoadResult::SetAside, "C:\\Games\\quib.ini", "quib.ini.2.bad"};
    // The messages told since the last call.
    const auto told = [this] {
        std::vector<std::string> tells;
        for (const std::string& line : shell.Take())
            if (line.starts_with("tell ")) tells.push_back(line);
        return tells;
    };
    core.SettingsLoaded(setAside);
    EXPECT_EQ(told(), (std::vector<std::string>{"tell " + settings::LoadMessage(text::kJapanese, setAside)}));
    const std::string cannotSave = "tell " + settings::CannotSaveMessage(text::kJapanese, "C:\\Games\\quib.ini");
    const std::int64_t retry = settings::SaveSchedule::kRetryMs;

    shell.writeResult = settings::WriteResult::Failed;  // the disk is full
    core.ScrollChanged(0, 41);
    EXPECT_EQ(shell.written.size(), 1u);
    EXPECT_EQ(told(), std::vector<std::string>{cannotSave});
    EXPECT_EQ(shell.saveTimerMs, retry);
    shell.now += 1000;
    core.ScrollChanged(0, 42);  // waits for the next try
    EXPECT_EQ(shell.written.size(), 1u);
    EXPECT_EQ(shell.saveTimerMs, retry - 1000);
    shell.now += retry - 1000;
    core.SaveDue();
    EXPECT_EQ(shell.written.size(), 2u);
    EXPECT_EQ(told(), std::vector<std::string>{});  // failed again: not told twice
    EXPECT_EQ(shell.saveTimerMs, retry);

    shell.writeResult = settings::WriteResult::Written;  // space again
    shell.now += retry;
    core.SaveDue();
    EXPECT_EQ(shell.written.size(), 3u);
    EXPECT_EQ(shell.written.back().overlayAdjusts[kGroupAdjust].Alpha, 42);
    EXPECT_EQ(shell.saveTimerMs, overlay::kNoTimer);

    shell.writeResult = settings::WriteResult::Failed;  // full again: told again
    shell.now += 1000;
    core.BoxEdited(InputBox::Pmax, "250");
    core.PmaxLeft();
    EXPECT_EQ(shell.written.size(), 4u);
    EXPECT_EQ(told(), std::vector<std::string>{cannotSave});
    EXPECT_EQ(shell.saveTimerWhenTold, retry);  // tried again while the message is open

    // A close that cannot write says so before Quib ends; the end of the
    // session has no one to tell.
    shell.writeResult = settings::WriteResult::Written;
    shell.now += retry;
    core.SaveDue();
    shell.writeResult = settings::WriteResult::Failed;
    shell.now += 1000;
    core.SessionEnding(Point{300, 40});
    EXPECT_EQ(shell.written.size(), 6u);
    EXPECT_EQ(told(), std::vector<std::string>{});
    core.Closing(Point{310, 40});
    EXPECT_EQ(shell.written.size(), 7u);
    EXPECT_EQ(told(), std::vector<std::string>{"tell " + settings::CannotSaveAtExitMessage(text::kJapanese, "C:\\Games\\quib.ini")});
    EXPECT_EQ(shell.saveTimerMs, overlay::kNoTimer);
}

// Pmax is kept once, as it takes effect, and a failure is told only once the
// player's keys can no longer go astray: never while the focus is in a box.
TEST_F(AppSession, PmaxIsKeptWhenLeftAndAFailureWaitsUntilTheFocusLeavesTheBoxes) {
    const settings::LoadReport read{settings::LoadResult::Read, "C:\\Games\\quib.ini", ""};
    core.SettingsLoaded(read);
    const std::string cannotSave = "tell " + settings::CannotSaveMessage(text::kJapanese, "C:\\Games\\quib.ini");
    const auto told = [this] {
        std::vector<std::string> tells;
        for (const std::string& line : shell.Take())
            if (line.starts_with("tell ")) tells.push_back(line);
        return tells;
    };
    shell.writeResult = settings::WriteResult::Failed;  // an unwritable folder
    core.InputFocusChanged(true);
    for (const char* typed : {"2", "25", "250"}) Type(InputBox::Pmax, typed);
    EXPECT_TRUE(shell.written.empty());  // no write at a keystroke
    core.PmaxLeft();                     // Tab into 距離: still typing
    ASSERT_EQ(shell.written.size(), 1u);
    EXPECT_EQ(shell.written.back().pmaxText, "250");
    EXPECT_EQ(shell.rows, Expected(shell, core.CurrentSettings()));
    core.InputFocusChanged(true);
    EXPECT_EQ(told(), std::vector<std::string>{});
    core.InputFocusChanged(false);  // onto a button, or another window
    EXPECT_EQ(told(), std::vector<std::string>{cannotSave});
    core.InputFocusChanged(true);
    core.InputFocusChanged(false);
    EXPECT_EQ(told(), std::vector<std::string>{});  // once

    // A held message that is no longer true is dropped.
    shell.writeResult = settings::WriteResult::Written;
    shell.now += settings::SaveSchedule::kRetryMs;
    core.SaveDue();
    shell.now += 1000;
    shell.writeResult = settings::WriteResult::Failed;
    core.InputFocusChanged(true);
    Type(InputBox::Pmax, "240");
    core.PmaxLeft();
    shell.writeResult = settings::WriteResult::Written;
    shell.now += settings::SaveSchedule::kRetryMs;
    core.SaveDue();
    EXPECT_EQ(shell.written.back().pmaxText, "240");
    core.InputFocusChanged(false);
    EXPECT_EQ(told(), std::vector<std::string>{});

    // Leaving the box without a change writes nothing.
    const std::size_t writes = shell.written.size();
    shell.now += 1000;
    core.PmaxLeft();
    EXPECT_EQ(shell.written.size(), writes);
}

// A Pmax too long to keep as typed is kept as the number it reads as.
TEST_F(AppKept, APmaxTooLongToKeepIsKeptAsTheSameNumber) {
    std::string wide = "２５０";
    for (int i = 0; i < 20; ++i) wide += "\u3000";
    std::string tooLong = "250";
    for (int i = 0; i < 30; ++i) tooLong += "ああ";
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"250", "250"},
        {" 230 ", " 230 "},
        {wide, "250"},
        {"１ ２ ３", "１ ２ ３"},  // kept as typed when it fits
        {tooLong, std::nullopt},
    };
    for (const auto& [typed, kept] : cases) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(KeptPmaxText(typed), kept);
    }
    StartWith();
    core.BoxEdited(InputBox::Pmax, tooLong);
    core.PmaxLeft();
    EXPECT_TRUE(shell.written.empty());  // never stored
    core.BoxEdited(InputBox::Pmax, wide);
    core.PmaxLeft();
    ASSERT_EQ(shell.written.size(), 1u);
    EXPECT_EQ(shell.written.back().pmaxText, "250");
}

TEST_F(AppKept, AFileLeftAloneIsToldAtStartAndNeverTriedAgain) {
    StartWith();
    shell.Take();
    const settings::LoadReport report{settings::LoadResult::LeftAlone, "D:\\quib.ini", ""};
    core.SettingsLoaded(report);
    EXPECT_EQ(shell.Take(), (std::vector<std::string>{"tell " + settings::LoadMessage(text::kJapanese, report)}));
    shell.writeResult = settings::WriteResult::NotWritten;
    core.BoxEdited(InputBox::Pmax, "250");
    core.PmaxLeft();
    EXPECT_EQ(shell.written.size(), 1u);
    for (const std::string& line : shell.Take()) EXPECT_FALSE(line.starts_with("tell ")) << line;
    EXPECT_EQ(shell.saveTimerMs, overlay::kNoTimer);
}

// The forms go with the main window when it is minimized, as windows it
// owned would, and only those that were shown come back with it.
TEST_F(AppSession, TheFormsShownGoAndComeBackWithAMinimizedMainWindow) {
    core.ButtonClicked(MainButton::Options);
    shell.Take();
    core.MainWindowMinimized(true);
    EXPECT_EQ(shell.Take(), std::vector<std::string>{"options hidden"});
    core.MainWindowMinimized(true);  // told twice: nothing more
    core.MainWindowMinimized(false);
    EXPECT_EQ(shell.Take(), std::vector<std::string>{"options again"});
    core.MainWindowMinimized(false);
    EXPECT_EQ(shell.Take(), std::vector<std::string>{});
    EXPECT_TRUE(shell.formShown[0]);
    EXPECT_FALSE(shell.formShown[1]);
}

TEST_F(AppSession, AMoveToWhereTheWindowStandsWritesNothing) {
    core.WindowMoved({300, 40});
    ASSERT_EQ(shell.written.size(), 1u);
    shell.now += 1000;
    core.WindowMoved({300, 40});
    core.SaveDue();
    EXPECT_EQ(shell.written.size(), 1u);
    core.WindowMoved({301, 40});
    EXPECT_EQ(shell.written.size(), 2u);
}

// Closing and the end of the session are both the last word: the window's
// last place and a change still held back are written; nothing changed,
// nothing is written.
using Exit = void (AppCore::*)(std::optional<Point>);

class AppExit : public AppCoreTest, public ::testing::WithParamInterface<Exit> {
protected:
    void SetUp() override {
        settings::SavedSettings kept;
        kept.windowPosition = Point{10, 20};
        StartWith(kept);
    }
    void Exit(std::optional<Point> corner) { (core.*GetParam())(corner); }
};

TEST_P(AppExit, NothingChangedWithTheWindowWhereItWasWritesNothing) {
    Exit(Point{10, 20});
    EXPECT_TRUE(shell.written.empty());
}

TEST_P(AppExit, NothingChangedWithTheWindowRestingNowhereWritesNothing) {
    Exit(std::nullopt);
    EXPECT_TRUE(shell.written.empty());
}

// Moved by a program, which reports no move: only the exit sees it.
TEST_P(AppExit, AMoveOnlyTheExitSeesIsWritten) {
    Exit(Point{320, 220});
    ASSERT_EQ(shell.written.size(), 1u);
    EXPECT_EQ(shell.written.back().windowPosition, (Point{320, 220}));
}

TEST_P(AppExit, AChangeHeldBackByTheQuarterSecondRuleIsWritten) {
    core.BoxEdited(InputBox::Pmax, "230");
    core.PmaxLeft();
    shell.now += 10;
    core.BoxEdited(InputBox::Pmax, "240");
    core.PmaxLeft();
    ASSERT_EQ(shell.written.size(), 1u);
    Exit(Point{10, 20});
    ASSERT_EQ(shell.written.size(), 2u);
    EXPECT_EQ(shell.written.back().pmaxText, "240");
    EXPECT_EQ(shell.saveTimerMs, overlay::kNoTimer);
}

INSTANTIATE_TEST_SUITE_P(CloseAndSessionEnd, AppExit, ::testing::Values(&AppCore::Closing, &AppCore::SessionEnding),
                         [](const ::testing::TestParamInfo<Exit>& info) {
                             return info.param == &AppCore::Closing ? "Close" : "SessionEnd";
                         });

// A key another program held when Quib started is not Quib's: choosing it
// again registers it, and says so again while it is still taken.
TEST_F(AppKept, AKeyTakenAtStartIsRegisteredWhenChosenAgain) {
    StartWith();
    const int taken[] = {0};
    core.HotkeysRegistered(taken);
    core.OptionsLoaded();
    shell.Take();

    shell.hotkeyFree = false;
    core.HotkeyChosen(0, 0x14);  // Caps Lock, still taken
    EXPECT_EQ(shell.Take(), (std::vector<std::string>{"hotkey0=CapsLock taken", "options state"}));
    EXPECT_NE(shell.optionsShown.hotkeyNotes[0].find("CapsLock"), std::string::npos);

    shell.hotkeyFree = true;  // let go
    for (const char* logged : {"hotkey0=CapsLock", ""}) {
        core.HotkeyChosen(0, 0x14);  // registered once, then nothing to do
        std::vector<std::string> expected{"options state"};
        if (*logged) expected.insert(expected.begin(), logged);
        EXPECT_EQ(shell.Take(), expected);
        EXPECT_EQ(shell.optionsShown.hotkeyNotes[0], "");
        EXPECT_EQ(shell.optionsShown.hotkeys[0], 0x14);
    }
    EXPECT_TRUE(shell.written.empty());  // the kept key did not change
}

// An arrow key is kept and shown with the extended flag the hotkey control
// gave it; its keypad twin is the same registration and is only kept.
TEST_F(AppKept, AnArrowKeyKeepsItsExtendedFlag) {
    StartWith();
    core.OptionsLoaded();
    shell.Take();

    constexpr std::uint8_t kCtrlExt = keys::kModCtrl | keys::kModExt;
    core.HotkeyChosen(0, 0x0A25);  // Ctrl+Left
    EXPECT_EQ(shell.Take(), (std::vector<std::string>{"hotkey0=Ctrl+Left", "options state"}));
    EXPECT_EQ(shell.optionsShown.hotkeys[0], 0x0A25);
    ASSERT_EQ(shell.written.size(), 1u);
    EXPECT_EQ(shell.written.back().toggleOverlays, (keys::Hotkey{0x25, kCtrlExt}));
    EXPECT_EQ(core.OptionsLoaded().hotkeys[0], 0x0A25);

    shell.now += 1000;
    core.HotkeyChosen(0, 0x0225);  // Ctrl and the keypad's 4 without Num Lock
    EXPECT_EQ(shell.Take(), (std::vector<std::string>{"options state"}));
    EXPECT_EQ(shell.optionsShown.hotkeys[0], 0x0225);
    ASSERT_EQ(shell.written.size(), 2u);
    EXPECT_EQ(shell.written.back().toggleOverlays, (keys::Hotkey{0x25, keys::kModCtrl}));
}

// Both keys of the file on one registration: the measure key is not
// registered, the player is told it is Quib's own two keys (not another
// program) and which row to change, the row says so too, and once the
// show/hide key moves off the key the measure key is registered.
struct ClashCase {
    keys::Hotkey toggle;
    keys::Hotkey measure;
    std::array<std::string, 2> names;
};

class AppKeyClash : public AppCoreTest, public ::testing::WithParamInterface<ClashCase> {};

TEST_P(AppKeyClash, BothKeysOnOneRegistrationLeaveTheMeasureKeyOutAndSaySo) {
    const ClashCase& c = GetParam();
    settings::SavedSettings saved;
    saved.toggleOverlays = c.toggle;
    saved.measureWind = c.measure;
    StartWith(saved);
    EXPECT_EQ(core.HotkeyKey(0), c.toggle);
    EXPECT_EQ(core.HotkeyKey(1), std::nullopt);
    shell.Take();

    core.HotkeysRegistered({});
    EXPECT_EQ(shell.Take(), (std::vector<std::string>{"tell " + hotkey::OwnKeysClashMessage(
                                                      text::kJapanese, options::kHotkeyLabels, c.names)}));
    const options::OptionsDialogState& shown = core.OptionsLoaded();
    EXPECT_EQ(shown.hotkeyNotes[0], "");
    EXPECT_EQ(shown.hotkeyNotes[1], options::HotkeyClashNote(text::kJapanese, 1));

    core.HotkeyChosen(0, static_cast<std::uint16_t>(c.toggle.virtualKey | (c.toggle.modifiers << 8)));
    core.HotkeyChosen(1, static_cast<std::uint16_t>(c.toggle.virtualKey | (c.toggle.modifiers << 8)));
    EXPECT_EQ(shell.Take(), (std::vector<std::string>{"options state", "options state"}));  // nothing registered
    EXPECT_EQ(shell.optionsShown.hotkeyNotes[1], options::HotkeyClashNote(text::kJapanese, 1));

    core.HotkeyChosen(0, 0x0077);  // F8
    EXPECT_EQ(shell.Take(), (std::vector<std::string>{"hotkey0=F8", "hotkey1=" + c.names[1], "options state"}));
    EXPECT_EQ(shell.optionsShown.hotkeyNotes, (std::array<std::string, 2>{"", ""}));
    EXPECT_EQ(shell.optionsShown.hotkeys[1],
              static_cast<std::uint16_t>(c.measure.virtualKey | (c.measure.modifiers << 8)));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AppKeyClash,
    ::testing::Values(ClashCase{{0x78, 0}, {0x78, 0}, {"F9", "F9"}},
                      ClashCase{{0x0D, keys::kModExt}, {0x0D, 0}, {"NumEnter", "Enter"}},
                      ClashCase{{0x25, keys::kModCtrl | keys::kModExt}, {0x25, keys::kModCtrl},
                                {"Ctrl+Left", "Ctrl+NumLeft"}}));

// The measure key left out at start and then chosen anew is the player's
// choice: moving the show/hide key later leaves it alone.
TEST_F(AppKept, AMeasureKeyChosenAfterAClashStaysWhenTheShowHideKeyMoves) {
    settings::SavedSettings saved;
    saved.toggleOverlays = {0x78, 0};
    core.Start(saved);
    core.HotkeysRegistered({});
    core.OptionsLoaded();
    shell.Take();
    core.HotkeyChosen(1, 0x0076);  // F7
    EXPECT_EQ(shell.Take(), (std::vector<std::string>{"hotkey1=F7", "options state"}));
    EXPECT_EQ(shell.optionsShown.hotkeyNotes[1], "");
    core.HotkeyChosen(0, 0x0077);  // F8
    EXPECT_EQ(shell.Take(), (std::vector<std::string>{"hotkey0=F8", "options state"}));
}

// Both keys told at once: another program holds the show/hide key, and the
// measure key is left out for its sake.
TEST_F(AppKept, ATakenKeyAndAClashAreToldInOneMessage) {
    settings::SavedSettings saved;
    saved.toggleOverlays = {0x78, 0};
    core.Start(saved);
    shell.Take();
    const int taken[] = {0};
    core.HotkeysRegistered(taken);
    const std::array<std::string, 2> names{"F9", "F9"};
    EXPECT_EQ(shell.Take(), (std::vector<std::string>{"tell " + hotkey::HotkeyTakenMessage(text::kJapanese, taken, names) + "\n\n" +
                                                      hotkey::OwnKeysClashMessage(text::kJapanese, options::kHotkeyLabels, names)}));
}

// The other row's key, or its twin of one registration, is refused in the
// dialog with a note that names the other row; nothing is registered or
// kept, and the field shows the key that works.
TEST_F(AppKept, TheOtherRowsKeyIsRefusedAsAClash) {
    StartWith();
    core.HotkeysRegistered({});
    core.OptionsLoaded();
    shell.Take();

    struct Case {
        int id;
        std::uint16_t word;
    };
    const Case cases[] = {
        {1, 0x0014},  // Caps Lock for the measure key
        {0, 0x0078},  // F9 for the show/hide key
    };
    for (const Case& c : cases) {
        core.HotkeyChosen(c.id, c.word);
        EXPECT_EQ(shell.Take(), (std::vector<std::string>{"options state"})) << c.id;
        EXPECT_EQ(shell.optionsShown.hotkeyNotes[static_cast<std::size_t>(c.id)], options::HotkeyClashNote(text::kJapanese, c.id));
        EXPECT_EQ(shell.optionsShown.hotkeys, (std::array<std::uint16_t, 2>{0x14, 0x78}));
    }
    EXPECT_TRUE(shell.written.empty());

    core.HotkeyChosen(0, 0x0A25);  // Ctrl+Left
    shell.Take();
    core.HotkeyChosen(1, 0x0225);  // Ctrl and the keypad's 4: the same registration
    EXPECT_EQ(shell.Take(), (std::vector<std::string>{"options state"}));
    EXPECT_EQ(shell.optionsShown.hotkeyNotes[1], options::HotkeyClashNote(text::kJapanese, 1));
    core.HotkeyChosen(1, 0x0077);  // F8: the note goes
    EXPECT_EQ(shell.Take(), (std::vector<std::string>{"hotkey1=F8", "options state"}));
    EXPECT_EQ(shell.optionsShown.hotkeyNotes[1], "");
}

}  // namespace
}  // namespace quib::app
