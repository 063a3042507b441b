// The spike shots (rows "S 1W ", "S 2W ", "S 3W ").
#include "calc/shot_calculators.h"

namespace quib::calc {
namespace {

struct SpikeClub {
    Row row;
    double heightUp;    // height factor when Height > 0
    double heightDown;  // height factor otherwise
    double windOffset;  // w
    double maxOffset;   // the club maximum is Pmax less this
};

constexpr SpikeClub kClubs[] = {
    {kSpike1W, 2, 1.5, 28, 0},
    {kSpike2W, 2.5, 2, 60, 20},
    {kSpike3W, 3, 2.5, 96, 40},
};

}  // namespace

bool CalcSpike(const ShotInputs& in, ShotRows& rows) {
    ShotRun run(rows);
    for (const SpikeClub& club : kClubs) {
        const double P = club.maxOffset == 0 ? in.Pmax : in.Pmax - club.maxOffset;
        const double hv = in.Height > 0 ? in.Height * club.heightUp : in.Height * club.heightDown;
        const double f = (in.Pmax - club.windOffset) * 0.005;
        const double E = (in.Distance + hv) - in.WindAlong * f;
        const double R = ((P - E) / 3) * (-1);
        const double A = in.WindSide * f + in.Slope;
        // One percent more per 3 units of carry beyond the club maximum, one
        // percent less per unit of height.
        const double correction = A + (A * (R + in.Height * (-1))) / 100;
        const double G = ((100 - in.Ground) / 5) * 4;
        const double power = run.Div(E + G, P) * 10;
        run.Write(club.row, correction, power);
    }
    return run.Ok();
}

}  // namespace quib::calc
