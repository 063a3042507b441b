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
    const Case cases[] = {
        {"command line over a portable file",
         {"D:\\test\\a.ini", "C:\\Games\\Quib", true, "C:\\Users\\p\\AppData\\Roaming"},
         {LocationKind::CommandLine, "D:\\test\\a.ini", ""}},
        {"portable file over the per-user one",
         {std::nullopt, "C:\\Games\\Quib", true, "C:\\Users\\p\\AppData\\Roaming"},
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
    for (const Case& c : joins) EXPECT_EQ(JoinPath(c.folder, "quib.ini"), c.path) << c.folder;

    // Set aside and temporary files lie beside the file itself.
    const std::string file = "C:\\Users\\p\\AppData\\Roaming\\Quib\\quib.ini";
    for (const std::string& other : {SetAsidePath(file), TemporaryPath(file)}) {
        EXPECT_NE(other, file);
        EXPECT_EQ(FolderOf(other), FolderOf(file));
    }
    EXPECT_NE(SetAsidePath(file), TemporaryPath(file));
    EXPECT_EQ(SetAsidePath(file), file + ".bad");
}

}  // namespace
}  // namespace quib::settings
