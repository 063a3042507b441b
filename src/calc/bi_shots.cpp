// The BI shots: the 1W (row "D 1W ") and the 6-iron (row "D 6I ").
#include "calc/shot_calculators.h"

namespace quib::calc {

bool CalcD1W(const ShotInputs& in, ShotRows& rows) {
    ShotRun run(rows);
    const double k = 1 + ((in.Distance + 45) - in.Pmax) * 0.01;
    const double s = ((in.Slope * 24) * k) / 25;
    const double correction = in.WindSide * 0.9 + s;

    // Each point of Ground below 100 lengthens the base length by half a
    // percent.
    const double b = ((in.Distance + 45) + in.HeightEff) - in.WindAlong;
    double X = b + (100 - in.Ground) * (b / 200);

    // The search adds one distance unit per step of 2.5 needed to reach
    // full gauge, then takes off 4; when no step reaches it, X stays.
    const double gauge = run.Finite(run.Div(X, in.Pmax) * 100);
    const int i = FirstFullStep(gauge, 2.5, 100);
    if (i >= 0) X = (X + i) - 4;

    const double power = run.Div(X, in.Pmax) * 10;
    run.Write(kBi1W, correction, power);
    return run.Ok();
}

bool CalcD6I(const ShotInputs& in, ShotRows& rows) {
    ShotRun run(rows);
    double u = (0.9 * in.WindSide + in.Slope) * in.Distance;
    u = u / 140;
    u = u * (25 - in.Height);
    const double correction = u / 25;

    // Carry term; the ground factor divides by 100 / Ground.
    const double n = (5 * (in.Distance * in.Distance)) / 6;
    double d = (5 * in.Distance) / 6 - in.Height;
    d = run.Div(d, run.Div(100, in.Ground));
    const double r = run.Div(n, d);

    double w = ((1.35 * in.WindAlong) * in.Distance) / 140;
    w = (w * (25 - in.Height)) / 25;

    const double power = ((r - w) * (1 + in.Distance / 140)) / 14;
    run.Write(kBi6I, correction, power);
    return run.Ok();
}

}  // namespace quib::calc
