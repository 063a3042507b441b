// The shot calculators against the worked examples, and the steps that
// divide by zero.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "calc/run_shots.h"
#include "calc/shot_calculators.h"

namespace {

using namespace quib::calc;

using Calculator = bool (*)(const ShotInputs&, ShotRows&);

// Still air on level ground: the inputs most examples start from.
ShotInputs Level() {
    ShotInputs in{};
    in.Distance = 210;
    in.Ground = 100;
    in.Pmax = 260;
    return in;
}

struct FamilyRun {
    bool complete;
    std::vector<std::string> rows;  // the family's rows; "" where not written
};

// Runs one calculator on its own and returns its family's rows.
FamilyRun RunOne(Calculator calc, const ShotInputs& in, std::size_t firstRow, std::size_t count) {
    RowTexts texts;
    RowTextsSink sink(texts);
    ShotRows rows(sink);
    const bool complete = calc(in, rows);
    return {complete, std::vector<std::string>(texts.begin() + firstRow, texts.begin() + firstRow + count)};
}

struct Example {
    const char* what;
    Calculator calc;
    std::function<void(ShotInputs&)> change;
    std::vector<std::string> rows;
};

void CheckExamples(const std::vector<Example>& examples, std::size_t firstRow, ShotInputs (*start)()) {
    for (const Example& e : examples) {
        ShotInputs in = start();
        e.change(in);
        const FamilyRun run = RunOne(e.calc, in, firstRow, e.rows.size());
        EXPECT_TRUE(run.complete) << e.what;
        EXPECT_EQ(run.rows, e.rows) << e.what;
    }
}

TEST(CalcBi, WorkedExamples) {
    const std::vector<Example> d1w = {
        // X = 255; t is 98.08 at i = 0 and 100.58 at i = 1, so X becomes 252.
        {"level", CalcD1W, [](ShotInputs&) {}, {"D 1W 0.00 9.69"}},
        {"cross wind 1", CalcD1W, [](ShotInputs& in) { in.WindSide = 1; }, {"D 1W 0.90 9.69"}},
        // X = 265 >= Pmax: only the 4 comes off, (265 - 4) / 260.
        {"X above Pmax", CalcD1W, [](ShotInputs& in) { in.Distance = 220; }, {"D 1W 0.00 10.04"}},
        // b = 1 + 45 - 20 - 30 = -4: no step passes, the power stays negative.
        {"negative X", CalcD1W, [](ShotInputs& in) { in.Distance = 1; in.HeightEff = -20; in.WindAlong = 30; },
         {"D 1W 0.00 -0.15"}},
        // Ground 90: X = 1.05 * 255 = 267.75, over Pmax; (267.75 - 4) / 260.
        {"ground 90", CalcD1W, [](ShotInputs& in) { in.Ground = 90; }, {"D 1W 0.00 10.14"}},
        // Slope 2: s = 2 * 24 * (1 + (255 - 260) / 100) / 25 = 1.824.
        {"slope 2", CalcD1W, [](ShotInputs& in) { in.Slope = 2; }, {"D 1W 1.82 9.69"}},
    };
    CheckExamples(d1w, kBi1W, Level);

    const std::vector<Example> d6i = {
        {"level", CalcD6I, [](ShotInputs&) {}, {"D 6I 0.00 37.50"}},
        {"cross wind 1", CalcD6I, [](ShotInputs& in) { in.WindSide = 1; }, {"D 6I 1.35 37.50"}},
        // The carry divisor is divided by 100 / 90, so the carry term grows:
        // r = 36750 / 157.5.
        {"ground 90", CalcD6I, [](ShotInputs& in) { in.Ground = 90; }, {"D 6I 0.00 41.67"}},
        // Along wind 1: w = 1.35 * 210 / 140 = 2.025; (210 - 2.025) * 2.5 / 14.
        {"along wind 1", CalcD6I, [](ShotInputs& in) { in.WindAlong = 1; }, {"D 6I 0.00 37.14"}},
    };
    CheckExamples(d6i, kBi6I, Level);
}

TEST(CalcBackSpin, WorkedExamples) {
    for (Calculator calc : {CalcBackSpin, CalcBackSpin2}) {
        // Powers 229/250, 227/230 and 225/210, times 10.
        CheckExamples({{"level", calc, [](ShotInputs&) {}, {"B 1W 0.00 9.16", "B 2W 0.00 9.87", "B 3W 0.00 10.71"}},
                       // Each point of Ground below 100 adds 0.8: 237/250, 235/230, 233/210.
                       {"ground 90", calc, [](ShotInputs& in) { in.Ground = 90; },
                        {"B 1W 0.00 9.48", "B 2W 0.00 10.22", "B 3W 0.00 11.10"}}},
                      kBackSpin1W, Level);
    }
    CheckExamples({{"cross wind 1", CalcBackSpin, [](ShotInputs& in) { in.WindSide = 1; },
                    {"B 1W 0.89 9.16", "B 2W 1.07 9.87", "B 3W 1.27 10.71"}},
                   {"cross wind 1", CalcBackSpin2, [](ShotInputs& in) { in.WindSide = 1; },
                    {"B 1W 1.06 9.16", "B 2W 1.10 9.87", "B 3W 1.14 10.71"}},
                   // Height 10 enters E with the club factor: 239/250, 235/230, 232/210.
                   // The default correction takes the height with the other sign in
                   // its flat term; the alternative does not depend on it.
                   {"height 10", CalcBackSpin, [](ShotInputs& in) { in.WindSide = 1; in.Height = 10; },
                    {"B 1W 0.87 9.56", "B 2W 1.05 10.22", "B 3W 1.24 11.05"}},
                   {"height 10", CalcBackSpin2, [](ShotInputs& in) { in.WindSide = 1; in.Height = 10; },
                    {"B 1W 1.06 9.56", "B 2W 1.10 10.22", "B 3W 1.14 11.05"}}},
                  kBackSpin1W, Level);
}

TEST(CalcSpike, WorkedExamples) {
    CheckExamples({{"level", CalcSpike, [](ShotInputs&) {}, {"S 1W 0.00 8.08", "S 2W 0.00 8.75", "S 3W 0.00 9.55"}},
                   // Wind factors 1.16, 1.00 and 0.82.
                   {"cross wind 1", CalcSpike, [](ShotInputs& in) { in.WindSide = 1; },
                    {"S 1W 0.97 8.08", "S 2W 0.90 8.75", "S 3W 0.79 9.55"}},
                   // Height 4 adds 8, 10 and 12 to the carries: 218/260, 220/240, 222/220.
                   {"height 4", CalcSpike, [](ShotInputs& in) { in.Height = 4; },
                    {"S 1W 0.00 8.38", "S 2W 0.00 9.17", "S 3W 0.00 10.09"}},
                   // Height -4 takes off 6, 8 and 10: 204/260, 202/240, 200/220.
                   {"height -4", CalcSpike, [](ShotInputs& in) { in.Height = -4; },
                    {"S 1W 0.00 7.85", "S 2W 0.00 8.42", "S 3W 0.00 9.09"}},
                   // Ground enters only the power: 218/260, 218/240, 218/220.
                   {"ground 90", CalcSpike, [](ShotInputs& in) { in.Ground = 90; },
                    {"S 1W 0.00 8.38", "S 2W 0.00 9.08", "S 3W 0.00 9.91"}}},
                  kSpike1W, Level);
}

ShotInputs CobraStart() {
    ShotInputs in = Level();
    in.Pmax = 250;
    return in;
}

TEST(CalcCobra, WorkedExamples) {
    CheckExamples(
        {// g is 8.4, 9.13 and exactly 10; the search stops at 7, 4 and 0; F is 214, 220, 227.
         {"still", CalcCobra, [](ShotInputs&) {}, {"C 1W 0.00 8.56", "C 2W 0.00 9.57", "C 3W 0.00 10.81"}},
         {"cross wind 2", CalcCobra, [](ShotInputs& in) { in.Wind = 2; in.WindAngle = 90; },
          {"C 1W 1.24 8.56", "C 2W 1.73 9.57", "C 3W 2.25 10.81"}},
         {"head wind 2", CalcCobra, [](ShotInputs& in) { in.Wind = 2; },
          {"C 1W 0.00 8.40", "C 2W 0.00 9.39", "C 3W 0.00 10.57"}},
         // A following wind of the same size raises them: carry 212, allowances 13, 16, 19.
         {"tail wind 2", CalcCobra, [](ShotInputs& in) { in.Wind = -2; },
          {"C 1W 0.00 8.72", "C 2W 0.00 9.74", "C 3W 0.00 11.00"}},
         {"height 5", CalcCobra, [](ShotInputs& in) { in.Height = 5; },
          {"C 1W 0.00 8.76", "C 2W 0.00 9.78", "C 3W 0.00 11.00"}},
         {"height -4", CalcCobra, [](ShotInputs& in) { in.Height = -4; },
          {"C 1W 0.00 8.44", "C 2W 0.00 9.43", "C 3W 0.00 10.62"}},
         {"height 1 is level", CalcCobra, [](ShotInputs& in) { in.Height = 1; },
          {"C 1W 0.00 8.56", "C 2W 0.00 9.57", "C 3W 0.00 10.81"}},
         {"height -1 is level", CalcCobra, [](ShotInputs& in) { in.Height = -1; },
          {"C 1W 0.00 8.56", "C 2W 0.00 9.57", "C 3W 0.00 10.81"}},
         // A negative carry never reaches full gauge: every power is zero.
         {"negative carry", CalcCobra, [](ShotInputs& in) { in.Distance = 1; in.Wind = 18; },
          {"C 1W 0.00 0.00", "C 2W 0.00 0.00", "C 3W 0.00 0.00"}},
         // Below 20 and 40 the club maxima are negative: those searches never
         // succeed. 1W: g = 210 is past full gauge at once, F = 210 + 11.
         {"Pmax 10", CalcCobra, [](ShotInputs& in) { in.Pmax = 10; },
          {"C 1W 0.00 221.00", "C 2W 0.00 0.00", "C 3W 0.00 0.00"}},
         // A small carry reaches full gauge only at i = 40: 1 - 40 + 11 < 0.
         {"small carry", CalcCobra, [](ShotInputs& in) { in.Distance = 1; },
          {"C 1W 0.00 -1.12", "C 2W 0.00 -1.09", "C 3W 0.00 -1.05"}}},
        kCobra1W, CobraStart);
}

ShotInputs TomaStart() {
    ShotInputs in = Level();
    in.WindAlong = 1;
    return in;
}

// L = 229, X0 = 240.45; the 1W search stops at 2, the others at 0.
ShotInputs Windy() {
    ShotInputs in{};
    in.Distance = 230;
    in.Height = 4;
    in.HeightEff = 4;
    in.WindSide = 3;
    in.WindAlong = 5;
    in.Ground = 90;
    in.Slope = 2;
    in.Pmax = 250;
    return in;
}

TEST(CalcToma, WorkedExamples) {
    // The search stops at 8, 6 and 2; for 3W the test value equals the
    // threshold exactly, in both scales.
    for (Calculator calc : {CalcToma1, CalcToma2, CalcToma3}) {
        CheckExamples({{"level", calc, [](ShotInputs&) {}, {"T 1W 0.00 8.19", "T 2W 0.00 8.71", "T 3W 0.00 9.23"}},
                       {"X0 equals M", calc,
                        [](ShotInputs& in) { in.Distance = 250; in.WindAlong = 0; in.Pmax = 250; },
                        {"T 1W 0.00 9.84", "T 2W 0.00 10.61", "T 3W 0.00 11.52"}},
                       {"X0 zero", calc,
                        [](ShotInputs& in) { in.Distance = 10; in.WindAlong = 10; in.Pmax = 250; },
                        {"T 1W 0.00 1.44", "T 2W 0.00 1.48", "T 3W 0.00 1.52"}},
                       {"X0 negative", calc,
                        [](ShotInputs& in) { in.Distance = 0.5; in.HeightEff = -20; in.WindAlong = 0; in.Pmax = 250; },
                        {"T 1W 0.00 -0.78", "T 2W 0.00 -0.85", "T 3W 0.00 -0.93"}},
                       {"Pmax 30", calc, [](ShotInputs& in) { in.WindAlong = 0; in.Pmax = 30; },
                        {"T 1W 0.00 68.67", "T 2W 0.00 204.00", "T 3W 0.00 -210.00"}}},
                      kToma1W, TomaStart);
    }
    CheckExamples({{"formula 1", CalcToma1, [](ShotInputs&) {}, {"T 1W 3.61 9.54", "T 2W 4.70 10.19", "T 3W 5.87 11.07"}},
                   {"formula 2", CalcToma2, [](ShotInputs&) {}, {"T 1W 3.61 9.54", "T 2W 4.51 10.19", "T 3W 5.41 11.07"}},
                   {"formula 3", CalcToma3, [](ShotInputs&) {}, {"T 1W 4.13 9.54", "T 2W 4.66 10.19", "T 3W 5.28 11.07"}}},
                  kToma1W, Windy);
}

TEST(RunShots, FormulaChoices) {
    struct Case {
        int toma;
        int bs;
        const char* tomaRow;
        const char* backSpinRow;
    };
    // 2, 3 and -1 all choose tomahawk formula 3; every back-spin value but 0
    // the alternative formula.
    for (const Case c : {Case{0, 0, "T 2W 4.70 10.19", "B 1W 3.56 10.63"}, Case{1, 1, "T 2W 4.51 10.19", "B 1W 5.30 10.63"},
                         Case{2, 0, "T 2W 4.66 10.19", "B 1W 3.56 10.63"}, Case{3, -1, "T 2W 4.66 10.19", "B 1W 5.30 10.63"},
                         Case{-1, 2, "T 2W 4.66 10.19", "B 1W 5.30 10.63"}}) {
        const RowTexts rows = RunShots(Windy(), c.toma, c.bs);
        EXPECT_EQ(rows[kToma2W], c.tomaRow) << c.toma;
        EXPECT_EQ(rows[kBackSpin1W], c.backSpinRow) << c.bs;
    }
}

// Every formula choice reaches the formulas and the convention it names, in
// both forms of Recalculate; the twelve choices give twelve sets of rows, so
// a field dropped or taken for another shows.
TEST(Recalculate, EachChoiceRunsItsFormulasWithItsConvention) {
    const InputTexts texts{"210", "0", "3", "30", "100", "0", "260"};
    std::set<RowTexts> distinct;
    RowTexts kept;
    for (const std::int16_t toma : {0, 1, 2}) {
        for (const std::int16_t bs : {0, 1}) {
            for (const AngleConvention convention : {AngleConvention::AsTyped, AngleConvention::NinetyMinusTyped}) {
                const FormulaChoice choice{toma, bs, convention};
                const RowTexts rows = Recalculate(texts, choice);
                EXPECT_EQ(rows, RunShots(ReadInputs(texts, convention), toma, bs))
                    << toma << " " << bs << " " << static_cast<int>(convention);
                Recalculate(texts, choice, kept);
                EXPECT_EQ(kept, rows) << toma << " " << bs << " " << static_cast<int>(convention);
                distinct.insert(rows);
            }
        }
    }
    EXPECT_EQ(distinct.size(), 12u);
}

// Pmax values at which a club maximum is zero: the calculator stops at that
// club. Rows before it keep their numbers, that row and the later ones read
// "----", and every other family is computed as usual.
TEST(RunShots, DivisionByZeroMarksTheRowsNotWritten) {
    struct Case {
        double pmax;
        int toma;
        std::vector<std::size_t> failed;
    };
    const std::vector<Case> cases = {
        {10, 2, {kBackSpin1W, kBackSpin2W, kBackSpin3W}},
        {14, 2, {kToma2W, kToma3W}},  // formula 3's rough power for 2W
        {14, 0, {}},
        {20, 2, {kToma2W, kToma3W, kSpike2W, kSpike3W, kCobra1W, kCobra2W, kCobra3W}},
        {30, 2, {kBackSpin2W, kBackSpin3W}},
        {40, 1, {kToma3W, kSpike3W, kCobra1W, kCobra2W, kCobra3W}},
        {50, 2, {kBackSpin3W}},
    };
    for (const Case& c : cases) {
        ShotInputs in = Level();
        in.Pmax = c.pmax;
        in.WindSide = 1;
        const RowTexts rows = RunShots(in, c.toma, 0);
        for (std::size_t row = 0; row < kRowCount; ++row) {
            const bool failed = std::find(c.failed.begin(), c.failed.end(), row) != c.failed.end();
            const std::string label(kLabels[row]);
            if (failed) {
                EXPECT_EQ(rows[row], label + "----") << "Pmax " << c.pmax << " row " << row;
            } else {
                EXPECT_TRUE(std::regex_match(rows[row], std::regex(label + "-?[0-9]+\\.[0-9]{2} -?[0-9]+\\.[0-9]{2}")))
                    << "Pmax " << c.pmax << " row " << row << ": " << rows[row];
            }
        }
    }
    // With Pmax 30 the 1W back-spin row keeps its numbers: 229 / 20.
    ShotInputs in = Level();
    in.Pmax = 30;
    EXPECT_EQ(RunShots(in, 2, 0)[kBackSpin1W], "B 1W 0.00 114.50");
}

TEST(CalcBi, SixIronFailsWhenItsCarryDivisorIsZero) {
    ShotInputs in = Level();
    in.Distance = 6;
    in.Height = 5;  // 5 * 6 / 6 - 5 = 0
    const FamilyRun run = RunOne(CalcD6I, in, kBi6I, 1);
    EXPECT_FALSE(run.complete);
    EXPECT_EQ(run.rows[0], "");
    EXPECT_EQ(RunShots(in, 2, 0)[kBi6I], "D 6I ----");
}

TEST(RunShots, TinyPmaxOverflowsInsteadOfPrintingInfinity) {
    // Pmax 1e-306: X / Pmax is finite but its gauge is not.
    ShotInputs in = Level();
    in.Pmax = 1e-306;
    const RowTexts rows = RunShots(in, 2, 0);
    EXPECT_EQ(rows[kBi1W], "D 1W ----");
    EXPECT_EQ(rows[kToma1W], "T 1W ----");
    for (const std::string& row : rows) {
        EXPECT_EQ(row.find("inf"), std::string::npos) << row;
        EXPECT_EQ(row.find("nan"), std::string::npos) << row;
    }
}

}  // namespace

// The search finds what a walk through all 41 steps finds, also where a
// start lands on a step exactly or beside it, and for every gauge in use.
TEST(FirstFullStep, FindsWhatAWalkThroughEveryStepFinds) {
    const auto walk = [](double start, double step, double full) {
        for (int i = 0; i <= 40; ++i) {
            if (start + step * i >= full) return i;
        }
        return -1;
    };
    std::mt19937_64 random(0x5eed'0041);
    struct Gauge {
        double step, full;
    };
    for (const Gauge g : {Gauge{2.5, 100}, Gauge{25, 1000}, Gauge{0.25, 10}}) {
        std::vector<double> starts = {0, -0.0, g.full, -g.full, 1e300, -1e300, INFINITY, -INFINITY, NAN};
        for (int k = -45; k <= 45; ++k) {
            const double onStep = g.full - g.step * k;
            starts.insert(starts.end(), {onStep, std::nextafter(onStep, -INFINITY), std::nextafter(onStep, INFINITY)});
        }
        std::uniform_real_distribution<double> near(-2 * g.full, 2 * g.full);
        for (int n = 0; n < 20000; ++n) starts.push_back(near(random));
        for (const double start : starts) {
            EXPECT_EQ(FirstFullStep(start, g.step, g.full), walk(start, g.step, g.full))
                << std::hexfloat << start << " step " << g.step;
        }
    }
}
