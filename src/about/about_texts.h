// The About box's texts.
#pragma once

#include <string>

namespace quib::about {

inline constexpr const char* kCaptionSuffix = "9.4.2J";
inline constexpr const char* kDescription = "トマホーク・バックスピン・スパイク・\nコブラ・BI ショットの照準補助ツール";
inline constexpr const char* kDisclaimer = "日本語化しただけ。計算式は元のままのつもり。";
inline constexpr const char* kOkButton = "OK";
inline constexpr const char* kSysInfoButton = "システム情報(&S)...";
// Shown, titled with the application title, when the system-information
// viewer cannot be found or started.
inline constexpr const char* kSysInfoUnavailable = "지금은 시스템 정보를 사용할 수 없습니다.";

// The window caption: the application title followed by the edition, "Quib9.4.2J".
std::string AboutCaption();
// The title label: the application title.
std::string AboutTitle();
// "Version" followed by major.minor.revision of the project's version.
std::string VersionLabel();

}  // namespace quib::about
