#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// Standard alphabet with '=' padding.
std::string base64Encode(const unsigned char* data, size_t length); // no line breaks
std::string base64Encode(const std::string& bytes);
// Skips characters outside the alphabet (line breaks, spaces), stops at the
// first '='. Trailing bits that do not fill a byte are dropped.
std::vector<unsigned char> base64Decode(const std::string& text);

// What a decode passed over that a whole, padded Base64 text never holds.
struct Base64Damage {
    // The text ends two or three characters into a group, without '='.
    bool cutGroup = false;
    // The text ends one character into a group, which makes no byte.
    bool loneCharacter = false;
    // Characters of the alphabet follow the first '='.
    bool textAfterPadding = false;
};
// As above, also telling what damage the text showed.
std::vector<unsigned char> base64Decode(const std::string& text, Base64Damage& damage);

} // namespace engine
