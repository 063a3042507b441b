// Which settings file a run of Quib uses. Paths are UTF-8 Windows paths
// here; the Win32 side gathers the facts and widens the answer.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quib::settings {

inline constexpr std::string_view kFileName = "quib.ini";
inline constexpr std::string_view kPerUserFolderName = "Quib";
inline constexpr std::string_view kSettingsOption = "--settings";

struct LocationFacts {
    std::optional<std::string> commandLinePath;  // from --settings PATH
    std::string exeFolder;                       // the folder quib.exe runs from
    bool fileBesideExe = false;                  // kFileName exists in exeFolder
    std::string appData;                         // the roaming application-data folder; empty: unknown
};

enum class LocationKind {
    CommandLine,  // --settings PATH
    BesideExe,    // portable use: quib.ini next to quib.exe
    PerUser,      // %APPDATA%\Quib\quib.ini
    None,         // nowhere to keep settings
};

struct Location {
    LocationKind kind = LocationKind::None;
    std::string path;            // empty for None
    std::string folderToCreate;  // made when missing before a write; empty: the folder is the player's business
};

// The command line first, then a file beside the program, then the
// player's own application-data folder.
Location ChooseLocation(const LocationFacts& facts);

// PATH of "--settings PATH" or "--settings=PATH" among the arguments after
// the program name; the last one counts. Missing or empty: none, the usual
// location.
std::optional<std::string> SettingsPathArgument(std::span<const std::string> args);

// The folder part of a path ("C:\Games\quib.exe" -> "C:\Games"); empty when
// the path has none.
std::string FolderOf(std::string_view path);

// folder + '\' + name, with one separator whatever the folder ends with; an
// empty folder gives the name alone.
std::string JoinPath(std::string_view folder, std::string_view name);

// Where an unreadable file is set aside, and where a new file is written
// before it replaces the old one (in the same folder, so the replace is one
// rename on one volume).
std::string SetAsidePath(std::string_view path);
std::string TemporaryPath(std::string_view path);

}  // namespace quib::settings
