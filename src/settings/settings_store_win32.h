// The settings file on disk: found, read once at start-up, and rewritten
// whole so that a crash or a power cut leaves the old file or the new one,
// never half of each. Problems with the file never stop Quib; each kind is
// told to the player once, as a message the caller shows.
#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <vector>

#include "settings/settings_file.h"
#include "settings/settings_location.h"

namespace quib::settings {

// The process's command-line arguments after the program name, in UTF-8.
std::vector<std::string> CommandLineArguments();

struct LoadOutcome {
    SavedSettings saved;  // start values wherever the file had nothing good
    std::string message;  // UTF-8, to tell the player; empty: nothing to tell
};

class SettingsStore {
public:
    // Settles which file this run uses (--settings PATH among args, else
    // quib.ini beside quib.exe, else %APPDATA%\Quib\quib.ini), as an
    // absolute path, so a later change of the current folder moves nothing.
    explicit SettingsStore(std::span<const std::string> args);

    // Once, before the windows appear. A file that is not text or is too
    // large is renamed to its .bad name (replacing an older one) and Quib
    // starts from the start values; a file that is there but cannot be read
    // or set aside is left alone and never written over in this run.
    LoadOutcome Load();

    // Writes these settings and the lines kept from the file: a temporary
    // file in the same folder, flushed, then moved over the old one. Creates
    // the per-user folder when missing; writes nothing when the text is what
    // the file already holds. Returns the message to tell the first time a
    // write fails, empty otherwise; later calls try again quietly.
    std::string Save(const SavedSettings& saved);

    const Location& location() const { return location_; }
    const std::wstring& path() const { return path_; }

private:
    bool Write(const std::string& text) const;

    Location location_;
    std::wstring path_;
    std::vector<KeptLine> kept_;
    std::string lastText_;  // what the file says, as Serialize would write it; empty: unknown
    bool leaveFileAlone_ = false;
    bool toldCannotSave_ = false;
};

}  // namespace quib::settings
