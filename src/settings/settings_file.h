// What Quib keeps between runs and the text file it keeps it in: reading,
// checking and writing that text, without the file system. The file is
// UTF-8, one name=value a line under [section] headers, so a person can read
// and mend it; a newer Quib's settings survive a run of an older one because
// the lines this one does not know are written back as they came.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/settings.h"
#include "settings/key_names.h"

namespace quib::settings {

// A larger file is not ours (or not any more): it is set aside unread, and
// Serialize never writes one.
inline constexpr std::size_t kMaxFileBytes = 64 * 1024;

// The longest Pmax text the file holds. The box takes any text, but a
// plausible one is a handful of characters, and the cap keeps a paste of a
// page from pushing the file over kMaxFileBytes.
inline constexpr std::size_t kMaxPmaxTextBytes = 64;

// The main window's top-left corner in screen pixels.
struct WindowPosition {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend bool operator==(const WindowPosition&, const WindowPosition&) = default;
};

// Far enough for any desktop of monitors, near enough that a corrupted
// number cannot throw the window to where no arithmetic on it is safe.
inline constexpr std::int32_t kWindowPositionLimit = 32768;

// The start text of the Pmax box.
inline constexpr std::string_view kStartPmaxText = "260";

// Everything kept between runs, each at its start value. The overlay switch
// is not kept: every run starts with the overlays shown.
struct SavedSettings {
    std::string pmaxText{kStartPmaxText};
    OverlayAdjustArray overlayAdjusts{};
    std::int16_t tomaFormula = 2;  // 0..2: "トマ公式1".."トマ公式3"
    std::int16_t bsFormula = 0;    // 0..1: "素BS式1", "素BS式2"
    bool angleMode = true;         // true: "風角1", false: "風角2"
    std::optional<WindowPosition> windowPosition;  // none: where the system puts a new window
    // The opacity each overlay showed (OverlayId order): the whole group's
    // slider sets all four, a chart's slider only its own, so this is
    // whichever of the two was applied last.
    std::array<std::int32_t, kOverlayCount> shownAlpha{100, 100, 100, 100};
    Hotkey toggleOverlays{20, 0};  // Caps Lock
    Hotkey measureWind{120, 0};    // F9

    friend bool operator==(const SavedSettings&, const SavedSettings&) = default;
};

// The kept part of the process-wide settings goes both ways; the overlay
// switch and the twips factors are left alone.
void ApplySaved(const SavedSettings& saved, Settings& settings);
void TakeIntoSaved(const Settings& settings, SavedSettings& saved);

// A line Quib does not understand, under the section it stood in (as
// written there; empty before the first header), to be written back.
struct KeptLine {
    std::string section;
    std::string text;

    friend bool operator==(const KeptLine&, const KeptLine&) = default;
};

enum class FileVerdict {
    Ok,        // read; any bad value took its start value
    NotText,   // invalid UTF-8 or a NUL byte: set the file aside
    TooLarge,  // over kMaxFileBytes: set the file aside
};

struct ParseResult {
    FileVerdict verdict = FileVerdict::Ok;
    SavedSettings saved;           // start values unless verdict is Ok
    std::vector<KeptLine> kept;    // unknown names and sections, in file order
};

// A file of this many bytes is read at all.
bool FitsSizeCap(std::uint64_t byteCount);

// Valid UTF-8 without NUL bytes. A byte order mark is text like any other.
bool IsText(std::string_view bytes);

// Reads a whole file. Names, section names and key names are matched
// without regard to ASCII case; blanks around names and values do not
// count; CR LF and LF end lines alike; ';' and '#' start comment lines. A
// name given twice counts with its last value. A value that is unreadable or
// out of its range leaves that setting at its start value; the window
// position counts only with both x and y good.
ParseResult Parse(std::string_view bytes);

// The whole file for these settings and kept lines, with CR LF line ends (so
// any editor shows it as lines). Comments are not written back: the file
// starts with Quib's own. A Pmax text the file cannot hold (control
// characters, invalid UTF-8, over kMaxPmaxTextBytes) is written as the start
// text, any other without blanks at its ends (they change no number); a
// hotkey modifier flag other than the three is dropped; kept lines that
// would take the file over kMaxFileBytes are left out, last ones first.
std::string Serialize(const SavedSettings& saved, std::span<const KeptLine> kept);

// A Pmax text the file can hold, blanks at its ends aside.
bool IsStorablePmaxText(std::string_view text);

// What the player is told, once, in UTF-8. badFileName is the name the
// unreadable file now has ("quib.ini.bad").
std::string SetAsideMessage(std::string_view badFileName);
inline constexpr std::string_view kCannotSaveMessage =
    "設定を保存できません。今回の変更は次回の起動に引き継がれません。";
// The file is there but neither readable nor to be set aside (locked by
// another program, no access, a folder of that name): it is left as it is
// and nothing is written over it this run.
inline constexpr std::string_view kCannotReadMessage =
    "設定ファイルを読めなかったため、初期設定で起動します。今回の変更は次回の起動に引き継がれません。";

}  // namespace quib::settings
