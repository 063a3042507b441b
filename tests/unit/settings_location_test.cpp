/*
 * Tests how the settings file's place is chosen and named. ChooseLocation ranks a --settings path
 * above a quib.ini beside the program, and that above one in the per-user folder;
 * SettingsPathArgument picks the path out of the arguments. Small helpers split and join folders
 * and file names. Set-aside names of the form quib.ini.N.bad are read, written and planned so that
 * each new one is numbered above every existing one and only kSetAsideKept files stay.
 * IsDeviceName is checked against names Windows opens as devices.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "settings/settings_location.h"

namespace quib::settings {
namespace {

TEST(SettingsLocation, CommandLineThenBesideTheProgramThenPerUser) {
    struct Case {
        const char* name;
        LocationFacts facts;
        Location expected;
    };
    // Each LocationFacts holds, in order, the command-line path, the program's folder, whether a
    // quib.ini lies beside the program, and the per-user folder. The expected Location names a
    // folder to create only for the command-line and per-user choices. A bare a.ini has an empty
    // folder, so nothing is made for it, and an empty per-user folder leaves nowhere at all.
    const Case cases[] = {
        {"command line over a portable file, its folder made when missing",
         {"D:\\test\\a.ini", "C:\\Games\\Quib", true, "C:\\Users\\p\\AppData\\Roaming"},
         {LocationKind::CommandLine, "D:\\test\\a.ini", "D:\\test"}},
        {"command line, a file in the current folder",
         {"a.ini", "C:\\Games\\Quib", true, ""},
         {LocationKind::CommandLine, "a.ini", ""}},
        {"portable file over the per-user one",
         {std::nullopt, "C:\\Games\\Quib", true, "C:\\Users\\p\\AppData\\Roaming"},
         {LocationKind::BesideExe, "C:\\Games\\Quib\\quib.ini", ""}},
        {"portable file, the program's folder as Windows gives it, with its separator",
         {std::nullopt, "C:\\Games\\Quib\\", true, ""},
         {LocationKind::BesideExe, "C:\\Games\\Quib\\quib.ini", ""}},
        {"portable file in a drive's root",
         {std::nullopt, "E:\\", true, ""},
         {LocationKind::BesideExe, "E:\\quib.ini", ""}},
        {"per-user, its folder made when missing",
         {std::nullopt, "C:\\Games\\Quib", false, "C:\\Users\\p\\AppData\\Roaming"},
         {LocationKind::PerUser, "C:\\Users\\p\\AppData\\Roaming\\Quib\\quib.ini",
          "C:\\Users\\p\\AppData\\Roaming\\Quib"}},
        {"per-user folder given with a separator",
         {std::nullopt, "C:\\Games\\Quib", false, "C:\\Users\\p\\AppData\\Roaming\\"},
         {LocationKind::PerUser, "C:\\Users\\p\\AppData\\Roaming\\Quib\\quib.ini",
          "C:\\Users\\p\\AppData\\Roaming\\Quib"}},
        {"nowhere", {std::nullopt, "C:\\Games\\Quib", false, ""}, {LocationKind::None, "", ""}},
        {"empty command-line path counts as none",
         {"", "C:\\Games\\Quib", false, "C:\\AppData"},
         {LocationKind::PerUser, "C:\\AppData\\Quib\\quib.ini", "C:\\AppData\\Quib"}},
    };
    // All three fields are compared, so a wrong folderToCreate is caught even when the path is
    // right.
    for (const Case& c : cases) {
        const Location got = ChooseLocation(c.facts);
        EXPECT_EQ(got.kind, c.expected.kind) << c.name;
        EXPECT_EQ(got.path, c.expected.path) << c.name;
        EXPECT_EQ(got.folderToCreate, c.expected.folderToCreate) << c.name;
    }
}

TEST(SettingsLocation, SettingsArgument) {
    struct Case {
        std::vector<std::string> args;
        std::optional<std::string> path;
    };
    // A lone --settings, or one with an empty value, yields no path, and a later --settings
    // overrides an earlier one. The word after --settings is taken as the path even when it is
    // --settings itself. A bare argument, or a look-alike such as --settingsX or -settings, is
    // never a path.
    const Case cases[] = {
        {{}, std::nullopt},
        {{"--settings", "C:\\Test Dir\\設定.ini"}, "C:\\Test Dir\\設定.ini"},
        {{"--settings=t.ini"}, "t.ini"},
        {{"--settings"}, std::nullopt},
        {{"--settings", ""}, std::nullopt},
        {{"--settings="}, std::nullopt},
        {{"--settingsX", "a.ini"}, std::nullopt},
        {{"-settings", "a.ini"}, std::nullopt},
        {{"--settings", "a.ini", "--settings", "b.ini"}, "b.ini"},
        {{"--settings", "--settings"}, "--settings"},  // a file may have that name
        {{"a.ini"}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SettingsPathArgument(c.args), c.path) << testing::PrintToString(c.args);
}

TEST(SettingsLocation, Paths) {
    struct Case {
        const char* path;
        const char* folder;
    };
    // A drive root keeps its separator, so C:\quib.exe gives C:\. A UNC path loses only its last
    // part, forward slashes are honoured, and a bare name has an empty folder.
    const Case folders[] = {
        {"C:\\Games\\Quib\\quib.exe", "C:\\Games\\Quib"},
        {"C:\\quib.exe", "C:\\"},
        {"\\\\server\\share\\quib.exe", "\\\\server\\share"},
        {"C:/Games/quib.exe", "C:/Games"},
        {"quib.exe", ""},
    };
    for (const Case& c : folders) EXPECT_EQ(FolderOf(c.path), c.folder) << c.path;

    const Case joins[] = {
        {"C:\\Games\\quib.ini", "C:\\Games"},
        {"C:\\Games\\quib.ini", "C:\\Games\\"},
        {"C:/Games/quib.ini", "C:/Games/"},
        {"C:\\quib.ini", "C:\\"},
        {"quib.ini", ""},
    };
    for (const Case& c : joins) {
        EXPECT_EQ(JoinPath(c.folder, "quib.ini"), c.path) << c.folder;
        EXPECT_EQ(FileNameOf(c.path), "quib.ini") << c.path;
    }

    // The temporary file lies beside the file itself.
    const std::string file = "C:\\Users\\p\\AppData\\Roaming\\Quib\\quib.ini";
    // The temporary file lies in the same folder as the file, so the finished text can take the
    // file's place by a rename within that folder.
    EXPECT_NE(TemporaryPath(file), file);
    EXPECT_EQ(FolderOf(TemporaryPath(file)), FolderOf(file));
}

TEST(SettingsLocation, SetAsideNames) {
    struct Case {
        const char* name;
        std::optional<std::uint64_t> number;
    };
    // The first set-aside file has no number and counts as 1, so an explicit .1. is refused.
    // Leading zeros, signs, empty or mixed digits and other files' names are refused too, while
    // case is ignored. The cap kLastSetAsideNumber is the eighteen-nines value, so a
    // nineteen-digit number is refused.
    const Case cases[] = {
        {"quib.ini.bad", 1},
        {"quib.ini.2.bad", 2},
        {"QUIB.INI.17.BAD", 17},
        {"quib.ini.999999999.bad", 999'999'999},
        {"quib.ini", std::nullopt},
        {"quib.ini.tmp", std::nullopt},
        {"quib.ini.1.bad", std::nullopt},
        {"quib.ini.02.bad", std::nullopt},
        {"quib.ini.-2.bad", std::nullopt},
        {"quib.ini.+2.bad", std::nullopt},
        {"quib.ini.2x.bad", std::nullopt},
        {"quib.ini..bad", std::nullopt},
        {"quib.ini2.bad", std::nullopt},
        {"quib.ini.1000000000.bad", 1'000'000'000},
        {"quib.ini.999999999999999999.bad", kLastSetAsideNumber},
        {"quib.ini.1000000000000000000.bad", std::nullopt},
        {"other.ini.bad", std::nullopt},
        {"xquib.ini.bad", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(SetAsideNumber("quib.ini", c.name), c.number) << c.name;
    // Each name written for a number must read back as that number, including 1, which has the
    // unnumbered form, and the cap.
    for (const std::uint64_t n : {std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{10}, kLastSetAsideNumber})
        EXPECT_EQ(SetAsideNumber("quib.ini", SetAsideName("quib.ini", n)), n);
}

// A new name above every one there, never one in use; the oldest go once
// more than a handful are kept.
TEST(SettingsLocation, SetAsidePlan) {
    struct Case {
        const char* what;
        std::vector<std::string> folder;
        std::string name;
        std::vector<std::string> drop;
        std::vector<std::string> taken = {};  // folders, names found taken
    };
    // Trace of the handful case: files .bad and .2 through .5 are present, so the new name is .6.
    // That makes six, one more than kSetAsideKept, so the oldest, quib.ini.bad, is dropped. A
    // taken folder counts toward numbering but is neither dropped nor counted against the limit.
    // At the cap, no name is planned.
    const Case cases[] = {
        {"the first", {"quib.ini", "quib.exe"}, "quib.ini.bad", {}},
        {"beside the first", {"quib.ini", "quib.ini.bad"}, "quib.ini.2.bad", {}},
        {"above the highest, gaps stay", {"quib.ini.7.bad", "quib.ini.bad", "quib.ini.3.bad"}, "quib.ini.8.bad", {}},
        {"another file's are not counted", {"other.ini.bad", "other.ini.4.bad"}, "quib.ini.bad", {}},
        {"a handful kept: the oldest goes",
         {"quib.ini.5.bad", "quib.ini.bad", "quib.ini.2.bad", "quib.ini.3.bad", "quib.ini.4.bad"},
         "quib.ini.6.bad",
         {"quib.ini.bad"}},
        {"more than a handful there: down to a handful",
         {"quib.ini.9.bad", "quib.ini.8.bad", "quib.ini.7.bad", "quib.ini.6.bad", "quib.ini.5.bad", "quib.ini.4.bad",
          "quib.ini.3.bad"},
         "quib.ini.10.bad",
         {"quib.ini.3.bad", "quib.ini.4.bad", "quib.ini.5.bad"}},
        {"a high number given by hand: still one above it",
         {"quib.ini.999999999.bad", "quib.ini.bad"},
         "quib.ini.1000000000.bad",
         {}},
        {"the last number there: none above it, none planned",
         {"quib.ini.999999999999999999.bad", "quib.ini.bad"},
         "",
         {}},
        {"a folder has the first name: it counts, and is not dropped", {"quib.ini"}, "quib.ini.2.bad", {}, {"quib.ini.bad"}},
        {"a folder has the highest number: above it",
         {"quib.ini.bad", "quib.ini.2.bad", "quib.ini.3.bad", "quib.ini.4.bad", "quib.ini.5.bad"},
         "quib.ini.10.bad",
         {"quib.ini.bad"},
         {"quib.ini.9.bad"}},
        {"a name taken meanwhile, among files", {"quib.ini.bad"}, "quib.ini.3.bad", {}, {"quib.ini.2.bad"}},
    };
    for (const Case& c : cases) {
        const SetAsidePlan plan = PlanSetAside("quib.ini", c.folder, c.taken);
        EXPECT_EQ(plan.name, c.name) << c.what;
        EXPECT_EQ(plan.drop, c.drop) << c.what;
        EXPECT_LE(c.folder.size() + 1 - plan.drop.size(), std::max(kSetAsideKept, c.folder.size() + 1)) << c.what;
    }
}

// The newest always has the highest number: each new name is above every
// one before it, whatever names are there when the first is planned.
TEST(SettingsLocation, TheNewestHasTheHighestNumber) {
    // The three starting folders are empty, holding a high hand-given number, and holding a gap.
    // Each of the eight rounds applies the plan as a caller would.
    for (const std::vector<std::string>& start : {std::vector<std::string>{},
                                                  {"quib.ini.999999999.bad"},
                                                  {"quib.ini.7.bad", "quib.ini.bad"}}) {
        std::vector<std::string> folder = start;
        std::uint64_t last = 0;
        // The dereference relies on every starting name being a valid set-aside name.
        for (const std::string& name : folder) last = std::max(last, *SetAsideNumber("quib.ini", name));
        for (int i = 0; i < 8; ++i) {
            const SetAsidePlan plan = PlanSetAside("quib.ini", folder);
            const std::optional<std::uint64_t> number = SetAsideNumber("quib.ini", plan.name);
            ASSERT_TRUE(number) << plan.name;
            EXPECT_GT(*number, last) << plan.name;
            last = *number;
            // Dropping before adding leaves the folder as the next plan would find it after a real
            // set-aside.
            for (const std::string& old : plan.drop) std::erase(folder, old);
            folder.push_back(plan.name);
        }
        // Every start holds fewer than kSetAsideKept names, so eight rounds bring each one to
        // exactly that count.
        EXPECT_EQ(folder.size(), kSetAsideKept);
    }
}

// Names Windows opens as devices in every folder, however they are written;
// a name that only begins like one is a file's.
TEST(SettingsLocation, DeviceNames) {
    struct Case {
        const char* path;
        bool device;
    };
    const Case cases[] = {
        {"COM1", true},
        {"com9", true},
        {"CON", true},
        {"prn", true},
        {"Aux", true},
        {"NUL", true},
        {"LPT1", true},
        {"lpt9", true},
        {"NUL.ini", true},
        {"com1.quib.ini", true},
        {"C:\\Games\\Quib\\aux.ini", true},
        {"D:/x/LPT3.txt", true},
        {"\\\\server\\share\\con", true},
        {"COM1.", true},
        {"COM1 ", true},
        {"nul. . ", true},
        {"COM1 .ini", true},
        {"COM1:", true},
        {"C:COM2", true},
        {"CONIN$", true},
        {"conout$", true},
        {"COM\xC2\xB9", true},  // COM with a superscript one
        {"\\\\.\\COM10", true},
        {"\\\\.\\PhysicalDrive0", true},
        {"COM0", false},
        {"COM10", false},
        {"LPT", false},
        {"COMA", false},
        {"CONFIG", false},
        {"console.ini", false},
        {"nul1.ini", false},
        {"quib.ini", false},
        {"C:\\CON\\quib.ini", false},  // only the last part names the file
        {"C:\\Games\\quib.nul", false},
        {"COM\xC2\xB4", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsDeviceName(c.path), c.device) << c.path;
}

}  // namespace
}  // namespace quib::settings
