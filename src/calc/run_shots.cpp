/*
 * Runs one recalculation. Both Recalculate overloads read the input texts and pass them to
 * RunShots. RunShots sends every row through a ShotRows wrapped around the caller's RowSink. The
 * overloads that return or fill RowTexts put a RowTextsSink over those texts.
 */
#include "calc/run_shots.h"

#include "calc/shot_calculators.h"

namespace quib::calc {

void RunShots(const ShotInputs& in, int tomaFormula, int bsFormula, RowSink& sink) {
    ShotRows rows(sink);
    switch (tomaFormula) {
        case 0: CalcToma1(in, rows); break;
        case 1: CalcToma2(in, rows); break;
        default: CalcToma3(in, rows); break;
    }
    if (bsFormula == 0) {
        CalcBackSpin(in, rows);
    } else {
        CalcBackSpin2(in, rows);
    }
    CalcSpike(in, rows);
    CalcCobra(in, rows);
    CalcD1W(in, rows);
    CalcD6I(in, rows);
    // This comes after every calculator, so it sees each row that any of them left unwritten.
    rows.MarkUnwritten();
}

RowTexts RunShots(const ShotInputs& in, int tomaFormula, int bsFormula) {
    RowTexts texts;
    RowTextsSink sink(texts);
    RunShots(in, tomaFormula, bsFormula, sink);
    return texts;
}

// The angle convention is applied while the texts are read, before any calculator runs.
RowTexts Recalculate(const InputTexts& texts, const FormulaChoice& choice) {
    return RunShots(ReadInputs(texts, choice.angleConvention), choice.tomaFormula, choice.bsFormula);
}

void Recalculate(const InputTexts& texts, const FormulaChoice& choice, RowTexts& rows) {
    RowTextsSink sink(rows);
    RunShots(ReadInputs(texts, choice.angleConvention), choice.tomaFormula, choice.bsFormula, sink);
}

}  // namespace quib::calc
