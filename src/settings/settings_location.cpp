/*
 * Decides which settings file a run uses and does the path text work around it, on strings alone
 * with no file system calls. ChooseLocation builds its answer with FolderOf and JoinPath;
 * IsDeviceName cuts a path's last part down to a bare name before matching it against device
 * names. SetAsideName writes numbered ".bad" names and SetAsideNumber reads them back, and
 * PlanSetAside uses both to pick a name above every number present and to list the oldest files to
 * delete.
 */
#include "settings/settings_location.h"

#include <algorithm>
#include <array>

#include "base/ascii_text.h"

namespace quib::settings {
namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Windows reads COM and LPT with a superscript one to three (UTF-8 here) as
// devices too.
constexpr std::array<std::string_view, 3> kSuperscriptDigits{"\xC2\xB9", "\xC2\xB2", "\xC2\xB3"};

}  // namespace

Location ChooseLocation(const LocationFacts& facts) {
    // An empty path falls through to the next choice; a path with no separator gives an empty
    // folder to create.
    if (facts.commandLinePath && !facts.commandLinePath->empty())
        return {LocationKind::CommandLine, *facts.commandLinePath, FolderOf(*facts.commandLinePath)};
    if (facts.fileBesideExe) return {LocationKind::BesideExe, JoinPath(facts.exeFolder, kFileName), {}};
    if (!facts.appData.empty()) {
        std::string folder = JoinPath(facts.appData, kPerUserFolderName);
        std::string path = JoinPath(folder, kFileName);
        return {LocationKind::PerUser, std::move(path), std::move(folder)};
    }
    // No application-data folder is known, so the default Location is returned: kind None and an
    // empty path.
    return {};
}

std::optional<std::string> SettingsPathArgument(std::span<const std::string> args) {
    std::optional<std::string> path;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        std::optional<std::string_view> value;
        if (arg == kSettingsOption) {
            // The next argument is taken as the path whatever it looks like; "--settings" given
            // last has no value, so an earlier path stands.
            if (i + 1 < args.size()) value = args[++i];
        } else if (arg.size() > kSettingsOption.size() && arg.starts_with(kSettingsOption) &&
                   arg[kSettingsOption.size()] == '=') {
            value = arg.substr(kSettingsOption.size() + 1);
        }
        // A later empty value clears an earlier path: "--settings=a --settings=" gives none.
        if (value) path = value->empty() ? std::nullopt : std::optional<std::string>(*value);
    }
    return path;
}

std::string FolderOf(std::string_view path) {
    std::size_t end = path.size();
    while (end > 0 && !IsSeparator(path[end - 1])) --end;
    // "quib.ini" has no separator, so its folder is empty.
    if (end == 0) return {};
    // "C:\quib.exe" keeps its root separator: "C:" alone would mean the
    // current folder of drive C.
    if (end == 1 || (end == 3 && path[1] == ':')) return std::string(path.substr(0, end));
    return std::string(path.substr(0, end - 1));
}

std::string FileNameOf(std::string_view path) {
    std::size_t start = path.size();
    while (start > 0 && !IsSeparator(path[start - 1])) --start;
    return std::string(path.substr(start));
}

std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    // A backslash is added only when the folder does not already end in either separator, so "C:\"
    // and "quib.ini" give "C:\quib.ini".
    if (!path.empty() && !IsSeparator(path.back())) path += '\\';
    path += name;
    return path;
}

std::string TemporaryPath(std::string_view path) { return std::string(path) + ".tmp"; }

bool IsDeviceName(std::string_view path) {
    if (path.starts_with("\\\\.\\") || path.starts_with("//./")) return true;
    std::string_view name = path.substr(path.size() - FileNameOf(path).size());
    // "C:COM1" is COM1 in drive C's current folder.
    const bool drive = name.size() >= 2 && name[1] == ':' && ((name[0] | 0x20) >= 'a' && (name[0] | 0x20) <= 'z');
    if (drive) name.remove_prefix(2);
    // What Windows ignores at the end of a name, then the extension (and a
    // stream or the colon of "COM1:"), then blanks before it.
    while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.remove_suffix(1);
    // "com1 .txt" first loses nothing at its end, is cut at the dot to "com1 ", then loses the
    // blank and becomes "com1"; "COM1:" becomes "COM1".
    name = name.substr(0, name.find_first_of(".:"));
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    for (const std::string_view device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"})
        if (SameName(name, device)) return true;
    if (name.size() < 4) return false;
    const std::string_view prefix = name.substr(0, 3);
    if (!SameName(prefix, "COM") && !SameName(prefix, "LPT")) return false;
    const std::string_view digit = name.substr(3);
    // A single digit must be 1 to 9, so COM0 is not a device; a superscript is two bytes and is
    // matched as the whole rest of the name.
    if (digit.size() == 1) return digit[0] >= '1' && digit[0] <= '9';
    return std::find(kSuperscriptDigits.begin(), kSuperscriptDigits.end(), digit) != kSuperscriptDigits.end();
}

std::optional<std::uint64_t> SetAsideNumber(std::string_view fileName, std::string_view candidate) {
    constexpr std::string_view kSuffix = ".bad";
    if (candidate.size() < fileName.size() + kSuffix.size() || !SameName(candidate.substr(0, fileName.size()), fileName) ||
        !SameName(candidate.substr(candidate.size() - kSuffix.size()), kSuffix))
        return std::nullopt;
    std::string_view middle = candidate.substr(fileName.size(), candidate.size() - fileName.size() - kSuffix.size());
    // The name with no number in it counts as 1.
    if (middle.empty()) return 1;
    if (!middle.starts_with('.')) return std::nullopt;
    middle.remove_prefix(1);
    // Digits as SetAsideName writes them: no sign, no leading zero, eighteen at most.
    if (middle.empty() || middle.size() > 18 || middle.front() == '0') return std::nullopt;
    std::uint64_t number = 0;
    for (const char c : middle) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + static_cast<std::uint64_t>(c - '0');
    }
    // "quib.ini.1.bad" is rejected, because SetAsideName writes 1 without a number.
    if (number < 2) return std::nullopt;
    return number;
}

std::string SetAsideName(std::string_view fileName, std::uint64_t number) {
    std::string name(fileName);
    if (number > 1) {
        name += '.';
        name += std::to_string(number);
    }
    name += ".bad";
    return name;
}

SetAsidePlan PlanSetAside(std::string_view fileName, std::span<const std::string> files,
                          std::span<const std::string> taken) {
    struct Aside {
        std::uint64_t number;
        const std::string* name;
    };
    std::vector<Aside> asides;
    for (const std::string& name : files)
        if (const std::optional<std::uint64_t> number = SetAsideNumber(fileName, name)) asides.push_back({*number, &name});
    std::sort(asides.begin(), asides.end(), [](const Aside& a, const Aside& b) { return a.number < b.number; });
    std::uint64_t highest = asides.empty() ? 0 : asides.back().number;
    // Taken names only raise the highest number; they are never listed for dropping.
    for (const std::string& name : taken)
        highest = std::max(highest, SetAsideNumber(fileName, name).value_or(0));

    SetAsidePlan plan;
    // With the highest number already in use, the name stays empty and nothing is dropped.
    if (highest >= kLastSetAsideNumber) return plan;
    plan.name = SetAsideName(fileName, highest + 1);
    // With the new one, the newest kSetAsideKept.
    const std::size_t keepOld = kSetAsideKept - 1;
    // With kSetAsideKept 5, keepOld is 4; six files numbered 1 to 6 drop 1 and 2, so 3 to 6 remain
    // alongside the new 7.
    for (std::size_t i = 0; i + keepOld < asides.size(); ++i) plan.drop.push_back(*asides[i].name);
    return plan;
}

}  // namespace quib::settings
