// Real input for the end-to-end tests: mouse clicks and key strokes go
// through SendInput, so the program under test sees them as a user's.
#pragma once

#include <string>
#include <string_view>

namespace quib::e2e {

// Moves the cursor to (x, y) in screen pixels and clicks there.
bool ClickAt(int x, int y, bool rightButton);

// Types each UTF-16 unit of the text as a Unicode key stroke.
bool TypeText(std::wstring_view text);

// Presses and releases a key given by name ("tab", "enter", "backspace",
// "escape", "delete", "home", "end", "left", "right", "up", "down", "f1".."f12",
// a single letter or digit, or a number such as 0x78), optionally with
// modifiers joined by "+" ("shift+tab", "ctrl+a"). Empty result on success,
// otherwise the reason.
std::string PressKey(std::string_view chord);

}  // namespace quib::e2e
