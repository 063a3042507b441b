// The application object: the one owner of Quib's state (the settings) and of
// every window. Windows report events here; the portable rules decide; the
// windows are updated from the result.
#pragma once

#include <optional>

#include "app/main_window_win32.h"
#include "app/settings.h"
#include "hotkey/hotkey_registration_win32.h"
#include "overlay/overlay_windows_win32.h"

namespace quib {

class Application final : public MainWindowEvents {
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

    HINSTANCE instance_;
    Settings settings_;
    std::optional<MainWindow> main_;
    std::optional<overlay::OverlayWindows> overlays_;
    std::optional<hotkey::HotkeyRegistration> hotkeys_;
};

}  // namespace quib
