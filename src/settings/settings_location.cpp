#include "settings/settings_location.h"

namespace quib::settings {
namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

Location ChooseLocation(const LocationFacts& facts) {
    if (facts.commandLinePath && !facts.commandLinePath->empty())
        return {LocationKind::CommandLine, *facts.commandLinePath, {}};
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

std::string JoinPath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty() && !IsSeparator(path.back())) path += '\\';
    path += name;
    return path;
}

std::string SetAsidePath(std::string_view path) { return std::string(path) + ".bad"; }

std::string TemporaryPath(std::string_view path) { return std::string(path) + ".tmp"; }

}  // namespace quib::settings
