// The monitors as the placement rules (places/window_places.h) take them, a
// window's rectangle in the same terms, and the rules applied to windows.
#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "base/geometry.h"
#include "places/window_places.h"

namespace quib::win32 {

// Every monitor's work area, the primary monitor's first.
std::vector<Rect> WorkAreas();

// The work area of the monitor a window with this rectangle is on (see
// places::WorkAreaOf); the caller passes the rectangle it already read.
std::optional<Rect> WorkAreaOf(const Rect& window);

// Where a window of this size opens beside its owner (places::BesideOwner
// on the owner's monitor).
RECT BesideWindow(HWND owner, Size size);

// The one conversion each way between the window system's rectangle and
// the portable one (the game window's, a monitor's, a form's).
Rect ToRect(const RECT& r);
RECT ToRECT(const Rect& r);
Rect WindowRect(HWND window);

}  // namespace quib::win32
