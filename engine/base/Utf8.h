#pragma once

#include <string>

namespace engine {

// `text` with every byte that is not part of a well-formed UTF-8 sequence
// replaced by U+FFFD. Text libraries that require UTF-8 (cairo's text calls,
// pango) then draw it instead of refusing it; valid text comes back as is.
std::string validUtf8(const std::string& text);

} // namespace engine
