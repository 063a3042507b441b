// The tomahawk shots (rows "T 1W ", "T 2W ", "T 3W ") under the three
// formulas. All share the required distance and the part-power search;
// they differ in the correction, and formula 2 in the scale of the search.
#include <cmath>

#include "calc/shot_calculators.h"

namespace quib::calc {
namespace {

struct TomaClub {
    Row row;
    double offset;     // club offset; the club maximum is Pmax less it
    double allowance;  // k, taken off once the search reaches full gauge
};

constexpr TomaClub kClubs[] = {
    {kToma1W, 0, 4},
    {kToma2W, 20, 6},
    {kToma3W, 40, 8},
};

enum class Formula { One, Two, Three };

// Base length L and required distance X0, the same for every club.
struct Required {
    double L;
    double X0;
};

Required RequiredDistance(const ShotInputs& in) {
    const double L = (in.Distance + in.HeightEff) - in.WindAlong;
    return {L, L + (100 - in.Ground) * (L / 200)};
}

// The club maximum M: the distance that power 10.00 reaches.
double ClubMaximum(const ShotInputs& in, const TomaClub& club) {
    return club.offset == 0 ? in.Pmax : in.Pmax - club.offset;
}

// Power from the part-power search: formulas 1 and 3 count on a scale of
// 1000 in steps of 25, formula 2 on 100 in steps of 2.5.
double Power(ShotRun& run, double X0, double M, double allowance, Formula formula) {
    const double ratio = run.Div(X0, M);
    const int i = formula == Formula::Two ? FirstFullStep(run.Finite(ratio * 100), 2.5, 100)
                                          : FirstFullStep(run.Finite(ratio * 1000), 25, 1000);
    const double X = i >= 0 ? (X0 + i) - allowance : X0;
    return run.Div(X, M) * 10;
}

// Formulas 1 and 2 start from B = 0.9 WindSide + Slope and the bracket
// 1 + (Distance - Pmax + club offset) / 100.
double DistanceBracket(const ShotInputs& in, const TomaClub& club) {
    const double over = club.offset == 0 ? in.Distance - in.Pmax : (in.Distance - in.Pmax) + club.offset;
    return 1 + over * 0.01;
}

double CorrectionFormula1(const ShotInputs& in, const TomaClub& club) {
    const double B = in.WindSide * 0.9 + in.Slope;
    switch (club.row) {
        case kToma1W: return ((B * 24) * DistanceBracket(in, club)) / 25;
        case kToma2W: return B * DistanceBracket(in, club);
        default: return ((B * 26) * DistanceBracket(in, club)) / 25;
    }
}

// Formula 2: as many percent less as the typed height's absolute value.
double CorrectionFormula2(const ShotInputs& in, const TomaClub& club) {
    const double B = in.WindSide * 0.9 + in.Slope;
    const double A0 = B * DistanceBracket(in, club);
    return A0 - (std::fabs(in.Height) * A0) / 100;
}

// Formula 3: 1W and 2W scale the side wind by a rough power and a height
// factor; 3W by 0.95 and a bracket of its own.
double CorrectionFormula3(ShotRun& run, const ShotInputs& in, const TomaClub& club, double L) {
    if (club.row == kToma3W) {
        return (in.WindSide * 0.95) * (1 + (((in.Distance - in.WindAlong) - in.Pmax) + 40) * 0.01) + in.Slope;
    }
    const double Gd = (((110 - in.Ground) - 10) / 50) * 40;
    const bool oneWood = club.row == kToma1W;
    const double reach = oneWood ? in.Pmax + 4 : (in.Pmax - 20) + 6;
    const double R = run.Div(L + Gd, reach) * 10;
    const double F = 1 - (10 - R) * 0.2;
    const double Hf = (oneWood ? 0.86 : 0.92) - in.Height / 100;
    return (Hf * in.WindSide) * F + in.Slope;
}

bool RunToma(const ShotInputs& in, ShotRows& rows, Formula formula) {
    ShotRun run(rows);
    const Required req = RequiredDistance(in);
    for (const TomaClub& club : kClubs) {
        double correction;
        switch (formula) {
            case Formula::One: correction = CorrectionFormula1(in, club); break;
            case Formula::Two: correction = CorrectionFormula2(in, club); break;
            default: correction = CorrectionFormula3(run, in, club, req.L); break;
        }
        const double power = Power(run, req.X0, ClubMaximum(in, club), club.allowance, formula);
        run.Write(club.row, correction, power);
    }
    return run.Ok();
}

}  // namespace

bool CalcToma1(const ShotInputs& in, ShotRows& rows) { return RunToma(in, rows, Formula::One); }

bool CalcToma2(const ShotInputs& in, ShotRows& rows) { return RunToma(in, rows, Formula::Two); }

bool CalcToma3(const ShotInputs& in, ShotRows& rows) { return RunToma(in, rows, Formula::Three); }

}  // namespace quib::calc
