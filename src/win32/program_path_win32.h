// Where the running program's file is: the settings file may live beside it,
// and the guide does.
#pragma once

#include <string>

namespace quib::win32 {

// The folder of this program's .exe, with the separator that ends it
// ("C:\Games\" for "C:\Games\quib.exe"), so a file name appended names a
// file beside the program; empty when the system will not say.
std::wstring ProgramFolder();

}  // namespace quib::win32
