#include "settings/settings_notices.h"

#include <initializer_list>

namespace quib::settings {
namespace {

// Each sentence of the messages, by what it tells.
constexpr std::string_view kStartValues = "初期設定で起動します。";
constexpr std::string_view kCouldNotRead = "設定ファイルを読み込めなかったため、";
constexpr std::string_view kCouldNotOpen = "設定ファイルを開けなかったため、";
constexpr std::string_view kMayBeInUse = "ほかのプログラムが使用中か、読み取りが許可されていない可能性があります。";
constexpr std::string_view kKeptBeside = "元のファイルは同じフォルダーに「";
constexpr std::string_view kKeptBesideEnd = "」という名前で残してあります。";
constexpr std::string_view kCouldNotRename =
    "元のファイルの名前を変えて残すこともできませんでした。フォルダーへの書き込みが許可されていない可能性があります。";
constexpr std::string_view kNotAFile = "設定ファイルの場所にあるのがファイルではない（フォルダーなど）ため、";
constexpr std::string_view kDeviceName = "設定ファイルの名前が Windows の装置の名前のため、";
constexpr std::string_view kDeviceNames =
    "CON、PRN、AUX、NUL、COM1～COM9、LPT1～LPT9 は、拡張子を付けてもファイルの名前には使えません。"
    "別の名前を指定してください。";
constexpr std::string_view kFileLeftAlone = "このファイルには手を加えず、今回の変更は保存しません。";
constexpr std::string_view kNothingThere = "そこには何も書き込まず、今回の変更は保存しません。";
constexpr std::string_view kNotSaved = "今回の変更は保存されません。";

std::string Join(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) text += part;
    return text;
}

}  // namespace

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
            return Join({kCouldNotRead, kStartValues, "\n", path, "\n\n", kKeptBeside, report.asideName, kKeptBesideEnd});
        case LoadResult::LeftAlone:
            return Join({kCouldNotOpen, kStartValues, "\n", path, "\n\n", kMayBeInUse, kFileLeftAlone});
        case LoadResult::CannotSetAside:
            return Join({kCouldNotRead, kStartValues, "\n", path, "\n\n", kCouldNotRename, kFileLeftAlone});
        case LoadResult::NotAFile:
            return Join({kNotAFile, kStartValues, "\n", path, "\n\n", kNothingThere});
        case LoadResult::DeviceName:
            return Join({kDeviceName, kStartValues, "\n", path, "\n\n", kDeviceNames, kNotSaved});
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
