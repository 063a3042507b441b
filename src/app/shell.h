// What the application core asks of the platform: show texts and rows, place,
// hide, style and raise the overlays, show or hide a window, tell the player
// something. The Win32 shell implements it with real windows; the unit tests
// with a recording fake.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/main_form.h"
#include "calc/result_rows.h"
#include "options/options_rules.h"
#include "overlay/overlay_adjust.h"
#include "keys/hotkey_key.h"
#include "settings/settings_file.h"
#include "settings/settings_notices.h"
#include "overlay/follow_schedule.h"
#include "overlay/placement.h"
#include "text/texts.h"

namespace quib::app {

// The two windows the main window's buttons show and hide.
enum class Form { Options, About };

// Quib's own windows that can be put above the overlays. Message boxes are
// all that this program shows at the moment.
enum class OwnWindow { Main, Options, About, MessageBoxes };

// What became of a request to open the guide.
struct GuideOpening {
    std::string path;     // where the guide was looked for (UTF-8)
    bool found = false;   // a file is there
    bool opened = false;  // and the system opened it
};

class Shell {
public:
    // The input box shows the text. This is not an edit: the platform
    // reports no change back for it.
    virtual void ShowBoxText(mainform::InputBox box, std::string_view text) = 0;
    // The hidden diagnostic box shows the text.
    virtual void ShowDiagnostic(std::string_view text) = 0;
    // The fourteen result rows.
    virtual void ShowRows(const calc::RowTexts& rows) = 0;

    // The four overlays shown at the placement, or hidden (each keeps its
    // place); the platform skips what is already so.
    virtual void ShowOverlaysAt(const overlay::Placement& placement) = 0;
    virtual void HideOverlays() = 0;
    // The overlay's transparency from the record's Alpha; an Alpha outside
    // 0..255 leaves the window as it is.
    virtual void StyleOverlay(OverlayId overlay, const OverlayAdjust& record) = 0;
    // Puts the shown overlays back on top of every other window now.
    virtual void RaiseOverlays() = 0;
    // Puts those of these windows that are shown above the overlays, in this
    // order (the last ends on top).
    virtual void RaiseAboveOverlays(std::span<const OwnWindow> windows) = 0;
    // Whether one of these windows, where shown, lies under a shown overlay
    // in the system's window order.
    virtual bool AnyUnderAnOverlay(std::span<const OwnWindow> windows) = 0;
    // The main window stays above every window that is not topmost, or
    // stacks like any other window again.
    virtual void SetMainTopmost(bool topmost) = 0;
    // Opens the guide (a path relative to the program's folder) with the
    // program the system opens such files with.
    virtual GuideOpening OpenGuide(std::string_view relativePath) = 0;

    // Monotonic milliseconds.
    virtual overlay::Millis Now() = 0;
    // The game window as it is now: `known` while it is still a window, else
    // the first window of the game's class (window 0 when there is none).
    virtual overlay::GameSighting SeeGame(overlay::WindowId known) = 0;
    // The overlay timer ticks every periodMs from now on, or not at all for
    // overlay::kNoTimer; an unchanged period leaves the running timer alone.
    virtual void SetFollowTimer(int periodMs) = 0;

    // Hides the form when it is visible, else shows it in front (loading it
    // first when needed). True when it is shown now.
    virtual bool ToggleForm(Form form) = 0;
    // Whether the form is shown now.
    virtual bool FormShown(Form form) = 0;
    // Hides a shown form, or shows a loaded one again where it was, without
    // taking the keyboard focus.
    virtual void SetFormShown(Form form, bool shown) = 0;
    // The options dialog shows this state (when it is loaded).
    virtual void ShowOptions(const options::OptionsDialogState& state) = 0;

    // Every window of Quib speaks the language from now on: captions,
    // lists, tooltips and the font. The guide F1 opens is the language's.
    virtual void ShowLanguage(const text::Language& language) = 0;

    // One message box for the player.
    virtual void TellPlayer(std::string_view message) = 0;

    // Moves hotkey id to the key. False when another program holds it; the
    // old key stays registered then.
    virtual bool ChangeHotkey(int id, keys::Hotkey key) = 0;
    // Writes the kept settings to the settings file.
    virtual settings::WriteResult WriteSettings(const settings::SavedSettings& saved) = 0;
    // The save timer fires once, delayMs from now (overlay::kNoTimer: never).
    virtual void SetSaveTimer(int delayMs) = 0;

protected:
    ~Shell() = default;
};

}  // namespace quib::app
