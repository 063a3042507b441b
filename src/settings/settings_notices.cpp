/*
 * Turns a load report or a failed save into the message the player reads, in the given language:
 * each case picks its text by Id and fills {1} with the settings path and, for a set-aside file,
 * {2} with its new name.
 */
#include "settings/settings_notices.h"

namespace quib::settings {

std::string LoadMessage(const text::Language& language, const LoadReport& report) {
    switch (report.result) {
        case LoadResult::Read:
            // A file that was read, or one not there yet, gives the empty text that means nothing
            // to tell.
            return {};
        case LoadResult::SetAside:
            return text::Fill(text::Say(language, text::Id::SettingsSetAside), {report.path, report.asideName});
        case LoadResult::LeftAlone:
            return text::Fill(text::Say(language, text::Id::SettingsLeftAlone), {report.path});
        case LoadResult::CannotSetAside:
            return text::Fill(text::Say(language, text::Id::SettingsCannotSetAside), {report.path});
        case LoadResult::NotAFile:
            return text::Fill(text::Say(language, text::Id::SettingsNotAFile), {report.path});
        case LoadResult::DeviceName:
            return text::Fill(text::Say(language, text::Id::SettingsDeviceName), {report.path});
        case LoadResult::NoPlace:
            // This text takes no argument, so it is copied from the table as it stands.
            return std::string(text::Say(language, text::Id::SettingsNoPlace));
    }
    // Reached only with a value outside the enumerators, since every case above returns; it is
    // treated like Read.
    return {};
}

std::string CannotSaveMessage(const text::Language& language, std::string_view path) {
    return text::Fill(text::Say(language, text::Id::SettingsCannotSave), {path});
}

std::string CannotSaveAtExitMessage(const text::Language& language, std::string_view path) {
    return text::Fill(text::Say(language, text::Id::SettingsCannotSaveAtExit), {path});
}

}  // namespace quib::settings
