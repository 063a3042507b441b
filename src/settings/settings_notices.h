// What became of reading and writing the settings file, and what the player
// is told about it (UTF-8).
#pragma once

#include <string>
#include <string_view>

#include "text/texts.h"

namespace quib::settings {

enum class LoadResult {
    Read,            // read, or not there yet: nothing to tell
    SetAside,        // unreadable: renamed to asideName in its folder; start values
    LeftAlone,       // there, but it could not be opened or read (locked by another
                     // program, no access): start values, and the file is not
                     // written over in this run
    CannotSetAside,  // read but unreadable as settings, and it could not be renamed:
                     // start values, and the file is not written over in this run
    NotAFile,        // something other than a file there (a folder, a device): start
                     // values, and nothing is written there in this run
    DeviceName,      // the path names a device (COM1, NUL): never opened; start values,
                     // nothing is written
    NoPlace,         // no folder to keep settings in: start values, nothing is written
};

struct LoadReport {
    LoadResult result = LoadResult::Read;
    std::string path;       // the settings file, in full
    std::string asideName;  // SetAside: the file's new name
};

enum class WriteResult {
    Written,     // the file holds these settings
    Failed,      // it does not; worth trying again
    NotWritten,  // the file is not written this run (see LoadResult)
};

// Empty when there is nothing to tell.
std::string LoadMessage(const text::Language& language, const LoadReport& report);

// A write failed after the last one had worked (or was the first).
std::string CannotSaveMessage(const text::Language& language, std::string_view path);

// The write when Quib closed failed: what changed in this run is lost.
std::string CannotSaveAtExitMessage(const text::Language& language, std::string_view path);

}  // namespace quib::settings
