#include "win32/program_path_win32.h"

#include <windows.h>

namespace quib::win32 {
namespace {

// The full path of this program's .exe, empty when the system will not say.
std::wstring ProgramPath() {
    // GetModuleFileNameW cuts a long path to the buffer without saying how
    // long it is: grow the buffer until the path fits.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

}  // namespace

std::wstring ProgramFolder() {
    const std::wstring path = ProgramPath();
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

}  // namespace quib::win32
