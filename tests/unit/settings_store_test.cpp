/*
 * Tests SettingsFile against FakeFiles, an in-memory SettingsFileSystem that records every read,
 * move, delete, write and folder request. Load reads the path at most once and sets an unreadable
 * file aside under a planned .bad name. A locked file, a non-file or a device name is left
 * untouched and makes the run unwritable. Save writes through quib.ini.tmp and Replace, skips text
 * identical to what was loaded or last saved, and makes a folder only when the Location names one.
 * Each test checks both the reported outcome and what the fake's records show was attempted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "settings/settings_store.h"

namespace quib::settings {
namespace {

// A folder tree in memory that answers as the Win32 one does, and keeps
// what was asked of it.
class FakeFiles final : public SettingsFileSystem {
public:
    // Brace initialisation fills the fields in order {bytes, folder, device, locked}, so {"",
    // false, true} is a device.
    struct Node {
        std::string bytes;
        bool folder = false;
        bool device = false;  // a serial port, a pipe: not a file on a disk
        bool locked = false;  // another program holds it
    };
    // Keys are full paths. A folder's entries are found with FolderOf on each key, so no parent
    // folder needs a node of its own.
    std::map<std::string, Node> nodes;
    std::set<std::string> takenUnseen;  // names another Quib takes between the listing and the move
    bool moveFails = false;
    WriteStatus writeStatus = WriteStatus::Done;
    bool replaceFails = false;

    std::vector<std::string> reads, moves, deletes, writes, folders;

    // The checks run in the order missing, folder or device, locked, then size, so a locked folder
    // reports NotAFile and a locked oversized file reports Failed.
    ReadStatus Read(const std::string& path, std::size_t maxBytes, std::string& bytes) override {
        reads.push_back(path);
        const auto it = nodes.find(path);
        if (it == nodes.end()) return ReadStatus::Missing;
        if (it->second.folder || it->second.device) return ReadStatus::NotAFile;
        if (it->second.locked) return ReadStatus::Failed;
        if (it->second.bytes.size() > maxBytes) return ReadStatus::TooLarge;
        bytes = it->second.bytes;
        return ReadStatus::Read;
    }
    // Lists each node whose parent is exactly the folder, with its folder flag, so a set-aside
    // plan can count folders without dropping them.
    std::vector<FolderEntry> Entries(const std::string& folder) override {
        std::vector<FolderEntry> entries;
        for (const auto& [path, node] : nodes)
            if (FolderOf(path) == folder) entries.push_back({FileNameOf(path), node.folder});
        return entries;
    }
    // Only the target's name is recorded. An existing target, or one named in takenUnseen, gives
    // NameTaken before any other failure, so this fake never overwrites on a move.
    MoveStatus Move(const std::string& from, const std::string& to) override {
        moves.push_back(FileNameOf(to));
        if (nodes.contains(to) || takenUnseen.contains(FileNameOf(to))) return MoveStatus::NameTaken;
        if (moveFails || !nodes.contains(from)) return MoveStatus::Failed;
        nodes[to] = nodes[from];
        nodes.erase(from);
        return MoveStatus::Moved;
    }
    // Records the request even when nothing is at the path.
    void Delete(const std::string& path) override {
        deletes.push_back(FileNameOf(path));
        nodes.erase(path);
    }
    // Only records the request; Write needs no folder node to exist first.
    void MakeFolders(const std::string& folder) override { folders.push_back(folder); }
    // With NotCreated no node is made. Incomplete leaves a three-byte fragment for the caller to
    // delete, and Done stores the whole text.
    WriteStatus Write(const std::string& path, std::string_view text) override {
        writes.push_back(FileNameOf(path));
        if (writeStatus == WriteStatus::NotCreated) return writeStatus;
        nodes[path] = {writeStatus == WriteStatus::Done ? std::string(text) : std::string(text.substr(0, 3))};
        return writeStatus;
    }
    // Unlike Move, Replace overwrites an existing target.
    bool Replace(const std::string& from, const std::string& to) override {
        if (replaceFails || !nodes.contains(from)) return false;
        nodes[to] = nodes[from];
        nodes.erase(from);
        return true;
    }
};

const std::string kFolder = "C:\\Games\\Quib";
const std::string kPath = kFolder + "\\quib.ini";
// A well-formed file setting pmax to 233. The cases expect 260 whenever nothing usable is read.
const std::string kGood = "[main]\r\npmax=233\r\n";

SavedSettings Pmax(std::string text) {
    SavedSettings saved;
    saved.pmaxText = std::move(text);
    return saved;
}

std::string In(std::string_view name) { return JoinPath(kFolder, name); }

// What each thing found at the path means, what the player is told and
// whether the run may write there.
TEST(SettingsStore, WhatAReadMeans) {
    struct Case {
        const char* what;
        std::string given;  // the path as the player gave it
        std::map<std::string, FakeFiles::Node> nodes;
        LoadResult result;
        std::string pmax;       // as loaded
        std::string asideName;  // the file's new name
        bool read;              // the path was asked for at all
        bool writable;          // a later save writes the file
    };
    const std::string tooLarge(kMaxFileBytes + 1, ';');
    // Trace of "not text": the NUL byte makes the file unusable, so it moves to quib.ini.bad and
    // the loaded pmax is 260. The path is then free, so a later save writes there. Text from
    // Serialize is still read past kMaxFileBytes, up to kMaxRewrittenFileBytes. Device names are
    // refused before any read, and an exhausted numbering leaves the file in place and unwritable.
    const Case cases[] = {
        {"not there yet", kPath, {}, LoadResult::Read, "260", "", true, true},
        {"a good file", kPath, {{kPath, {kGood}}}, LoadResult::Read, "233", "", true, true},
        {"not text", kPath, {{kPath, {kGood + '\0'}}}, LoadResult::SetAside, "260", "quib.ini.bad", true, true},
        {"over the cap for a player's file", kPath, {{kPath, {kGood + tooLarge}}}, LoadResult::SetAside, "260",
         "quib.ini.bad", true, true},
        {"over every cap", kPath, {{kPath, {std::string(kMaxRewrittenFileBytes + 1, ';')}}}, LoadResult::SetAside,
         "260", "quib.ini.bad", true, true},
        {"Quib's own file past the player's cap", kPath,
         {{kPath, {Serialize(Pmax("244")) + tooLarge}}}, LoadResult::Read, "244", "", true, true},
        {"held by another program", kPath, {{kPath, {kGood, false, false, true}}}, LoadResult::LeftAlone, "260", "",
         true, false},
        {"a folder of that name", kPath, {{kPath, {"", true}}}, LoadResult::NotAFile, "260", "", true, false},
        {"a device behind an ordinary name", kPath, {{kPath, {"", false, true}}}, LoadResult::NotAFile, "260", "",
         true, false},
        {"a device's name", "COM1", {}, LoadResult::DeviceName, "260", "", false, false},
        {"a device's name with an extension, in a folder", In("nul.ini"), {}, LoadResult::DeviceName, "260", "",
         false, false},
        {"a device's name only once made absolute", "COM1\\.", {}, LoadResult::DeviceName, "260", "", false, false},
        {"unreadable, and a folder has the first set-aside name", kPath,
         {{kPath, {kGood + '\0'}}, {In("quib.ini.bad"), {"", true}}}, LoadResult::SetAside, "260", "quib.ini.2.bad",
         true, true},
        {"unreadable, and no number is above the last one there", kPath,
         {{kPath, {kGood + '\0'}}, {In("quib.ini.999999999999999999.bad"), {"x"}}}, LoadResult::CannotSetAside, "260",
         "", true, false},
    };
    for (const Case& c : cases) {
        FakeFiles files;
        files.nodes = c.nodes;
        // As the system makes it absolute.
        const std::string path = c.given == "COM1" ? "\\\\.\\COM1" : c.given == "COM1\\." ? In("COM1") : c.given;
        SettingsFile file(files, {LocationKind::CommandLine, c.given, ""}, path);
        const LoadOutcome loaded = file.Load();
        EXPECT_EQ(loaded.report.result, c.result) << c.what;
        EXPECT_EQ(loaded.saved.pmaxText, c.pmax) << c.what;
        EXPECT_EQ(loaded.report.asideName, c.asideName) << c.what;
        EXPECT_EQ(loaded.report.path, c.given) << c.what;
        EXPECT_EQ(files.reads.size(), c.read ? 1u : 0u) << c.what;
        // A set-aside file must keep its bytes unchanged, and nothing may remain at the original
        // path.
        if (!c.asideName.empty()) {
            EXPECT_EQ(files.nodes.at(In(c.asideName)).bytes, c.nodes.at(kPath).bytes) << c.what;
            EXPECT_FALSE(files.nodes.contains(kPath)) << c.what;
        }

        // Writable cases must hold pmax 250 at the real path. The others must have written nothing
        // and left every node, the original file included, exactly as it was.
        const auto before = files.nodes;
        const WriteResult saved = file.Save(Pmax("250"));
        EXPECT_EQ(saved, c.writable ? WriteResult::Written : WriteResult::NotWritten) << c.what;
        if (c.writable) {
            EXPECT_EQ(Parse(files.nodes.at(path).bytes).saved.pmaxText, "250") << c.what;
        } else {
            EXPECT_TRUE(files.writes.empty()) << c.what;
            EXPECT_EQ(files.nodes.size(), before.size()) << c.what;
            if (c.nodes.contains(kPath)) {
                EXPECT_EQ(files.nodes.at(kPath).bytes, c.nodes.at(kPath).bytes) << c.what;
            }
        }
    }
}

TEST(SettingsStore, NoPlaceIsNeverWritten) {
    FakeFiles files;
    // An empty Location and path mean NoPlace, and neither Load nor Save may touch the file
    // system.
    SettingsFile file(files, {}, "");
    EXPECT_EQ(file.Load().report.result, LoadResult::NoPlace);
    EXPECT_EQ(file.Save(Pmax("250")), WriteResult::NotWritten);
    EXPECT_TRUE(files.reads.empty());
    EXPECT_TRUE(files.writes.empty());
}

// The set-aside name is planned afresh when another took it meanwhile, a
// few times; any other failure leaves the file where it is.
TEST(SettingsStore, SetAsideAttempts) {
    struct Case {
        const char* what;
        std::set<std::string> takenUnseen;
        bool moveFails;
        std::vector<std::string> moves;  // the names tried, in order
        LoadResult result;
        std::vector<std::string> deletes;
    };
    // In every case quib.ini.bad is a folder and .2 through .6 are files, so the plan gives .7.
    // Five files plus the new one is six, so the oldest file, .2, is dropped, and only after the
    // move succeeds. A taken name is replanned, three tries at most, while a refused move is not
    // retried.
    const Case cases[] = {
        {"the first name free", {}, false, {"quib.ini.7.bad"}, LoadResult::SetAside, {"quib.ini.2.bad"}},
        {"taken meanwhile: the next number", {"quib.ini.7.bad"}, false, {"quib.ini.7.bad", "quib.ini.8.bad"},
         LoadResult::SetAside, {"quib.ini.2.bad"}},
        {"taken every time",
         {"quib.ini.7.bad", "quib.ini.8.bad", "quib.ini.9.bad", "quib.ini.10.bad"},
         false,
         {"quib.ini.7.bad", "quib.ini.8.bad", "quib.ini.9.bad"},
         LoadResult::CannotSetAside,
         {}},
        {"the rename refused", {}, true, {"quib.ini.7.bad"}, LoadResult::CannotSetAside, {}},
    };
    for (const Case& c : cases) {
        FakeFiles files;
        files.nodes[kPath] = {kGood + '\0'};
        // The oldest files go, never a folder.
        files.nodes[In("quib.ini.bad")] = {"", true};
        for (const char* old : {"quib.ini.2.bad", "quib.ini.3.bad", "quib.ini.4.bad", "quib.ini.5.bad", "quib.ini.6.bad"})
            files.nodes[In(old)] = {old};
        files.takenUnseen = c.takenUnseen;
        files.moveFails = c.moveFails;
        SettingsFile file(files, {LocationKind::CommandLine, kPath, ""}, kPath);
        EXPECT_EQ(file.Load().report.result, c.result) << c.what;
        EXPECT_EQ(files.moves, c.moves) << c.what;
        EXPECT_EQ(files.deletes, c.deletes) << c.what;
        // When the set-aside fails, the unreadable file stays at its path.
        EXPECT_EQ(files.nodes.contains(kPath), c.result != LoadResult::SetAside) << c.what;
    }
}

// A save goes through a temporary file beside the file, and a file that
// already says what it would say is not touched.
TEST(SettingsStore, Saves) {
    struct Case {
        const char* what;
        std::string pmax;
        WriteStatus writeStatus;
        bool replaceFails;
        WriteResult result;
        std::vector<std::string> writes;
        std::vector<std::string> deletes;
    };
    // Unchanged text writes nothing and asks for no folder, yet still reports Written. After
    // NotCreated there is no temporary file of its own to delete, so an existing quib.ini.tmp is
    // left alone. An incomplete write or a failed Replace deletes the temporary file.
    const Case cases[] = {
        {"unchanged", "233", WriteStatus::Done, false, WriteResult::Written, {}, {}},
        {"changed", "250", WriteStatus::Done, false, WriteResult::Written, {"quib.ini.tmp"}, {}},
        {"no temporary file could be made: one of that name is left alone", "250", WriteStatus::NotCreated, false,
         WriteResult::Failed, {"quib.ini.tmp"}, {}},
        {"the disk filled", "250", WriteStatus::Incomplete, false, WriteResult::Failed, {"quib.ini.tmp"},
         {"quib.ini.tmp"}},
        {"the rename failed", "250", WriteStatus::Done, true, WriteResult::Failed, {"quib.ini.tmp"}, {"quib.ini.tmp"}},
    };
    for (const Case& c : cases) {
        FakeFiles files;
        files.nodes[kPath] = {kGood};
        SettingsFile file(files, {LocationKind::CommandLine, kPath, kFolder}, kPath);
        ASSERT_EQ(file.Load().report.result, LoadResult::Read);
        files.writeStatus = c.writeStatus;
        files.replaceFails = c.replaceFails;
        EXPECT_EQ(file.Save(Pmax(c.pmax)), c.result) << c.what;
        EXPECT_EQ(files.writes, c.writes) << c.what;
        EXPECT_EQ(files.deletes, c.deletes) << c.what;
        // MakeFolders is asked for the location's folder exactly when a write is attempted.
        EXPECT_EQ(files.folders, c.writes.empty() ? std::vector<std::string>{} : std::vector<std::string>{kFolder})
            << c.what;
        const bool written = c.result == WriteResult::Written && !c.writes.empty();
        // Saving goes through Serialize with the loaded document, so the rest of the original text
        // carries over. A failed save leaves the original bytes.
        EXPECT_EQ(files.nodes.at(kPath).bytes, written ? Serialize(Pmax(c.pmax), Parse(kGood).document) : kGood)
            << c.what;
        if (c.result == WriteResult::Failed) {
            EXPECT_FALSE(files.nodes.contains(In("quib.ini.tmp"))) << c.what;
            // Tried again at the next save, which now works.
            files.writeStatus = WriteStatus::Done;
            files.replaceFails = false;
            // A failed save must not count the text as saved, so the same text is written in full
            // on the next call.
            EXPECT_EQ(file.Save(Pmax(c.pmax)), WriteResult::Written) << c.what;
            EXPECT_EQ(Parse(files.nodes.at(kPath).bytes).saved.pmaxText, c.pmax) << c.what;
        }
        // Written once, the same text is not written again.
        const std::size_t writes = files.writes.size();
        EXPECT_EQ(file.Save(Pmax(c.pmax)), WriteResult::Written) << c.what;
        EXPECT_EQ(files.writes.size(), writes) << c.what;
    }
}

// A file under a folder that is not there yet: the folder is made first,
// only where the location says to.
TEST(SettingsStore, MakesTheFolderOnlyWhereTheLocationSays) {
    for (const bool make : {true, false}) {
        FakeFiles files;
        // No file exists, so Load finds it missing and the save creates it. MakeFolders is asked
        // only when folderToCreate is set.
        SettingsFile file(files, {LocationKind::PerUser, kPath, make ? kFolder : ""}, kPath);
        file.Load();
        EXPECT_EQ(file.Save(Pmax("250")), WriteResult::Written);
        EXPECT_EQ(files.folders, make ? std::vector<std::string>{kFolder} : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace quib::settings
