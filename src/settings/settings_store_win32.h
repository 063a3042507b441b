// The settings file on disk: found, read once at start-up, and rewritten
// whole so that a crash or a power cut leaves the old file or the new one,
// never half of each. Problems with the file never stop Quib; what became of
// each read and write is reported for the application core to tell.
#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <vector>

#include "settings/settings_file.h"
#include "settings/settings_location.h"
#include "settings/settings_notices.h"

namespace quib::settings {

// The process's command-line arguments after the program name, in UTF-8.
std::vector<std::string> CommandLineArguments();

struct LoadOutcome {
    SavedSettings saved;  // start values wherever the file had nothing good
    LoadReport report;
};

class SettingsStore {
public:
    // Settles which file this run uses (--settings PATH among args, else
    // quib.ini beside quib.exe, else %APPDATA%\Quib\quib.ini), as an
    // absolute path, so a later change of the current folder moves nothing.
    explicit SettingsStore(std::span<const std::string> args);

    // Once, before the windows appear. A file that is not text or is too
    // large is set aside under a new numbered name (PlanSetAside) and Quib
    // starts from the start values; a file that is there but cannot be read
    // or set aside is left alone and never written over in this run.
    LoadOutcome Load();

    // Writes these settings into the lines read from the file: a temporary
    // file in the same folder, flushed, then moved over the old one. Creates
    // the file's folder when missing; writes nothing when the text is what
    // the file already holds.
    WriteResult Save(const SavedSettings& saved);

    const Location& location() const { return location_; }
    const std::wstring& path() const { return path_; }

private:
    bool Write(const std::string& text) const;
    // The unreadable file renamed; its new name, empty when it could not be.
    std::string SetAside() const;

    Location location_;
    std::wstring path_;
    Document document_;     // the file as read
    std::string lastText_;  // what the file says, as Serialize would write it; empty: unknown
    bool leaveFileAlone_ = false;
};

}  // namespace quib::settings
