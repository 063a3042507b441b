// Which settings file a run of Quib uses. Paths are UTF-8 Windows paths
// here; the Win32 side gathers the facts and widens the answer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quib::settings {

inline constexpr std::string_view kFileName = "quib.ini";
inline constexpr std::string_view kPerUserFolderName = "Quib";
inline constexpr std::string_view kSettingsOption = "--settings";

struct LocationFacts {
    std::optional<std::string> commandLinePath;  // from --settings PATH
    std::string exeFolder;                       // the folder quib.exe runs from, a separator at its end or not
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
    // The file's folder when it may not exist yet (the per-user folder, a
    // --settings folder): made, with any missing above it, before each
    // write. Empty beside the program, whose folder exists.
    std::string folderToCreate;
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

// The part of a path after its last separator ("C:\Games\quib.ini" ->
// "quib.ini"); the whole path when it has none.
std::string FileNameOf(std::string_view path);

// folder + '\' + name, with one separator whatever the folder ends with; an
// empty folder gives the name alone.
std::string JoinPath(std::string_view folder, std::string_view name);

// Where a new file is written before it replaces the old one (in the same
// folder, so the replace is one rename on one volume).
std::string TemporaryPath(std::string_view path);

// Whether the last part of a path is a name Windows keeps for a device in
// every folder (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9 and the like, in any
// case, with or without an extension, trailing dots and spaces aside), or the
// path is in the device namespace (\\.\). Opening one opens the device: a
// serial port may wait for a line that never comes.
bool IsDeviceName(std::string_view path);

// An unreadable file is set aside in its folder under a numbered name,
// "quib.ini.bad", then "quib.ini.2.bad", "quib.ini.3.bad" and so on: the
// newest has the highest number, none is ever written over, and of them
// only the newest kSetAsideKept stay.
inline constexpr std::size_t kSetAsideKept = 5;

// The highest number a set-aside name has (eighteen digits): far beyond any
// count of files a folder holds, so a new name is one above the highest there
// even when a high one was given by hand.
inline constexpr std::uint64_t kLastSetAsideNumber = 999'999'999'999'999'999;

// 1 for "quib.ini.bad", n for "quib.ini.n.bad" (n from 2, as written); none
// for any other name. Names match without regard to ASCII case, as Windows
// matches them.
std::optional<std::uint64_t> SetAsideNumber(std::string_view fileName, std::string_view candidate);
std::string SetAsideName(std::string_view fileName, std::uint64_t number);

struct SetAsidePlan {
    std::string name;               // what the unreadable file is renamed to; empty: no name is free
    std::vector<std::string> drop;  // the oldest set-aside files, deleted once it is
};

// files: the names of the files in the folder (any others too); taken: the
// names of anything else there (a folder) or found taken meanwhile. The new
// name is above every set-aside number among both; only files are dropped.
// With kLastSetAsideNumber already there (a name given by hand) no name is
// above it, and none is planned: a lower one would pass for an older file.
SetAsidePlan PlanSetAside(std::string_view fileName, std::span<const std::string> files,
                          std::span<const std::string> taken = {});

}  // namespace quib::settings
