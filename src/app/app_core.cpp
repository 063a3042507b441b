#include "app/app_core.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "calc/run_shots.h"
#include "calc/shot_inputs.h"
#include "hotkey/hotkey_dispatch.h"
#include "hotkey/wind_measure.h"
#include "numtext/wide_number_characters.h"
#include "options/hotkey_field.h"
#include "overlay/placement.h"

namespace quib::app {

using mainform::InputBox;
using mainform::MainButton;

// The core keeps the input boxes' texts in the order the calculation reads them.
static_assert(std::tuple_size_v<calc::InputTexts> == mainform::kInputCount);

namespace {

// Hotkey id 0 or 1: the two the player chooses keys for.
bool IsChoosableId(int id) { return id == hotkey::kToggleOverlaysId || id == hotkey::kMeasureWindId; }

// The kept key of hotkey id 0 (show or hide the overlays) or 1 (measure the
// wind), as const as the settings it is taken from.
template <class Saved>
auto& KeyOf(Saved& saved, int id) {
    return id == hotkey::kToggleOverlaysId ? saved.toggleOverlays : saved.measureWind;
}

// The other one of the two choosable ids.
int OtherId(int id) { return id == hotkey::kToggleOverlaysId ? hotkey::kMeasureWindId : hotkey::kToggleOverlaysId; }

}  // namespace

AppCore::AppCore(Shell& shell, std::int16_t twipsX, std::int16_t twipsY,
                 const overlay::FollowSchedule::Periods& followPeriods, std::uint16_t windowsLanguage)
    : shell_(shell),
      settings_(StartSettings(twipsX, twipsY)),
      options_(options::LoadOptionsDialog(settings_.overlayAdjusts, settings_.formulas)),
      follow_(followPeriods),
      windowsLanguage_(windowsLanguage) {
    for (std::size_t i = 0; i < inputs_.size(); ++i) inputs_[i] = calc::kStartInputTexts[i];
}

// What was kept from the last run comes first: a main window kept on top is
// made topmost before it shows.
void AppCore::Start(const settings::SavedSettings& saved) {
    saved_ = saved;
    if (saved_.topmost) shell_.SetMainTopmost(true);
    InitInputs();
}

// Each overlay shows the opacity it showed when Quib last closed: its own,
// or the whole group's when that was applied to it last.
void AppCore::StartOverlays() {
    for (int overlay = 0; overlay < kOverlayCount; ++overlay) {
        const auto id = static_cast<OverlayId>(overlay);
        OverlayAdjust shown = settings_.overlayAdjusts[AdjustOf(id)];
        shown.Alpha = saved_.shownAlpha[static_cast<std::size_t>(overlay)];
        Style(id, shown);
    }
    Apply(follow_.OnOverlaysOn(shell_.Now(), SeeGame()));
}

// Start values in every box and setting, then what was kept from the last
// run: the Pmax text and the options. The rows show their names, not
// numbers, until the player's first edit.
void AppCore::InitInputs() {
    settings_ = StartSettings(settings_.TwipsX, settings_.TwipsY);
    settings::ApplySaved(saved_, settings_);
    for (int index = 0; index < mainform::kInputCount; ++index) {
        const mainform::InputBox box = mainform::InputBoxAt(index);
        SetBox(box, box == InputBox::Pmax ? saved_.pmaxText
                                          : std::string(calc::kStartInputTexts[static_cast<std::size_t>(index)]));
    }
    shell_.ShowRows(calc::PlaceholderRows());
}

// Both keys on one registration cannot work: the show/hide key keeps it, and
// the measure key is left out until the player chooses another one.
std::optional<keys::Hotkey> AppCore::HotkeyKey(int id) const {
    if (id == hotkey::kMeasureWindId && keys::SameRegistration(saved_.toggleOverlays, saved_.measureWind))
        return std::nullopt;
    return KeyOf(saved_, id);
}

// The hotkey fields show the keys as a hotkey control holds them.
void AppCore::ShowKeysInOptions() {
    for (int id : {hotkey::kToggleOverlaysId, hotkey::kMeasureWindId}) {
        const auto slot = static_cast<std::size_t>(id);
        options_.hotkeys[slot] = keys::ControlWord(KeyOf(saved_, id));
        options_.hotkeyNotes[slot] = HotkeyNote(id);
    }
}

// The keys are named as the player chose them; the start keys by the names
// the players know. The measure key left out for the show/hide key's sake is
// told as such, not as another program's.
void AppCore::HotkeysRegistered(std::span<const int> takenIds) {
    for (int id : takenIds)
        if (IsChoosableId(id)) hotkeyHeld_[static_cast<std::size_t>(id)] = false;
    std::array<std::string, 2> names;
    const settings::SavedSettings start;
    for (int id : {hotkey::kToggleOverlaysId, hotkey::kMeasureWindId}) {
        const keys::Hotkey key = KeyOf(saved_, id);
        names[static_cast<std::size_t>(id)] = key == KeyOf(start, id)
                                                  ? std::string(hotkey::kHotkeys[static_cast<std::size_t>(id)].keyName)
                                                  : keys::HotkeyText(key);
    }
    std::string message = hotkey::HotkeyTakenMessage(Speaks(), takenIds, names);
    if (!HotkeyKey(hotkey::kMeasureWindId)) {
        hotkeyHeld_[hotkey::kMeasureWindId] = false;
        measureLeftOut_ = true;
        clashNotes_[hotkey::kMeasureWindId] = true;
        ShowKeysInOptions();
        if (!message.empty()) message += "\n\n";
        message += hotkey::OwnKeysClashMessage(Speaks(), options::kHotkeyLabels, names);
    }
    if (!message.empty()) shell_.TellPlayer(message);
}

void AppCore::SettingsLoaded(const settings::LoadReport& report) {
    settingsPath_ = report.path;
    const std::string message = settings::LoadMessage(Speaks(), report);
    if (!message.empty()) shell_.TellPlayer(message);
}

void AppCore::Style(OverlayId overlay, const OverlayAdjust& record) {
    shell_.StyleOverlay(overlay, record);
    if (IsWindowAlpha(record.Alpha)) saved_.shownAlpha[static_cast<std::size_t>(overlay)] = record.Alpha;
}

// A kept setting changed: written at once, or gathered with the next ones
// while the last write is recent (a slider being dragged).
void AppCore::KeptChanged() {
    const overlay::Millis now = shell_.Now();
    saveSchedule_.Changed(now);
    SaveDue();
}

// The next try is set before the player is told: the message box runs the
// timers while it is open, so a disk freed meanwhile is written at once.
void AppCore::SaveDue() {
    const overlay::Millis now = shell_.Now();
    bool failuresBegan = false;
    if (saveSchedule_.TakeDue(now))
        failuresBegan = Save() == settings::WriteResult::Failed && !std::exchange(saveFailing_, true);
    const std::optional<std::int64_t> due = saveSchedule_.DueAt();
    shell_.SetSaveTimer(due ? static_cast<int>(std::max<std::int64_t>(*due - now, 1)) : overlay::kNoTimer);
    if (failuresBegan) TellCannotSave();
}

// A failed write is tried again until one works; the player is told once
// for each run of failures.
settings::WriteResult AppCore::Save() {
    settings::TakeIntoSaved(settings_, saved_);
    const settings::WriteResult result = shell_.WriteSettings(saved_);
    switch (result) {
        case settings::WriteResult::Written:
            saveFailing_ = false;
            cannotSaveHeld_ = false;  // no longer true
            break;
        case settings::WriteResult::Failed:
            saveSchedule_.Failed(shell_.Now());
            break;
        case settings::WriteResult::NotWritten:
            break;
    }
    return result;
}

void AppCore::TellCannotSave() {
    if (typing_ || telling_)
        cannotSaveHeld_ = true;
    else
        Tell(settings::CannotSaveMessage(Speaks(), settingsPath_));
}

// The message box runs the window messages while it is open; what comes up
// meanwhile waits for it to close.
void AppCore::Tell(const std::string& message) {
    telling_ = true;
    shell_.TellPlayer(message);
    telling_ = false;
    if (cannotSaveHeld_ && !typing_ && saveFailing_) {
        cannotSaveHeld_ = false;
        Tell(settings::CannotSaveMessage(Speaks(), settingsPath_));
    }
}

void AppCore::InputFocusChanged(bool inInputBox) {
    typing_ = inInputBox;
    if (typing_ || telling_ || !cannotSaveHeld_) return;
    cannotSaveHeld_ = false;
    if (saveFailing_) Tell(settings::CannotSaveMessage(Speaks(), settingsPath_));
}

void AppCore::WindowMoved(Point corner) {
    if (saved_.windowPosition == corner) return;
    saved_.windowPosition = corner;
    KeptChanged();
}

// The window's last place goes into the one write at exit. A close that
// cannot write says so before Quib ends; at the end of the session there is
// no one left to tell.
void AppCore::Closing(std::optional<Point> corner) { SaveAtExit(corner, true); }

void AppCore::SessionEnding(std::optional<Point> corner) { SaveAtExit(corner, false); }

// Written when a change is still held back, the window stands somewhere new
// or Pmax was typed and not yet left (it would take effect at the next
// start); the file is left alone when nothing changed.
void AppCore::SaveAtExit(std::optional<Point> corner, bool tellTrouble) {
    bool changed = saveSchedule_.TakeAtExit();
    if (corner) {
        changed |= saved_.windowPosition != *corner;
        saved_.windowPosition = corner;
    }
    if (const std::optional<std::string> pmax = KeptPmaxText(BoxText(InputBox::Pmax));
        pmax && *pmax != saved_.pmaxText) {
        saved_.pmaxText = *pmax;
        changed = true;
    }
    cannotSaveHeld_ = false;
    shell_.SetSaveTimer(overlay::kNoTimer);
    if (changed && Save() == settings::WriteResult::Failed && tellTrouble)
        Tell(settings::CannotSaveAtExitMessage(Speaks(), settingsPath_));
}

// A key being put together (a modifier alone) is no key yet. The other
// row's key, or another program's, is refused with a note under the field,
// and the field shows the key that still works. The key kept is registered
// again when the window system does not hold it for us (another program had
// it at start); one that only differs from it by the extended flag is the
// same registration and is only kept. A measure key left out at start for
// the show/hide key's sake is registered once that key moves off it.
void AppCore::HotkeyChosen(int id, std::uint16_t word) {
    if (!IsChoosableId(id)) return;
    const keys::Hotkey key = keys::FromControlWord(word);
    if (key.virtualKey == 0) return;
    const auto slot = static_cast<std::size_t>(id);
    std::optional<keys::Hotkey>& refused = refusedKeys_[slot];
    refused.reset();
    clashNotes_[slot] = false;
    bool& held = hotkeyHeld_[slot];
    keys::Hotkey& kept = KeyOf(saved_, id);
    if (ClashesWithOtherKey(id, key)) {
        clashNotes_[slot] = true;
    } else if (!held || !keys::SameRegistration(key, kept)) {
        if (shell_.ChangeHotkey(id, key)) {
            held = true;
            if (id == hotkey::kMeasureWindId) measureLeftOut_ = false;
        } else {
            refused = key;
        }
    }
    if (!refused && !clashNotes_[slot] && key != kept) {
        kept = key;
        KeptChanged();
    }
    if (measureLeftOut_ && id == hotkey::kToggleOverlaysId && held &&
        !keys::SameRegistration(kept, saved_.measureWind) &&
        shell_.ChangeHotkey(hotkey::kMeasureWindId, saved_.measureWind)) {
        measureLeftOut_ = false;
        hotkeyHeld_[hotkey::kMeasureWindId] = true;
        clashNotes_[hotkey::kMeasureWindId] = false;
        refusedKeys_[hotkey::kMeasureWindId].reset();
    }
    ShowKeysInOptions();
    shell_.ShowOptions(options_);
}

// What the note under hotkey field id says, in the language spoken: why the
// key chosen last was refused, or nothing.
std::string AppCore::HotkeyNote(int id) const {
    const auto slot = static_cast<std::size_t>(id);
    if (clashNotes_[slot]) return options::HotkeyClashNote(Speaks(), id);
    if (refusedKeys_[slot])
        return text::Fill(text::Say(Speaks(), options::kHotkeyTakenNote), {keys::HotkeyText(*refusedKeys_[slot])});
    return {};
}

const text::Language& AppCore::SpeaksWith(const settings::SavedSettings& saved) const {
    return text::Choose(saved.language, windowsLanguage_);
}

// Every window changes language at once; the choice is kept like any other.
void AppCore::LanguageChosen(int index) {
    const std::span<const text::Language* const> languages = text::Languages();
    if (index < 0 || index > static_cast<int>(languages.size())) return;
    const std::string code(index == 0 ? std::string_view() : languages[static_cast<std::size_t>(index - 1)]->code);
    options_.language = index;
    if (code != saved_.language) {
        const text::Language& before = Speaks();
        saved_.language = code;
        KeptChanged();
        if (&Speaks() != &before) {
            ShowKeysInOptions();
            shell_.ShowLanguage(Speaks());
        }
    }
    shell_.ShowOptions(options_);
}

// The other row's key is refused even while the window system does not hold
// it for us, so the file never keeps one key for both; a row's own key
// chosen again is no clash when the other row's same key is the one left
// out.
bool AppCore::ClashesWithOtherKey(int id, keys::Hotkey key) const {
    const int other = OtherId(id);
    if (!keys::SameRegistration(key, KeyOf(saved_, other))) return false;
    const bool ownKeyAgain = keys::SameRegistration(key, KeyOf(saved_, id));
    return !ownKeyAgain || hotkeyHeld_[static_cast<std::size_t>(other)];
}

void AppCore::SetBox(InputBox box, std::string text) {
    shell_.ShowBoxText(box, text);
    inputs_[mainform::IndexOf(box)] = std::move(text);
}

void AppCore::Recalculate() {
    calc::InputTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = inputs_[i];
    calc::Recalculate(texts, settings_.formulas, rows_);
    shell_.ShowRows(rows_);
}

void AppCore::BoxEdited(InputBox box, std::string_view text) {
    if (mainform::IndexOf(box) >= inputs_.size()) return;
    inputs_[mainform::IndexOf(box)] = std::string(text);
    if (box != InputBox::Pmax) Recalculate();
}

// Pmax is kept as it takes effect, once for the whole number typed.
void AppCore::PmaxLeft() {
    Recalculate();
    const std::optional<std::string> pmax = KeptPmaxText(BoxText(InputBox::Pmax));
    if (!pmax || *pmax == saved_.pmaxText) return;
    saved_.pmaxText = *pmax;
    KeptChanged();
}

std::optional<std::string> KeptPmaxText(std::string_view boxText) {
    if (settings::IsStorablePmaxText(boxText)) return std::string(boxText);
    std::string compact;
    for (const char c : numtext::FoldWideNumberCharacters(boxText))
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') compact += c;
    if (settings::IsStorablePmaxText(compact)) return compact;
    return std::nullopt;
}

void AppCore::ButtonClicked(MainButton button) {
    Toggle(button == MainButton::Options ? Form::Options : Form::About);
}

void AppCore::AboutToggled() { Toggle(Form::About); }

void AppCore::MainWindowMinimized(bool minimized) {
    for (const Form form : {Form::Options, Form::About}) {
        bool& hidden = formsHiddenWithMain_[form == Form::Options ? 0 : 1];
        if (minimized && !hidden && shell_.FormShown(form)) {
            shell_.SetFormShown(form, false);
            hidden = true;
        } else if (!minimized && std::exchange(hidden, false)) {
            shell_.SetFormShown(form, true);
        }
    }
}

// A form shown comes up topmost above the overlays, where it belongs while
// the player works in it: nothing is raised (restacking it at once again
// made Wine hand the keyboard focus back and forth).
void AppCore::Toggle(Form form) { shell_.ToggleForm(form); }

void AppCore::OverlaysCovered() { Apply(follow_.OnRaiseRequested(shell_.Now())); }

namespace {

// Bottom to top: a message box is answered first, the About box may be opened
// from the options dialog.
constexpr std::array<OwnWindow, 4> kAboveOverlays{OwnWindow::Main, OwnWindow::Options, OwnWindow::About,
                                                  OwnWindow::MessageBoxes};

}  // namespace

void AppCore::OverlayLost() { Apply(follow_.OnSettingsChanged(shell_.Now())); }

overlay::GameSighting AppCore::SeeGame() { return shell_.SeeGame(follow_.GameToObserve()); }

// What the follow schedule asks: the overlays placed from the game window
// with the player's shifts, or hidden; raised after the placement; the timer
// at the period it wants. Overlays that come up or are raised end above
// every window, so Quib's own windows the player works in are put back
// above them: the dialogs and message boxes while shown, the main window
// when the player keeps it on top.
void AppCore::Apply(const overlay::FollowStep& step) {
    bool cameUp = false;
    switch (step.action) {
        case overlay::OverlayAction::Place:
            shell_.ShowOverlaysAt(overlay::PlaceOverlays(step.rect, settings_.overlayAdjusts));
            cameUp = !overlaysUp_;
            overlaysUp_ = true;
            break;
        case overlay::OverlayAction::Hide:
            shell_.HideOverlays();
            overlaysUp_ = false;
            break;
        case overlay::OverlayAction::None:
            break;
    }
    if (step.raise) shell_.RaiseOverlays();
    if (step.raise || cameUp) shell_.RaiseAboveOverlays(WindowsAboveOverlays());
    shell_.SetFollowTimer(step.timerMs);
}

std::span<const OwnWindow> AppCore::WindowsAboveOverlays() const {
    const std::span<const OwnWindow> above(kAboveOverlays);
    return saved_.topmost ? above : above.subspan(1);
}

void AppCore::Tick() {
    Apply(follow_.OnTimer(shell_.Now(), SeeGame()));
    if (!overlaysUp_) return;
    const std::span<const OwnWindow> above = WindowsAboveOverlays();
    if (shell_.AnyUnderAnOverlay(above)) shell_.RaiseAboveOverlays(above);
}

void AppCore::GameEvent(overlay::GameEvent event) { Apply(follow_.OnGameEvent(shell_.Now(), event, SeeGame())); }

// Caps Lock shows or hides the overlays at once. F9 writes the diagnostic
// box, then the wind box, then the angle box, and recalculates once with
// both new texts.
void AppCore::Hotkey(std::uint64_t id, Point cursor) {
    switch (hotkey::HandleHotkey(id, settings_.OverlayOn)) {
        case hotkey::HotkeyAction::OverlaysToggled:
            Apply(settings_.OverlayOn ? follow_.OnOverlaysOn(shell_.Now(), SeeGame())
                                      : follow_.OnOverlaysOff(shell_.Now()));
            break;
        case hotkey::HotkeyAction::MeasureWind: {
            hotkey::MeasureResult result =
                hotkey::MeasureWindAt(cursor, SeeGame().rect, settings_.overlayAdjusts, settings_.TwipsX,
                                      settings_.TwipsY, settings_.formulas.angleConvention, BoxText(InputBox::Wind));
            shell_.ShowDiagnostic(result.diagnostic);
            const bool written = result.windText || result.angleText;
            if (result.windText) SetBox(InputBox::Wind, std::move(*result.windText));
            if (result.angleText) SetBox(InputBox::Angle, std::move(*result.angleText));
            if (written) Recalculate();
            break;
        }
        case hotkey::HotkeyAction::None:
            break;
    }
}

const options::OptionsDialogState& AppCore::OptionsLoaded() {
    options_ = options::LoadOptionsDialog(settings_.overlayAdjusts, settings_.formulas);
    options_.topmost = saved_.topmost;
    options_.language = 0;
    const std::span<const text::Language* const> languages = text::Languages();
    for (std::size_t i = 0; i < languages.size(); ++i)
        if (languages[i]->code == saved_.language) options_.language = static_cast<int>(i) + 1;
    ShowKeysInOptions();
    return options_;
}

// Taken off, the main window may lie under the overlays until the next raise;
// put on, it goes above them at once.
void AppCore::TopmostChosen(bool topmost) {
    options_.topmost = topmost;
    if (topmost != saved_.topmost) {
        saved_.topmost = topmost;
        shell_.SetMainTopmost(topmost);
        // Taking the main window out of the topmost band takes the windows
        // it owns along on some systems: the raise puts them back.
        OverlaysCovered();
        KeptChanged();
    }
    shell_.ShowOptions(options_);
}

void AppCore::ResetChosen() { ApplyScrollEffect(options::ResetChart(options_, settings_.overlayAdjusts)); }

// A text that is no number leaves everything as it was and the box shows the
// value again; so does a number the row already holds (written as typed).
void AppCore::RowTyped(int row, std::string_view text) {
    const std::optional<std::int32_t> value = options::ReadTypedRowValue(row, text);
    if (!value || *value == options_.rows[static_cast<std::size_t>(row)]) {
        shell_.ShowOptions(options_);
        return;
    }
    ScrollChanged(row, *value);
}

// The guide in the language Quib speaks.
void AppCore::HelpRequested() {
    const GuideOpening opening = shell_.OpenGuide(Speaks().guideFile);
    if (!opening.found)
        shell_.TellPlayer(GuideMissingMessage(Speaks(), opening.path));
    else if (!opening.opened)
        shell_.TellPlayer(GuideNotOpenedMessage(Speaks(), opening.path));
}

std::string GuideMissingMessage(const text::Language& language, std::string_view path) {
    return text::Fill(text::Say(language, text::Id::GuideMissing), {path});
}

std::string GuideNotOpenedMessage(const text::Language& language, std::string_view path) {
    return text::Fill(text::Say(language, text::Id::GuideNotOpened), {path});
}

void AppCore::ChartChosen(int chart) {
    options::SelectChart(options_, settings_.overlayAdjusts, chart);
    shell_.ShowOptions(options_);
}

// A shift places the shown overlays again at once; a transparency
// re-styles the overlays it belongs to.
void AppCore::ScrollChanged(int row, std::int32_t value) {
    ApplyScrollEffect(options::ChangeScroll(options_, settings_.overlayAdjusts, row, value));
}

void AppCore::ApplyScrollEffect(const options::ScrollEffect& effect) {
    shell_.ShowOptions(options_);
    if (effect.replaceOverlays) Apply(follow_.OnSettingsChanged(shell_.Now()));
    for (const options::OverlayRestyle& restyle : effect.restyles)
        Style(restyle.overlay, settings_.overlayAdjusts[restyle.element]);
    KeptChanged();
}

void AppCore::TomaFormulaChosen(int index) {
    if (!options::ChooseTomaFormula(options_, settings_.formulas, index).recalculate) return;
    Recalculate();
    KeptChanged();
}

void AppCore::BsFormulaChosen(int index) {
    if (!options::ChooseBsFormula(options_, settings_.formulas, index).recalculate) return;
    Recalculate();
    KeptChanged();
}

// The angle box is rewritten under the new convention so the wind stays the
// same, then the rows are recalculated once.
void AppCore::AngleConventionChosen(int index) {
    options::ChoiceEffect effect =
        options::ChooseAngleConvention(options_, settings_.formulas, index, BoxText(InputBox::Angle));
    if (effect.angleText) SetBox(InputBox::Angle, std::move(*effect.angleText));
    if (!effect.recalculate) return;
    Recalculate();
    KeptChanged();
}

}  // namespace quib::app
