/*
 * Builds the About box's caption, title and version label from the application title, a language's
 * caption template and the version numbers.
 */
#include "about/about_texts.h"

#include "base/version.h"

namespace quib::about {

std::string AboutCaption(const text::Language& language) {
    return text::Fill(text::Say(language, text::Id::AboutTitle), {kAppTitle});
}

std::string AboutTitle() { return kAppTitle; }

std::string VersionLabel() {
    // No space follows the word: major 9, minor 4, revision 2 give "Version9.4.2".
    return "Version" + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
           std::to_string(kVersionRevision);
}

}  // namespace quib::about
