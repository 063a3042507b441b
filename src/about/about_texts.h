// The About box's texts, in the language Quib speaks.
#pragma once

#include <string>

#include "text/texts.h"

namespace quib::about {

inline constexpr text::Id kDescription = text::Id::AboutDescription;
inline constexpr text::Id kDisclaimer = text::Id::AboutDisclaimer;
inline constexpr text::Id kOkButton = text::Id::AboutOkButton;
inline constexpr text::Id kSysInfoButton = text::Id::AboutSysInfoButton;
// Shown, titled with the application title, when the system-information
// viewer cannot be found or started.
inline constexpr text::Id kSysInfoUnavailable = text::Id::SysInfoUnavailable;

// The window caption: in Japanese the application title followed by the
// edition, "Quib9.4.2J".
std::string AboutCaption(const text::Language& language);
// The title label: the application title.
std::string AboutTitle();
// "Version" followed by major.minor.revision of the project's version.
std::string VersionLabel();

}  // namespace quib::about
