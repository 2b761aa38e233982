#pragma once

#include <map>
#include <string>

namespace engine {

// The text form of the key-value store:
//
//   kv 1
//   key=value          (one entry a line; '\' escapes, see below)
//   end <entry count>
//
// Keys and values are byte strings. '\\', '\n', '\r' and, in keys, '=' are
// written as "\\\\", "\\n", "\\r" and "\\="; other control bytes as "\\xHH".
// The closing line lets a reader notice a file cut short.
class KeyValueFile {
public:
    struct ReadResult {
        bool damaged = false;
        int firstBadLine = 0;   // 1-based; 0 when not damaged
        std::string problem;    // what was wrong first
    };

    static std::string write(const std::map<std::string, std::string>& entries);
    // Keeps every entry whose line reads cleanly, even when other lines are
    // damaged; a file without the opening line yields nothing.
    static ReadResult read(const std::string& text, std::map<std::string, std::string>& entries);
};

} // namespace engine
