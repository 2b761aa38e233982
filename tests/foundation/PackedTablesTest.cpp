// Every table packed from an assets folder reads back through the game's
// loader exactly as its sources say. Covers the game's own assets/ and this
// folder's fixture assets.
#include "foundation/EncryptUtil.h"
#include "foundation/TableCatalog.h"

#include "tests/foundation/FoundationTestFixture.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

using Records = std::vector<std::vector<std::string>>;

// What an LF source means, worked out apart from the packer: LF becomes
// CR LF for the game's reader, and since a source holds no CR, a CR LF
// inside a parsed cell was an LF inside quotes.
Records sourceRecords(const std::string& path)
{
    std::string text;
    for (char c : test::readFile(path)) {
        if (c == '\n')
            text += '\r';
        text += c;
    }
    Csv csv;
    csv.parse(text);
    EXPECT_EQ(csv.getErrorText(), "") << path;
    Records records;
    for (const Row& row : csv.getRows()) {
        std::vector<std::string> cells;
        for (std::string cell : row.getCells()) {
            for (size_t at = cell.find("\r\n"); at != std::string::npos; at = cell.find("\r\n", at))
                cell.erase(at, 1);
            cells.push_back(cell);
        }
        records.push_back(cells);
    }
    return records;
}

std::vector<fs::path> sorted(const fs::path& dir)
{
    std::vector<fs::path> entries;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().front() != '.' && entry.path().filename() != "README.md")
            entries.push_back(entry.path());
    std::sort(entries.begin(), entries.end());
    return entries;
}

class PackedTablesTest : public test::FoundationTest {
protected:
    // Returns the number of tables compared.
    size_t compareAll(const std::string& assets, const std::string& resources)
    {
        size_t compared = 0;
        if (!fs::is_directory(assets + "/csv"))
            return compared;
        useResources(resources);
        for (const fs::path& entry : sorted(assets + "/csv")) {
            Records expected;
            std::string table = entry.filename().string();
            if (fs::is_directory(entry)) {
                table += ".csv";
                for (const fs::path& fragment : sorted(entry)) {
                    Records part = sourceRecords(fragment.string());
                    expected.insert(expected.end(), part.begin() + (expected.empty() ? 0 : 1), part.end());
                }
            } else {
                expected = sourceRecords(entry.string());
            }
            SCOPED_TRACE(table);
            const bool enciphered = TableCatalog::storageOf(table) == TableStorage::Enciphered;
            const Csv packed = EncryptUtil::loadCsv(table, true, enciphered);
            EXPECT_EQ(packed.getErrorText(), "");
            Records actual;
            for (const Row& row : packed.getRows())
                actual.push_back(row.getCells());
            EXPECT_EQ(actual, expected);
            ++compared;
        }
        return compared;
    }
};

} // namespace

TEST_F(PackedTablesTest, GameAssetsReadBackAsAuthored)
{
    compareAll(test::sourcePath("assets"), test::gameResourceDir());
}

TEST_F(PackedTablesTest, FixtureAssetsReadBackAsAuthored)
{
    EXPECT_EQ(compareAll(test::sourcePath("tests/foundation/assets"), test::testResourceDir("foundation")), 3u);
    // The fixture's Stage.csv holds the quoting cases.
    const Csv stage = EncryptUtil::loadCsv("Stage.csv", true, true);
    ASSERT_EQ(stage.getRowCount(), 4u);
    EXPECT_EQ(stage[1]["Note"], "a, quoted \"note\"");
    EXPECT_EQ(stage[2]["Note"], "two\nlines");
    EXPECT_EQ(stage[3]["Name"], "");
}
