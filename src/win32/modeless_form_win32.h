// A small modeless window opened beside the main window, like the options
// dialog and the About box: created ("loaded") on first use, shown and hidden
// by a button of the main window, destroyed ("unloaded") by its close box or
// Esc, after which the next use loads it afresh. It is owned by a hidden
// window of its own, hence no taskbar button, and not by the main window: a
// window above which an owned window is shown can never again be put on top
// of the others (the window system keeps what it owns above it), and the main
// window kept on top must go back above the overlays while a form is shown.
#pragma once

#include <windows.h>

#include <string_view>

#include "win32/unique_handle_win32.h"

namespace quib::win32 {

class ModelessForm {
public:
    ModelessForm(const ModelessForm&) = delete;
    ModelessForm& operator=(const ModelessForm&) = delete;

    // Creates the window hidden, unless it exists.
    virtual void Load() = 0;
    // Destroys the window; the next Show loads it afresh.
    void Unload();
    bool IsLoaded() const { return window_ != nullptr; }
    bool IsVisible() const;

    // The main window's button: hides a visible form, otherwise loads it if
    // needed and shows it in front. True when it is shown now.
    bool Toggle();
    void Show();
    void Hide();
    // Shows a loaded form again where it was, leaving the focus alone.
    void ShowAgain();

    HWND Handle() const { return window_; }

    // Every message of the form's window (see window_class_win32.h).
    LRESULT OnWindowMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

protected:
    ModelessForm(HINSTANCE instance, HWND beside, int twipsX, int twipsY);
    // Derived destructors unload while their message handling still exists.
    virtual ~ModelessForm() = default;

    // Where the form goes when it is first shown after a load.
    virtual RECT StartRect() const = 0;
    // Messages of the form; what a form does not handle itself goes to
    // ModelessForm::HandleMessage (Esc, close box, focus on activation).
    virtual LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    // The window is gone: forget handles of its controls.
    virtual void OnUnloaded() {}

    // Every form's frame: a fixed dialog frame with a close box (no sizing
    // border, no minimise or maximise box), Tab and the arrows moving among
    // its controls. Topmost: shown, it stays above the overlays, which are
    // topmost too.
    static constexpr DWORD kFormStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    static constexpr DWORD kFormExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT | WS_EX_TOPMOST;

    // Registers the window class once and creates the form's window, hidden,
    // at its start rectangle, with the UI font for its controls afterwards.
    void CreateFormWindow(const wchar_t* className, std::string_view caption);
    // The form's window rectangle for a client area of this size, beside
    // the main window on its monitor (on its right where the work area has
    // room, else on its left), so neither covers the other.
    RECT BesideMainWindow(int clientWidth, int clientHeight) const;
    HWND CreateChild(const wchar_t* cls, std::string_view text, DWORD style, DWORD exStyle, int left, int top,
                     int width, int height, int id);
    // Sets the UI font (a Japanese face, or the system's message font) on
    // every control created so far; the font before it goes once none uses it.
    void ApplyUiFont(bool japaneseFace = true);
    HFONT UiFont() const { return font_.get(); }

    int PxX(int twips) const;
    int PxY(int twips) const;

    HINSTANCE instance_;
    HWND beside_;  // the main window, beside which the form opens
    int twipsX_;
    int twipsY_;
    HWND window_ = nullptr;  // destroyed by Unload, the close box or Esc

private:
    UniqueWindow owner_;  // hidden; made with the form's first window
    UniqueFont font_;
    bool placed_ = false;       // moved to its start place since it was loaded
    HWND lastFocus_ = nullptr;  // the control that gets the focus back on activation
};

}  // namespace quib::win32
