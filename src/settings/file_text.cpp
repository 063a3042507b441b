/*
 * Turns the raw bytes of a settings file into UTF-8 text and lines. DecodeFileText reads a byte
 * order mark first. UTF-16 marks send the rest through FromUtf16, and a UTF-8 mark is stripped.
 * Bytes without a mark are taken as UTF-8 unless a NUL marks them binary. SplitLines then cuts the
 * decoded text into views that point into it, so the text must outlive them; IsText checks UTF-8
 * on its own.
 */
#include "settings/file_text.h"

#include "base/utf16.h"

namespace quib::settings {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianBom = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianBom = "\xFE\xFF";

// Length of the UTF-8 sequence starting at s[i], or 0 when it is not one
// (overlong forms, surrogates and code points past U+10FFFF included).
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // Lead bytes 0xC0, 0xC1 and 0xF5 upward fall to the last branch, since they could only start
    // overlong or out-of-range sequences.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // Narrowed second-byte ranges reject overlong three-byte forms after 0xE0 and surrogates
        // after 0xED; the four-byte cases do the same for overlong forms and for code points past
        // U+10FFFF.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the input is rejected, and nothing past the end is read.
    if (i + length > s.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return length;
}

// An odd byte at the end is half a character: dropped.
std::string FromUtf16(std::string_view bytes, bool littleEndian) {
    std::u16string units = Utf16Units(bytes, littleEndian);
    // A NUL unit is replaced before the conversion, so the text carries no NUL byte.
    for (char16_t& unit : units)
        if (unit == 0) unit = u'\uFFFD';
    return Utf16ToUtf8(units);
}

}  // namespace

DecodedText DecodeFileText(std::string_view bytes) {
    DecodedText decoded;
    if (bytes.starts_with(kUtf16LittleEndianBom) || bytes.starts_with(kUtf16BigEndianBom)) {
        const bool littleEndian = bytes.starts_with(kUtf16LittleEndianBom);
        decoded.encoding = littleEndian ? TextEncoding::Utf16LittleEndian : TextEncoding::Utf16BigEndian;
        decoded.byteOrderMark = true;
        decoded.text = FromUtf16(bytes.substr(2), littleEndian);
        return decoded;
    }
    if (bytes.starts_with(kUtf8Bom)) {
        decoded.byteOrderMark = true;
        bytes.remove_prefix(kUtf8Bom.size());
    }
    // Only files without a UTF-16 mark can be binary, and their text stays empty then.
    decoded.binary = bytes.find('\0') != std::string_view::npos;
    if (!decoded.binary) decoded.text = std::string(bytes);
    return decoded;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        // CR LF counts as one end, and a lone CR or LF as one each: "a\r\n\rb" gives "a", "" and
        // "b".
        const std::size_t next = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
        text.remove_prefix(next);
    }
    return lines;
}

bool IsText(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        if (bytes[i] == '\0') return false;
        const std::size_t length = Utf8SequenceLength(bytes, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

}  // namespace quib::settings
