/*
 * Reads a table source in a single pass over its bytes, splitting it into records and cells while
 * counting lines for the messages. read() loads the file and hands it to parse(), which replaces
 * the previous records. A syntax error ends parsing at once, while duplicate columns and wrong
 * widths are gathered over the whole table. After a refusal the records may be partial, so use
 * them only when the result was true.
 */
#include "tools/asset-packer/SourceTable.h"

#include <fstream>
#include <iterator>
#include <set>

namespace {

std::string at(const std::string& file, size_t line, const std::string& reason)
{
    return file + ":" + std::to_string(line) + ": " + reason;
}

} // namespace

bool SourceTable::read(const std::string& path, const std::string& displayName, std::vector<std::string>& errors)
{
    // Binary mode keeps the line ends as they are on disk, so a carriage return reaches the check
    // in parse().
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back(displayName + ": cannot read the file");
        return false;
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return parse(text, displayName, errors);
}

bool SourceTable::parse(const std::string& text, const std::string& file, std::vector<std::string>& errors)
{
    m_records.clear();
    // A text shorter than three bytes simply compares unequal.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        // It would become part of the first column's name.
        errors.push_back(at(file, 1, "byte order mark at the start"));
        return false;
    }
    size_t line = 1;
    size_t i = 0;
    while (i < text.size()) {
        // The line is taken before the fields are read, so a record spanning several lines is
        // reported where it starts.
        SourceRecord record{file, line, "", {}};
        const size_t start = i;
        std::string field;
        bool recordDone = false;
        while (!recordDone) {
            // One field: quoted or not, ended by ',', LF or the end of the text.
            field.clear();
            if (i < text.size() && text[i] == '"') {
                // An unclosed quote swallows the rest of the text, so the message names the line
                // where it opened.
                const size_t openedOn = line;
                ++i;
                for (;;) {
                    if (i >= text.size()) {
                        errors.push_back(at(file, openedOn, "quoted field is not closed"));
                        return false;
                    }
                    const char c = text[i++];
                    if (c == '"') {
                        // A doubled quote stands for one quote character: "a""b" gives the cell
                        // a"b.
                        if (i < text.size() && text[i] == '"') {
                            field += '"';
                            ++i;
                            continue;
                        }
                        break;
                    }
                    if (c == '\0') {
                        errors.push_back(at(file, line, "zero byte (the game's reader stops there)"));
                        return false;
                    }
                    if (c == '\r') {
                        errors.push_back(at(file, line, "carriage return (sources end lines with LF only)"));
                        return false;
                    }
                    // A line end inside quotes belongs to the cell, but must still be counted for
                    // later messages.
                    if (c == '\n')
                        ++line;
                    field += c;
                }
                if (i < text.size() && text[i] != ',' && text[i] != '\n') {
                    errors.push_back(at(file, line, "closing quote not followed by ',' or the line end"));
                    return false;
                }
            } else {
                // Quotes have no special meaning once a field has started without one, so a"b is
                // kept as written.
                while (i < text.size() && text[i] != ',' && text[i] != '\n') {
                    const char c = text[i++];
                    if (c == '\0') {
                        errors.push_back(at(file, line, "zero byte (the game's reader stops there)"));
                        return false;
                    }
                    if (c == '\r') {
                        errors.push_back(at(file, line, "carriage return (sources end lines with LF only)"));
                        return false;
                    }
                    field += c;
                }
            }
            record.cells.push_back(field);
            // A comma always opens another field, even at the line end: a,b, has three cells, the
            // last one empty.
            if (i < text.size() && text[i] == ',') {
                ++i;
                continue;
            }
            recordDone = true;
        }
        // The raw bytes, quotes included, are kept so the record can be written out again
        // unchanged.
        record.text = text.substr(start, i - start);
        if (i < text.size()) // the LF
            ++i;
        // The text is tested rather than the cells, so a line holding just "" passes. A final LF
        // opens no further record, but a blank line after it is refused.
        if (record.text.empty()) {
            errors.push_back(at(file, record.line, "empty line (the game's reader stops there)"));
            return false;
        }
        ++line;
        m_records.push_back(std::move(record));
    }

    if (m_records.empty()) {
        errors.push_back(file + ": no header row");
        return false;
    }
    bool ok = true;
    const std::vector<std::string>& header = m_records.front().cells;
    std::set<std::string> columns;
    for (const std::string& column : header) {
        // Empty names count too: the header id,, is refused because its empty column appears
        // twice.
        if (!columns.insert(column).second) {
            errors.push_back(at(file, 1, "column '" + column + "' appears twice"));
            ok = false;
        }
    }
    for (const SourceRecord& record : m_records) {
        if (record.cells.size() != header.size()) {
            errors.push_back(at(file, record.line,
                                std::to_string(record.cells.size()) + " cells where the header has " +
                                    std::to_string(header.size())));
            ok = false;
        }
    }
    return ok;
}
