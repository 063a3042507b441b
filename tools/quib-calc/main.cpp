// quib-calc: the shot rows on the command line. Everything but the process
// plumbing lives in calc/calc_command.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "base/utf16.h"
#include "calc/calc_command.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

class ProcessIo final : public quib::calc::CommandIo {
public:
    std::size_t Read(char* buffer, std::size_t size) override { return std::fread(buffer, 1, size, stdin); }
    void Out(std::string_view text) override { std::fwrite(text.data(), 1, text.size(), stdout); }
    void Err(std::string_view text) override { std::fwrite(text.data(), 1, text.size(), stderr); }
};

int Run(const std::vector<std::string>& args) {
    std::vector<std::string_view> views(args.begin(), args.end());
    ProcessIo io;
    const int status = quib::calc::RunCalcCommand(views, io);
    std::fflush(stdout);
    return status;
}

}  // namespace

#ifdef _WIN32

// The arguments arrive as UTF-16; the command reads UTF-8, so that a
// character that is no ASCII digit stops a number instead of being mapped
// to one by the ANSI code page.
std::string Utf8(const wchar_t* text) {
    std::u16string units;
    for (const wchar_t* p = text; *p != 0; ++p) units.push_back(static_cast<char16_t>(*p));
    return quib::Utf16ToUtf8(units);
}

int wmain(int argc, wchar_t** argv) {
    // Bytes in and out as they are: no CR LF translation, no end at Ctrl+Z.
    // Standard error too, so that its messages end their lines as the rows
    // on standard output do, and a script reading both splits them alike.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.push_back(Utf8(argv[i]));
    return Run(args);
}

#else

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return Run(args);
}

#endif
