// quib-bench-calc: the cost of one full recalculation, seven input texts to
// fourteen row texts, as the main window performs it on every keystroke.
//
//   quib-bench-calc              nanoseconds per recalculation, per case
//   quib-bench-calc --runs N [--case K]
//                                exactly N recalculations of the case mix (or
//                                of case K only) and nothing else, for
//                                counting instructions (calc-instructions.sh)
//   quib-bench-calc --cases      the case names, one a line
//   quib-bench-calc --batch-cases
//                                each case as a line of quib-calc --batch
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "calc/formula_choice.h"
#include "calc/run_shots.h"
#include "calc/shot_inputs.h"

namespace {

using quib::calc::InputTexts;

struct Case {
    const char* name;
    InputTexts texts;
};

// Start values, typical edits, a strong wind straight across, a head wind,
// a Pmax far below the distance, and a long shot with a tail wind.
const std::vector<Case> kCases = {
    {"start values", quib::calc::kStartInputTexts},
    {"side wind", {"180", "-5", "4", "35", "95", "2", "250"}},
    {"wind 18 at 90", {"210", "0", "18", "90", "100", "0", "260"}},
    {"height -30", {"210", "-30", "3", "20", "100", "0", "260"}},
    {"Pmax 20", {"210", "0", "1", "0", "100", "0", "20"}},
    {"long shot", {"480", "10", "-6", "60", "80", "-3", "300"}},
};

// Keeps the rows alive so that nothing is optimised away.
std::size_t Sink(const quib::calc::RowTexts& rows) {
    std::size_t n = 0;
    for (const auto& row : rows) n += row.size();
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    const quib::calc::FormulaChoice choice;
    std::size_t checksum = 0;
    // As the core keeps them: each recalculation reuses the rows' buffers.
    quib::calc::RowTexts rows;

    if ((argc == 3 || argc == 5) && std::strcmp(argv[1], "--runs") == 0) {
        const long runs = std::strtol(argv[2], nullptr, 10);
        long only = -1;
        if (argc == 5) {
            only = std::strtol(argv[4], nullptr, 10);
            if (std::strcmp(argv[3], "--case") != 0 || only < 0 || only >= static_cast<long>(kCases.size())) {
                std::fprintf(stderr, "usage: quib-bench-calc --runs N [--case 0..%zu]\n", kCases.size() - 1);
                return 2;
            }
        }
        for (long i = 0; i < runs; ++i) {
            const long k = only >= 0 ? only : i % static_cast<long>(kCases.size());
            quib::calc::Recalculate(kCases[static_cast<std::size_t>(k)].texts, choice, rows);
            checksum += Sink(rows);
        }
        return checksum == 1 ? 1 : 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--cases") == 0) {
        for (const Case& c : kCases) std::printf("%s\n", c.name);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--batch-cases") == 0) {
        for (const Case& c : kCases) {
            for (std::size_t i = 0; i < c.texts.size(); ++i) {
                std::printf("%.*s%c", static_cast<int>(c.texts[i].size()), c.texts[i].data(),
                            i + 1 < c.texts.size() ? '\t' : '\n');
            }
        }
        return 0;
    }
    if (argc != 1) {
        std::fprintf(stderr, "usage: quib-bench-calc [--runs N [--case K] | --cases | --batch-cases]\n");
        return 2;
    }

    constexpr int kRuns = 200000;
    std::printf("%-14s %s\n", "case", "ns per recalculation (best of 5 runs of 200000)");
    for (const Case& c : kCases) {
        double best = 1e300;
        for (int rep = 0; rep < 5; ++rep) {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < kRuns; ++i) {
                quib::calc::Recalculate(c.texts, choice, rows);
                checksum += Sink(rows);
            }
            const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
            if (elapsed.count() / kRuns < best) best = elapsed.count() / kRuns;
        }
        std::printf("%-14s %.0f\n", c.name, best);
    }
    return checksum == 1 ? 1 : 0;
}
