// The fonts Quib's windows draw their texts in: a Japanese UI face for
// Japanese (and its Korean caption), the system's message font otherwise.
#pragma once

#include "win32/unique_handle_win32.h"

namespace quib::win32 {

// A 9-point UI font that has Japanese glyphs: the first installed of the
// usual Japanese UI faces, else the system's message font (which reaches CJK
// glyphs through font linking on Windows).
UniqueFont CreateUiFont(HWND reference);

// The system's own message font as it is (face and size): what the
// system's dialogs show Latin text in.
UniqueFont CreateMessageFont();

// The one or the other.
UniqueFont CreateFontFor(HWND reference, bool japaneseFace);

// A larger bold face of the same family as base, of this many points.
UniqueFont CreateTitleFont(HWND reference, HFONT base, int points);

// Applies a font to a window and all its children.
void ApplyFont(HWND parent, HFONT font);

}  // namespace quib::win32
