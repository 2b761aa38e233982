/*
 * Finds a cell by scanning the shared header for the column name and using that position as the
 * index into the row's own cells.
 */
#include "foundation/Row.h"

#include "foundation/CsvLookupError.h"

#include <utility>

Row::Row(std::vector<std::string> cells)
    : m_cells(std::move(cells))
{
}

const std::vector<std::string>& Row::getHeader() const
{
    // Static, so the reference stays valid after the call.
    static const std::vector<std::string> none;
    return m_header ? *m_header : none;
}

size_t Row::indexOf(const std::string& column) const
{
    const std::vector<std::string>& header = getHeader();
    for (size_t i = 0; i < header.size(); ++i) {
        if (header[i] == column) {
            // With header A,B and a single cell, asking for B finds index 1, past the cells, and
            // ends in the throw.
            if (i >= m_cells.size())
                break;
            return i;
        }
    }
    throw CsvLookupError(CsvLookupError::MISSING_VALUE);
}

std::string& Row::operator[](const std::string& column)
{
    return m_cells[indexOf(column)];
}

const std::string& Row::operator[](const std::string& column) const
{
    return m_cells[indexOf(column)];
}
