// Turns the mouse position on the protractor overlay into a wind angle and a
// wind sign. The application core calls MeasureWindAt when the measure hotkey
// arrives, with the cursor and the game window the platform observed, and
// shows the texts it returns.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/geometry.h"
#include "calc/formula_choice.h"
#include "overlay/overlay_adjust.h"

namespace quib::hotkey {

// The texts one measurement gives the main window, in the order they must be
// written: the diagnostic box first, then the wind box, then the angle box.
// A box whose optional is empty keeps its text. The core recalculates the
// rows once after writing both boxes (texts the core writes are not
// reported back as edits).
struct MeasureResult {
    std::string diagnostic;                // "x y", the screen position passed in
    std::optional<std::string> windText;   // the wind force with its new sign
    std::optional<std::string> angleText;  // the wind angle, never empty
};

// Measures the wind at the cursor (screen pixels). gameWindow is the game's
// outer rectangle (all zero without a game window); adjusts supplies the
// group's and the protractor's shifts (records 0 and 1); twipsX and twipsY
// are the screen's twips per pixel; the angle is written in the convention
// given; windText is the current text of the wind box.
MeasureResult MeasureWindAt(Point cursor, const Rect& gameWindow, const OverlayAdjustArray& adjusts,
                            std::int16_t twipsX, std::int16_t twipsY, calc::AngleConvention angleConvention,
                            std::string_view windText);

}  // namespace quib::hotkey
