// The cobra shots (rows "C 1W ", "C 2W ", "C 3W "). The cobra resolves the
// wind itself from Wind and WindAngle with its own factors, and finds the
// power with a part-power search on a gauge of 10 in steps of 0.25.
#include <cmath>

#include "calc/shot_calculators.h"
#include "calc/wind_angle_trig.h"

namespace quib::calc {
namespace {

struct CobraClub {
    Row row;
    double maxOffset;  // the club maximum is Pmax less this
    double windBase;   // k of the wind allowance
};

constexpr CobraClub kClubs[] = {
    {kCobra1W, 0, 11},
    {kCobra2W, 20, 14},
    {kCobra3W, 40, 17},
};

}  // namespace

bool CalcCobra(const ShotInputs& in, ShotRows& rows) {
    ShotRun run(rows);
    const WindAngleTrig trig = TrigOfWindAngle(in.WindAngle);
    const double w = std::fabs(in.Wind);
    const double s = trig.Sin * 0.9;
    const double u = trig.Cos * (-1);

    // Corrections: only the wind's magnitude enters; it adds ten percent
    // per unit.
    const double B = s * w + in.Slope;
    const double K[3] = {
        ((B * 24) * (1 + (in.Distance - in.Pmax) * 0.01)) / 25,
        B * (1 + ((in.Distance - in.Pmax) + 20) * 0.01),
        ((B * 26) * (1 + ((in.Distance - in.Pmax) + 40) * 0.01)) / 25,
    };
    double correction[3];
    for (int c = 0; c < 3; ++c) correction[c] = K[c] + (K[c] * 0.1) * w;

    // Carry with a dead band of one unit of height either side of level,
    // lengthened a quarter percent per point of Ground below 100.
    const double E = in.Height > 1 ? in.Height - 1 : in.Height < -1 ? in.Height + 1 : 0;
    const double D = (in.Distance + E) + u * in.Wind;
    const double Q = D + (100 - in.Ground) * (D / 400);

    // Required distance of every club before any row is written: the carry,
    // one unit less per step needed to reach full gauge, plus the wind
    // allowance; 0 when no step reaches it.
    double P[3];
    double F[3];
    for (int c = 0; c < 3; ++c) {
        const CobraClub& club = kClubs[c];
        P[c] = club.maxOffset == 0 ? in.Pmax : in.Pmax - club.maxOffset;
        const double A = club.windBase + u * in.Wind;
        const double g = run.Div(Q, P[c] / 10);
        const int i = FirstFullStep(g, 0.25, 10);
        F[c] = i >= 0 ? (Q + i * (-1)) + A : 0;
    }
    for (int c = 0; c < 3; ++c) {
        const double power = run.Div(F[c], P[c]) * 10;
        run.Write(kClubs[c].row, correction[c], power);
    }
    return run.Ok();
}

}  // namespace quib::calc
