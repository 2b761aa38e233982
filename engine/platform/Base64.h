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

} // namespace engine
