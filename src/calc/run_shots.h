// One recalculation: the chosen tomahawk and back-spin calculators, then
// the spike, cobra and the two BI shots, each writing its own rows.
#pragma once

#include "calc/formula_choice.h"
#include "calc/result_rows.h"
#include "calc/shot_inputs.h"

namespace quib::calc {

// tomaFormula 0 and 1 choose formulas 1 and 2, any other value formula 3;
// bsFormula 0 the default back-spin formula, any other the alternative.
// Every row a calculator did not write (it stopped at a division by zero
// or a value that is not finite) reads its label followed by "----".
void RunShots(const ShotInputs& in, int tomaFormula, int bsFormula, RowSink& sink);
RowTexts RunShots(const ShotInputs& in, int tomaFormula, int bsFormula);

// ReadInputs with the chosen angle convention, then RunShots with the chosen
// formulas.
RowTexts Recalculate(const InputTexts& texts, const FormulaChoice& choice);

// The same into `rows`, whose texts keep their buffers from one
// recalculation to the next: nothing is allocated once the rows have been
// as long before.
void Recalculate(const InputTexts& texts, const FormulaChoice& choice, RowTexts& rows);

}  // namespace quib::calc
