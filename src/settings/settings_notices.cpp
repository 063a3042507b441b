#include "settings/settings_notices.h"

namespace quib::settings {

std::string LoadMessage(const LoadReport& report) {
    std::string path = "「";
    path += report.path;
    path += "」";
    switch (report.result) {
        case LoadResult::Read:
            return {};
        case LoadResult::SetAside:
            return std::string("設定ファイル") + path +
                   "を読めなかったため、初期設定で起動します。元のファイルは同じフォルダーに「" + report.asideName +
                   "」という名前で残してあります。";
        case LoadResult::LeftAlone:
            return std::string("設定ファイル") + path +
                   "を開けなかったため、初期設定で起動します。ほかのプログラムが使用中か、読み取りが許可されていない"
                   "可能性があります。このファイルには手を加えず、今回の変更は保存しません。";
        case LoadResult::NoPlace:
            return "設定ファイルを置けるフォルダーが見つからないため、初期設定で起動します。今回の変更は保存されません。";
    }
    return {};
}

std::string CannotSaveMessage(std::string_view path) {
    std::string message = "設定を「";
    message += path;
    return message +
           "」に保存できませんでした。ディスクの空きや書き込みの権限を確かめてください。保存できるようになりしだい、"
           "Quib が自動的に保存し直します。";
}

}  // namespace quib::settings
