// The process-wide settings: formula choices, the wind-angle convention, the
// overlay switch, the screen's twips factors and the five overlay adjustments.
// The application core (app::AppCore) owns the one instance and changes it;
// the rules it calls take the part they need by reference for the call, and
// the windows see only what the core hands them.
#pragma once

#include <cstdint>

#include "calc/formula_choice.h"
#include "overlay/overlay_adjust.h"

namespace quib {

// The part of the process-wide settings kept between runs. The settings file
// keeps this very record (settings::SavedSettings is one too), so a setting
// added here is read, written and carried both ways with nothing else to
// list it.
struct KeptSettings {
    calc::FormulaChoice formulas;
    OverlayAdjustArray overlayAdjusts{};

    friend bool operator==(const KeptSettings&, const KeptSettings&) = default;
};

// Every run starts with the overlays shown; the twips factors come from the
// screen.
struct Settings : KeptSettings {
    bool OverlayOn = true;      // overlays shown and following the game window
    std::int16_t TwipsX = 15;   // twips per screen pixel, horizontal
    std::int16_t TwipsY = 15;   // twips per screen pixel, vertical

    friend bool operator==(const Settings&, const Settings&) = default;
};

// The start values InitInputs gives every setting. The twips factors come
// from the screen: pass them in (15 at 96 dots per inch).
inline Settings StartSettings(std::int16_t twipsX = 15, std::int16_t twipsY = 15) {
    Settings s;
    s.TwipsX = twipsX;
    s.TwipsY = twipsY;
    return s;
}

}  // namespace quib
