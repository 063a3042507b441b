// The program's name and version, shared by the command-line tool, the About
// box and the version resource.
#pragma once

namespace quib {

inline constexpr const char* kAppTitle = "Quib";
inline constexpr int kVersionMajor = 9;
inline constexpr int kVersionMinor = 4;
inline constexpr int kVersionRevision = 3;
inline constexpr const char* kVersionText = "9.4.3";

}  // namespace quib
