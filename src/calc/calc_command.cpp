#include "calc/calc_command.h"

#include <array>
#include <cstring>
#include <string>

#include "base/version.h"
#include "calc/formula_choice.h"
#include "calc/result_rows.h"
#include "calc/run_shots.h"
#include "calc/shot_inputs.h"
#include "numtext/number_format.h"

namespace quib::calc {
namespace {

constexpr std::string_view kUsage =
    "Usage: quib-calc [--toma 1|2|3] [--bs 1|2] [--angle 1|2] DISTANCE HEIGHT WIND ANGLE GROUND SLOPE PMAX\n"
    "       quib-calc [--toma 1|2|3] [--bs 1|2] [--angle 1|2] --batch\n"
    "       quib-calc --help | --version\n"
    "\n"
    "Prints the fourteen result rows for the seven input texts, one row a line.\n"
    "The texts are taken as typed into the boxes: they may be empty or not numbers.\n"
    "\n"
    "  --toma N   tomahawk formula 1, 2 or 3 (default 3)\n"
    "  --bs N     back-spin formula 1 or 2 (default 1)\n"
    "  --angle N  wind angle 1: as typed, 2: 90 minus the typed angle (default 1)\n"
    "  --batch    read cases from standard input, one a line, seven TAB-separated\n"
    "             texts; print each case's fourteen rows on one line, TAB-separated,\n"
    "             and an empty line for an empty line\n"
    "  --help     print this text\n"
    "  --version  print the program's version\n"
    "  --         every later argument is an input text, even one starting with --\n";

// Collects a recalculation's rows, which arrive family by family (a row a
// calculator did not write comes last), in buffers of their own: copied
// once in, once out.
class RowCollector final : public RowSink {
public:
    void SetRow(std::size_t row, std::string_view text) override {
        std::memcpy(text_[row], text.data(), text.size());
        size_[row] = text.size();
    }
    std::string_view operator[](std::size_t row) const { return {text_[row], size_[row]}; }

private:
    // The longest row: label, "0.00" text, space, "0.00" text.
    static constexpr std::size_t kMaxRowChars = kLabelLength + 2 * numtext::kFixed2MaxChars + 1;
    char text_[kRowCount][kMaxRowChars];
    std::size_t size_[kRowCount] = {};
};

class Output {
public:
    explicit Output(CommandIo& io) : io_(io) { buffer_.reserve(kFlushSize + 1024); }
    ~Output() { Flush(); }
    std::string& Buffer() { return buffer_; }
    void FlushIfFull() {
        if (buffer_.size() >= kFlushSize) Flush();
    }
    void Flush() {
        if (!buffer_.empty()) io_.Out(buffer_);
        buffer_.clear();
    }

private:
    static constexpr std::size_t kFlushSize = 1 << 16;
    CommandIo& io_;
    std::string buffer_;
};

int UsageError(CommandIo& io, std::string_view message) {
    std::string text = "quib-calc: ";
    text += message;
    text += "\n\n";
    text += kUsage;
    io.Err(text);
    return kExitUsage;
}

// A choice such as "--toma 2": the value must be one of 1..count.
bool ReadChoice(std::string_view value, int count, int& index) {
    if (value.size() != 1 || value[0] < '1' || value[0] >= '1' + count) return false;
    index = value[0] - '1';
    return true;
}

void Calculate(const InputTexts& texts, const FormulaChoice& choices, RowCollector& rows) {
    RunShots(ReadInputs(texts, choices.angleConvention), choices.tomaFormula, choices.bsFormula, rows);
}

// One batch line (without its line feed): its rows TAB-separated, or false
// when it does not hold exactly seven fields. An empty line gives an empty
// line, so that blank lines, such as one at the end of a file, keep the
// output's lines in step with the input's. Every line ends in a line feed,
// whether the input's lines end in CR LF or in LF, as the messages on
// standard error do.
bool BatchLine(std::string_view line, const FormulaChoice& choices, RowCollector& rows, std::string& out,
               std::size_t& fields) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // a line from a Windows file
    fields = 0;
    if (line.empty()) {
        out += '\n';
        return true;
    }
    InputTexts texts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        const std::string_view field = line.substr(start, tab == std::string_view::npos ? tab : tab - start);
        if (fields < texts.size()) texts[fields] = field;
        ++fields;
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    if (fields != texts.size()) return false;
    Calculate(texts, choices, rows);
    // The line is laid out in the buffer's own memory: one resize, then each
    // row and its separator copied in.
    std::size_t length = 0;
    for (std::size_t row = 0; row < kRowCount; ++row) length += rows[row].size() + 1;
    const std::size_t lineStart = out.size();
    out.resize(lineStart + length);
    char* p = out.data() + lineStart;
    for (std::size_t row = 0; row < kRowCount; ++row) {
        const std::string_view text = rows[row];
        std::memcpy(p, text.data(), text.size());
        p += text.size();
        *p++ = row + 1 < kRowCount ? '\t' : '\n';
    }
    return true;
}

int RunBatch(const FormulaChoice& choices, CommandIo& io) {
    RowCollector rows;
    Output out(io);
    std::string pending;  // the start of a line that continues in the next read
    std::array<char, 1 << 16> chunk;
    std::size_t lineNumber = 0;
    bool anyBad = false;

    const auto handle = [&](std::string_view line) {
        ++lineNumber;
        std::size_t fields = 0;
        if (!BatchLine(line, choices, rows, out.Buffer(), fields)) {
            anyBad = true;
            out.Flush();  // keep the messages in step with the rows before them
            io.Err("quib-calc: line " + std::to_string(lineNumber) + ": expected 7 TAB-separated fields, found " +
                   std::to_string(fields) + "\n");
        }
        out.FlushIfFull();
    };

    for (std::size_t size; (size = io.Read(chunk.data(), chunk.size())) > 0;) {
        std::string_view data(chunk.data(), size);
        for (std::size_t feed; (feed = data.find('\n')) != std::string_view::npos;) {
            if (pending.empty()) {
                handle(data.substr(0, feed));
            } else {
                pending.append(data.substr(0, feed));
                handle(pending);
                pending.clear();
            }
            data.remove_prefix(feed + 1);
        }
        pending.append(data);
    }
    if (!pending.empty()) handle(pending);  // a last line without a line feed
    return anyBad ? kExitUsage : kExitOk;
}

}  // namespace

int RunCalcCommand(std::span<const std::string_view> args, CommandIo& io) {
    FormulaChoice choices;
    bool batch = false;
    InputTexts texts;
    std::size_t textCount = 0;
    bool optionsEnded = false;

    for (std::size_t a = 0; a < args.size(); ++a) {
        const std::string_view arg = args[a];
        const bool isOption = !optionsEnded && arg.size() > 2 && arg.substr(0, 2) == "--";
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!isOption) {
            if (textCount < texts.size()) texts[textCount] = arg;
            ++textCount;
        } else if (arg == "--help") {
            io.Out(kUsage);
            return kExitOk;
        } else if (arg == "--version") {
            io.Out(std::string(kAppTitle) + " " + kVersionText + "\n");
            return kExitOk;
        } else if (arg == "--batch") {
            batch = true;
        } else if (arg == "--toma" || arg == "--bs" || arg == "--angle") {
            const bool hasValue = a + 1 < args.size();
            const std::string_view value = hasValue ? args[a + 1] : std::string_view();
            int index = 0;
            bool valid = false;
            if (arg == "--toma") {
                valid = ReadChoice(value, 3, index);
                if (valid) choices.tomaFormula = static_cast<std::int16_t>(index);
            } else if (arg == "--bs") {
                valid = ReadChoice(value, 2, index);
                if (valid) choices.bsFormula = static_cast<std::int16_t>(index);
            } else {
                valid = ReadChoice(value, 2, index);
                if (valid) choices.angleConvention = static_cast<AngleConvention>(index);
            }
            if (!valid) {
                const std::string range = arg == "--toma" ? "1, 2 or 3" : "1 or 2";
                return UsageError(io, std::string(arg) + " needs " + range);
            }
            ++a;
        } else {
            return UsageError(io, "unknown option " + std::string(arg));
        }
    }

    if (batch) {
        if (textCount != 0) return UsageError(io, "--batch takes no input texts");
        return RunBatch(choices, io);
    }
    if (textCount != texts.size()) {
        return UsageError(io, "expected 7 input texts, got " + std::to_string(textCount));
    }
    RowCollector rows;
    Calculate(texts, choices, rows);
    std::string out;
    for (std::size_t row = 0; row < kRowCount; ++row) {
        out += rows[row];
        out += '\n';
    }
    io.Out(out);
    return kExitOk;
}

}  // namespace quib::calc
