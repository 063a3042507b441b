// libFuzzer target: a whole recalculation from seven arbitrary texts. The
// first byte picks the formulas and the angle convention; the rest is split
// at TABs into the seven texts (the last one keeps any further TABs).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "calc/formula_choice.h"
#include "calc/run_shots.h"
#include "calc/shot_inputs.h"
#include "numtext_road_checks.h"
#include "row_shape.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

bool Within(double v, double low, double high) { return v >= low && v <= high; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    quib::calc::FormulaChoice choice;
    choice.tomaFormula = static_cast<std::int16_t>(static_cast<int>(data[0] & 3) - 1);  // -1 .. 2
    choice.bsFormula = static_cast<std::int16_t>((data[0] >> 2) & 1);
    choice.angleConvention = static_cast<quib::calc::AngleConvention>((data[0] >> 3) & 1);

    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    quib::calc::InputTexts texts{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::size_t tab = i + 1 < texts.size() ? rest.find('\t') : std::string_view::npos;
        texts[i] = rest.substr(0, tab);
        rest = tab == std::string_view::npos ? std::string_view() : rest.substr(tab + 1);
    }

    // The box texts the plain decimal road takes read as the standard
    // conversion reads them.
    for (const std::string_view text : texts) Check(quib::checks::PlainDecimalRoadAgrees(text));

    // What the calculators rely on.
    const quib::calc::ShotInputs in = quib::calc::ReadInputs(texts, choice.angleConvention);
    Check(in.Distance > 0 && in.Distance <= 500);
    Check(Within(in.Height, -50, 50) && Within(in.Wind, -18, 18) && Within(in.WindAngle, 0, 90));
    Check(in.Ground > 0 && in.Ground <= 100);
    Check(Within(in.Slope, -10, 10));
    Check(in.Pmax > 0 && in.Pmax <= 500);
    Check(in.WindAbs == std::fabs(in.Wind) && in.WindSide >= 0 && in.WindSide <= in.WindAbs);
    Check(std::fabs(in.WindAlong) <= in.WindAbs);
    Check(in.HeightEff == (in.Height < 0 ? (in.Height * 2) / 3 : in.Height));

    const quib::calc::RowTexts rows = quib::calc::Recalculate(texts, choice);
    for (std::size_t row = 0; row < rows.size(); ++row) Check(quib::fuzz::IsRow(row, rows[row]));
    Check(quib::calc::Recalculate(texts, choice) == rows);
    return 0;
}
