#pragma once

#include <string>
#include <vector>

// One record of an authored table source, with where it came from.
struct SourceRecord {
    std::string file;  // as shown in messages
    size_t line = 0;   // of the record's first byte, from 1
    std::string text;  // the record's bytes without its line end
    std::vector<std::string> cells;
};

// An authored table source: CSV with LF line ends, a header row and records
// of the same width. Reading refuses what the game's reader would cut short
// or misread, each with "file:line: reason".
class SourceTable {
public:
    // `displayName` is the file as messages name it. Returns false and adds
    // to `errors` when the source is refused.
    bool read(const std::string& path, const std::string& displayName, std::vector<std::string>& errors);
    // Parses `text` as read() does the file's contents.
    bool parse(const std::string& text, const std::string& displayName, std::vector<std::string>& errors);

    // Row 0 is the header.
    const std::vector<SourceRecord>& records() const { return m_records; }

private:
    std::vector<SourceRecord> m_records;
};
