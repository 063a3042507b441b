#include "settings/settings_location.h"

#include <algorithm>

#include "settings/ascii_text.h"

namespace quib::settings {
namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

constexpr std::uint32_t kLastSetAsideNumber = 999'999'999;

}  // namespace

Location ChooseLocation(const LocationFacts& facts) {
    if (facts.commandLinePath && !facts.commandLinePath->empty())
        return {LocationKind::CommandLine, *facts.commandLinePath, FolderOf(*facts.commandLinePath)};
    if (facts.fileBesideExe) return {LocationKind::BesideExe, JoinPath(facts.exeFolder, kFileName), {}};
    if (!facts.appData.empty()) {
        std::string folder = JoinPath(facts.appData, kPerUserFolderName);
        std::string path = JoinPath(folder, kFileName);
        return {LocationKind::PerUser, std::move(path), std::move(folder)};
    }
    return {};
}

std::optional<std::string> SettingsPathArgument(std::span<const std::string> args) {
    std::optional<std::string> path;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        std::optional<std::string_view> value;
        if (arg == kSettingsOption) {
            if (i + 1 < args.size()) value = args[++i];
        } else if (arg.size() > kSettingsOption.size() && arg.starts_with(kSettingsOption) &&
                   arg[kSettingsOption.size()] == '=') {
            value = arg.substr(kSettingsOption.size() + 1);
        }
        if (value) path = value->empty() ? std::nullopt : std::optional<std::string>(*value);
    }
    return path;
}

std::string FolderOf(std::string_view path) {
    std::size_t end = path.size();
    while (end > 0 && !IsSeparator(path[end - 1])) --end;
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
    if (!path.empty() && !IsSeparator(path.back())) path += '\\';
    path += name;
    return path;
}

std::string TemporaryPath(std::string_view path) { return std::string(path) + ".tmp"; }

std::optional<std::uint32_t> SetAsideNumber(std::string_view fileName, std::string_view candidate) {
    constexpr std::string_view kSuffix = ".bad";
    if (candidate.size() < fileName.size() + kSuffix.size() || !SameName(candidate.substr(0, fileName.size()), fileName) ||
        !SameName(candidate.substr(candidate.size() - kSuffix.size()), kSuffix))
        return std::nullopt;
    std::string_view middle = candidate.substr(fileName.size(), candidate.size() - fileName.size() - kSuffix.size());
    if (middle.empty()) return 1;
    if (!middle.starts_with('.')) return std::nullopt;
    middle.remove_prefix(1);
    // Digits as SetAsideName writes them: no sign, no leading zero, nine at most.
    if (middle.empty() || middle.size() > 9 || middle.front() == '0') return std::nullopt;
    if (!std::all_of(middle.begin(), middle.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    const std::optional<std::int32_t> number = ParseInRange(middle, 2, static_cast<std::int32_t>(kLastSetAsideNumber));
    if (!number) return std::nullopt;
    return static_cast<std::uint32_t>(*number);
}

std::string SetAsideName(std::string_view fileName, std::uint32_t number) {
    std::string name(fileName);
    if (number > 1) {
        name += '.';
        name += std::to_string(number);
    }
    name += ".bad";
    return name;
}

SetAsidePlan PlanSetAside(std::string_view fileName, std::span<const std::string> namesInFolder) {
    struct Aside {
        std::uint32_t number;
        const std::string* name;
    };
    std::vector<Aside> asides;
    for (const std::string& name : namesInFolder)
        if (const std::optional<std::uint32_t> number = SetAsideNumber(fileName, name)) asides.push_back({*number, &name});
    std::sort(asides.begin(), asides.end(), [](const Aside& a, const Aside& b) { return a.number < b.number; });

    SetAsidePlan plan;
    std::uint32_t next = asides.empty() ? 1 : asides.back().number + 1;
    if (next > kLastSetAsideNumber) {
        // Only a name given by hand gets here: the lowest number free.
        next = 1;
        for (const Aside& aside : asides)
            if (aside.number == next) ++next;
    }
    plan.name = SetAsideName(fileName, next);
    // With the new one, the newest kSetAsideKept.
    const std::size_t keepOld = kSetAsideKept - 1;
    for (std::size_t i = 0; i + keepOld < asides.size(); ++i) plan.drop.push_back(*asides[i].name);
    return plan;
}

}  // namespace quib::settings
