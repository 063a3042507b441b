#include "settings/settings_file.h"

#include <span>

#include "base/ascii_text.h"
#include "text/texts.h"

namespace quib::settings {
namespace {

// ---- the names Quib owns ----

// Indexed by FileLine::knownSection, in the order a new file has them.
constexpr std::array<std::string_view, 8> kSections{
    "main", "options", "overlay.all", "overlay.protractor", "overlay.scale", "overlay.grid", "overlay.ruler",
    "hotkeys"};
constexpr int kMain = 0;
constexpr int kOptions = 1;
constexpr int kFirstOverlay = 2;  // then one section per overlayAdjusts element
constexpr int kHotkeys = 7;

struct Field {
    int section;
    std::string_view name;
};

// Indexed by FileLine::field, in the order a new file has them.
constexpr std::array<Field, 29> kFields{{
    {kMain, "pmax"}, {kMain, "x"}, {kMain, "y"}, {kMain, "topmost"}, {kMain, "language"},
    {kOptions, "angle"}, {kOptions, "toma"}, {kOptions, "bs"},
    {kFirstOverlay + 0, "alpha"}, {kFirstOverlay + 0, "x"}, {kFirstOverlay + 0, "y"},
    {kFirstOverlay + 1, "alpha"}, {kFirstOverlay + 1, "x"}, {kFirstOverlay + 1, "y"}, {kFirstOverlay + 1, "shown"},
    {kFirstOverlay + 2, "alpha"}, {kFirstOverlay + 2, "x"}, {kFirstOverlay + 2, "y"}, {kFirstOverlay + 2, "shown"},
    {kFirstOverlay + 3, "alpha"}, {kFirstOverlay + 3, "x"}, {kFirstOverlay + 3, "y"}, {kFirstOverlay + 3, "shown"},
    {kFirstOverlay + 4, "alpha"}, {kFirstOverlay + 4, "x"}, {kFirstOverlay + 4, "y"}, {kFirstOverlay + 4, "shown"},
    {kHotkeys, "toggle"}, {kHotkeys, "measure"},
}};

int SectionIndex(std::string_view name) {
    for (std::size_t s = 0; s < kSections.size(); ++s)
        if (SameName(name, kSections[s])) return static_cast<int>(s);
    return -1;
}

int FieldIndex(int section, std::string_view name) {
    for (std::size_t f = 0; f < kFields.size(); ++f)
        if (kFields[f].section == section && SameName(name, kFields[f].name)) return static_cast<int>(f);
    return -1;
}

// The comment a file starts with. Lines of an older one are replaced by it.
constexpr std::array<std::string_view, 4> kHeader{
    "; Quib の設定ファイルです。メモ帳などで編集できます。設定が変わるたびに",
    "; Quib が UTF-8 で書き直します。コメントやほかの行は元の位置に残ります。",
    "; Quib settings; you may edit them in Notepad. Quib rewrites this file in UTF-8",
    "; whenever a setting changes; your comments and other lines stay where they are.",
};
constexpr std::array<std::string_view, 7> kQuibComments{
    kHeader[0],
    kHeader[1],
    kHeader[2],
    kHeader[3],
    "; Quib settings. Quib writes this file in UTF-8 (also one saved as UTF-16)",
    "; Quib settings, rewritten by Quib whenever one changes. Lines Quib does not",
    "; know are kept; comments are not.",
};

bool IsQuibComment(std::string_view line) {
    for (std::string_view comment : kQuibComments)
        if (line == comment) return true;
    return false;
}

constexpr std::int32_t kShiftLimit = 400;

// ---- reading ----

// A code of the texts' table in any ASCII case, as the table writes it;
// empty for any other value.
std::string LanguageCode(std::string_view value) {
    std::string code(value);
    for (char& c : code)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text::FindLanguage(code) ? code : std::string();
}

// Takes the values of Quib's own names into the settings; a value that is
// unreadable or out of its range leaves its setting at the start value.
class Reader {
public:
    explicit Reader(SavedSettings& saved) : saved_(saved) {}

    void Read(const Field& field, std::string_view value) {
        const SavedSettings start;
        const std::string_view name = field.name;
        switch (field.section) {
            case kMain:
                if (name == "pmax") saved_.pmaxText = std::string(IsStorablePmaxText(value) ? value : kStartPmaxText);
                if (name == "x") windowX_ = ReadCoordinate(value);
                if (name == "y") windowY_ = ReadCoordinate(value);
                if (name == "topmost") saved_.topmost = ParseInRange(value, 0, 1).value_or(0) == 1;
                // A language this Quib does not speak counts as Windows' own.
                if (name == "language") saved_.language = LanguageCode(value);
                return;
            // The file numbers the choices from 1, as the options dialog shows them.
            case kOptions:
                if (name == "toma") {
                    const std::optional<std::int32_t> n = ParseInRange(value, 1, 3);
                    saved_.formulas.tomaFormula = n ? static_cast<std::int16_t>(*n - 1) : start.formulas.tomaFormula;
                } else if (name == "bs") {
                    const std::optional<std::int32_t> n = ParseInRange(value, 1, 2);
                    saved_.formulas.bsFormula = n ? static_cast<std::int16_t>(*n - 1) : start.formulas.bsFormula;
                } else if (name == "angle") {
                    const std::optional<std::int32_t> n = ParseInRange(value, 1, 2);
                    saved_.formulas.angleConvention =
                        n ? static_cast<calc::AngleConvention>(*n - 1) : start.formulas.angleConvention;
                }
                return;
            case kHotkeys:
                if (name == "toggle") saved_.toggleOverlays = ParseHotkey(value).value_or(start.toggleOverlays);
                if (name == "measure") saved_.measureWind = ParseHotkey(value).value_or(start.measureWind);
                return;
            default: {
                const auto k = static_cast<std::size_t>(field.section - kFirstOverlay);
                OverlayAdjust& adjust = saved_.overlayAdjusts[k];
                const OverlayAdjust startAdjust;
                if (name == "alpha") adjust.Alpha = ParseInRange(value, kAlphaMin, kAlphaMax).value_or(startAdjust.Alpha);
                if (name == "x")
                    adjust.OffsetX = ParseInRange(value, -kShiftLimit, kShiftLimit).value_or(startAdjust.OffsetX);
                if (name == "y")
                    adjust.OffsetY = ParseInRange(value, -kShiftLimit, kShiftLimit).value_or(startAdjust.OffsetY);
                if (name == "shown") shown_[k - 1] = ParseInRange(value, kAlphaMin, kAlphaMax);
                return;
            }
        }
    }

    // Half a position is no position. An overlay whose shown opacity is
    // missing or unreadable shows its own.
    void Finish() {
        if (windowX_.good && windowY_.good) saved_.windowPosition = Point{windowX_.value, windowY_.value};
        for (std::size_t i = 0; i < shown_.size(); ++i)
            saved_.shownAlpha[i] = shown_[i].value_or(saved_.overlayAdjusts[i + 1].Alpha);
    }

private:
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

// A header is a line in brackets, also in a code page other than UTF-8: the
// brackets are ASCII in every code page Windows saves text in.
std::optional<std::string_view> HeaderName(std::string_view trimmed) {
    if (trimmed.size() < 2 || trimmed.front() != '[' || trimmed.back() != ']') return std::nullopt;
    return Trim(trimmed.substr(1, trimmed.size() - 2));
}

// A line that can hold a setting: neither blank nor a comment.
bool IsContentLine(std::string_view trimmed) {
    return !trimmed.empty() && trimmed.front() != ';' && trimmed.front() != '#';
}

// ---- writing ----

// The value Quib writes for a field; none: the line is not written.
std::optional<std::string> FieldValue(const SavedSettings& saved, const Field& field) {
    const std::string_view name = field.name;
    switch (field.section) {
        case kMain:
            if (name == "pmax")
                return std::string(IsStorablePmaxText(saved.pmaxText) ? Trim(saved.pmaxText) : kStartPmaxText);
            // Written only when on: a file of a player who never used it
            // stays as it was.
            if (name == "topmost") return saved.topmost ? std::optional<std::string>("1") : std::nullopt;
            // Likewise only once chosen: no line means Windows' language.
            if (name == "language")
                return saved.language.empty() ? std::nullopt : std::optional<std::string>(saved.language);
            if (!saved.windowPosition) return std::nullopt;
            return std::to_string(name == "x" ? saved.windowPosition->x : saved.windowPosition->y);
        case kOptions:
            if (name == "angle") return std::to_string(static_cast<int>(saved.formulas.angleConvention) + 1);
            return std::to_string((name == "toma" ? saved.formulas.tomaFormula : saved.formulas.bsFormula) + 1);
        case kHotkeys:
            return HotkeyText(name == "toggle" ? saved.toggleOverlays : saved.measureWind);
        default: {
            const auto k = static_cast<std::size_t>(field.section - kFirstOverlay);
            const OverlayAdjust& adjust = saved.overlayAdjusts[k];
            if (name == "alpha") return std::to_string(adjust.Alpha);
            if (name == "x") return std::to_string(adjust.OffsetX);
            if (name == "y") return std::to_string(adjust.OffsetY);
            return std::to_string(saved.shownAlpha[k - 1]);
        }
    }
}

class Writer {
public:
    explicit Writer(const SavedSettings& saved) : saved_(saved) {}

    void Line(std::string_view text) {
        out_ += text;
        out_ += "\r\n";
        lastBlank_ = Trim(text).empty();
    }

    void FieldLine(int field) {
        const Field& f = kFields[static_cast<std::size_t>(field)];
        if (const std::optional<std::string> value = FieldValue(saved_, f)) Line(std::string(f.name) + "=" + *value);
    }

    // The fields of a section the document lacks; every field when present
    // is null.
    void MissingFields(int section, std::span<const bool> present) {
        for (std::size_t f = 0; f < kFields.size(); ++f)
            if (kFields[f].section == section && (present.empty() || !present[f])) FieldLine(static_cast<int>(f));
    }

    void NewSection(int section) {
        if (!lastBlank_) Line("");
        std::string header(1, '[');
        header += kSections[static_cast<std::size_t>(section)];
        header += ']';
        Line(header);
    }

    std::string Take() { return std::move(out_); }

private:
    const SavedSettings& saved_;
    std::string out_;
    bool lastBlank_ = false;
};

}  // namespace

std::string Serialize(const SavedSettings& saved, const Document& document) {
    Writer writer(saved);
    for (std::string_view comment : kHeader) writer.Line(comment);

    // Where each of Quib's sections ends in the document: after its last
    // setting or line of the player's other than a comment or a blank, in
    // the last place the section is opened. Settings it lacks go there.
    std::array<bool, kFields.size()> present{};
    std::array<std::ptrdiff_t, kSections.size()> end;
    end.fill(-1);
    int section = -1;
    for (std::size_t i = 0; i < document.lines.size(); ++i) {
        const FileLine& line = document.lines[i];
        if (line.quibComment) continue;
        if (line.field >= 0) present[static_cast<std::size_t>(line.field)] = true;
        const std::string_view trimmed = Trim(line.text);
        if (HeaderName(trimmed)) section = line.knownSection;
        if (section < 0) continue;
        if (line.knownSection >= 0 || IsContentLine(trimmed))
            end[static_cast<std::size_t>(section)] = static_cast<std::ptrdiff_t>(i);
    }

    for (std::size_t i = 0; i < document.lines.size(); ++i) {
        const FileLine& line = document.lines[i];
        if (line.field >= 0) {
            writer.FieldLine(line.field);
        } else if (!line.quibComment) {
            writer.Line(line.text);
        }
        for (std::size_t s = 0; s < kSections.size(); ++s)
            if (end[s] == static_cast<std::ptrdiff_t>(i)) writer.MissingFields(static_cast<int>(s), present);
    }
    for (std::size_t s = 0; s < kSections.size(); ++s) {
        if (end[s] >= 0) continue;
        writer.NewSection(static_cast<int>(s));
        writer.MissingFields(static_cast<int>(s), {});
    }
    std::string text = document.byteOrderMark ? "\xEF\xBB\xBF" : "";
    text += writer.Take();
    return text;
}

void ApplySaved(const SavedSettings& saved, Settings& settings) {
    static_cast<KeptSettings&>(settings) = saved;
}

void TakeIntoSaved(const Settings& settings, SavedSettings& saved) {
    static_cast<KeptSettings&>(saved) = settings;
}

bool FitsSizeCap(std::uint64_t byteCount, bool writtenByQuib) {
    return byteCount <= (writtenByQuib ? kMaxRewrittenFileBytes : kMaxFileBytes);
}

bool WrittenByQuib(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    return bytes.starts_with(kHeader[0]);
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
    if (!FitsSizeCap(bytes.size(), WrittenByQuib(bytes))) {
        result.verdict = FileVerdict::TooLarge;
        return result;
    }
    const DecodedText decoded = DecodeFileText(bytes);
    if (decoded.binary) {
        result.verdict = FileVerdict::NotText;
        return result;
    }
    result.document.byteOrderMark = decoded.byteOrderMark;

    Reader reader(result.saved);
    int section = -1;  // before the first header, and in sections of the player's
    bool atTop = true;
    for (const std::string_view text : SplitLines(decoded.text)) {
        FileLine line{std::string(text)};
        const std::string_view trimmed = Trim(text);
        atTop = atTop && IsQuibComment(text);
        line.quibComment = atTop;
        if (const std::optional<std::string_view> header = HeaderName(trimmed)) {
            section = IsText(*header) ? SectionIndex(*header) : -1;
            line.knownSection = section;
        } else if (section >= 0 && IsContentLine(trimmed) && IsText(text)) {
            const std::size_t equals = trimmed.find('=');
            if (equals != std::string_view::npos) {
                line.field = FieldIndex(section, Trim(trimmed.substr(0, equals)));
                if (line.field >= 0)
                    reader.Read(kFields[static_cast<std::size_t>(line.field)], Trim(trimmed.substr(equals + 1)));
            }
        }
        result.document.lines.push_back(std::move(line));
    }
    reader.Finish();
    return result;
}

}  // namespace quib::settings
