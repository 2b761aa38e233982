#pragma once

#include <memory>
#include <string>
#include <vector>

// One record of a CSV table. It holds the table's header, shared read-only
// by every row of the table, so it answers lookups by column name on its
// own, also after the table is gone.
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
    // Empty until the table sets it.
    const std::vector<std::string>& getHeader() const;
    void setHeader(std::shared_ptr<const std::vector<std::string>> header) { m_header = std::move(header); }

private:
    size_t indexOf(const std::string& column) const;

    std::shared_ptr<const std::vector<std::string>> m_header;
    std::vector<std::string> m_cells;
};
