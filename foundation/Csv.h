#pragma once

#include "foundation/Row.h"

#include <memory>
#include <string>
#include <vector>

// A CSV table with a header row, parsed by a small state machine.
//
// Dialect: fields are separated by ',', records end with CR LF. A field may be
// enclosed in double quotes; inside it every byte but the quote is literal
// (',', CR and LF included) and "" stands for one quote. In an unquoted field
// a quote and a lone LF are ordinary bytes.
//
// A syntax error never throws: parsing stops there, the records completed
// before it stay, and getErrorText() holds the message.
class Csv {
public:
    static constexpr const char* ERROR_EMPTY_LINE = "语法错误：有空行";
    static constexpr const char* ERROR_BAD_QUOTE =
        "语法错误： 转义字符 \" 不能完成转义 或 引号字段结尾引号没有紧贴字段分隔符";
    static constexpr const char* ERROR_LONE_CR = "语法错误： 行分隔用了回车 \\r。但未使用回车换行 \\r\\n ";
    static constexpr const char* ERROR_UNCLOSED_QUOTE = "语法错误： 引号字段未闭合";

    // Replaces the table with the records of `text`, then sets the header.
    // An empty text leaves the table empty (no rows, no header, no error).
    void parse(const std::string& text);

    // The header becomes a copy of row 0's cells (empty without rows), which
    // every row, row 0 included, shares.
    void setHeader();

    // Row 0 is the header record. Throws CsvLookupError for an index not
    // below getRowCount().
    Row& operator[](size_t index);
    const Row& operator[](size_t index) const;

    // Rows including the header row: readers visit 1 .. getRowCount() - 1.
    size_t getRowCount() const { return m_rows.size(); }
    const std::vector<Row>& getRows() const { return m_rows; }
    const std::vector<std::string>& getHeader() const { return *m_header; }
    const std::string& getErrorText() const { return m_errorText; }
    const std::string& getSourceText() const { return m_sourceText; }

private:
    void runStateMachine(const std::string& text);

    std::vector<Row> m_rows;
    // Shared with the rows; never null.
    std::shared_ptr<const std::vector<std::string>> m_header = std::make_shared<const std::vector<std::string>>();
    std::string m_errorText;
    std::string m_sourceText;
};
