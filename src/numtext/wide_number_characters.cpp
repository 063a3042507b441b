#include "numtext/wide_number_characters.h"

namespace quib::numtext {

std::string FoldWideNumberCharacters(std::string_view text) {
    // Each folded character is three bytes of UTF-8. A lead byte is never a
    // continuation byte, so a match is always a whole character, also
    // amid malformed sequences, which are copied byte for byte.
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char b0 = static_cast<unsigned char>(text[i]);
        if (b0 >= 0xE2 && b0 <= 0xEF && text.size() - i >= 3) {
            const unsigned char b1 = static_cast<unsigned char>(text[i + 1]);
            const unsigned char b2 = static_cast<unsigned char>(text[i + 2]);
            char ascii = '\0';
            if (b0 == 0xEF && b1 == 0xBC) {
                if (b2 >= 0x90 && b2 <= 0x99) {
                    ascii = static_cast<char>('0' + (b2 - 0x90));  // U+FF10..FF19
                } else if (b2 == 0x8E) {
                    ascii = '.';  // U+FF0E
                } else if (b2 == 0x8B) {
                    ascii = '+';  // U+FF0B
                } else if (b2 == 0x8D) {
                    ascii = '-';  // U+FF0D
                }
            } else if (b0 == 0xE2 && b1 == 0x88 && b2 == 0x92) {
                ascii = '-';  // U+2212
            } else if (b0 == 0xE3 && b1 == 0x80 && b2 == 0x80) {
                ascii = ' ';  // U+3000
            }
            if (ascii != '\0') {
                folded.push_back(ascii);
                i += 2;
                continue;
            }
        }
        folded.push_back(text[i]);
    }
    return folded;
}

}  // namespace quib::numtext
