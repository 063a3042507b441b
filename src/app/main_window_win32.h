// The main window: seven input boxes, fourteen coloured result rows, the two
// buttons and the hidden diagnostic box. It only shows things and reports
// events to its owner; every decision is the application's.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/main_form.h"
#include "text/texts.h"
#include "win32/tooltips_win32.h"
#include "win32/unique_handle_win32.h"

namespace quib {

class MainWindowEvents {
public:
    virtual void OnInputChanged(mainform::InputBox box) = 0;  // the player changed an input box
    virtual void OnPmaxLeft() = 0;                            // the Pmax box lost the focus
    // The keyboard focus went into an input box, or it is now outside all
    // seven (moving from one box to the next is not reported as leaving).
    virtual void OnInputFocus(bool inInputBox) = 0;
    virtual void OnButton(mainform::MainButton button) = 0;
    virtual void OnTimerTick() = 0;
    virtual void OnHotkey(std::uint64_t id) = 0;  // the whole message parameter
    virtual void OnOverlayLost() = 0;  // an overlay window was closed from outside
    virtual void OnSaveDue() = 0;      // the save timer fired
    virtual void OnMoved() = 0;        // the player finished moving the window
    virtual void OnMinimized(bool minimized) = 0;  // minimized, or restored from it
    virtual void OnClosing() = 0;  // before the window goes away
    // The user's session ends: the process ends after this without a close.
    virtual void OnSessionEnding() = 0;
    // This program became active or inactive (reported once, by this window,
    // although every top-level window of the thread hears of it).
    virtual void OnActivationChanged() = 0;
protected:
    ~MainWindowEvents() = default;
};

class MainWindow {
public:
    // corner: where the window's outer top-left goes, when it is on a
    // screen; else where Windows puts a new window.
    MainWindow(HINSTANCE instance, MainWindowEvents& events, int twipsX, int twipsY, const text::Language& language,
               std::optional<POINT> corner = std::nullopt);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // False when the window could not be created; nothing else works then.
    bool Exists() const { return static_cast<bool>(window_); }
    HWND Handle() const { return window_.get(); }
    HWND Box(mainform::InputBox box) const { return inputBoxes_[mainform::IndexOf(box)]; }

    std::string Text(mainform::InputBox box) const;
    // Shows a text the program decided; no change is reported for it.
    void SetText(mainform::InputBox box, std::string_view utf8);
    void SetDiagnostic(std::string_view utf8);
    // Writes the result rows, touching only the boxes whose text changes.
    void SetRows(const std::array<std::string, mainform::kRowCount>& rows);

    void Show(int showCommand);
    // The captions, the tooltips and the font of another language.
    void SetLanguage(const text::Language& language);
    // Takes away a tooltip that is shown, so it never stands over what is typed.
    void HideTip();
    // The overlay timer ticks every periodMs from now on; 0 or less stops it.
    // An unchanged period leaves the running timer alone, so its next tick
    // is not put off.
    void SetTimerPeriod(int periodMs);
    // Reported in a later turn of the message loop: the overlay is gone
    // from inside its own destruction, too early to make it again.
    void PostOverlayLost();
    // The save timer fires once, delayMs from now; 0 or less: not at all.
    void SetSaveTimer(int delayMs);
    // The outer top-left corner while the window is neither minimized nor
    // maximized.
    std::optional<POINT> RestingCorner() const;

    static constexpr const wchar_t* kClassName = L"QuibMain";
    // The WM_TIMER id of the timer that follows the game window.
    static constexpr UINT_PTR kOverlayTimerId = 1;

    // Every message of the main window (see window_class_win32.h).
    LRESULT OnWindowMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    static LRESULT MessageBeforeCreate(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

private:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    void CreateControls();
    void AddTips();
    HWND CreateChild(const wchar_t* cls, std::string_view text, DWORD style, DWORD exStyle,
                     const twips::Rect& r, int id);
    // Writes a text of ours into a box, which must not report it as an edit.
    void Write(HWND box, std::string_view utf8);
    int PxX(int twips) const { return TwipsToPixels(twips, twipsX_); }
    int PxY(int twips) const { return TwipsToPixels(twips, twipsY_); }

    HINSTANCE instance_;
    MainWindowEvents& events_;
    int twipsX_;
    int twipsY_;
    const text::Language* language_;
    // The icon and the font outlive the window that uses them: members go
    // in reverse order, so the window is destroyed first.
    win32::UniqueIcon smallIcon_;
    win32::UniqueFont font_;
    // Goes with the window, which owns the tooltip window.
    std::optional<win32::Tooltips> tips_;
    std::array<HWND, mainform::kInputCount> inputBoxes_{};
    std::array<HWND, mainform::kRowCount> rowBoxes_{};
    HWND diagnosticBox_ = nullptr;
    std::array<std::string, mainform::kRowCount> rowsShown_;
    bool writing_ = false;  // a text of ours is going into a box
    win32::UniqueWindow window_;
    // Stopped before the window goes, which would take them along anyway.
    win32::WindowTimer overlayTimer_;
    win32::WindowTimer saveTimer_;
};

}  // namespace quib
