// The application object: the one owner of Quib's state (the settings) and of
// every window. Windows report events here; the portable rules decide; the
// windows are updated from the result.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "about/about_box_win32.h"
#include "app/main_window_win32.h"
#include "base/settings.h"
#include "hotkey/hotkey_registration_win32.h"
#include "options/options_dialog_win32.h"
#include "overlay/overlay_windows_win32.h"

namespace quib {

class Application final : public MainWindowEvents, public options::OptionsHost {
public:
    explicit Application(HINSTANCE instance);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Start-up, the message loop and shut-down; returns the exit code.
    int Run(int showCommand);

    // Reads the seven boxes, runs the calculators and shows the rows.
    void Calculate();

    // Places the four overlays over the game window and shows them.
    void SetPosition();

private:
    void InitInputs();
    void MeasureWindAtCursor();
    void TellTakenHotkeys();
    bool PumpDialogMessage(MSG& msg);

    // MainWindowEvents
    void OnInputChanged(int textNumber) override;
    void OnPmaxLeft() override;
    void OnCommand(int commandId) override;
    void OnTimerTick() override;
    void OnHotkey(std::uint64_t id) override;
    void OnClosing() override;

    // OptionsHost: what a change in the options dialog sets off.
    Settings& OptionsSettings() override { return settings_; }
    void SetOverlayTransparency(int overlay, const OverlayAdjust& record) override;
    void PlaceOverlays() override { SetPosition(); }
    std::string AngleBoxText() override;
    void SetAngleBoxText(std::string_view utf8) override;
    void Recalculate() override { Calculate(); }
    void ToggleAbout() override;

    void ToggleOptions();

    HINSTANCE instance_;
    Settings settings_;
    std::optional<MainWindow> main_;
    std::optional<overlay::OverlayWindows> overlays_;
    // Both windows are created hidden at start-up; their objects live until
    // the message loop ends, their windows come and go.
    std::optional<options::OptionsDialog> options_;
    std::optional<about::AboutBox> about_;
    std::optional<hotkey::HotkeyRegistration> hotkeys_;
};

}  // namespace quib
