// The back-spin shots (rows "B 1W ", "B 2W ", "B 3W "). Both formulas share
// the power; they differ in the correction.
#include "calc/shot_calculators.h"

namespace quib::calc {
namespace {

struct BackSpinClub {
    Row row;
    double heightFactor;  // h
    double offset;        // k
    double divisor;       // v, default correction
    double base;          // b, default correction
    double multiplier;    // m, alternative correction
    double distanceOffset;  // a, alternative correction
};

constexpr BackSpinClub kClubs[] = {
    {kBackSpin1W, 1, 19, 40, 5.7, 1.06, 20},
    {kBackSpin2W, 0.8, 17, 35, 6, 1.1, 30},
    {kBackSpin3W, 0.7, 15, 30, 6.3, 1.14, 60},
};

bool RunBackSpin(const ShotInputs& in, ShotRows& rows, bool alternative) {
    ShotRun run(rows);
    // Each point of Ground below 100 adds 0.8 to every club's power distance.
    const double G = ((100 - in.Ground) / 5) * 4;
    // The club maximum runs down: Pmax - 10 for 1W, 20 less for each further club.
    double P = in.Pmax - 10;
    for (const BackSpinClub& club : kClubs) {
        if (club.row != kBackSpin1W) P = P - 20;
        const double hH = club.row == kBackSpin1W ? in.Height : in.Height * club.heightFactor;
        const double E = (((in.Distance + hH) - in.WindAlong * 1.2) + club.offset) + G;
        double correction;
        if (!alternative) {
            // The flat term takes the height with the opposite sign and no
            // ground allowance.
            const double F = (P - (((in.Distance - hH) - in.WindAlong * 1.2) + club.offset)) / club.divisor;
            const double H = (P - E) / 80;
            correction = ((in.WindSide * ((club.base - F) - H)) + in.Slope) / 5.5;
        } else {
            // Uses the entered Pmax, not the club maximum.
            correction = club.multiplier *
                         (in.WindSide + in.Slope * (1 + ((in.Distance + club.distanceOffset) - in.Pmax) * 0.001));
        }
        const double power = run.Div(E, P) * 10;
        run.Write(club.row, correction, power);
    }
    return run.Ok();
}

}  // namespace

bool CalcBackSpin(const ShotInputs& in, ShotRows& rows) { return RunBackSpin(in, rows, false); }

bool CalcBackSpin2(const ShotInputs& in, ShotRows& rows) { return RunBackSpin(in, rows, true); }

}  // namespace quib::calc
