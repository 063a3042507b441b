// Every text a player reads: window titles, labels, buttons, list items,
// notes, tooltips and messages, one table per language. Code asks for a text
// by its Id in the language of the run; the row texts and the numbers are
// no language's and never come from here.
//
// Adding a language is adding one file, texts_XX.cpp, with its table (every
// Id): the build lists every such table for Languages(), and the options'
// list names a language as the table shown names it, else by its own name.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/control_tip.h"

namespace quib::text {

enum class Id : int {
    // The main window.
    MainTitle,
    InputDistance,
    InputHeight,
    InputWind,
    InputWindAngle,
    InputGround,
    InputSlope,
    InputPmax,
    OptionsButton,
    AboutButton,

    // The options dialog.
    OptionsTitle,
    ChartAll,
    ChartProtractor,
    ChartTickScale,
    ChartGrid,
    ChartRuler,
    RowAlpha,
    RowShiftX,
    RowShiftY,
    ResetButton,
    AngleConvention1,
    AngleConvention2,
    TomaFormula1,
    TomaFormula2,
    TomaFormula3,
    BsFormula1,
    BsFormula2,
    HotkeyToggleLabel,
    HotkeyMeasureLabel,
    HotkeyTakenNote,  // {1}: the key
    HotkeyClashNote,  // {1}: the other row's caption
    TopmostCheck,
    LanguageLabel,
    LanguageAutomatic,
    OptionsHideButton,
    OptionsAboutButton,

    // The About box.
    AboutTitle,  // {1}: the application title
    AboutDescription,
    AboutDisclaimer,
    AboutOkButton,
    AboutSysInfoButton,
    SysInfoUnavailable,

    // Messages.
    NoMainWindow,
    GuideMissing,     // {1}: where the guide was looked for
    GuideNotOpened,   // {1}: the guide's path
    SettingsSetAside,          // {1}: the settings file, {2}: the name it was set aside under
    SettingsLeftAlone,         // {1}: the settings file
    SettingsCannotSetAside,    // {1}: the settings file
    SettingsNotAFile,          // {1}: the settings file
    SettingsDeviceName,        // {1}: the settings file
    SettingsNoPlace,
    SettingsCannotSave,        // {1}: the settings file
    SettingsCannotSaveAtExit,  // {1}: the settings file
    HotkeysTaken,              // {1}: one HotkeyTakenLine a key
    HotkeyTakenLine,           // {1}: the key, {2}: what does not work
    HotkeyLostToggle,
    OwnKeysSameKey,          // {1}, {2}: the two rows' captions, {3}: the key, {4}: what does not work
    OwnKeysOneRegistration,  // {1}, {2}: the captions, {3}, {4}: their keys, {5}: what does not work
    HotkeyLostMeasure,

    // Tooltips of the main window.
    TipDistance,
    TipHeight,
    TipWind,
    TipWindAngle,
    TipGround,
    TipSlope,
    TipPmax,
    TipToma,
    TipBackSpin,
    TipSpike,
    TipCobra,
    TipBi,
    TipOptionsButton,
    TipAboutButton,

    // Tooltips of the options dialog.
    TipChart,
    TipAlpha,
    TipShiftX,
    TipShiftY,
    TipAngleConvention,
    TipTomaFormula,
    TipBsFormula,
    TipShowHideKey,
    TipMeasureKey,
    TipReset,
    TipTopmost,
    TipLanguage,

    Count
};

inline constexpr std::size_t kTextCount = static_cast<std::size_t>(Id::Count);

// How a language's texts are best drawn.
enum class Face {
    Japanese,       // a Japanese UI face, 9 points
    SystemMessage,  // the system's own message font
};

struct Entry {
    Id id;
    std::string_view text;  // UTF-8; "\n" starts a new line
};

// How a table names another language in the options' list ("ja" is
// "Japanese" in English); a language it does not name shows its own name.
struct LanguageName {
    std::string_view code;
    std::string_view name;
};

struct Language {
    std::string_view code;        // as the settings file keeps the choice: "ja", "en"
    std::uint16_t windowsPrimary; // the primary language id Windows reports for it
    std::string_view ownName;     // its name in itself: "日本語", "English"
    int listPlace;                // where the options' list shows it, lowest first
    Face face;
    std::string_view guideFile;   // beside quib.exe
    std::array<std::string_view, kTextCount> texts;  // empty: missing
    std::array<LanguageName, 8> otherNames;  // unused places empty
};

// A table from its entries, each text at its Id; one missing stays empty
// (the unit tests find it).
template <std::size_t N, std::size_t M = 0>
constexpr Language MakeLanguage(std::string_view code, std::uint16_t windowsPrimary, std::string_view ownName,
                                int listPlace, Face face, std::string_view guideFile,
                                const std::array<Entry, N>& entries,
                                const std::array<LanguageName, M>& otherNames = {}) {
    static_assert(M <= 8, "a table names at most eight other languages");
    Language language{code, windowsPrimary, ownName, listPlace, face, guideFile, {}, {}};
    for (const Entry& entry : entries) language.texts[static_cast<std::size_t>(entry.id)] = entry.text;
    for (std::size_t i = 0; i < M; ++i) language.otherNames[i] = otherNames[i];
    return language;
}

// The name of `named` in the options' list while `shown` is spoken.
std::string_view NameIn(const Language& shown, const Language& named);

// The two tables Quib started with, for the code that needs one by name.
extern const Language kJapanese;
extern const Language kEnglish;

// Every language Quib speaks, in the order the options dialog lists them
// (after "automatic").
std::span<const Language* const> Languages();

// The language of a code the settings file holds; none for any other.
const Language* FindLanguage(std::string_view code);

// The language for Windows' display language (a LANGID): Japanese for a
// Japanese Windows, English for any language Quib does not speak.
const Language& ForWindows(std::uint16_t windowsLanguage);

// The player's choice (a language code, empty for automatic; a code Quib
// does not know counts as automatic) over Windows' language.
const Language& Choose(std::string_view code, std::uint16_t windowsLanguage);

inline std::string_view Say(const Language& language, Id id) {
    return language.texts[static_cast<std::size_t>(id)];
}

// A control's tooltip by its text.
struct ControlText {
    int controlId;
    Id text;
};

// A window's tips in a language.
std::vector<ControlTip> TipsIn(const Language& language, std::span<const ControlText> tips);

// The pattern with "{1}", "{2}", ... replaced by the arguments in order; a
// placeholder without an argument stays as it is.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace quib::text
