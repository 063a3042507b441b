// The nine shot calculators. Each turns the shot inputs into its own result
// rows, computing and writing club by club in the order 1W, 2W, 3W.
//
// A step that divides by zero, or a value that is not finite, stops the
// calculator: the rows it wrote before that step keep their new text, the
// others are not written (RunShots then marks them "----"), and the
// calculators after it still run.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "calc/result_rows.h"
#include "calc/shot_inputs.h"

namespace quib::calc {

// Formats rows (label, correction "0.00", one space, power "0.00") into a
// sink and remembers which rows were written in this recalculation.
class ShotRows {
public:
    explicit ShotRows(RowSink& sink) : sink_(sink) {}

    // Writes the row, unless either number is not finite; returns whether
    // it was written.
    bool Write(Row row, double correction, double power);

    bool Written(std::size_t row) const { return ((written_ >> row) & 1u) != 0; }

    // Gives every row that was not written its label followed by "----".
    void MarkUnwritten();

private:
    RowSink& sink_;
    std::uint32_t written_ = 0;
};

// One calculator's run: the divisions and values that can fail, and the
// rows written until the first failure.
class ShotRun {
public:
    explicit ShotRun(ShotRows& rows) : rows_(rows) {}

    // a / b. A zero divisor or a quotient that is not finite fails the run
    // (and yields 0 so that the arithmetic after it stays harmless).
    double Div(double a, double b) {
        if (b == 0) return Fail();
        return Finite(a / b);
    }

    // Fails the run when v is not finite.
    double Finite(double v) {
        if (!std::isfinite(v)) return Fail();
        return v;
    }

    // Writes the row if nothing has failed so far and both numbers are
    // finite; otherwise the run stays failed.
    void Write(Row row, double correction, double power) {
        if (ok_ && !rows_.Write(row, correction, power)) ok_ = false;
    }

    bool Ok() const { return ok_; }

private:
    double Fail() {
        ok_ = false;
        return 0;
    }

    ShotRows& rows_;
    bool ok_ = true;
};

// The part-power search: the first i of 0, 1, ..., 40 for which
// start + step * i reaches `full`, or -1 when none does. step > 0.
int FirstFullStep(double start, double step, double full);

// Each returns true when it wrote all its rows.
bool CalcToma1(const ShotInputs& in, ShotRows& rows);      // T 1W .. T 3W, formula 1
bool CalcToma2(const ShotInputs& in, ShotRows& rows);      // formula 2
bool CalcToma3(const ShotInputs& in, ShotRows& rows);      // formula 3
bool CalcBackSpin(const ShotInputs& in, ShotRows& rows);   // B 1W .. B 3W, default formula
bool CalcBackSpin2(const ShotInputs& in, ShotRows& rows);  // alternative formula
bool CalcSpike(const ShotInputs& in, ShotRows& rows);      // S 1W .. S 3W
bool CalcCobra(const ShotInputs& in, ShotRows& rows);      // C 1W .. C 3W
bool CalcD1W(const ShotInputs& in, ShotRows& rows);        // D 1W
bool CalcD6I(const ShotInputs& in, ShotRows& rows);        // D 6I

}  // namespace quib::calc
