// Fuzzes the CSV reader with arbitrary text. Beyond not crashing, it checks
// that the reader is consistent with its own dialect: the records it gives,
// written back with every field quoted and CR LF record ends, parse again
// cleanly into the same records; every row carries the header; lookups
// either answer or throw the typed error.
#include "foundation/Csv.h"
#include "foundation/CsvLookupError.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

std::string quoted(const std::string& cell)
{
    std::string out = "\"";
    for (char c : cell) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Csv csv;
    csv.parse(text);

    std::string written;
    for (const Row& row : csv.getRows()) {
        if (row.getHeader() != csv.getHeader())
            __builtin_trap();
        for (const std::string& column : csv.getHeader()) {
            try {
                (void)row[column];
            } catch (const CsvLookupError&) {
                // a row shorter than the header
            }
        }
        for (size_t i = 0; i < row.getCells().size(); ++i)
            written += (i ? "," : "") + quoted(row.getCells()[i]);
        written += "\r\n";
    }

    Csv again;
    again.parse(written);
    if (!again.getErrorText().empty() || again.getRowCount() != csv.getRowCount())
        __builtin_trap();
    for (size_t i = 0; i < csv.getRowCount(); ++i)
        if (again[i].getCells() != csv[i].getCells())
            __builtin_trap();
    return 0;
}
