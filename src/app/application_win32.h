// The Win32 shell around the application core: it owns the windows and the
// hotkeys, reports every event to the core with what it observed (the box's
// text, the cursor, the game window's rectangle) and carries out what the
// core asks (Shell). It decides nothing itself.
#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "about/about_box_win32.h"
#include "app/app_core.h"
#include "app/main_window_win32.h"
#include "app/shell.h"
#include "hotkey/hotkey_registration_win32.h"
#include "options/options_dialog_win32.h"
#include "overlay/game_window_win32.h"
#include "overlay/overlay_windows_win32.h"
#include "settings/settings_store_win32.h"

namespace quib {

// What a program built around this shell may choose; quib.exe runs with the
// defaults.
struct ShellSetup {
    // How often the game window is looked up.
    overlay::FollowSchedule::Periods followPeriods;
    // The window system the overlays are told through.
    overlay::WindowSystemLayer overlayWindows;
};

class Application final : public app::Shell,
                          public MainWindowEvents,
                          public options::OptionsHost,
                          public overlay::GameEventSink,
                          public overlay::OverlayWindowEvents {
public:
    // The settings come from and go to the store's file.
    Application(HINSTANCE instance, settings::SettingsStore& store, ShellSetup setup = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Start-up, the message loop and shut-down; returns the exit code.
    int Run(int showCommand);

private:
    std::vector<HWND> ShownWindows(std::span<const app::OwnWindow> windows) const;
    win32::ModelessForm* FormWindow(app::Form form);
    bool PumpDialogMessage(MSG& msg);
    void HideTips();
    // F1 pressed in the main window or the options dialog.
    bool IsHelpKey(const MSG& msg) const;

    // MainWindowEvents
    void OnInputChanged(mainform::InputBox box) override;
    void OnPmaxLeft() override;
    void OnMinimized(bool minimized) override;
    void OnInputFocus(bool inInputBox) override;
    void OnButton(mainform::MainButton button) override;
    void OnTimerTick() override;
    void OnHotkey(std::uint64_t id) override;
    void OnOverlayLost() override;
    void OnSaveDue() override;
    void OnMoved() override;
    void OnClosing() override;
    void OnSessionEnding() override;
    void OnActivationChanged() override;

    // GameEventSink
    void OnGameEvent(overlay::GameEvent event) override;
    void OnOverlaysCovered() override;

    // OverlayWindowEvents
    void Destroyed(OverlayId overlay) override;

    // Where the main window stands now, when it rests somewhere.
    std::optional<Point> MainWindowCorner() const;

    // The hooks listen to the game window the core follows now.
    void AimHooks();

    // OptionsHost
    const options::OptionsDialogState& OptionsLoaded() override;
    void ChartChosen(int chart) override;
    void ScrollChanged(int row, std::int32_t value) override;
    void TomaFormulaChosen(int index) override;
    void BsFormulaChosen(int index) override;
    void AngleConventionChosen(int index) override;
    void AboutToggled() override;
    void HotkeyChosen(int id, std::uint16_t key) override;
    void ResetChosen() override;
    void RowTyped(int row, std::string_view text) override;
    void TopmostChosen(bool topmost) override;
    void LanguageChosen(int index) override;

    // app::Shell
    void ShowBoxText(mainform::InputBox box, std::string_view text) override;
    void ShowDiagnostic(std::string_view text) override;
    void ShowRows(const calc::RowTexts& rows) override;
    void ShowOverlaysAt(const overlay::Placement& placement) override;
    void HideOverlays() override;
    void StyleOverlay(OverlayId overlay, const OverlayAdjust& record) override;
    void RaiseOverlays() override;
    void RaiseAboveOverlays(std::span<const app::OwnWindow> windows) override;
    bool AnyUnderAnOverlay(std::span<const app::OwnWindow> windows) override;
    void SetMainTopmost(bool topmost) override;
    void ShowLanguage(const text::Language& language) override;
    app::GuideOpening OpenGuide(std::string_view relativePath) override;
    overlay::Millis Now() override;
    overlay::GameSighting SeeGame(overlay::WindowId known) override;
    void SetFollowTimer(int periodMs) override;
    bool ToggleForm(app::Form form) override;
    bool FormShown(app::Form form) override;
    void SetFormShown(app::Form form, bool shown) override;
    void ShowOptions(const options::OptionsDialogState& state) override;
    void TellPlayer(std::string_view message) override;
    bool ChangeHotkey(int id, keys::Hotkey key) override;
    settings::WriteResult WriteSettings(const settings::SavedSettings& saved) override;
    void SetSaveTimer(int delayMs) override;

    HINSTANCE instance_;
    settings::SettingsStore& store_;
    ShellSetup setup_;
    std::optional<app::AppCore> core_;
    std::optional<MainWindow> main_;
    std::optional<overlay::OverlayWindows> overlays_;
    // Both windows are created on first use; their objects live until the
    // message loop ends, their windows come and go.
    std::optional<options::OptionsDialog> optionsDialog_;
    std::optional<about::AboutBox> about_;
    std::optional<hotkey::HotkeyRegistration> hotkeys_;
    std::optional<overlay::GameWindowHooks> gameHooks_;
};

// The whole program from wWinMain. A Quib already running in this session is
// brought to the front instead, and this one ends with 0 before it takes a
// hotkey or makes a window. Then the settings file named on the command line
// (--settings PATH), beside quib.exe or in the user's folder, the common
// controls and the application.
int RunQuib(HINSTANCE instance, int showCommand, ShellSetup setup = {});

}  // namespace quib
