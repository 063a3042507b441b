#include "about/sysinfo_lookup.h"

#include <cstddef>
#include <utility>

#include "base/utf16.h"
#include "numtext/number_format.h"
#include "numtext/number_parse.h"

namespace quib::about {
namespace {

// A text value: UTF-16LE code units without the terminating NUL. A stray
// surrogate becomes U+FFFD; a trailing odd byte is ignored.
std::string TextOfValue(const std::vector<std::uint8_t>& bytes) {
    std::u16string units =
        Utf16Units(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!units.empty() && units.back() == 0) units.pop_back();
    return Utf16ToUtf8(units);
}

// A number value read as characters, one per byte without a terminating NUL,
// from the last to the first, each written as its hexadecimal code (upper
// case, no leading zeros) after what the text already holds; the whole is then
// read as an &h number and written as a plain number.
std::string NumberOfValue(std::vector<std::uint8_t> bytes, const std::string& before) {
    if (!bytes.empty() && bytes.back() == 0) {
        bytes.pop_back();
    }
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string hex = before;
    for (auto it = bytes.rbegin(); it != bytes.rend(); ++it) {
        if (*it >= 0x10) {
            hex += kHexDigits[*it >> 4];
        }
        hex += kHexDigits[*it & 0x0F];
    }
    const numtext::ParsedNumber number = numtext::ParseNumber("&h" + hex);
    return numtext::FormatGeneral(number.fits ? number.value : 0);
}

}  // namespace

bool GetKeyValue(const RegistryFunctions& registry, RegistryRoot root, std::string_view keyPath,
                 std::string_view valueName, std::string& text) {
    const std::optional<RegistryKey> key = registry.openKey(root, keyPath, kKeyRead);
    if (!key) {
        text.clear();
        return false;
    }
    const RegistryValue value = registry.queryValue(*key, valueName);
    // Only a text or a number is a path to try; a value of any other type
    // counts as unreadable, so the lookup goes on to the next key.
    const bool read = value.ok && (value.type == kRegSz || value.type == kRegDword);
    if (!read) {
        text.clear();
    } else if (value.type == kRegSz) {
        text = TextOfValue(value.bytes);
    } else {
        text = NumberOfValue(value.bytes, text);
    }
    registry.closeKey(*key);
    return read;
}

std::function<bool(RegistryRoot, std::string_view, std::string_view, std::string&)> RegistryLookup(
    RegistryFunctions registry) {
    return [registry = std::move(registry)](RegistryRoot root, std::string_view keyPath,
                                            std::string_view valueName, std::string& text) {
        return GetKeyValue(registry, root, keyPath, valueName, text);
    };
}

SysInfoOutcome StartSysInfo(const SysInfoServices& services) {
    try {
        std::string path;
        if (!services.getKeyValue(RegistryRoot::LocalMachine, kViewerKey, kViewerValue, path)) {
            if (!services.getKeyValue(RegistryRoot::LocalMachine, kViewerFolderKey, kViewerFolderValue, path)) {
                return {};
            }
            // The second key names the viewer's folder.
            const std::string file = path + kViewerFileName;
            if (!services.fileExists(file)) {
                return {};
            }
            path = file;
        }
        if (!services.startProgram(path)) {
            return {};
        }
        return {true, path};
    } catch (...) {  // whatever went wrong, the player gets the message
        return {};
    }
}

}  // namespace quib::about
