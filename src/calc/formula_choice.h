// Which of the shot formulas a recalculation runs and how it reads the typed
// wind angle: the player's choices in the options dialog, kept between runs.
#pragma once

#include <cstdint>

namespace quib::calc {

// How the wind-angle box is read. The options dialog lists them in this
// order ("風角1", "風角2"), and the settings file writes them as angle=1 and
// angle=2.
enum class AngleConvention : std::uint8_t {
    AsTyped,           // the typed angle is the wind angle
    NinetyMinusTyped,  // the wind angle is 90 minus the typed one
};

// The start values are the ones a first run shows, a setting the file does
// not hold, and what the calculator command uses unless told otherwise.
struct FormulaChoice {
    std::int16_t tomaFormula = 2;  // 0, 1: tomahawk formulas 1 and 2; anything else: formula 3
    std::int16_t bsFormula = 0;    // 0: the default back-spin formula; anything else: the alternative
    AngleConvention angleConvention = AngleConvention::AsTyped;

    friend bool operator==(const FormulaChoice&, const FormulaChoice&) = default;
};

}  // namespace quib::calc
