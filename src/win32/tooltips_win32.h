// The tooltips of one window's controls: the standard tooltip control,
// shown while the mouse rests on a control and never taking the focus.
#pragma once

#include <windows.h>

#include <span>
#include <string_view>

#include "text/control_tip.h"
#include "win32/unique_handle_win32.h"

namespace quib::win32 {

class Tooltips {
public:
    // Tips for the controls of parent, in the given font (the window's own,
    // so Japanese reads on any Windows). The tooltip window is owned by
    // parent and goes with it.
    Tooltips(HINSTANCE instance, HWND parent, HFONT font);
    Tooltips(const Tooltips&) = delete;
    Tooltips& operator=(const Tooltips&) = delete;

    // One tip per control of the parent, found by its id; a control that
    // does not exist is skipped.
    void AddAll(std::span<const text::ControlTip> tips);
    // Takes a shown tip away, as a key press should.
    void Hide();

private:
    HWND parent_;
    UniqueWindow window_;
};

}  // namespace quib::win32
