#include <gtest/gtest.h>

#include <string>

#include "settings/file_text.h"
#include "settings/settings_notices.h"

namespace quib::settings {
namespace {

// Each message names what the player needs to find the file, and promises
// only what Quib does.
TEST(SettingsNotices, MessagesNameThePathAndWhatBecomesOfTheChanges) {
    const std::string path = "C:\\Users\\プレイヤー\\AppData\\Roaming\\Quib\\quib.ini";
    struct Case {
        std::string message;
        std::vector<std::string> says;
    };
    const Case cases[] = {
        {LoadMessage({LoadResult::SetAside, path, "quib.ini.3.bad"}), {path, "quib.ini.3.bad", "初期設定で起動します"}},
        {LoadMessage({LoadResult::LeftAlone, path, ""}), {path, "初期設定で起動します", "今回の変更は保存しません"}},
        {LoadMessage({LoadResult::NoPlace, "", ""}), {"初期設定で起動します", "今回の変更は保存されません"}},
        {LoadMessage({LoadResult::CannotSetAside, path, ""}),
         {path, "初期設定で起動します", "名前を変えて残すこともできませんでした", "今回の変更は保存しません"}},
        {LoadMessage({LoadResult::NotAFile, path, ""}),
         {path, "ファイルではない", "初期設定で起動します", "今回の変更は保存しません"}},
        {LoadMessage({LoadResult::DeviceName, "COM1", ""}),
         {"「COM1」", "装置の名前", "COM1～COM9", "初期設定で起動します", "今回の変更は保存されません"}},
        {CannotSaveMessage(path), {path, "保存できませんでした", "自動的に保存し直します"}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(IsText(c.message)) << c.message;
        for (const std::string& part : c.says) EXPECT_NE(c.message.find(part), std::string::npos) << c.message;
    }
    EXPECT_EQ(LoadMessage({LoadResult::Read, path, ""}), "");
    // Only a file that could not be opened is said to be in use.
    for (const LoadResult told : {LoadResult::SetAside, LoadResult::CannotSetAside, LoadResult::NotAFile,
                                  LoadResult::DeviceName, LoadResult::NoPlace})
        EXPECT_EQ(LoadMessage({told, path, "quib.ini.bad"}).find("使用中"), std::string::npos);
}

}  // namespace
}  // namespace quib::settings
