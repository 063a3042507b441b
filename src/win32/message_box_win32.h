// Message boxes that open over the window they belong to. Left alone, the
// window system centres a message box on the monitor, which may be in the
// middle of the game while Quib stands at the screen's edge.
#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

namespace quib::win32 {

// MessageBoxW owned by owner and centred over it, within the work area of
// its monitor. Without an owner, or with the owner minimized or hidden, the
// box goes where the window system puts it.
int MessageBoxOver(HWND owner, std::string_view text, std::string_view caption, UINT flags);

// The message boxes this thread shows now.
std::vector<HWND> ShownMessageBoxes();

}  // namespace quib::win32
