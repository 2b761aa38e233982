/*
 * Checks what format() returns for ordinary conversions, an empty format, a zero byte in the
 * output and texts around its length limit.
 */
#include "foundation/Format.h"

#include <gtest/gtest.h>

#include <string>

TEST(Format, FormatsLikePrintf)
{
    EXPECT_EQ(format("TID_UI_NOTICE_WORDS%d", 3), "TID_UI_NOTICE_WORDS3");
    EXPECT_EQ(format("scene_%02d_%02d_%02d", 1, 2, 3), "scene_01_02_03");
    EXPECT_EQ(format("%s|%5.2f|%x", "名字", 1.5, 255), "名字| 1.50|ff");
}

TEST(Format, EmptyFormatGivesEmptyString)
{
    // Through a variable so the compiler does not flag the empty literal.
    const char* empty = "";
    EXPECT_EQ(format(empty, 0), "");
}

TEST(Format, EndsAtTheFirstZeroByte)
{
    // %c with 0 writes a zero byte after "ab", so the "cd" behind it is not in the result.
    EXPECT_EQ(format("ab%ccd", 0), "ab");
}

TEST(Format, CutsAtOneByteLessThanTheBuffer)
{
    const size_t limit = FORMAT_BUFFER_SIZE - 1; // 102399
    ASSERT_EQ(limit, 102399u);
    struct Case {
        size_t length;
        size_t expected;
    };
    // Lengths 102398 and 102399 come back whole; 102400 and 107400 are both cut to 102399.
    for (const Case& c : {Case{limit - 1, limit - 1}, Case{limit, limit}, Case{limit + 1, limit},
                          Case{FORMAT_BUFFER_SIZE + 5000, limit}}) {
        SCOPED_TRACE(c.length);
        const std::string text(c.length, 'x');
        const std::string result = format("%s", text.c_str());
        EXPECT_EQ(result.size(), c.expected);
        EXPECT_EQ(result, text.substr(0, c.expected));
    }
}
