#pragma once

#include "foundation/Bytes.h"

#include <string>

// Small text helpers shared by the game.
class StringUtil {
public:
    // The bytes up to the first zero byte (all of them when there is none).
    // This is what removes the zero padding of a deciphered file.
    static std::string dataToString(const Bytes& data);

    // Replaces every occurrence of `search` in `text` by `replacement`. The
    // search goes on after each inserted replacement, so a replacement that
    // holds `search` is not matched again. An empty `search` changes nothing.
    static void stringReplace(std::string& text, const std::string& search, const std::string& replacement);
};
