// The quib-calc command apart from the process: the arguments and standard
// input go in, standard output and error come out, and an exit status is
// returned. The thin main in tools/quib-calc connects it to the process.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace quib::calc {

class CommandIo {
public:
    // Reads up to `size` bytes of standard input; 0 at its end.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;
    virtual void Out(std::string_view text) = 0;
    virtual void Err(std::string_view text) = 0;

protected:
    ~CommandIo() = default;
};

inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 2;  // bad usage, or a batch line without seven fields

// `args` are the arguments after the program name, as UTF-8.
//   quib-calc [--toma 1|2|3] [--bs 1|2] [--angle 1|2] DISTANCE HEIGHT WIND ANGLE GROUND SLOPE PMAX
//   quib-calc [--toma 1|2|3] [--bs 1|2] [--angle 1|2] --batch
//   quib-calc --help | --version
int RunCalcCommand(std::span<const std::string_view> args, CommandIo& io);

}  // namespace quib::calc
