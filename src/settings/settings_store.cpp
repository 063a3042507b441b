/*
 * SettingsFile reads the settings file once through a SettingsFileSystem and decides what each
 * answer means. A missing file gives start values, a file that is too large or does not parse is
 * renamed aside, and any other failure marks the file to be left alone for the run. Load fills
 * leaveFileAlone_, the Document the settings are written back into, and lastText_, which Save uses
 * to skip a write whose text is unchanged. Save writes a temporary file and renames it over the
 * real one.
 */
#include "settings/settings_store.h"

#include <utility>

namespace quib::settings {

SettingsFile::SettingsFile(SettingsFileSystem& files, Location location, std::string fullPath)
    : files_(files), location_(std::move(location)), path_(std::move(fullPath)) {}

LoadOutcome SettingsFile::Load() {
    LoadOutcome outcome;
    // An empty fullPath means the location had none, so there is nowhere to read from or write to.
    if (path_.empty()) {
        leaveFileAlone_ = true;
        outcome.report.result = LoadResult::NoPlace;
        return outcome;
    }
    outcome.report.path = path_;
    // Made absolute, as Windows opens it ("COM1" becomes "\\.\COM1", and
    // "COM1\." the device too); the player is told the path as given.
    if (IsDeviceName(path_)) {
        leaveFileAlone_ = true;
        outcome.report.result = LoadResult::DeviceName;
        outcome.report.path = location_.path;
        return outcome;
    }

    std::string bytes;
    // A file over kMaxRewrittenFileBytes comes back as TooLarge without its bytes.
    const ReadStatus status = files_.Read(path_, kMaxRewrittenFileBytes, bytes);
    switch (status) {
        case ReadStatus::Missing:
            // Missing is not a fault: the report stays Read with start values, leaveFileAlone_
            // stays false, and the first Save creates the file.
            return outcome;
        case ReadStatus::NotAFile:
            leaveFileAlone_ = true;
            outcome.report.result = LoadResult::NotAFile;
            return outcome;
        case ReadStatus::Failed:
            leaveFileAlone_ = true;
            outcome.report.result = LoadResult::LeftAlone;
            return outcome;
        case ReadStatus::TooLarge:
        case ReadStatus::Read:
            break;
    }
    ParseResult parsed;
    // A TooLarge file has no bytes to parse, so the status alone sends it aside.
    if (status == ReadStatus::Read) parsed = Parse(bytes);
    if (status == ReadStatus::TooLarge || parsed.verdict != FileVerdict::Ok) {
        outcome.report.result = SetAside(outcome.report.asideName);
        // Only a successful rename frees the name for a new file; a file still in place is kept
        // from being written over in this run.
        leaveFileAlone_ = outcome.report.result != LoadResult::SetAside;
        return outcome;
    }
    outcome.saved = parsed.saved;
    document_ = std::move(parsed.document);
    // A save of what was read changes nothing the file says, so it need not
    // touch the file.
    lastText_ = Serialize(outcome.saved, document_);
    return outcome;
}

LoadResult SettingsFile::SetAside(std::string& asideName) {
    const std::string folder = FolderOf(path_);
    const std::string fileName = FileNameOf(path_);
    // A folder's name is never given to the file, nor one found taken.
    std::vector<std::string> taken;
    // Each try lists the folder afresh, because another process may have taken names since the
    // last try.
    for (int attempt = 0; attempt < kSetAsideAttempts; ++attempt) {
        std::vector<std::string> files;
        for (FolderEntry& entry : files_.Entries(folder))
            (entry.folder ? taken : files).push_back(std::move(entry.name));
        const SetAsidePlan plan = PlanSetAside(fileName, files, taken);
        // An empty planned name means PlanSetAside found no name to use.
        if (plan.name.empty()) return LoadResult::CannotSetAside;
        const MoveStatus moved = files_.Move(path_, JoinPath(folder, plan.name));
        if (moved == MoveStatus::Moved) {
            // The old names PlanSetAside listed are deleted only after the move worked; a failed
            // delete is ignored.
            for (const std::string& old : plan.drop) files_.Delete(JoinPath(folder, old));
            asideName = plan.name;
            return LoadResult::SetAside;
        }
        // Only NameTaken earns another try, with that name added to taken; any other failure ends
        // the tries. Example: two taken names followed by a move on the third try gives SetAside;
        // three taken names give CannotSetAside.
        if (moved == MoveStatus::Failed) break;
        taken.push_back(plan.name);
    }
    return LoadResult::CannotSetAside;
}

WriteResult SettingsFile::Save(const SavedSettings& saved) {
    // Files marked at Load are never touched; the caller gets NotWritten rather than Failed.
    if (leaveFileAlone_) return WriteResult::NotWritten;
    std::string text = Serialize(saved, document_);
    // The same text as the file holds is reported as written without touching the disk.
    if (text == lastText_) return WriteResult::Written;
    if (!Write(text)) return WriteResult::Failed;
    // lastText_ changes only after a write worked, so after a failed save the next save writes
    // again.
    lastText_ = std::move(text);
    return WriteResult::Written;
}

bool SettingsFile::Write(const std::string& text) {
    // The result of creating folders is not checked; a folder that is still missing shows up when
    // the temporary file cannot be made.
    if (!location_.folderToCreate.empty()) files_.MakeFolders(location_.folderToCreate);
    const std::string temporary = TemporaryPath(path_);
    const WriteStatus written = files_.Write(temporary, text);
    // A temporary file that was never made may be another's: left alone.
    if (written == WriteStatus::NotCreated) return false;
    // The real file is replaced only by a complete temporary file; Incomplete or a failed Replace
    // deletes the temporary file and keeps the old one.
    if (written == WriteStatus::Done && files_.Replace(temporary, path_)) return true;
    files_.Delete(temporary);
    return false;
}

}  // namespace quib::settings
