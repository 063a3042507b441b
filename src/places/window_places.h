// Where Quib's own windows appear: the main window at its remembered place,
// the options dialog and the About box beside it, message boxes over the
// window they belong to. The rules take the monitors' work areas (each
// monitor less its taskbar and docked bars) as rectangles in screen pixels,
// as the window system reports them; the secondary monitors may lie at
// negative coordinates.
#pragma once

#include <optional>
#include <span>

#include "base/geometry.h"

namespace quib::places {

// True when every pixel of r lies in area.
bool Contains(const Rect& area, const Rect& r);

// r moved by the shortest way into area. Where r is wider or taller than the
// area, its left or top edge goes to the area's, so the caption bar and the
// system menu stay within reach.
Rect KeptWithin(const Rect& r, const Rect& area);

// The main window at start-up: at the remembered corner when the whole
// window lies on one work area; otherwise moved onto the nearest work area
// by the shortest distance (on a tie the earlier area wins, so list the
// primary monitor first). Nothing when no work area is known.
std::optional<Point> ReachableCorner(Point remembered, Size size, std::span<const Rect> workAreas);

// The work area of the monitor a window is on: the one it overlaps most,
// else the nearest. Nothing when no work area is known.
std::optional<Rect> WorkAreaOf(const Rect& window, std::span<const Rect> workAreas);

// A window opened beside its owner, top edges level: on the owner's right,
// or on its left when the right would leave the work area. Where neither
// side has room, the side with more, moved into the work area over part of
// the owner.
Rect BesideOwner(const Rect& owner, Size size, const Rect& work);

// A window opened over its owner: centred on it, kept in the work area.
Rect CentredOver(const Rect& owner, Size size, const Rect& work);

}  // namespace quib::places
