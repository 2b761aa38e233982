/*
 * Merges the sources of a table into one text and proves the result by parsing it back with Csv.
 * Rows follow the order of the sources, and each stage runs only if the one before added no
 * errors.
 */
#include "tools/asset-packer/TablePacker.h"

#include "tools/asset-packer/SourceTable.h"

#include "foundation/Csv.h"

#include <map>

namespace {

std::string at(const SourceRecord& record, const std::string& reason)
{
    return record.file + ":" + std::to_string(record.line) + ": " + reason;
}

} // namespace

bool TablePacker::buildText(const std::string& tableName, const std::vector<Source>& sources, bool fragments,
                            std::string& text, std::vector<std::string>& errors)
{
    // The caller's list may already hold errors of other tables, so only growth counts as failure.
    const size_t errorsBefore = errors.size();
    std::vector<SourceRecord> records; // header first
    // Points into `records`, which must not grow once ids are being collected.
    std::map<std::string, const SourceRecord*> ids;
    std::vector<SourceTable> tables(sources.size());
    for (size_t i = 0; i < sources.size(); ++i) {
        if (!tables[i].read(sources[i].path, sources[i].displayName, errors))
            continue;
        const std::vector<SourceRecord>& rows = tables[i].records();
        // The first source that could be read sets the header; others must match its columns in
        // order.
        if (records.empty()) {
            records.push_back(rows.front());
        } else if (rows.front().cells != records.front().cells) {
            errors.push_back(at(rows.front(), "header differs from " + records.front().file + "'s"));
            continue;
        }
        for (size_t r = 1; r < rows.size(); ++r)
            records.push_back(rows[r]);
    }
    if (errors.size() != errorsBefore)
        return false;

    if (fragments) {
        for (size_t r = 1; r < records.size(); ++r) {
            // emplace() keeps the earlier entry, so the message can name where the id was first
            // used.
            auto [it, added] = ids.emplace(records[r].cells.front(), &records[r]);
            if (!added)
                errors.push_back(at(records[r], "id '" + it->first + "' is already in " + it->second->file + ":" +
                                                    std::to_string(it->second->line)));
        }
        if (errors.size() != errorsBefore)
            return false;
    }

    text.clear();
    for (const SourceRecord& record : records) {
        // Only record ends become CR LF; an LF inside a quoted cell stays.
        text += record.text;
        text += "\r\n";
    }

    // The packed text must read back as exactly what was authored.
    Csv check;
    check.parse(text);
    bool same = check.getErrorText().empty() && check.getRowCount() == records.size();
    // `same` already implies equal row counts, which keeps check[r] in range.
    for (size_t r = 0; same && r < records.size(); ++r)
        same = check[r].getCells() == records[r].cells;
    if (!same) {
        errors.push_back(tableName + ": the packed table does not read back as its sources (" +
                         check.getErrorText() + ")");
        return false;
    }
    return true;
}
