// The fourteen result rows, top to bottom: their placeholders, the labels the
// calculators write, and where finished row texts go.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace quib::calc {

inline constexpr std::size_t kRowCount = 14;

// Index 0 is the top row (1W tomahawk), index 13 the bottom one (6I BI).
using RowTexts = std::array<std::string, kRowCount>;

// Row indexes by shot family and club.
enum Row : std::size_t {
    kToma1W, kToma2W, kToma3W,
    kBackSpin1W, kBackSpin2W, kBackSpin3W,
    kSpike1W, kSpike2W, kSpike3W,
    kCobra1W, kCobra2W, kCobra3W,
    kBi1W, kBi6I,
};

// What a row shows until the first recalculation: "1w-toma" .. "6I BI".
inline constexpr std::array<std::string_view, kRowCount> kPlaceholders{
    "1w-toma",  "2w-toma",  "3w-toma",  "1w-BS",    "2w-BS", "3w-BS", "1w-spike",
    "2w-spike", "3w-spike", "1w-cobra", "2w-cobra", "3w-cobra", "1w BI", "6I BI"};

// The five-character label a calculator writes in front of its numbers.
inline constexpr std::array<std::string_view, kRowCount> kLabels{
    "T 1W ", "T 2W ", "T 3W ", "B 1W ", "B 2W ", "B 3W ", "S 1W ",
    "S 2W ", "S 3W ", "C 1W ", "C 2W ", "C 3W ", "D 1W ", "D 6I "};

inline constexpr std::size_t kLabelLength = 5;
static_assert([] {
    for (std::string_view label : kLabels)
        if (label.size() != kLabelLength) return false;
    return true;
}());

// What follows the label of a row whose calculator stopped before it.
inline constexpr std::string_view kNoResult = "----";

RowTexts PlaceholderRows();

// Receives each finished row text, by row index.
class RowSink {
public:
    virtual void SetRow(std::size_t row, std::string_view text) = 0;

protected:
    ~RowSink() = default;
};

// Fills a RowTexts.
class RowTextsSink final : public RowSink {
public:
    explicit RowTextsSink(RowTexts& rows) : rows_(rows) {}
    // Resized and overwritten rather than assigned: a row's length rarely
    // changes, and this takes a third of an assignment's instructions.
    void SetRow(std::size_t row, std::string_view text) override {
        std::string& kept = rows_[row];
        kept.resize(text.size());
        std::memmove(kept.data(), text.data(), text.size());
    }

private:
    RowTexts& rows_;
};

}  // namespace quib::calc
