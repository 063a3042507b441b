// Where the running program's file is: the settings file may live beside it,
// and the guide does.
#pragma once

#include <string>

namespace quib::win32 {

// The full path of this program's .exe, empty when the system will not say.
std::wstring ProgramPath();

}  // namespace quib::win32
