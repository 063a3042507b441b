// Finding and starting the system-information viewer for the About box's
// button. The registry, the file test and the program start are passed in,
// so the order of attempts runs and is tested without a window system.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quib::about {

enum class RegistryRoot { LocalMachine };

// An open registry key as the window side hands it out.
using RegistryKey = std::uintptr_t;

inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegDword = 4;
// Keys are opened for reading only: ordinary users have no write rights
// below the machine root, and the lookup never writes.
inline constexpr std::uint32_t kKeyRead = 0x20019;
// The largest value read, in characters; a longer value counts as unreadable.
inline constexpr std::size_t kValueBufferChars = 1024;

inline constexpr const char* kViewerKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr const char* kViewerValue = "PATH";
inline constexpr const char* kViewerFolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr const char* kViewerFolderValue = "MSINFO";
inline constexpr const char* kViewerFileName = "\\MSINFO32.EXE";

struct RegistryValue {
    bool ok = false;
    std::uint32_t type = 0;
    // The value's bytes as stored, cut to the size the registry reported.
    // Text values arrive as UTF-16LE, normally with their terminating NUL.
    std::vector<std::uint8_t> bytes;
};

struct RegistryFunctions {
    // Opens keyName below root with the given access mask; nothing on failure.
    std::function<std::optional<RegistryKey>(RegistryRoot, std::string_view keyName, std::uint32_t access)>
        openKey;
    // Reads one value of an open key (at most kValueBufferChars characters).
    std::function<RegistryValue(RegistryKey, std::string_view valueName)> queryValue;
    std::function<void(RegistryKey)> closeKey;
};

// Reads the value valueName of the key at keyPath below root into text
// (UTF-8). Text values are taken as they are; a number value becomes the
// number its bytes spell when read from the last to the first as hexadecimal
// codes, after what text held. Returns false, with text empty, when the key
// cannot be opened, the value cannot be read or is of any other type.
bool GetKeyValue(const RegistryFunctions& registry, RegistryRoot root, std::string_view keyPath,
                 std::string_view valueName, std::string& text);

struct SysInfoServices {
    std::function<bool(RegistryRoot, std::string_view keyPath, std::string_view valueName, std::string& text)>
        getKeyValue;
    // True when path names an existing normal file.
    std::function<bool(const std::string& path)> fileExists;
    // Starts the program in a normal window that takes the focus, without
    // waiting for it; true when it started.
    std::function<bool(const std::string& path)> startProgram;
};

// getKeyValue for SysInfoServices reading through the given registry.
std::function<bool(RegistryRoot, std::string_view, std::string_view, std::string&)> RegistryLookup(
    RegistryFunctions registry);

struct SysInfoOutcome {
    bool started = false;  // false: the window shows kSysInfoUnavailable
    std::string path;      // the program that was started
};

// Looks for the viewer under the first key, then in the folder the second key
// names, and starts it. Every failure on the way, thrown errors included,
// comes back as not started.
SysInfoOutcome StartSysInfo(const SysInfoServices& services);

}  // namespace quib::about
