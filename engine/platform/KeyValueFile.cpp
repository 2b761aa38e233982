/*
 * Turns a map of strings into lines of text and back. Escaping leaves no raw line break in a field
 * and no bare '=' in a key, so read can split the text into lines first and unescape each field
 * afterwards. A bad entry does not stop read: it notes the first problem and goes on collecting
 * the entries that still read cleanly.
 */
#include "engine/platform/KeyValueFile.h"

#include <cstdio>

namespace engine {

namespace {

const char kHeader[] = "kv 1";
const char kEndPrefix[] = "end ";

// Works on unsigned bytes, so those from 0x80 up are not taken for control characters and UTF-8
// text passes unchanged. Byte 1 becomes "\x01".
void appendEscaped(std::string& out, const std::string& text, bool isKey)
{
    for (unsigned char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '=' && isKey)
            out += "\\=";
        else if (c < 0x20 || c == 0x7f) {
            // Room for the backslash, the 'x', two digits and the closing null.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else
            out += static_cast<char>(c);
    }
}

// Accepts both cases, though appendEscaped writes lower case.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads one escaped field starting at `pos`; a key stops at the first plain
// '=', a value at the end of the line. False on a broken escape.
bool readField(const std::string& line, size_t& pos, bool isKey, std::string& out)
{
    while (pos < line.size()) {
        char c = line[pos];
        // Leaves `pos` on the '=', which the caller steps over.
        if (isKey && c == '=')
            return true;
        if (c != '\\') {
            out += c;
            ++pos;
            continue;
        }
        if (pos + 1 >= line.size())
            return false;
        char next = line[pos + 1];
        pos += 2;
        switch (next) {
        case '\\': out += '\\'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case '=': out += '='; break;
        case 'x': {
            // `pos` is already past the 'x', so both digits must still lie within the line; "\x0"
            // at the end is refused.
            if (pos + 2 > line.size())
                return false;
            int high = hexDigit(line[pos]);
            int low = hexDigit(line[pos + 1]);
            if (high < 0 || low < 0)
                return false;
            out += static_cast<char>(high * 16 + low);
            pos += 2;
            break;
        }
        default:
            return false;
        }
    }
    return !isKey; // a key must be followed by '='
}

bool parseCount(const std::string& digits, size_t& count)
{
    // Eighteen digits cannot overflow a 64-bit size_t, so the loop below needs no check of its
    // own.
    if (digits.empty() || digits.size() > 18)
        return false;
    count = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return false;
        count = count * 10 + size_t(c - '0');
    }
    return true;
}

} // namespace

std::string KeyValueFile::write(const std::map<std::string, std::string>& entries)
{
    std::string out = kHeader;
    out += '\n';
    // The map runs in key order, so equal maps give identical text.
    for (const auto& entry : entries) {
        appendEscaped(out, entry.first, true);
        out += '=';
        appendEscaped(out, entry.second, false);
        out += '\n';
    }
    out += kEndPrefix + std::to_string(entries.size()) + "\n";
    return out;
}

KeyValueFile::ReadResult KeyValueFile::read(const std::string& text, std::map<std::string, std::string>& entries)
{
    ReadResult result;
    // Later problems often follow from the first, so only that one is kept.
    auto markDamaged = [&result](int line, const char* problem) {
        if (result.damaged)
            return;
        result.damaged = true;
        result.firstBadLine = line;
        result.problem = problem;
    };

    size_t lineStart = 0;
    int lineNumber = 0;
    size_t entryLines = 0;
    bool sawHeader = false;
    bool sawEnd = false;
    while (lineStart < text.size()) {
        size_t lineEnd = text.find('\n', lineStart);
        bool terminated = lineEnd != std::string::npos;
        if (!terminated)
            lineEnd = text.size();
        std::string line = text.substr(lineStart, lineEnd - lineStart);
        // For a last line without a line break this lands past the end of the text, which ends the
        // loop.
        lineStart = lineEnd + 1;
        ++lineNumber;

        if (!sawHeader) {
            if (line != kHeader) {
                markDamaged(lineNumber, "not a key-value file");
                return result;
            }
            sawHeader = true;
            continue;
        }
        if (sawEnd) {
            markDamaged(lineNumber, "text after the closing line");
            break;
        }
        if (line.compare(0, sizeof kEndPrefix - 1, kEndPrefix) == 0) {
            size_t count = 0;
            // entryLines counts damaged lines too: two entries with one broken still match "end
            // 2", and the mismatch points to lines that were lost or added.
            if (!parseCount(line.substr(sizeof kEndPrefix - 1), count) || count != entryLines)
                markDamaged(lineNumber, "closing line does not match the entries");
            sawEnd = true;
            continue;
        }
        ++entryLines;
        size_t pos = 0;
        std::string key;
        std::string value;
        if (!readField(line, pos, true, key)) {
            markDamaged(lineNumber, "entry without a well-formed key");
            continue;
        }
        ++pos; // the '='
        // A value without its line break may have lost its tail even if it reads cleanly:
        // "score=12" could have been "score=120". It is therefore dropped.
        if (!readField(line, pos, false, value) || !terminated) {
            markDamaged(lineNumber, terminated ? "entry with a broken escape" : "last entry cut short");
            continue;
        }
        // When a key comes twice the later line wins, and it also replaces a value the caller's
        // map already held.
        entries[key] = value;
    }
    // Only empty text gets here without a header, because a wrong first line has already returned.
    if (!sawHeader)
        markDamaged(1, "empty file");
    else if (!sawEnd)
        markDamaged(lineNumber, "closing line missing (file cut short)");
    return result;
}

} // namespace engine
