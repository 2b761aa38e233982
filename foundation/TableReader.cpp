#include "foundation/TableReader.h"

#include "foundation/EncryptUtil.h"
#include "foundation/TableCatalog.h"

#include "engine/base/Log.h"

#include <exception>

namespace {

// Records end in CR LF; a text broken by LF alone is read as one record.
bool hasLineFeedEndsOnly(const std::string& text)
{
    return text.find('\n') != std::string::npos && text.find('\r') == std::string::npos;
}

// The packer ends every table with CR LF, so a text that ends otherwise was
// cut short: an enciphered file cut at whole cipher blocks passes every
// check of the cipher. (A cut right after a CR LF leaves a shorter table
// that nothing tells from a whole one.)
void logCutEnd(const std::string& fileName, const std::string& text)
{
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
        return;
    if (text.back() == '\r')
        engine::log("table %s: its text ends in a lone CR, so it may be cut short; its last record is dropped",
                    fileName.c_str());
    else
        engine::log("table %s: its text does not end in CR LF, so it may be cut short; its last record is kept as "
                    "it stands",
                    fileName.c_str());
}

} // namespace

Csv TableReader::load(const std::string& fileName)
{
    const TableStorage storage = TableCatalog::storageOf(fileName);
    if (storage == TableStorage::Unknown) {
        engine::log("table %s: not a table of the game, not read", fileName.c_str());
        return Csv();
    }
    Csv table = EncryptUtil::loadCsv(fileName, true, storage == TableStorage::Enciphered);
    if (table.getRowCount() == 0 && table.getErrorText().empty())
        engine::log("table %s: missing or empty", fileName.c_str());
    else if (!table.getErrorText().empty())
        engine::log("table %s: %s; %zu records kept", fileName.c_str(), table.getErrorText().c_str(),
                    table.getRowCount());
    else if (hasLineFeedEndsOnly(table.getSourceText()))
        engine::log("table %s: its lines end in LF alone, not CR LF, so it is one record and has no rows",
                    fileName.c_str());
    if (!table.getSourceText().empty() && !hasLineFeedEndsOnly(table.getSourceText()))
        logCutEnd(fileName, table.getSourceText());
    return table;
}

size_t TableReader::readRows(const std::string& fileName, const RowHandler& handleRow)
{
    const Csv table = load(fileName);
    size_t handled = 0;
    for (size_t index = 1; index < table.getRowCount(); ++index) {
        try {
            handleRow(table[index]);
        } catch (const std::exception& error) {
            engine::log("table %s, row %zu: %s; keeping the %zu rows before it", fileName.c_str(), index,
                        error.what(), handled);
            break;
        }
        ++handled;
    }
    return handled;
}
