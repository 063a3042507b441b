// The bytes of a settings file as lines of text, whatever a Windows editor
// saved them as: UTF-8 with or without a byte order mark, UTF-16 little or
// big endian with one; LF, CR LF or CR alone at the line ends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quib::settings {

enum class TextEncoding { Utf8, Utf16LittleEndian, Utf16BigEndian };

struct DecodedText {
    bool binary = false;          // NUL bytes in a file without a UTF-16 byte order mark
    TextEncoding encoding = TextEncoding::Utf8;
    bool byteOrderMark = false;
    // Without the byte order mark. UTF-16 comes out as UTF-8, a lone
    // surrogate or a U+0000 as U+FFFD (so what is written back holds no NUL);
    // a UTF-8 file's bytes come out as they are, valid or not.
    std::string text;
};

DecodedText DecodeFileText(std::string_view bytes);

// The lines, without their ends; an end at the very end opens no last line.
std::vector<std::string_view> SplitLines(std::string_view text);

// Valid UTF-8 without NUL bytes.
bool IsText(std::string_view bytes);

}  // namespace quib::settings
