#pragma once

#include "foundation/Csv.h"

#include <cstddef>
#include <functional>
#include <string>

// The one way the game reads its tables. Every table owner goes through it,
// so a damaged or incomplete table is logged and never ends the program.
class TableReader {
public:
    using RowHandler = std::function<void(const Row& row)>;

    // The table `fileName` (with ".csv") from the resource search paths,
    // enciphered or plain as TableCatalog says. Logs a name that is not a
    // table of the game, a missing or empty file, a syntax error (which
    // keeps the records before it), lines ended by LF alone (one record,
    // no rows) and a text that does not end in CR LF, as a table cut short
    // does; the result is then empty or cut.
    static Csv load(const std::string& fileName);

    // Hands rows 1 and up of the table to `handleRow`, in order. When a
    // lookup inside it throws (a missing column, a row shorter than the
    // header), logs the table, the row and the message and stops: the rows
    // handled before stay with the owner. So a handler should look up every
    // cell first and store its record last. Returns the rows handled whole.
    static size_t readRows(const std::string& fileName, const RowHandler& handleRow);
};
