/*
 * Manages one top-level form window that is loaded on demand, placed beside another window the
 * first time it is shown, then toggled, hidden or unloaded. CreateFormWindow registers the class
 * and creates the window, owned by a hidden popup that is made once. The window procedure's
 * messages reach OnWindowMessage, which records the handle at WM_NCCREATE and hands every message
 * to HandleMessage. Esc and the close box destroy the window. WM_NCDESTROY then clears the handle
 * and the remembered focus, calls OnUnloaded and frees the font, so the next Show creates and
 * places the form anew. Layout sizes are given in twips and converted per axis.
 */
#include "win32/modeless_form_win32.h"

#include <utility>

#include "base/twips.h"
#include "win32/text_win32.h"
#include "win32/ui_font_win32.h"
#include "win32/window_class_win32.h"
#include "win32/work_areas_win32.h"

namespace quib::win32 {

ModelessForm::ModelessForm(HINSTANCE instance, HWND beside, int twipsX, int twipsY)
    : instance_(instance), beside_(beside), twipsX_(twipsX), twipsY_(twipsY) {}

// Converts twips to pixels with the horizontal factor from the constructor; PxY uses the vertical
// one.
int ModelessForm::PxX(int twips) const { return TwipsToPixels(twips, twipsX_); }
int ModelessForm::PxY(int twips) const { return TwipsToPixels(twips, twipsY_); }

void ModelessForm::Unload() {
    if (IsLoaded()) ::DestroyWindow(window_);  // WM_NCDESTROY forgets the handle
}

bool ModelessForm::IsVisible() const { return IsLoaded() && ::IsWindowVisible(window_); }

bool ModelessForm::Toggle() {
    if (IsVisible()) {
        Hide();
        return false;
    }
    Show();
    // Show may fail to load the window, so the result is the real visibility, not simply true.
    return IsVisible();
}

void ModelessForm::Show() {
    Load();
    if (!IsLoaded()) return;
    if (!placed_) {
        // Placed when first shown, not when loaded: at start-up the main
        // window has not found its place yet.
        const RECT r = StartRect();
        ::SetWindowPos(window_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                       SWP_NOZORDER | SWP_NOACTIVATE);
        placed_ = true;
    }
    ::ShowWindow(window_, SW_SHOW);
    ::SetForegroundWindow(window_);
}

void ModelessForm::ShowAgain() {
    // Shows the form without activating it, and only if it exists: unlike Show, it neither loads
    // nor places the window.
    if (IsLoaded()) ::ShowWindow(window_, SW_SHOWNA);
}

void ModelessForm::Hide() {
    if (IsLoaded()) ::ShowWindow(window_, SW_HIDE);
}

RECT ModelessForm::BesideMainWindow(int clientWidth, int clientHeight) const {
    RECT outer{0, 0, clientWidth, clientHeight};
    ::AdjustWindowRectEx(&outer, kFormStyle, FALSE, kFormExStyle);
    // The client size is grown to the outer window size with the form's own styles, so the form is
    // placed by its true outer size.
    return BesideWindow(beside_, {outer.right - outer.left, outer.bottom - outer.top});
}

void ModelessForm::CreateFormWindow(const wchar_t* className, std::string_view caption) {
    RegisterObjectClass<ModelessForm>(instance_, className,
                                      {.background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)});
    // A newly created window has not been placed yet, so the next Show moves it to its start
    // rectangle.
    placed_ = false;
    // The hidden popup owner is created only once and outlives each form window, so reloading
    // reuses it.
    if (!owner_)
        owner_.reset(::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance_, nullptr));
    const RECT r = StartRect();
    const std::wstring wide = Widen(caption);
    // The window procedure takes the handle at WM_NCCREATE.
    ::CreateWindowExW(kFormExStyle, className, wide.c_str(), kFormStyle, r.left, r.top, r.right - r.left,
                      r.bottom - r.top, owner_.get(), nullptr, instance_, this);
}

HWND ModelessForm::CreateChild(const wchar_t* cls, std::string_view text, DWORD style, DWORD exStyle, int left,
                               int top, int width, int height, int id) {
    const std::wstring wide = Widen(text);
    return ::CreateWindowExW(exStyle, cls, wide.c_str(), WS_CHILD | WS_VISIBLE | style, left, top, width, height,
                             window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, nullptr);
}

void ModelessForm::ApplyUiFont(bool japaneseFace) {
    UniqueFont font = CreateFontFor(window_, japaneseFace);
    ApplyFont(window_, font.get());
    font_ = std::move(font);
}

LRESULT ModelessForm::OnWindowMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // The handle is stored at the first message so that HandleMessage, which reads window_, works
    // from then on.
    if (msg == WM_NCCREATE) window_ = hwnd;
    return HandleMessage(msg, wParam, lParam);
}

LRESULT ModelessForm::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    HWND hwnd = window_;
    switch (msg) {
        case WM_COMMAND:
            if (LOWORD(wParam) == IDCANCEL) {  // Esc: as the close box
                Unload();
                return 0;
            }
            break;
        case WM_ACTIVATE: {
            // Like a dialog: the focus goes back to the control that had it,
            // and stays where it is when a control of ours still has it.
            HWND focus = ::GetFocus();
            const bool ours = focus != nullptr && ::IsChild(hwnd, focus);
            if (LOWORD(wParam) == WA_INACTIVE) {
                // On deactivation, the control that has the focus is remembered so that it can get
                // the focus back later.
                if (ours) lastFocus_ = focus;
            } else if (ours) {
                return 0;
            } else if (!HIWORD(wParam)) {
                // The remembered control is used only if it is still a child of this form;
                // otherwise the first tab stop gets the focus.
                HWND target = lastFocus_ != nullptr && ::IsChild(hwnd, lastFocus_)
                                  ? lastFocus_
                                  : ::GetNextDlgTabItem(hwnd, nullptr, FALSE);
                if (target != nullptr) {
                    ::SetFocus(target);
                    return 0;
                }
            }
            break;
        }
        case WM_CLOSE:
            Unload();
            return 0;
        case WM_NCDESTROY:
            // The handle is cleared here, so after the window is destroyed the form counts as
            // unloaded and Show creates it again.
            window_ = nullptr;
            lastFocus_ = nullptr;
            OnUnloaded();
            font_.reset();  // the controls that used it are gone
            break;
        default:
            break;
    }
    return ::DefWindowProcW(hwnd, msg, wParam, lParam);
}

}  // namespace quib::win32
