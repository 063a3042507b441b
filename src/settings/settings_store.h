// The settings file as one run of Quib keeps it: what a read found means
// (read, set aside, left alone), where an unreadable file goes, and when a
// save need not touch the file, decided here over what the file system
// reports. The file system itself stands behind SettingsFileSystem: the
// Win32 one in the program, a fake in the tests.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings_file.h"
#include "settings/settings_location.h"
#include "settings/settings_notices.h"

namespace quib::settings {

enum class ReadStatus {
    Read,      // the whole file is in the bytes
    Missing,   // nothing of that name, or its folder is missing
    TooLarge,  // a file over the size asked for: not read
    NotAFile,  // a folder, a device, anything but a file on a disk: not read from
    Failed,    // a file that could not be opened or read (locked, no access)
};

enum class MoveStatus {
    Moved,
    NameTaken,  // something has the new name already: nothing moved
    Failed,     // anything else: nothing moved
};

enum class WriteStatus {
    Done,        // the whole text is in the file and on the disk
    NotCreated,  // no file was made (one of that name may be someone else's)
    Incomplete,  // a file was made, but not all of the text reached the disk
};

// What is in a folder; folder: a folder, not a file.
struct FolderEntry {
    std::string name;
    bool folder = false;
};

// Paths are UTF-8 Windows paths.
class SettingsFileSystem {
public:
    // The whole file when it is a file on a disk of at most maxBytes. A path
    // that is not such a file is never opened for reading: a device may wait
    // for what never comes.
    virtual ReadStatus Read(const std::string& path, std::size_t maxBytes, std::string& bytes) = 0;
    virtual std::vector<FolderEntry> Entries(const std::string& folder) = 0;
    // Renames a file, never over anything already there.
    virtual MoveStatus Move(const std::string& from, const std::string& to) = 0;
    virtual void Delete(const std::string& path) = 0;
    // The folder and any missing above it.
    virtual void MakeFolders(const std::string& folder) = 0;
    // A new file of this text (over one of that name), flushed to the disk.
    virtual WriteStatus Write(const std::string& path, std::string_view text) = 0;
    // from takes the place of to, in one rename that leaves one or the other.
    virtual bool Replace(const std::string& from, const std::string& to) = 0;

protected:
    ~SettingsFileSystem() = default;
};

// Another Quib may take the name planned for a set-aside file meanwhile: the
// name is planned afresh this many times.
inline constexpr int kSetAsideAttempts = 3;

struct LoadOutcome {
    SavedSettings saved;  // start values wherever the file had nothing good
    LoadReport report;
};

class SettingsFile {
public:
    // fullPath: the location's path made absolute (empty when there is none),
    // so a later change of the current folder moves nothing.
    SettingsFile(SettingsFileSystem& files, Location location, std::string fullPath);

    // Once, before the windows appear. A file that is not text or is too
    // large is set aside under a new numbered name (PlanSetAside) and Quib
    // starts from the start values; a file that is there but cannot be read
    // or set aside, and anything that is not a file, is left alone and never
    // written over in this run; a device's name is never opened.
    LoadOutcome Load();

    // Writes these settings into the lines read from the file: a temporary
    // file in the same folder, flushed, then moved over the old one. Creates
    // the file's folder when missing; writes nothing when the text is what
    // the file already holds.
    WriteResult Save(const SavedSettings& saved);

    const std::string& path() const { return path_; }

private:
    LoadResult SetAside(std::string& asideName);
    bool Write(const std::string& text);

    SettingsFileSystem& files_;
    Location location_;
    std::string path_;
    Document document_;     // the file as read
    std::string lastText_;  // what the file says, as Serialize would write it; empty: unknown
    bool leaveFileAlone_ = false;
};

}  // namespace quib::settings
