/*
 * Compares the applied and the wanted state of a window into show, hide and move flags, and builds
 * the all-shown wanted states from a placement.
 */
#include "overlay/window_update.h"

namespace quib::overlay {

WindowChange PlanWindowChange(const WindowState& applied, const WindowState& wanted) {
    WindowChange change;
    switch (wanted.visibility) {
        case Visibility::Hidden:
            change.hide = applied.visibility != Visibility::Hidden;
            break;
        case Visibility::Shown:
            change.show = applied.visibility != Visibility::Shown;
            // An Unknown applied state always forces a move; a hidden window shown again at the
            // same box needs none.
            change.move = applied.visibility == Visibility::Unknown || applied.box != wanted.box;
            break;
        case Visibility::Unknown:
            break;  // nothing asked for
    }
    return change;
}

OverlayStates ShownAt(const Placement& placement) {
    OverlayStates states;
    for (int i = 0; i < kOverlayCount; ++i) {
        states[static_cast<std::size_t>(i)] = {Visibility::Shown, placement.windows[static_cast<std::size_t>(i)]};
    }
    return states;
}

}  // namespace quib::overlay
