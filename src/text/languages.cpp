/*
 * Holds every language table the build lists in kTables, sorted once by listPlace for the options'
 * list, and the lookups over them: by code, by Windows' primary language, and a choice between the
 * two. Fill replaces single-digit placeholders, and TipsIn turns a window's ControlText rows into
 * tooltips in one language.
 */
#include <algorithm>
#include <array>

#include "text/texts.h"

namespace quib::text {

// Every table in this folder, as the build found them.
#include "language_tables.inc"

namespace {

// The low ten bits of a LANGID hold the primary language; the sublanguage above them is dropped.
// Example: 0x0809 & 0x3FF and 0x0409 & 0x3FF both give 0x009.
constexpr std::uint16_t kPrimaryMask = 0x3FF;

std::array<const Language*, kTables.size()> InListOrder() {
    std::array<const Language*, kTables.size()> languages = kTables;
    // stable_sort keeps the build's order among tables with an equal listPlace.
    std::stable_sort(languages.begin(), languages.end(),
                     [](const Language* a, const Language* b) { return a->listPlace < b->listPlace; });
    return languages;
}

const std::array<const Language*, kTables.size()> kLanguages = InListOrder();

}  // namespace

std::span<const Language* const> Languages() { return kLanguages; }

std::string_view NameIn(const Language& shown, const Language& named) {
    // A language named in itself always shows its ownName.
    if (&shown == &named) return named.ownName;
    for (const LanguageName& other : shown.otherNames)
        if (other.code == named.code && !other.name.empty()) return other.name;
    return named.ownName;
}

const Language* FindLanguage(std::string_view code) {
    for (const Language* language : kLanguages)
        if (language->code == code) return language;
    return nullptr;
}

const Language& ForWindows(std::uint16_t windowsLanguage) {
    for (const Language* language : kLanguages)
        if (language->windowsPrimary == (windowsLanguage & kPrimaryMask)) return *language;
    return kEnglish;
}

const Language& Choose(std::string_view code, std::uint16_t windowsLanguage) {
    // An empty or unknown code finds nothing, so Windows' language decides.
    if (const Language* chosen = FindLanguage(code)) return *chosen;
    return ForWindows(windowsLanguage);
}

std::vector<ControlTip> TipsIn(const Language& language, std::span<const ControlText> tips) {
    std::vector<ControlTip> out;
    out.reserve(tips.size());
    for (const ControlText& tip : tips) out.push_back({tip.controlId, Say(language, tip.text)});
    return out;
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A placeholder is only "{", one digit from 1 to 9 and "}", so Fill takes at most nine
        // arguments; "{0}" and "{10}" are copied as they are.
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            // Example: "{2} of {1}" with arguments "a" and "b" gives "b of a"; with only one
            // argument, "{2}" stays in the output.
            if (n < args.size()) {
                out += *(args.begin() + n);
                // Skips the digit and the closing brace; the loop's ++i then steps past the
                // placeholder.
                i += 2;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

}  // namespace quib::text
