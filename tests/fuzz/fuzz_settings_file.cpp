// libFuzzer target: the settings file's reader over arbitrary bytes, and the
// writer over what it read. Whatever the bytes, reading never crashes nor
// reads past them; a file Quib writes from what it read, and from settings
// made of the input, fits the size cap and reads back to the same settings;
// written again, it stays byte for byte the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/ascii_text.h"
#include "settings/settings_file.h"

namespace {

using namespace quib::settings;

void Check(bool ok) {
    if (!ok) std::abort();
}

// Takes bytes from the front of the input, zero when it runs out.
class Bytes {
public:
    explicit Bytes(std::string_view data) : data_(data) {}
    std::uint8_t Next() {
        if (data_.empty()) return 0;
        const auto b = static_cast<std::uint8_t>(data_.front());
        data_.remove_prefix(1);
        return b;
    }
    std::int32_t InRange(std::int32_t low, std::int32_t high) {
        const std::uint32_t raw = Next() | Next() << 8 | Next() << 16;
        return low + static_cast<std::int32_t>(raw % static_cast<std::uint32_t>(high - low + 1));
    }
    std::string Text(std::size_t length) {
        const std::string_view text = data_.substr(0, length);
        data_.remove_prefix(text.size());
        return std::string(text);
    }

private:
    std::string_view data_;
};

// Settings within every range the file holds, made of the input.
SavedSettings Made(std::string_view data) {
    Bytes bytes(data);
    SavedSettings s;
    s.pmaxText = bytes.Text(bytes.Next() % (kMaxPmaxTextBytes + 8));
    for (quib::OverlayAdjust& adjust : s.overlayAdjusts) {
        adjust.Alpha = bytes.InRange(0, 255);
        adjust.OffsetX = bytes.InRange(-400, 400);
        adjust.OffsetY = bytes.InRange(-400, 400);
    }
    for (std::int32_t& alpha : s.shownAlpha) alpha = bytes.InRange(0, 255);
    s.formulas.tomaFormula = static_cast<std::int16_t>(bytes.InRange(0, 2));
    s.formulas.bsFormula = static_cast<std::int16_t>(bytes.InRange(0, 1));
    s.formulas.angleConvention = static_cast<quib::calc::AngleConvention>(bytes.Next() & 1);
    s.topmost = bytes.Next() & 1;
    if (bytes.Next() & 1)
        s.windowPosition = quib::Point{bytes.InRange(-kWindowPositionLimit, kWindowPositionLimit),
                                       bytes.InRange(-kWindowPositionLimit, kWindowPositionLimit)};
    // A key as its name gives it back: the name carries the extended flag
    // the keyboard gives that key.
    for (Hotkey* key : {&s.toggleOverlays, &s.measureWind}) {
        const Hotkey made{static_cast<std::uint8_t>(bytes.InRange(1, 254)), static_cast<std::uint8_t>(bytes.Next() & 15)};
        *key = ParseHotkey(HotkeyText(made)).value_or(made);
    }
    return s;
}

// What the file keeps of a Pmax text.
SavedSettings AsKept(SavedSettings s) {
    s.pmaxText = IsStorablePmaxText(s.pmaxText) ? std::string(quib::Trim(s.pmaxText)) : std::string(kStartPmaxText);
    return s;
}

void CheckWritten(const SavedSettings& saved, const Document& document) {
    const std::string text = Serialize(saved, document);
    Check(WrittenByQuib(text) && FitsSizeCap(text.size(), true));
    const ParseResult back = Parse(text);
    Check(back.verdict == FileVerdict::Ok);
    Check(back.saved == AsKept(saved));
    Check(Serialize(back.saved, back.document) == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ParseResult read = Parse(bytes);
    if (read.verdict != FileVerdict::Ok) {
        Check(read.saved == SavedSettings{});
        Check(read.document.lines.empty());
        return 0;
    }
    CheckWritten(read.saved, read.document);
    CheckWritten(Made(bytes), read.document);
    return 0;
}
