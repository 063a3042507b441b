// The settings file on disk: found, read once at start-up, and rewritten
// whole so that a crash or a power cut leaves the old file or the new one,
// never half of each. Problems with the file never stop Quib; what became of
// each read and write is reported for the application core to tell. What
// each answer of the file system means is SettingsFile's to decide.
#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <vector>

#include "settings/settings_store.h"

namespace quib::settings {

// The process's command-line arguments after the program name, in UTF-8.
std::vector<std::string> CommandLineArguments();

class Win32SettingsFileSystem final : public SettingsFileSystem {
public:
    ReadStatus Read(const std::string& path, std::size_t maxBytes, std::string& bytes) override;
    std::vector<FolderEntry> Entries(const std::string& folder) override;
    MoveStatus Move(const std::string& from, const std::string& to) override;
    void Delete(const std::string& path) override;
    void MakeFolders(const std::string& folder) override;
    WriteStatus Write(const std::string& path, std::string_view text) override;
    bool Replace(const std::string& from, const std::string& to) override;
};

class SettingsStore {
public:
    // Settles which file this run uses (--settings PATH among args, else
    // quib.ini beside quib.exe, else %APPDATA%\Quib\quib.ini), as an
    // absolute path, so a later change of the current folder moves nothing.
    explicit SettingsStore(std::span<const std::string> args);

    // See SettingsFile.
    LoadOutcome Load() { return file_.Load(); }
    WriteResult Save(const SavedSettings& saved) { return file_.Save(saved); }

private:
    explicit SettingsStore(const Location& location);

    Win32SettingsFileSystem files_;
    SettingsFile file_;
};

}  // namespace quib::settings
