/*
 * Turns bytes into Base64 text three at a time, and reads text back through a bit buffer that
 * gives out a byte whenever eight bits have gathered. Decoding never fails outright: it returns
 * what it could read and describes irregular text through Base64Damage, which the shorter overload
 * discards.
 */
#include "engine/platform/Base64.h"

#include <cstdint>

namespace engine {

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverse of kAlphabet: the position of a character there, or -1 when it is not in it.
int sextetOf(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

} // namespace

std::string base64Encode(const unsigned char* data, size_t length)
{
    std::string out;
    // Four characters for each started group of three: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((length + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= length; i += 3) {
        // The bytes of "Man" (77, 97, 110) split into 19, 22, 5 and 46, which gives "TWFu".
        uint32_t group = (uint32_t(data[i]) << 16) | (uint32_t(data[i + 1]) << 8) | data[i + 2];
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += kAlphabet[(group >> 6) & 63];
        out += kAlphabet[group & 63];
    }
    const size_t rest = length - i;
    if (rest > 0) {
        // One left-over byte makes two characters and "==", two make three characters and "="; the
        // unused low bits stay zero.
        uint32_t group = uint32_t(data[i]) << 16;
        if (rest == 2)
            group |= uint32_t(data[i + 1]) << 8;
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string base64Encode(const std::string& bytes)
{
    return base64Encode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

std::vector<unsigned char> base64Decode(const std::string& text)
{
    Base64Damage ignored;
    return base64Decode(text, ignored);
}

std::vector<unsigned char> base64Decode(const std::string& text, Base64Damage& damage)
{
    damage = Base64Damage();
    std::vector<unsigned char> out;
    out.reserve(text.size() / 4 * 3);
    uint32_t bits = 0;
    int bitCount = 0;
    size_t characters = 0;
    size_t at = 0;
    for (; at < text.size() && text[at] != '='; ++at) {
        int value = sextetOf(static_cast<unsigned char>(text[at]));
        if (value < 0)
            continue;
        ++characters;
        // Old bits may shift out of the top, since at most the low 12 are still needed.
        bits = (bits << 6) | uint32_t(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            out.push_back(static_cast<unsigned char>((bits >> bitCount) & 0xFF));
        }
    }
    const bool padded = at < text.size();
    for (; at < text.size(); ++at)
        if (sextetOf(static_cast<unsigned char>(text[at])) >= 0)
            damage.textAfterPadding = true;
    // Skipped characters are not counted. "QQ" leaves 2 and is a cut group, while "QQ==" is whole;
    // "QUJDR" leaves 1, six bits short of a byte by two.
    damage.loneCharacter = characters % 4 == 1;
    damage.cutGroup = !padded && characters % 4 >= 2;
    return out;
}

} // namespace engine
