#pragma once

#include <string>
#include <vector>

// One record of a CSV table. It carries its own copy of the table's header,
// so it answers lookups by column name on its own.
class Row {
public:
    Row() = default;
    explicit Row(std::vector<std::string> cells);

    // The cell under the first header name equal to `column` (exact byte
    // comparison). Throws CsvLookupError when no header name matches or the
    // row is shorter than the header.
    std::string& operator[](const std::string& column);
    const std::string& operator[](const std::string& column) const;

    const std::vector<std::string>& getCells() const { return m_cells; }
    const std::vector<std::string>& getHeader() const { return m_header; }
    void setHeader(const std::vector<std::string>& header) { m_header = header; }

private:
    size_t indexOf(const std::string& column) const;

    std::vector<std::string> m_header;
    std::vector<std::string> m_cells;
};
