/*
 * Checks how Csv turns text into rows, a header and an error text, and how cells are then found by
 * row number and column name. One table of dialect cases compares the complete outcome of a parse,
 * while separate tests cover lookups, thrown errors, reparsing and header lifetime. The header is
 * row 0 throughout, so data starts at index 1. A failed parse still leaves the records finished
 * before the fault, so rows and error are checked side by side.
 */
#include "foundation/Csv.h"
#include "foundation/CsvLookupError.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace {

using Records = std::vector<std::vector<std::string>>;

// One text with its full outcome. Rows and error are independent: a faulty text can expect both,
// the rows being the records completed before the fault.
struct DialectCase {
    const char* name;
    std::string text;
    Records rows;
    const char* error; // nullptr: a clean parse
};

Records recordsOf(const Csv& csv)
{
    Records out;
    for (const Row& row : csv.getRows())
        out.push_back(row.getCells());
    return out;
}

// Only CR LF ends a record. An LF at the start of a record counts as an empty line, but within an
// unquoted cell, or at the start of a later one, it is ordinary text: "ID,Name\n1,a\n" gives one
// record of three cells. An unquoted CR followed by anything but LF stops the parse and discards
// its record, so "ID\r\n1\rx\r\n" keeps just ID. A CR as the very last byte also loses its record,
// yet reports no error.
const std::vector<DialectCase> kDialectCases = {
    {"two records ended by CR LF", "ID,Name\r\n1,a\r\n", {{"ID", "Name"}, {"1", "a"}}, nullptr},
    {"no final CR LF", "ID,Name\r\n1,a", {{"ID", "Name"}, {"1", "a"}}, nullptr},
    {"empty line at the end keeps the records", "ID,Name\r\n1,a\r\n\r\n", {{"ID", "Name"}, {"1", "a"}},
     Csv::ERROR_EMPTY_LINE},
    {"empty line in the middle cuts the table", "ID\r\n1\r\n\n2\r\n", {{"ID"}, {"1"}}, Csv::ERROR_EMPTY_LINE},
    {"first byte CR", "\r\nID\r\n", {}, Csv::ERROR_EMPTY_LINE},
    {"empty middle cell", "a,,b\r\n", {{"a", "", "b"}}, nullptr},
    {"trailing comma", "a,\r\n", {{"a", ""}}, nullptr},
    {"trailing comma at the end of the text", "a,", {{"a", ""}}, nullptr},
    {"leading comma", ",a\r\n", {{"", "a"}}, nullptr},
    {"only commas", ",,\r\n", {{"", "", ""}}, nullptr},
    {"quoted comma and doubled quotes", "\"x,\"\"y\"\"\"\r\n", {{"x,\"y\""}}, nullptr},
    {"quoted field after a comma", "a,\"b,c\"\r\n", {{"a", "b,c"}}, nullptr},
    {"quoted field spans lines", "ID,Text\r\n1,\"one\r\ntwo\"\r\n", {{"ID", "Text"}, {"1", "one\r\ntwo"}}, nullptr},
    {"quoted field ends the text", "\"a\"", {{"a"}}, nullptr},
    {"empty quoted field", "\"\",b\r\n", {{"", "b"}}, nullptr},
    {"LF-only text is one record", "ID,Name\n1,a\n", {{"ID", "Name\n1", "a\n"}}, nullptr},
    {"LF after a comma starts an unquoted field", "a,\nb\r\n", {{"a", "\nb"}}, nullptr},
    {"last record ended by a lone CR is dropped", "ID\r\n1\r", {{"ID"}}, nullptr},
    {"lone CR inside the text", "ID\r\n1\rx\r\n", {{"ID"}}, Csv::ERROR_LONE_CR},
    {"CR then quote", "a\r\"", {}, Csv::ERROR_LONE_CR},
    {"quote inside an unquoted field", "ab\"c\r\n", {{"ab\"c"}}, nullptr},
    {"letter after a closing quote", "ID\r\n\"a\"b\r\n", {{"ID"}}, Csv::ERROR_BAD_QUOTE},
    {"LF after a closing quote", "ID\r\n\"a\"\n", {{"ID"}}, Csv::ERROR_BAD_QUOTE},
    {"unclosed quote drops the record", "ID\r\n1,\"abc\r\n", {{"ID"}}, Csv::ERROR_UNCLOSED_QUOTE},
    {"UTF-8 passes through", "名字\r\n宝箱\r\n", {{"名字"}, {"宝箱"}}, nullptr},
};

class CsvDialect : public testing::TestWithParam<DialectCase> {};

} // namespace

TEST_P(CsvDialect, ParsesTextIntoRowsAndError)
{
    const DialectCase& c = GetParam();
    Csv csv;
    csv.parse(c.text);
    EXPECT_EQ(recordsOf(csv), c.rows);
    // Null becomes an empty string here because a std::string can't be compared with a null
    // pointer.
    EXPECT_EQ(csv.getErrorText(), c.error ? c.error : "");
    EXPECT_EQ(csv.getSourceText(), c.text);
    // Every row, the header row included, carries the header.
    std::vector<std::string> header = c.rows.empty() ? std::vector<std::string>() : c.rows.front();
    EXPECT_EQ(csv.getHeader(), header);
    for (const Row& row : csv.getRows())
        EXPECT_EQ(row.getHeader(), header);
}

// gtest wants unique names made of letters, digits and underscores, so "UTF-8 passes through"
// becomes UTF_8_passes_through. Two case names that differ only in punctuation would collide. The
// cast is needed because isalnum is undefined for negative char values.
INSTANTIATE_TEST_SUITE_P(Table, CsvDialect, testing::ValuesIn(kDialectCases),
                         [](const testing::TestParamInfo<DialectCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

TEST(Csv, ErrorMessagesAreTheDocumentedBytes)
{
    // The colons are full-width; the last message holds backslash-r as two
    // characters and ends with a blank.
    EXPECT_STREQ(Csv::ERROR_EMPTY_LINE, "\xe8\xaf\xad\xe6\xb3\x95\xe9\x94\x99\xe8\xaf\xaf\xef\xbc\x9a\xe6\x9c\x89"
                                        "\xe7\xa9\xba\xe8\xa1\x8c");
    EXPECT_EQ(std::string(Csv::ERROR_BAD_QUOTE).size(), 105u);
    EXPECT_EQ(std::string(Csv::ERROR_LONE_CR).size(), 73u);
    EXPECT_EQ(std::string(Csv::ERROR_LONE_CR).back(), ' ');
    EXPECT_NE(std::string(Csv::ERROR_LONE_CR).find("\\r\\n"), std::string::npos);
    EXPECT_EQ(std::string(Csv::ERROR_UNCLOSED_QUOTE).size(), 37u);
}

TEST(Csv, LooksUpCellsByColumnName)
{
    Csv csv;
    // Row 2 has two cells under a three-column header; a short record is no parse error and still
    // counts.
    csv.parse("ID,Name,Name\r\n1,first,second\r\n2,short\r\n");
    ASSERT_EQ(csv.getRowCount(), 3u);
    EXPECT_EQ(csv[1]["ID"], "1");
    // A duplicate header name: the first one wins.
    EXPECT_EQ(csv[1]["Name"], "first");
    // Cells are writable through the reference.
    csv[1]["ID"] = "7";
    EXPECT_EQ(csv[1]["ID"], "7");
    // The header row answers by name too.
    EXPECT_EQ(csv[0]["Name"], "Name");
}

TEST(Csv, MissingRowsAndColumnsThrowTheTypedError)
{
    Csv csv;
    csv.parse("ID,Name\r\n1,a\r\n2,b\r\n3,c\r\n4\r\n");
    // Header plus four records: 4 is the last valid index and 5 the first that throws.
    ASSERT_EQ(csv.getRowCount(), 5u);
    // Lookups through this reference can use only const operators, so the cases cover both a const
    // table and a writable one.
    const Csv& table = csv;

    struct Lookup {
        const char* what;
        std::function<void()> run;
        const char* message;
    };
    const std::vector<Lookup> lookups = {
        {"row equal to the row count", [&] { (void)table[5]; }, CsvLookupError::MISSING_ROW},
        {"row far past the end", [&] { (void)csv[1000]; }, CsvLookupError::MISSING_ROW},
        {"column the header lacks", [&] { (void)table[1]["Missing"]; }, CsvLookupError::MISSING_VALUE},
        {"column is case sensitive", [&] { (void)csv[1]["name"]; }, CsvLookupError::MISSING_VALUE},
        {"row shorter than the header", [&] { (void)csv[4]["Name"]; }, CsvLookupError::MISSING_VALUE},
    };
    for (const Lookup& lookup : lookups) {
        SCOPED_TRACE(lookup.what);
        try {
            lookup.run();
            ADD_FAILURE() << "no exception";
        } catch (const std::exception& error) {
            // Catching the base class first turns a wrong exception type into a readable failure
            // instead of ending the test.
            EXPECT_NE(dynamic_cast<const CsvLookupError*>(&error), nullptr);
            EXPECT_STREQ(error.what(), lookup.message);
        }
    }
    EXPECT_STREQ(CsvLookupError::MISSING_ROW, "can't return this row (doesn't exist)");
    EXPECT_STREQ(CsvLookupError::MISSING_VALUE, "can't return this value (doesn't exist)");
}

TEST(Csv, EmptyTextAndEmptyTableHaveNoRowsNoHeader)
{
    Csv csv;
    csv.parse("ID\r\n1\r\n");
    csv.parse(""); // a second parse replaces everything
    EXPECT_EQ(csv.getRowCount(), 0u);
    EXPECT_TRUE(csv.getHeader().empty());
    // Empty text is a clean parse with no records, unlike a text of just CR LF, which is an
    // empty-line error.
    EXPECT_TRUE(csv.getErrorText().empty());
    EXPECT_THROW((void)csv[0], CsvLookupError);
}

TEST(Csv, ReparseClearsTheEarlierError)
{
    Csv csv;
    csv.parse("\r\n");
    ASSERT_FALSE(csv.getErrorText().empty());
    csv.parse("ID\r\n");
    EXPECT_TRUE(csv.getErrorText().empty());
    EXPECT_EQ(csv.getRowCount(), 1u);
}

TEST(Csv, RowsShareOneHeaderThatOutlivesTheTable)
{
    // A wide table of many rows: a header copy per row grew with the square
    // of the text.
    std::string text;
    // Builds C0,C1 and so on up to C399. Each later line has 399 commas and then x, so only its
    // C399 cell is filled.
    for (int column = 0; column < 400; ++column)
        text += (column ? ",C" : "C") + std::to_string(column);
    text += "\r\n";
    for (int row = 0; row < 400; ++row)
        text += std::string(399, ',') + "x\r\n";
    // Used after csv is destroyed at the end of the block, so a row has to share ownership of the
    // header and not point into the table.
    Row kept;
    {
        Csv csv;
        csv.parse(text);
        ASSERT_EQ(csv.getRowCount(), 401u);
        // Comparing addresses, not contents, shows that no row holds its own copy.
        for (const Row& row : csv.getRows())
            ASSERT_EQ(&row.getHeader(), &csv.getHeader());
        kept = csv[400];
    }
    EXPECT_EQ(kept["C399"], "x");
    EXPECT_EQ(kept["C0"], "");
}
