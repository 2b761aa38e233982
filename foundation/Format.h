#pragma once

#include <cstddef>
#include <string>

// Size of the work buffer of `format`, terminator included.
inline constexpr size_t FORMAT_BUFFER_SIZE = 102400;

// printf-style formatting into a string. The text is made in a buffer of
// FORMAT_BUFFER_SIZE bytes: a longer result is cut to one byte less, and the
// result ends at the first zero byte the format produced ("%c" with 0).
// Gives "" when the buffer cannot be allocated.
std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));
