/*
 * Checks the player-facing notices in Japanese and English. Each load outcome, and each failed
 * save, must give text that passes IsText and contains the file's path, the set-aside name where
 * there is one, and phrases saying the program starts with its start settings and whether this
 * session's changes are saved. A successful read must produce no message.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings/file_text.h"
#include "settings/settings_notices.h"

namespace quib::settings {
namespace {

// Each message names what the player needs to find the file, and promises
// only what Quib does, in every language.
TEST(SettingsNotices, MessagesNameThePathAndWhatBecomesOfTheChanges) {
    const std::string path = "C:\\Users\\プレイヤー\\AppData\\Roaming\\Quib\\quib.ini";
    struct Words {
        const text::Language* language;
        std::string starts, notSaved, notSavedHere, cannotSave, later, notRenamed, notAFile, device, inUse;
    };
    // The phrases are matched as substrings, so wording around them may change freely but the
    // phrases themselves may not.
    for (const Words& w : {Words{&text::kJapanese, "初期設定で起動します", "今回の変更は保存しません",
                                 "今回の変更は保存されません", "保存できませんでした", "自動的に保存し直します",
                                 "名前を変えて残すこともできませんでした", "ファイルではない", "装置の名前", "使用中"},
                           Words{&text::kEnglish, "starts with its start settings", "does not save this session's",
                                 "changes are not saved", "could not be saved", "saves them by itself",
                                 "could not be renamed", "is not a file", "name of a Windows device",
                                 "program may be using"}}) {
        const text::Language& l = *w.language;
        struct Case {
            std::string message;
            std::vector<std::string> says;
        };
        // NoPlace and DeviceName expect the notSavedHere phrase, while the other load outcomes
        // that name a file expect notSaved. Only CannotSaveMessage promises that the file will be
        // saved again later by itself.
        const Case cases[] = {
            {LoadMessage(l, {LoadResult::SetAside, path, "quib.ini.3.bad"}), {path, "quib.ini.3.bad", w.starts}},
            {LoadMessage(l, {LoadResult::LeftAlone, path, ""}), {path, w.starts, w.notSaved}},
            {LoadMessage(l, {LoadResult::NoPlace, "", ""}), {w.starts, w.notSavedHere}},
            {LoadMessage(l, {LoadResult::CannotSetAside, path, ""}), {path, w.starts, w.notRenamed, w.notSaved}},
            {LoadMessage(l, {LoadResult::NotAFile, path, ""}), {path, w.notAFile, w.starts, w.notSaved}},
            {LoadMessage(l, {LoadResult::DeviceName, "COM1", ""}), {"COM1", w.device, w.starts, w.notSavedHere}},
            {CannotSaveMessage(l, path), {path, w.cannotSave, w.later}},
            {CannotSaveAtExitMessage(l, path), {path, w.cannotSave}},
        };
        for (const Case& c : cases) {
            EXPECT_TRUE(IsText(c.message)) << c.message;
            for (const std::string& part : c.says) EXPECT_NE(c.message.find(part), std::string::npos) << c.message;
        }
        EXPECT_EQ(LoadMessage(l, {LoadResult::Read, path, ""}), "");
        // Only a file that could not be opened is said to be in use.
        for (const LoadResult told : {LoadResult::SetAside, LoadResult::CannotSetAside, LoadResult::NotAFile,
                                      LoadResult::DeviceName, LoadResult::NoPlace})
            EXPECT_EQ(LoadMessage(l, {told, path, "quib.ini.bad"}).find(w.inUse), std::string::npos);
    }
}

}  // namespace
}  // namespace quib::settings
