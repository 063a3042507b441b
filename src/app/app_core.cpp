#include "app/app_core.h"

#include <utility>

#include "calc/run_shots.h"
#include "calc/shot_inputs.h"
#include "hotkey/hotkey_dispatch.h"
#include "hotkey/wind_measure.h"
#include "overlay/placement.h"

namespace quib::app {

AppCore::AppCore(Shell& shell, std::int16_t twipsX, std::int16_t twipsY,
                 const overlay::FollowSchedule::Periods& followPeriods)
    : shell_(shell),
      settings_(StartSettings(twipsX, twipsY)),
      options_(options::LoadOptionsDialog(settings_)),
      follow_(followPeriods) {
    for (std::size_t i = 0; i < inputs_.size(); ++i) inputs_[i] = calc::kStartInputTexts[i];
}

void AppCore::Start() {
    InitInputs();
    for (int overlay = 0; overlay < kOverlayCount; ++overlay) {
        const auto id = static_cast<OverlayId>(overlay);
        shell_.StyleOverlay(id, settings_.OverlayAdjusts[AdjustOf(id)]);
    }
    Apply(follow_.OnOverlaysOn(shell_.Now(), SeeGame()));
}

// The boxes take their start texts and the rows their names, so the rows
// show no numbers until the player's first edit.
void AppCore::InitInputs() {
    settings_ = StartSettings(settings_.TwipsX, settings_.TwipsY);
    for (int n = 1; n <= mainform::kInputCount; ++n)
        SetBox(n, std::string(calc::kStartInputTexts[static_cast<std::size_t>(n - 1)]));
    shell_.ShowRows(calc::PlaceholderRows());
}

void AppCore::HotkeysRegistered(std::span<const int> takenIds) {
    const std::string message = hotkey::HotkeyTakenMessage(takenIds);
    if (!message.empty()) shell_.TellPlayer(message);
}

void AppCore::SetBox(int textNumber, std::string text) {
    shell_.ShowBoxText(textNumber, text);
    if (textNumber >= 1 && textNumber <= mainform::kInputCount)
        inputs_[static_cast<std::size_t>(textNumber - 1)] = std::move(text);
}

void AppCore::Recalculate() {
    calc::InputTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = inputs_[i];
    shell_.ShowRows(calc::Recalculate(texts, settings_));
}

void AppCore::BoxEdited(int textNumber, std::string_view text) {
    if (textNumber < 1 || textNumber > mainform::kInputCount) return;
    inputs_[static_cast<std::size_t>(textNumber - 1)] = std::string(text);
    if (textNumber != mainform::kPmaxText) Recalculate();
}

void AppCore::PmaxLeft() { Recalculate(); }

void AppCore::ButtonClicked(int commandId) {
    if (commandId == mainform::kCommand1Id)
        Toggle(Form::Options);
    else if (commandId == mainform::kCommand2Id)
        Toggle(Form::About);
}

void AppCore::AboutToggled() { Toggle(Form::About); }

// A window of ours shown in front may cover the overlays: they go back on top.
void AppCore::Toggle(Form form) {
    if (shell_.ToggleForm(form)) OverlaysCovered();
}

void AppCore::OverlaysCovered() { Apply(follow_.OnRaiseRequested(shell_.Now())); }

void AppCore::OverlayLost() { Apply(follow_.OnSettingsChanged(shell_.Now())); }

overlay::GameSighting AppCore::SeeGame() { return shell_.SeeGame(follow_.GameToObserve()); }

// What the follow schedule asks: the overlays placed from the game window
// with the player's shifts, or hidden; raised after the placement; the timer
// at the period it wants.
void AppCore::Apply(const overlay::FollowStep& step) {
    switch (step.action) {
        case overlay::OverlayAction::Place:
            shell_.ShowOverlaysAt(overlay::PlaceOverlays(step.rect, settings_.OverlayAdjusts));
            break;
        case overlay::OverlayAction::Hide:
            shell_.HideOverlays();
            break;
        case overlay::OverlayAction::None:
            break;
    }
    if (step.raise) shell_.RaiseOverlays();
    shell_.SetFollowTimer(step.timerMs);
}

void AppCore::Tick() { Apply(follow_.OnTimer(shell_.Now(), SeeGame())); }

void AppCore::GameEvent(overlay::GameEvent event) { Apply(follow_.OnGameEvent(shell_.Now(), event, SeeGame())); }

// Caps Lock shows or hides the overlays at once. F9 writes the diagnostic
// box, then the wind box, then the angle box, and recalculates once with
// both new texts.
void AppCore::Hotkey(std::uint64_t id, Point cursor) {
    switch (hotkey::HandleHotkey(id, settings_)) {
        case hotkey::HotkeyAction::OverlaysToggled:
            Apply(settings_.OverlayOn ? follow_.OnOverlaysOn(shell_.Now(), SeeGame())
                                      : follow_.OnOverlaysOff(shell_.Now()));
            break;
        case hotkey::HotkeyAction::MeasureWind: {
            hotkey::MeasureResult result =
                hotkey::getdig(cursor, SeeGame().rect, settings_, BoxText(mainform::kWindText));
            SetBox(mainform::kDiagnosticText, std::move(result.diagnostic));
            const bool written = result.windText || result.angleText;
            if (result.windText) SetBox(mainform::kWindText, std::move(*result.windText));
            if (result.angleText) SetBox(mainform::kAngleText, std::move(*result.angleText));
            if (written) Recalculate();
            break;
        }
        case hotkey::HotkeyAction::None:
            break;
    }
}

const options::OptionsDialogState& AppCore::OptionsLoaded() {
    options_ = options::LoadOptionsDialog(settings_);
    return options_;
}

void AppCore::ChartChosen(int chart) {
    options::SelectChart(options_, settings_, chart);
    shell_.ShowOptions(options_);
}

// A shift places the shown overlays again at once; a transparency
// re-styles the overlays it belongs to.
void AppCore::ScrollChanged(int row, std::int32_t value) {
    const options::ScrollEffect effect = options::ChangeScroll(options_, settings_, row, value);
    shell_.ShowOptions(options_);
    if (effect.replaceOverlays) Apply(follow_.OnSettingsChanged(shell_.Now()));
    for (const options::OverlayRestyle& restyle : effect.restyles)
        shell_.StyleOverlay(restyle.overlay, settings_.OverlayAdjusts[restyle.element]);
}

void AppCore::TomaFormulaChosen(int index) {
    if (options::ChooseTomaFormula(options_, settings_, index).recalculate) Recalculate();
}

void AppCore::BsFormulaChosen(int index) {
    if (options::ChooseBsFormula(options_, settings_, index).recalculate) Recalculate();
}

// The angle box is rewritten under the new convention so the wind stays the
// same, then the rows are recalculated once.
void AppCore::AngleConventionChosen(int index) {
    options::ChoiceEffect effect =
        options::ChooseAngleConvention(options_, settings_, index, BoxText(mainform::kAngleText));
    if (effect.angleText) SetBox(mainform::kAngleText, std::move(*effect.angleText));
    if (effect.recalculate) Recalculate();
}

}  // namespace quib::app
