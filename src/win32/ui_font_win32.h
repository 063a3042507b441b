// The font every Quib window uses for its Japanese and Korean captions.
#pragma once

#include "win32/unique_handle_win32.h"

namespace quib::win32 {

// A 9-point UI font that has Japanese glyphs: the first installed of the
// usual Japanese UI faces, else the system's message font (which reaches CJK
// glyphs through font linking on Windows).
UniqueFont CreateUiFont(HWND reference);

// Applies a font to a window and all its children.
void ApplyFont(HWND parent, HFONT font);

}  // namespace quib::win32
