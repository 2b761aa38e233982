#include "foundation/Row.h"

#include "foundation/CsvLookupError.h"

#include <utility>

Row::Row(std::vector<std::string> cells)
    : m_cells(std::move(cells))
{
}

size_t Row::indexOf(const std::string& column) const
{
    for (size_t i = 0; i < m_header.size(); ++i) {
        if (m_header[i] == column) {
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
