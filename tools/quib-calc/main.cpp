// quib-calc: the shot rows on the command line. Everything but the process
// plumbing lives in calc/calc_command.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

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
    std::string out;
    for (const wchar_t* p = text; *p != 0; ++p) {
        char32_t c = static_cast<char16_t>(*p);
        if (c >= 0xD800 && c <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char16_t>(p[1]) - 0xDC00);
            ++p;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;  // a lone surrogate
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

int wmain(int argc, wchar_t** argv) {
    // Bytes in and out as they are: no CR LF translation, no end at Ctrl+Z.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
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
