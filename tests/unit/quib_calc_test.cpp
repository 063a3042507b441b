// The quib-calc command: its arguments, its batch mode and its exit status,
// through the portable command and through the built program.
#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/version.h"
#include "calc/calc_command.h"

namespace {

using namespace quib::calc;

const std::string kVersionLine = std::string(quib::kAppTitle) + " " + quib::kVersionText + "\n";

struct Result {
    int status;
    std::string out;
    std::string err;
};

class MemoryIo final : public CommandIo {
public:
    explicit MemoryIo(std::string input, std::size_t readSize) : input_(std::move(input)), readSize_(readSize) {}
    std::size_t Read(char* buffer, std::size_t size) override {
        const std::size_t n = std::min({size, readSize_, input_.size() - pos_});
        input_.copy(buffer, n, pos_);
        pos_ += n;
        return n;
    }
    void Out(std::string_view text) override { out.append(text); }
    void Err(std::string_view text) override { err.append(text); }
    std::string out, err;

private:
    std::string input_;
    std::size_t readSize_;
    std::size_t pos_ = 0;
};

// Small reads cut lines anywhere, as a pipe may.
Result Command(std::vector<std::string_view> args, std::string input = "", std::size_t readSize = 7) {
    MemoryIo io(std::move(input), readSize);
    const int status = RunCalcCommand(args, io);
    return {status, io.out, io.err};
}

std::string Lines(const std::vector<std::string>& lines, char separator = '\n') {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += lines[i] + (i + 1 < lines.size() ? separator : '\n');
    return text;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::istringstream lines(text);
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    return rows;
}

// The start values, worked by hand: Wind 1 at angle 0 is a head wind of 1
// (WindAlong 1, WindSide 0, so every correction is 0); Pmax 260.
//   T: X0 = 209; 2090/260 = 803.8 reaches 1000 at i = 8: (209 + 8 - 4) / 260;
//      2W 870.8 at i = 6: 209 / 240; 3W 950 exactly at i = 2: 203 / 220.
//   B: E = 210 - 1.2 + 19 = 227.8 over 250; 225.8 / 230; 223.8 / 210.
//   S: the wind factors 1.16, 1.00, 0.82 shorten the carry: 208.84 / 260,
//      209 / 240, 209.18 / 220.
//   C: carry 209, allowances 10, 13, 16; g = 8.04, 8.71 and exactly 9.5 need
//      8, 6 and 2 steps: (209 - 8 + 10) / 260, (209 - 6 + 13) / 240,
//      (209 - 2 + 16) / 220.
//   D 1W: X = 254, 97.7 reaches 100 at i = 1: (254 + 1 - 4) / 260.
//   D 6I: r = 36750 / 175 = 210, w = 1.35 * 210 / 140 = 2.025;
//      (210 - 2.025) * 2.5 / 14.
const std::vector<std::string> kStartRows = {
    "T 1W 0.00 8.19", "T 2W 0.00 8.71", "T 3W 0.00 9.23", "B 1W 0.00 9.11", "B 2W 0.00 9.82",
    "B 3W 0.00 10.66", "S 1W 0.00 8.03", "S 2W 0.00 8.71", "S 3W 0.00 9.51", "C 1W 0.00 8.12",
    "C 2W 0.00 9.00", "C 3W 0.00 10.14", "D 1W 0.00 9.65", "D 6I 0.00 37.14"};

TEST(QuibCalc, StartValues) {
    const Result r = Command({"210", "0", "1", "0", "100", "0", "260"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, Lines(kStartRows));
    EXPECT_EQ(r.err, "");
}

TEST(QuibCalc, FormulaChoicesAndRawTexts) {
    // Formula 1 and formula 3 differ with a side wind; "--" lets a text
    // start with two dashes.
    const Result toma1 = Command({"--toma", "1", "230", "4", "3", "90", "100", "2", "250"});
    const Result toma3 = Command({"230", "4", "3", "90", "100", "2", "250", "--toma", "3"});
    ASSERT_EQ(toma1.status, 0);
    ASSERT_EQ(toma3.status, 0);
    const std::vector<std::string> rows1 = SplitLines(toma1.out), rows3 = SplitLines(toma3.out);
    ASSERT_EQ(rows1.size(), 14u);
    ASSERT_EQ(rows3.size(), 14u);
    for (std::size_t row = 0; row < 14; ++row) {
        if (row < 3) {
            EXPECT_NE(rows1[row], rows3[row]);
        } else {
            EXPECT_EQ(rows1[row], rows3[row]);
        }
    }

    const Result bs2 = Command({"--bs", "2", "210", "0", "1", "90", "100", "0", "260"});
    EXPECT_EQ(bs2.out.substr(bs2.out.find("B 1W"), 14), "B 1W 1.06 9.16");

    // --angle 2 takes 90 minus the typed angle: 90 then reads as 0.
    EXPECT_EQ(Command({"--angle", "2", "210", "0", "1", "90", "100", "0", "260"}).out, Lines(kStartRows));

    // Empty and unreadable texts take the fallbacks; the wind text "-1" is
    // an input, not an option.
    const Result raw = Command({"--", "--x", "", "-1", "", "abc", "", "260"});
    EXPECT_EQ(raw.status, 0);
    EXPECT_EQ(raw.out.substr(0, 15), "T 1W 0.00 8.27\n");  // Distance 210, tail wind 1
}

TEST(QuibCalc, DivisionByZeroRows) {
    const Result r = Command({"210", "0", "1", "0", "100", "0", "30"});
    EXPECT_EQ(r.status, 0);
    const std::vector<std::string> rows = SplitLines(r.out);
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_EQ(rows[3], "B 1W 0.00 113.90");
    EXPECT_EQ(rows[4], "B 2W ----");
    EXPECT_EQ(rows[5], "B 3W ----");
}

TEST(QuibCalc, HelpAndVersion) {
    const Result help = Command({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: quib-calc", 0), 0u);
    EXPECT_EQ(help.err, "");
    const Result version = Command({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, kVersionLine);
}

TEST(QuibCalc, BadUsage) {
    const std::vector<std::vector<std::string_view>> cases = {
        {},
        {"210", "0", "1", "0", "100", "0"},
        {"210", "0", "1", "0", "100", "0", "260", "1"},
        {"--toma", "4", "210", "0", "1", "0", "100", "0", "260"},
        {"--toma", "0", "210", "0", "1", "0", "100", "0", "260"},
        {"--bs", "3", "210", "0", "1", "0", "100", "0", "260"},
        {"--angle", "12", "210", "0", "1", "0", "100", "0", "260"},
        {"210", "0", "1", "0", "100", "0", "260", "--toma"},
        {"--fast", "210", "0", "1", "0", "100", "0", "260"},
        {"--batch", "210"},
    };
    for (const auto& args : cases) {
        const Result r = Command(args);
        EXPECT_EQ(r.status, 2) << args.size();
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("Usage: quib-calc"), std::string::npos);
        EXPECT_EQ(r.err.rfind("quib-calc: ", 0), 0u) << r.err;
    }
}

TEST(QuibCalc, BatchPrintsOneLinePerCaseInOrder) {
    const std::string input = "210\t0\t1\t0\t100\t0\t260\n"
                              "210\t0\t1\t0\t100\t0\t30\r\n"  // a Windows line end
                              "210\t0\t1\t0\t100\t0\t260";     // no line feed at the end
    const Result r = Command({"--batch"}, input);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    const std::string start = Lines(kStartRows, '\t');
    const std::string pmax30 = Command({"210", "0", "1", "0", "100", "0", "30"}).out;
    std::string pmax30Line = pmax30;
    for (std::size_t i = 0; i + 1 < pmax30Line.size(); ++i) {
        if (pmax30Line[i] == '\n') pmax30Line[i] = '\t';
    }
    EXPECT_EQ(r.out, start + pmax30Line + start);

    // The choices apply to every line.
    const Result angle = Command({"--batch", "--angle", "2"}, "210\t0\t1\t90\t100\t0\t260\n");
    EXPECT_EQ(angle.out, start);
}

TEST(QuibCalc, BatchReportsLinesWithoutSevenFields) {
    const std::string good = "210\t0\t1\t0\t100\t0\t260\n";
    const std::string input = good + "210\t0\t1\n" + good + "210\n" + "1\t2\t3\t4\t5\t6\t7\t8\n" + good;
    const Result r = Command({"--batch"}, input);
    EXPECT_EQ(r.status, 2);
    const std::string start = Lines(kStartRows, '\t');
    EXPECT_EQ(r.out, start + start + start);
    EXPECT_EQ(r.err,
              "quib-calc: line 2: expected 7 TAB-separated fields, found 3\n"
              "quib-calc: line 4: expected 7 TAB-separated fields, found 1\n"
              "quib-calc: line 5: expected 7 TAB-separated fields, found 8\n");

    // Empty fields are fields: six tabs make a case.
    EXPECT_EQ(Command({"--batch"}, "\t\t\t\t\t\t\n").status, 0);
    // No input, no output.
    const Result empty = Command({"--batch"}, "");
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out, "");
}

// An empty line, with either line end, gives an empty line, so a file that
// ends in a blank line is no error; rows and messages alike end their lines
// in a line feed alone, whichever line end the input used.
TEST(QuibCalc, BatchBlankLinesAndLineEnds) {
    const std::string good = "210\t0\t1\t0\t100\t0\t260";
    const std::string start = Lines(kStartRows, '\t');
    struct Case {
        std::string input;
        int status;
        std::string out;
        std::string err;
    };
    const Case cases[] = {
        {good + "\n\n", 0, start + "\n", ""},
        {good + "\r\n\r\n", 0, start + "\n", ""},
        {"\n", 0, "\n", ""},
        {"\n\r\n" + good + "\n", 0, "\n\n" + start, ""},
        {good + "\n\n" + good + "\r\n\r\nbad\r\n" + good + "\r\n\r\n", 2, start + "\n" + start + "\n" + start + "\n",
         "quib-calc: line 5: expected 7 TAB-separated fields, found 1\n"},
        {" \n", 2, "", "quib-calc: line 1: expected 7 TAB-separated fields, found 1\n"},  // a blank is no empty line
    };
    for (const Case& c : cases) {
        for (const std::size_t readSize : {std::size_t{1}, std::size_t{7}, c.input.size()}) {
            const Result r = Command({"--batch"}, c.input, readSize);
            EXPECT_EQ(r.status, c.status) << c.input;
            EXPECT_EQ(r.out, c.out) << c.input;
            EXPECT_EQ(r.err, c.err) << c.input;
        }
    }
}

// The built program, with the process's own arguments, streams and status.
Result Program(const std::string& args, const std::string& input) {
    // Named for this process: tests run side by side (ctest -j, other
    // checkouts on the same machine) must not read each other's output.
    const std::string dir = ::testing::TempDir() + "quib_calc_" + std::to_string(::getpid()) + "_";
    const std::string in = dir + "in.txt", out = dir + "out.txt", err = dir + "err.txt";
    std::ofstream(in, std::ios::binary) << input;
    const std::string command =
        std::string("'") + QUIB_CALC_EXE + "' " + args + " <'" + in + "' >'" + out + "' 2>'" + err + "'";
    const int raw = std::system(command.c_str());
    const auto slurp = [](const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    };
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
}

TEST(QuibCalcProgram, RowsUsageAndBatchStatus) {
    const Result rows = Program("210 0 1 0 100 0 260", "");
    EXPECT_EQ(rows.status, 0);
    EXPECT_EQ(rows.out, Lines(kStartRows));

    // Texts arrive as UTF-8: full-width digits read as ASCII ones, and any
    // other non-ASCII character stops the number.
    const std::string distance230 = Program("230 0 1 0 100 0 260", "").out;
    EXPECT_NE(distance230, Lines(kStartRows));
    EXPECT_EQ(Program("'２３０' 0 1 0 100 0 260", "").out, distance230);
    EXPECT_EQ(Program("'２３０ｍ' 0 1 0 100 0 260", "").out, distance230);
    EXPECT_EQ(Program("'ｍ２３０' 0 1 0 100 0 260", "").out, Lines(kStartRows));
    EXPECT_EQ(Program("--batch", "\xef\xbc\x92\xef\xbc\x93\xef\xbc\x90\t0\t1\t0\t100\t0\t260\n").out,
              Program("--batch", "230\t0\t1\t0\t100\t0\t260\n").out);

    const Result usage = Program("--toma 9 210 0 1 0 100 0 260", "");
    EXPECT_EQ(usage.status, 2);
    EXPECT_EQ(usage.out, "");
    EXPECT_NE(usage.err.find("Usage: quib-calc"), std::string::npos);

    EXPECT_EQ(Program("--version", "").out, kVersionLine);

    const Result batch = Program("--batch", "210\t0\t1\t0\t100\t0\t260\nbad\n210\t0\t1\t0\t100\t0\t260\n");
    EXPECT_EQ(batch.status, 2);
    EXPECT_EQ(batch.out, Lines(kStartRows, '\t') + Lines(kStartRows, '\t'));
    EXPECT_EQ(batch.err, "quib-calc: line 2: expected 7 TAB-separated fields, found 1\n");

    // A Windows file with a bad line and a blank last line: only the bad
    // line is reported, and both streams end their lines in a line feed.
    const Result windows = Program("--batch", "210\t0\t1\t0\t100\t0\t260\r\nbad\r\n\r\n");
    EXPECT_EQ(windows.status, 2);
    EXPECT_EQ(windows.out, Lines(kStartRows, '\t') + "\n");
    EXPECT_EQ(windows.err, "quib-calc: line 2: expected 7 TAB-separated fields, found 1\n");
}

}  // namespace
