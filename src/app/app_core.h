// The application core: the one owner of Quib's settings and of the seven
// input texts, and every decision the program makes. The platform reports
// each event here with what it observed (the box's new text, the cursor, the
// game window's rectangle) and carries out what the core asks through Shell.
// Every event recalculates the rows at most once.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/main_form.h"
#include "app/shell.h"
#include "options/options_rules.h"
#include "overlay/follow_schedule.h"
#include "settings/process_settings.h"
#include "settings/save_schedule.h"
#include "keys/hotkey_key.h"
#include "settings/settings_file.h"
#include "settings/settings_notices.h"
#include "text/texts.h"

namespace quib::app {

class AppCore {
public:
    // windowsLanguage: Windows' display language (a LANGID), which Quib
    // speaks unless the player chose another.
    AppCore(Shell& shell, std::int16_t twipsX, std::int16_t twipsY,
            const overlay::FollowSchedule::Periods& followPeriods = {}, std::uint16_t windowsLanguage = 0x0411);

    // Start-up, once the main window exists: start values in every box and
    // setting, then what was kept from the last run, placeholders in the
    // rows.
    void Start(const settings::SavedSettings& saved = {});
    // Then, once the overlay windows can be made: the overlays styled and
    // placed over the game window.
    void StartOverlays();
    // What the platform registers hotkey id 0 or 1 as at start; nothing for
    // the measure key when it is one registration with the show/hide key.
    std::optional<keys::Hotkey> HotkeyKey(int id) const;
    // What reading the settings file came to, once the main window shows:
    // told to the player when it went wrong.
    void SettingsLoaded(const settings::LoadReport& report);
    // After the hotkeys were registered: the ids another program holds, and a
    // measure key left out because it is the show/hide key, are told to the
    // player once, and choosing such a key again in the options tries it
    // again.
    void HotkeysRegistered(std::span<const int> takenIds);

    // The player changed an input box. Every box but Pmax recalculates; Pmax
    // takes effect when its box is left, and only then is it kept.
    void BoxEdited(mainform::InputBox box, std::string_view text);
    void PmaxLeft();
    // The keyboard focus went into one of the seven input boxes, or went
    // elsewhere (a button, another window, another program). A message
    // about saving waits while the player types in the boxes: a box opening
    // there would take the keys that follow.
    void InputFocusChanged(bool inInputBox);
    // The main window's options or About button.
    void ButtonClicked(mainform::MainButton button);
    // A hotkey message with the whole id and the cursor where it was.
    void Hotkey(std::uint64_t id, Point cursor);
    // The overlay timer. Each tick also puts Quib's own windows back above
    // the overlays where they have come to lie under one: Wine reorders its
    // windows now and then without telling the program.
    void Tick();
    // A window event about the game window (or a window of its class).
    void GameEvent(overlay::GameEvent event);
    // Something may have come above the overlays: this program became
    // active or inactive, another topmost window appeared.
    void OverlaysCovered();
    // An overlay window was closed from outside: it comes back at once.
    void OverlayLost();

    // The options dialog: what it shows when it loads (loading changes no
    // setting), and each of its choices and scroll changes.
    const options::OptionsDialogState& OptionsLoaded();
    void ChartChosen(int chart);
    void ScrollChanged(int row, std::int32_t value);
    void TomaFormulaChosen(int index);
    void BsFormulaChosen(int index);
    void AngleConventionChosen(int index);
    // The options dialog's own About button.
    void AboutToggled();
    // "初期値に戻す": the chosen chart back to its start values.
    void ResetChosen();
    // The player typed this text into row `row`'s box and left it or pressed
    // Enter.
    void RowTyped(int row, std::string_view text);
    // "常に手前に表示" checked or cleared.
    void TopmostChosen(bool topmost);
    // The language list: 0 automatic, 1 + an index of text::Languages().
    void LanguageChosen(int index);
    // F1 in the main window or the options dialog.
    void HelpRequested();
    // A hotkey field of the options dialog holds a new key (hotkey control
    // word: virtual key in the low byte, modifier flags above).
    void HotkeyChosen(int id, std::uint16_t word);

    // The main window was minimized, or restored: the options dialog and
    // the About box go with it and come back with it.
    void MainWindowMinimized(bool minimized);
    // The main window was moved to this outer top-left corner.
    void WindowMoved(Point corner);
    // The save timer fired.
    void SaveDue();
    // Shut-down, with where the main window stands (if it rests somewhere):
    // the kept settings go to the file when anything changed.
    void Closing(std::optional<Point> corner = std::nullopt);
    // The user's session is ending: the process ends without a close, so
    // this is the last word, and it keeps what a close keeps.
    void SessionEnding(std::optional<Point> corner = std::nullopt);

    // The language Quib speaks now, and the one it speaks with these kept
    // settings (before Start: what its first windows show).
    const text::Language& Speaks() const { return SpeaksWith(saved_); }
    const text::Language& SpeaksWith(const settings::SavedSettings& saved) const;

    const Settings& CurrentSettings() const { return settings_; }
    const settings::SavedSettings& Kept() const { return saved_; }
    // The game window the overlays follow now (0 for none).
    overlay::WindowId FollowedGame() const { return follow_.GameToObserve(); }
    const std::string& BoxText(mainform::InputBox box) const { return inputs_[mainform::IndexOf(box)]; }

private:
    void InitInputs();
    void Recalculate();
    void SetBox(mainform::InputBox box, std::string text);
    overlay::GameSighting SeeGame();
    void Style(OverlayId overlay, const OverlayAdjust& record);
    void KeptChanged();
    settings::WriteResult Save();
    void TellCannotSave();
    void Tell(const std::string& message);
    void SaveAtExit(std::optional<Point> corner, bool tellTrouble);
    void ShowKeysInOptions();
    bool ClashesWithOtherKey(int id, keys::Hotkey key) const;
    std::string HotkeyNote(int id) const;
    void Apply(const overlay::FollowStep& step);
    void Toggle(Form form);
    void ApplyScrollEffect(const options::ScrollEffect& effect);

    Shell& shell_;
    Settings settings_;
    std::array<std::string, mainform::kInputCount> inputs_;
    options::OptionsDialogState options_;
    calc::RowTexts rows_;  // the last rows shown, whose buffers each recalculation reuses
    overlay::FollowSchedule follow_;
    settings::SavedSettings saved_;  // what is kept between runs
    settings::SaveSchedule saveSchedule_;
    std::string settingsPath_;
    bool saveFailing_ = false;  // since the last write that worked
    bool typing_ = false;           // the focus is in one of the input boxes
    bool cannotSaveHeld_ = false;   // told once the focus leaves the boxes
    bool telling_ = false;          // a message box is open
    // Whether the window system holds each hotkey for us; a key another
    // program held at start is not ours until it is chosen again.
    std::array<bool, 2> hotkeyHeld_{true, true};
    // The measure key was not registered at start: it was the show/hide key.
    bool measureLeftOut_ = false;
    // Why the key chosen last under each hotkey field was refused: it is
    // the other row's key, or another program holds it (told in the notes).
    std::array<bool, 2> clashNotes_{};
    bool overlaysUp_ = false;  // the overlays were last placed, not hidden

    // The shown windows of Quib's that belong above the overlays, bottom to
    // top: the main window only while the player keeps it on top.
    std::span<const OwnWindow> WindowsAboveOverlays() const;
    std::array<bool, 2> formsHiddenWithMain_{};  // Form::Options, Form::About
    std::uint16_t windowsLanguage_;
    std::array<std::optional<keys::Hotkey>, 2> refusedKeys_{};
};

// The text kept for a Pmax box's text, which reads as the same number: as
// typed, or, when that is too long to keep, with its full-width characters
// read as ASCII and its blanks left out. None when even that is too long.
std::optional<std::string> KeptPmaxText(std::string_view boxText);

// Told when F1 finds no guide, or the system cannot open it.
std::string GuideMissingMessage(const text::Language& language, std::string_view path);
std::string GuideNotOpenedMessage(const text::Language& language, std::string_view path);

}  // namespace quib::app
