/*
 * Checks UTF-16 to UTF-8 conversion, where a surrogate without its partner becomes the three bytes
 * EF BF BD. It also checks Utf16Units, which pairs bytes into code units and drops an odd last
 * byte.
 */
#include "base/utf16.h"

#include <gtest/gtest.h>

TEST(Utf16ToUtf8, EncodesEveryPlaneAndReplacesLoneSurrogates) {
    struct Case {
        std::u16string in;
        std::string out;
    };
    const Case cases[] = {
        {u"", ""},
        {u"C:\\MSINFO32.EXE", "C:\\MSINFO32.EXE"},
        {u"\u00e9", "\xc3\xa9"},
        {u"風角", "風角"},
        {u"\U0001F3CC", "\xf0\x9f\x8f\x8c"},         // a pair: one four-byte character
        {std::u16string(1, char16_t{0xD800}) + u"a", "\xef\xbf\xbd" "a"},  // lone high
        {u"a" + std::u16string(1, char16_t{0xDC00}), "a\xef\xbf\xbd"},      // lone low
    };
    for (const Case& c : cases) EXPECT_EQ(quib::Utf16ToUtf8(c.in), c.out);
}

TEST(Utf16Units, TwoBytesAUnitInEitherOrderAndAnOddLastByteDropped) {
    using namespace std::string_view_literals;
    EXPECT_EQ(quib::Utf16Units(""sv), u"");
    EXPECT_EQ(quib::Utf16Units("A\0"sv), u"A");
    // By default the low byte comes first, and passing false reads the same units from swapped
    // pairs.
    EXPECT_EQ(quib::Utf16Units("\xA8\x98\xD2\x89"sv), u"風角");
    EXPECT_EQ(quib::Utf16Units("\x98\xA8\x89\xD2"sv, false), u"風角");
    EXPECT_EQ(quib::Utf16Units("A\0B"sv), u"A");
    EXPECT_EQ(quib::Utf16Units("\0\0"sv), std::u16string(1, u'\0'));
}
