#include "settings/settings_file.h"

#include "settings/ascii_text.h"

namespace quib::settings {
namespace {

// Length of the UTF-8 sequence starting at s[i], or 0 when it is not one
// (overlong forms, surrogates and code points past U+10FFFF included).
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (i + length > s.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

// ---- file layout ----

constexpr std::string_view kHeader =
    "; Quib settings, rewritten by Quib whenever one changes. Lines Quib does not\r\n"
    "; know are kept; comments are not.\r\n";

constexpr std::string_view kMainSection = "main";
constexpr std::string_view kOptionsSection = "options";
constexpr std::string_view kHotkeysSection = "hotkeys";

// Indexed like OverlayAdjusts.
constexpr std::array<std::string_view, kOverlayAdjustCount> kOverlaySections{
    "overlay.all", "overlay.protractor", "overlay.scale", "overlay.grid", "overlay.ruler"};

constexpr std::int32_t kShiftLimit = 400;

// Takes the values of the names it knows into the settings; a value that
// is unreadable or out of its range leaves its setting at the start value.
class Reader {
public:
    explicit Reader(SavedSettings& saved) : saved_(saved) {}

    // False: not one of this section's names.
    bool Read(std::string_view section, std::string_view name, std::string_view value) {
        if (SameName(section, kMainSection)) return ReadMain(name, value);
        if (SameName(section, kOptionsSection)) return ReadOptions(name, value);
        if (SameName(section, kHotkeysSection)) return ReadHotkeys(name, value);
        for (std::size_t k = 0; k < kOverlaySections.size(); ++k) {
            if (!SameName(section, kOverlaySections[k])) continue;
            if (k > 0 && SameName(name, "shown")) {
                shown_[k - 1] = ParseInRange(value, kAlphaMin, kAlphaMax);
                return true;
            }
            return ReadOverlay(saved_.overlayAdjusts[k], name, value);
        }
        return false;
    }

    // Half a position is no position. An overlay whose shown opacity is
    // missing or unreadable shows its own.
    void Finish() {
        if (windowX_.good && windowY_.good) saved_.windowPosition = WindowPosition{windowX_.value, windowY_.value};
        for (std::size_t i = 0; i < shown_.size(); ++i)
            saved_.shownAlpha[i] = shown_[i].value_or(saved_.overlayAdjusts[i + 1].Alpha);
    }

private:
    bool ReadMain(std::string_view name, std::string_view value) {
        if (SameName(name, "pmax")) {
            saved_.pmaxText = std::string(IsStorablePmaxText(value) ? value : kStartPmaxText);
        } else if (SameName(name, "x")) {
            windowX_ = ReadCoordinate(value);
        } else if (SameName(name, "y")) {
            windowY_ = ReadCoordinate(value);
        } else {
            return false;
        }
        return true;
    }

    // The file numbers the choices from 1, as the options dialog shows them.
    bool ReadOptions(std::string_view name, std::string_view value) {
        const SavedSettings start;
        if (SameName(name, "toma")) {
            const std::optional<std::int32_t> n = ParseInRange(value, 1, 3);
            saved_.tomaFormula = n ? static_cast<std::int16_t>(*n - 1) : start.tomaFormula;
        } else if (SameName(name, "bs")) {
            const std::optional<std::int32_t> n = ParseInRange(value, 1, 2);
            saved_.bsFormula = n ? static_cast<std::int16_t>(*n - 1) : start.bsFormula;
        } else if (SameName(name, "angle")) {
            const std::optional<std::int32_t> n = ParseInRange(value, 1, 2);
            saved_.angleMode = n ? *n == 1 : start.angleMode;
        } else {
            return false;
        }
        return true;
    }

    bool ReadHotkeys(std::string_view name, std::string_view value) {
        const SavedSettings start;
        if (SameName(name, "toggle")) {
            saved_.toggleOverlays = ParseHotkey(value).value_or(start.toggleOverlays);
        } else if (SameName(name, "measure")) {
            saved_.measureWind = ParseHotkey(value).value_or(start.measureWind);
        } else {
            return false;
        }
        return true;
    }

    static bool ReadOverlay(OverlayAdjust& adjust, std::string_view name, std::string_view value) {
        const OverlayAdjust start;
        if (SameName(name, "alpha")) {
            adjust.Alpha = ParseInRange(value, kAlphaMin, kAlphaMax).value_or(start.Alpha);
        } else if (SameName(name, "x")) {
            adjust.OffsetX = ParseInRange(value, -kShiftLimit, kShiftLimit).value_or(start.OffsetX);
        } else if (SameName(name, "y")) {
            adjust.OffsetY = ParseInRange(value, -kShiftLimit, kShiftLimit).value_or(start.OffsetY);
        } else {
            return false;
        }
        return true;
    }

    // Not an optional: GCC 12 takes an optional's value for uninitialized
    // where it is only copied.
    struct Coordinate {
        std::int32_t value = 0;
        bool good = false;
    };

    static Coordinate ReadCoordinate(std::string_view value) {
        const std::optional<std::int32_t> n = ParseInRange(value, -kWindowPositionLimit, kWindowPositionLimit);
        return n ? Coordinate{*n, true} : Coordinate{};
    }

    SavedSettings& saved_;
    std::array<std::optional<std::int32_t>, kOverlayCount> shown_{};
    Coordinate windowX_;
    Coordinate windowY_;
};

void AppendLine(std::string& out, std::string_view line) {
    out += line;
    out += "\r\n";
}

void AppendValue(std::string& out, std::string_view name, std::string_view value) {
    out += name;
    out += '=';
    AppendLine(out, value);
}

void AppendSection(std::string& out, std::string_view section) {
    out += "\r\n[";
    out += section;
    AppendLine(out, "]");
}

// Kept lines of one known section, in file order.
void AppendKeptOf(std::string& out, std::string_view section, std::span<const KeptLine> kept) {
    for (const KeptLine& line : kept)
        if (SameName(line.section, section)) AppendLine(out, line.text);
}

bool IsKnownSection(std::string_view section) {
    if (SameName(section, kMainSection) || SameName(section, kOptionsSection) || SameName(section, kHotkeysSection))
        return true;
    for (std::string_view overlay : kOverlaySections)
        if (SameName(section, overlay)) return true;
    return false;
}

std::string SerializeAll(const SavedSettings& saved, std::span<const KeptLine> kept) {
    std::string out(kHeader);
    // Lines from before the first header belong before it.
    for (const KeptLine& line : kept)
        if (line.section.empty()) AppendLine(out, line.text);

    AppendSection(out, kMainSection);
    AppendValue(out, "pmax", IsStorablePmaxText(saved.pmaxText) ? Trim(saved.pmaxText) : kStartPmaxText);
    if (saved.windowPosition) {
        AppendValue(out, "x", std::to_string(saved.windowPosition->x));
        AppendValue(out, "y", std::to_string(saved.windowPosition->y));
    }
    AppendKeptOf(out, kMainSection, kept);

    AppendSection(out, kOptionsSection);
    AppendValue(out, "angle", saved.angleMode ? "1" : "2");
    AppendValue(out, "toma", std::to_string(saved.tomaFormula + 1));
    AppendValue(out, "bs", std::to_string(saved.bsFormula + 1));
    AppendKeptOf(out, kOptionsSection, kept);

    for (std::size_t k = 0; k < kOverlaySections.size(); ++k) {
        const OverlayAdjust& adjust = saved.overlayAdjusts[k];
        AppendSection(out, kOverlaySections[k]);
        AppendValue(out, "alpha", std::to_string(adjust.Alpha));
        AppendValue(out, "x", std::to_string(adjust.OffsetX));
        AppendValue(out, "y", std::to_string(adjust.OffsetY));
        if (k > 0) AppendValue(out, "shown", std::to_string(saved.shownAlpha[k - 1]));
        AppendKeptOf(out, kOverlaySections[k], kept);
    }

    AppendSection(out, kHotkeysSection);
    AppendValue(out, "toggle", HotkeyText(saved.toggleOverlays));
    AppendValue(out, "measure", HotkeyText(saved.measureWind));
    AppendKeptOf(out, kHotkeysSection, kept);

    // Unknown sections in the order they first appeared, each gathered
    // under one header.
    std::vector<std::string_view> written;
    for (const KeptLine& line : kept) {
        if (line.section.empty() || IsKnownSection(line.section)) continue;
        bool seen = false;
        for (std::string_view w : written) seen = seen || SameName(w, line.section);
        if (seen) continue;
        written.push_back(line.section);
        AppendSection(out, line.section);
        AppendKeptOf(out, line.section, kept);
    }
    return out;
}

}  // namespace

void ApplySaved(const SavedSettings& saved, Settings& settings) {
    settings.TomaFormula = saved.tomaFormula;
    settings.BsFormula = saved.bsFormula;
    settings.AngleMode = saved.angleMode;
    settings.OverlayAdjusts = saved.overlayAdjusts;
}

void TakeIntoSaved(const Settings& settings, SavedSettings& saved) {
    saved.tomaFormula = settings.TomaFormula;
    saved.bsFormula = settings.BsFormula;
    saved.angleMode = settings.AngleMode;
    saved.overlayAdjusts = settings.OverlayAdjusts;
}

bool FitsSizeCap(std::uint64_t byteCount) { return byteCount <= kMaxFileBytes; }

bool IsText(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        if (bytes[i] == '\0') return false;
        const std::size_t length = Utf8SequenceLength(bytes, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

bool IsStorablePmaxText(std::string_view text) {
    text = Trim(text);
    if (text.size() > kMaxPmaxTextBytes || !IsText(text)) return false;
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}

ParseResult Parse(std::string_view bytes) {
    ParseResult result;
    if (!FitsSizeCap(bytes.size())) {
        result.verdict = FileVerdict::TooLarge;
        return result;
    }
    if (!IsText(bytes)) {
        result.verdict = FileVerdict::NotText;
        return result;
    }
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (bytes.starts_with(kBom)) bytes.remove_prefix(kBom.size());

    Reader reader(result.saved);
    std::string section;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);

        const std::string_view trimmed = Trim(line);
        if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#') continue;
        if (trimmed.front() == '[' && trimmed.back() == ']') {
            section = std::string(Trim(trimmed.substr(1, trimmed.size() - 2)));
            continue;
        }
        const std::size_t equals = trimmed.find('=');
        const bool known = equals != std::string_view::npos &&
                           reader.Read(section, Trim(trimmed.substr(0, equals)), Trim(trimmed.substr(equals + 1)));
        if (!known) result.kept.push_back({section, std::string(trimmed)});
    }
    reader.Finish();
    return result;
}

std::string Serialize(const SavedSettings& saved, std::span<const KeptLine> kept) {
    std::string text = SerializeAll(saved, kept);
    if (FitsSizeCap(text.size())) return text;
    // The longest run of kept lines from the front that fits; the size grows
    // with every line taken, so halving finds it in a few passes.
    std::size_t fits = 0;
    std::size_t tooMany = kept.size();
    while (tooMany - fits > 1) {
        const std::size_t middle = fits + (tooMany - fits) / 2;
        (FitsSizeCap(SerializeAll(saved, kept.first(middle)).size()) ? fits : tooMany) = middle;
    }
    return SerializeAll(saved, kept.first(fits));
}

std::string SetAsideMessage(std::string_view badFileName) {
    std::string message = "設定ファイルを読めなかったため、初期設定で起動します。元のファイルは ";
    message += badFileName;
    message += " として残しました。";
    return message;
}

}  // namespace quib::settings
