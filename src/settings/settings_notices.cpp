#include "settings/settings_notices.h"

namespace quib::settings {

// The path and each group of sentences stand on lines of their own: a
// message box does not break Japanese text everywhere it could (Wine's breaks
// only at spaces), and one long line makes a box wider than the screen.

std::string LoadMessage(const LoadReport& report) {
    std::string path = "「";
    path += report.path;
    path += "」";
    switch (report.result) {
        case LoadResult::Read:
            return {};
        case LoadResult::SetAside:
            return "設定ファイルを読み込めなかったため、初期設定で起動します。\n" + path +
                   "\n\n元のファイルは同じフォルダーに「" + report.asideName + "」という名前で残してあります。";
        case LoadResult::LeftAlone:
            return "設定ファイルを開けなかったため、初期設定で起動します。\n" + path +
                   "\n\nほかのプログラムが使用中か、読み取りが許可されていない可能性があります。"
                   "このファイルには手を加えず、今回の変更は保存しません。";
        case LoadResult::NoPlace:
            return "設定ファイルを置けるフォルダーが見つからないため、初期設定で起動します。今回の変更は保存されません。";
    }
    return {};
}

std::string CannotSaveMessage(std::string_view path) {
    std::string message = "設定を保存できませんでした。\n「";
    message += path;
    return message +
           "」\n\nディスクの空き容量や書き込み権限を確認してください。保存できるようになり次第、"
           "Quib が自動的に保存し直します。";
}

std::string CannotSaveAtExitMessage(std::string_view path) {
    std::string message = "Quib を閉じる前に設定を保存できませんでした。\n「";
    message += path;
    return message + "」\n\n今回変更した設定は保存されていません。ディスクの空き容量や書き込み権限を確認してください。";
}

}  // namespace quib::settings
