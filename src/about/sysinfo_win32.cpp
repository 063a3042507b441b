#include "about/sysinfo_win32.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "about/about_texts.h"
#include "about/sysinfo_lookup.h"
#include "base/version.h"
#include "win32/message_box_win32.h"
#include "win32/text_win32.h"
#include "win32/unique_handle_win32.h"

namespace quib::about {
namespace {

// The portable lookup carries its own copies of these Windows numbers.
static_assert(kKeyRead == KEY_READ);
static_assert(kRegSz == REG_SZ && kRegDword == REG_DWORD);

using win32::UniqueRegistryKey;

// The keys the lookup has open. Each is closed when the lookup closes it,
// and any left open when this goes away.
class OpenKeys {
public:
    std::optional<RegistryKey> Open(RegistryRoot root, std::string_view keyName, std::uint32_t access) {
        const HKEY rootKey = root == RegistryRoot::LocalMachine ? HKEY_LOCAL_MACHINE : nullptr;
        HKEY key = nullptr;
        if (::RegOpenKeyExW(rootKey, win32::Widen(keyName).c_str(), 0, access, &key) != ERROR_SUCCESS) return {};
        keys_.emplace_back(key);
        return reinterpret_cast<RegistryKey>(key);
    }

    // A value longer than the buffer counts as unreadable.
    RegistryValue Query(RegistryKey key, std::string_view valueName) const {
        std::array<BYTE, kValueBufferChars * sizeof(wchar_t)> buffer{};
        DWORD type = 0;
        DWORD size = static_cast<DWORD>(buffer.size());
        RegistryValue value;
        if (::RegQueryValueExW(reinterpret_cast<HKEY>(key), win32::Widen(valueName).c_str(), nullptr, &type,
                               buffer.data(), &size) != ERROR_SUCCESS)
            return value;
        value.ok = true;
        value.type = type;
        value.bytes.assign(buffer.begin(), buffer.begin() + std::min<std::size_t>(size, buffer.size()));
        return value;
    }

    void Close(RegistryKey key) {
        std::erase_if(keys_,
                      [key](const UniqueRegistryKey& k) { return reinterpret_cast<RegistryKey>(k.get()) == key; });
    }

private:
    std::vector<UniqueRegistryKey> keys_;
};

// A normal file: neither a folder nor a device.
bool FileExists(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesW(win32::Widen(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

// Starts the program in a normal window that takes the focus and returns at
// once. The path is the application name, so Windows starts that file and
// never searches for another; the command line repeats it, quoted, as the
// program's own name.
bool StartProgram(const std::string& path) {
    const std::wstring application = win32::Widen(path);
    std::wstring commandLine = L"\"" + application + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process))
        return false;
    const win32::UniqueKernelHandle processHandle(process.hProcess);
    const win32::UniqueKernelHandle threadHandle(process.hThread);
    return true;
}

}  // namespace

void StartSysInfo(HWND owner, const text::Language& language) {
    OpenKeys keys;
    RegistryFunctions registry{
        [&keys](RegistryRoot root, std::string_view keyName, std::uint32_t access) {
            return keys.Open(root, keyName, access);
        },
        [&keys](RegistryKey key, std::string_view valueName) { return keys.Query(key, valueName); },
        [&keys](RegistryKey key) { keys.Close(key); },
    };
    const SysInfoServices services{RegistryLookup(std::move(registry)), FileExists, StartProgram};
    if (about::StartSysInfo(services).started) return;
    win32::MessageBoxOver(owner, text::Say(language, kSysInfoUnavailable), kAppTitle, MB_OK | MB_TOPMOST);
}

}  // namespace quib::about
