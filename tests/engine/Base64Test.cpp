/*
 * Checks Base64 encoding and decoding against fixed tables and a round trip. Decoding is lenient:
 * it returns the bytes it can still form, and a second overload also fills a Base64Damage with
 * flags for what it passed over. Most decoding checks go through one helper that turns the bytes
 * into a string for comparison.
 */
#include "engine/platform/Base64.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds the string from iterators, so zero bytes are kept and don't end it early.
std::string decodeToString(const std::string& text)
{
    std::vector<unsigned char> bytes = engine::base64Decode(text);
    return std::string(bytes.begin(), bytes.end());
}

// Read in both directions: for decoding, plain is the expected result and encoded the input, which
// may be damaged.
struct EncodeCase {
    std::string plain;
    std::string encoded;
};

TEST(Base64, EncodesEveryPaddingLengthWithoutLineBreaks)
{
    // The last row needs an explicit length because its first byte is zero. Its bits 000000 001111
    // 111111 111110 give A, P, / and +, which covers both non-alphanumeric digits.
    const EncodeCase cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\0\xff\xfe", 3), "AP/+"},
    };
    for (const EncodeCase& c : cases) {
        EXPECT_EQ(engine::base64Encode(c.plain), c.encoded) << c.plain;
        EXPECT_EQ(decodeToString(c.encoded), c.plain) << c.encoded;
    }
    // Long input must stay on one line.
    std::string encoded = engine::base64Encode(std::string(300, 'x'));
    // 300 bytes are 100 groups of three, each giving four characters.
    EXPECT_EQ(encoded.size(), 400u);
    EXPECT_EQ(encoded.find('\n'), std::string::npos);
}

TEST(Base64, RoundTripsAllByteValues)
{
    std::string bytes;
    // The counter is an int because an unsigned char would wrap at 255 and never end the loop.
    for (int i = 0; i < 256; ++i)
        bytes += static_cast<char>(i);
    EXPECT_EQ(decodeToString(engine::base64Encode(bytes)), bytes);
}

TEST(Base64, DecodeToleratesDamagedText)
{
    const EncodeCase cases[] = {
        // Line breaks and spaces inside are skipped.
        {"foobar", "Zm9v\nYmFy"},
        {"foobar", "Zm9v\r\nYm\tFy  "},
        {"foobar", "Z!m9v#Ym$Fy"},
        // Decoding stops at the first '=' even in the middle.
        {"f", "Zg==Zm9v"},
        {"fo", "Zm8=Zm9v"},
        {"", "=Zm9v"},
        // Missing padding still decodes what is whole.
        {"fo", "Zm8"},
        // A final group of one sextet forms no byte and is dropped.
        {"foo", "Zm9vY"},
        {"", "Z"},
        {"", "\n\n !!"},
    };
    for (const EncodeCase& c : cases)
        EXPECT_EQ(decodeToString(c.encoded), c.plain) << c.encoded;
}

TEST(Base64, DecodeTellsWhatDamageItPassedOver)
{
    // A missing '=' sets cutGroup, but a single leftover character sets loneCharacter instead,
    // with or without padding after it. Only further data after the padding counts as
    // textAfterPadding; spaces, line ends and more '=' don't.
    struct Case {
        const char* text;
        bool cutGroup, loneCharacter, textAfterPadding;
    } cases[] = {
        {"QUJD", false, false, false},     {"QQ==\r\n", false, false, false}, {"QUI=", false, false, false},
        {"QUI", true, false, false},       {"QQ", true, false, false},         {"QUJDR", false, true, false},
        {"QUJDR===", false, true, false},  {"QQ==QUJD", false, false, true},    {"QQ== = \n", false, false, false},
    };
    for (const Case& c : cases) {
        engine::Base64Damage damage;
        engine::base64Decode(c.text, damage);
        EXPECT_EQ(damage.cutGroup, c.cutGroup) << c.text;
        EXPECT_EQ(damage.loneCharacter, c.loneCharacter) << c.text;
        EXPECT_EQ(damage.textAfterPadding, c.textAfterPadding) << c.text;
    }
}

} // namespace
