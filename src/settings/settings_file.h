// What Quib keeps between runs and the text file it keeps it in: reading,
// checking and writing that text, without the file system. The file is
// text, one name=value a line under [section] headers, so a person can read
// and mend it in any editor. Quib reads what Windows editors write (UTF-8
// with or without a byte order mark, UTF-16 with one; LF, CR LF or CR alone
// at line ends) and writes UTF-8 with CR LF. Every line it does not own
// (comments, names it does not know, a newer Quib's settings, a line in
// another code page) stays where it stood when the file is rewritten.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "keys/hotkey_key.h"
#include "settings/file_text.h"
#include "settings/process_settings.h"

namespace quib::settings {

// The file keeps the hotkeys as the keys module has them.
using keys::Hotkey;
using keys::HotkeyText;
using keys::kModAlt;
using keys::kModCtrl;
using keys::kModExt;
using keys::kModShift;
using keys::ParseHotkey;

// A larger file is not ours (or not any more): it is set aside unread.
inline constexpr std::size_t kMaxFileBytes = std::size_t{64} * 1024;

// A file Quib wrote may be larger. A rewrite keeps every line of the file it
// read, in UTF-8 with CR LF, so a file read just under kMaxFileBytes may come
// back larger: Japanese text grows by half from UTF-16, a line ending in LF
// or CR alone by a byte, and each of Quib's settings may take more room than
// the player gave it ("pmax=" and a line end, six bytes, may come back as
// seventy-one). This is above what any file read under kMaxFileBytes comes
// back as, so what Quib wrote is read again at the next start.
inline constexpr std::size_t kMaxRewrittenFileBytes = std::size_t{1024} * 1024;

// The longest Pmax text the file holds. The box takes any text, but a
// plausible one is a handful of characters, and the cap keeps a paste of a
// page from taking the file's room.
inline constexpr std::size_t kMaxPmaxTextBytes = 64;

// Far enough for any desktop of monitors, near enough that a corrupted
// number cannot throw the window to where no arithmetic on it is safe.
inline constexpr std::int32_t kWindowPositionLimit = 32768;

// The start text of the Pmax box.
inline constexpr std::string_view kStartPmaxText = "260";

// Everything kept between runs, each at its start value: the kept part of
// the process-wide settings (formulas: toma=1..3 for tomaFormula 0..2, bs=1..2
// for bsFormula 0..1, angle=1|2 for the two angle conventions; one section per
// overlay adjustment), then what only the file keeps. The overlay switch is
// not kept: every run starts with the overlays shown.
struct SavedSettings : KeptSettings {
    std::string pmaxText{kStartPmaxText};
    std::optional<Point> windowPosition;  // the main window's corner; none: where the system puts a new window
    // The opacity each overlay showed (OverlayId order): the whole group's
    // slider sets all four, a chart's slider only its own, so this is
    // whichever of the two was applied last.
    std::array<std::int32_t, kOverlayCount> shownAlpha{100, 100, 100, 100};
    Hotkey toggleOverlays = keys::kStartToggleOverlays;
    Hotkey measureWind = keys::kStartMeasureWind;
    bool topmost = false;          // the main window stays above every other window (topmost=1)
    // The language the player chose ("ja", "en", ...: a code of the texts' table);
    // empty: Windows' own (no line in the file).
    std::string language;

    friend bool operator==(const SavedSettings&, const SavedSettings&) = default;
};

// The kept part of the process-wide settings goes both ways, as one record;
// the overlay switch and the twips factors are left alone.
void ApplySaved(const SavedSettings& saved, Settings& settings);
void TakeIntoSaved(const Settings& settings, SavedSettings& saved);

// One line of a settings file, without its line end.
struct FileLine {
    std::string text;          // UTF-8, or the bytes as they came when they are not UTF-8
    int field = -1;            // the setting this line gives (Quib's own); -1: none
    int knownSection = -1;     // a header opening one of Quib's sections; -1: none
    bool quibComment = false;  // a line of the comment Quib writes at the top

    friend bool operator==(const FileLine&, const FileLine&) = default;
};

// A settings file as read, every line in order, for a rewrite that keeps
// the player's lines in place.
struct Document {
    std::vector<FileLine> lines;
    bool byteOrderMark = false;  // the file began with one, so the rewrite does too

    friend bool operator==(const Document&, const Document&) = default;
};

enum class FileVerdict {
    Ok,        // read; any bad value took its start value
    NotText,   // NUL bytes without a UTF-16 byte order mark: set the file aside
    TooLarge,  // over its cap (FitsSizeCap): set the file aside
};

struct ParseResult {
    FileVerdict verdict = FileVerdict::Ok;
    SavedSettings saved;  // start values unless verdict is Ok
    Document document;    // empty unless verdict is Ok
};

// A file of this many bytes is read at all: kMaxFileBytes, or
// kMaxRewrittenFileBytes for a file Quib wrote.
bool FitsSizeCap(std::uint64_t byteCount, bool writtenByQuib = false);

// The file begins as Quib writes one: with its comment's first line in
// UTF-8 (after a byte order mark, if any).
bool WrittenByQuib(std::string_view bytes);

// Reads a whole file. Section and key names are matched without regard to
// ASCII case; blanks around names and values do not count; ';' and '#'
// start comment lines. A line that is not UTF-8 (a comment in the system's
// code page) is kept but not read; a bracketed one still opens a section of
// the player's. A name given twice counts with its last value. A value that
// is unreadable or out of its range leaves that setting at its start value;
// the window position counts only with both x and y good.
ParseResult Parse(std::string_view bytes);

// The whole file for these settings, with CR LF line ends (so any editor
// shows it as lines): Quib's comment at the top, then the document's lines
// in their order, each of Quib's settings on the line that held it and the
// ones the document lacks at the end of their section (or in sections of
// their own at the end). A Pmax text the file cannot hold (control
// characters, invalid UTF-8, over kMaxPmaxTextBytes) is written as the start
// text, any other without blanks at its ends (they change no number); a
// hotkey modifier flag other than the four is dropped. Every line of the
// player's is written, whatever the size of the whole.
std::string Serialize(const SavedSettings& saved, const Document& document = {});

// A Pmax text the file can hold, blanks at its ends aside.
bool IsStorablePmaxText(std::string_view text);

}  // namespace quib::settings
