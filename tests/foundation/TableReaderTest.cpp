/*
 * Checks how game tables are read from disk and what is logged when one is damaged. TableCatalog
 * says by name whether a table is enciphered, plain or unknown; TableReader reads it that way,
 * hands the rows to a callback one by one and returns how many were handled. The fixture writes
 * tables into a resource folder of its own, and its records and the lines of engine::Log show the
 * outcome. Two tests at the end need no files: they check the catalog's names and the order of the
 * resource search paths.
 */
#include "foundation/EncryptUtil.h"
#include "foundation/TableCatalog.h"
#include "foundation/TableReader.h"

#include "tests/foundation/FoundationTestFixture.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

class TableReaderTest : public test::FoundationTest {
protected:
    void SetUp() override
    {
        test::FoundationTest::SetUp();
        m_root = writableDir() + "resources";
        useResources(m_root);
    }

    // The flag says how the file is written, while the reader goes by the name alone. The two have
    // to agree, except where the text passed in is enciphered already.
    void putTable(const std::string& name, const std::string& text, bool enciphered)
    {
        std::filesystem::create_directories(m_root + "/csv");
        ASSERT_TRUE(EncryptUtil::writeToFile(Bytes(text.begin(), text.end()), m_root + "/csv/" + name, enciphered));
    }

    struct Record {
        std::string id;
        std::string name;
        bool operator==(const Record& other) const { return id == other.id && name == other.name; }
    };

    // The record is built from both lookups before it is added. If one of them throws, the row
    // leaves nothing half filled in out, and the row is not counted.
    size_t readRecords(const std::string& table, std::vector<Record>& out)
    {
        return TableReader::readRows(table, [&](const Row& row) {
            Record record{row["ID"], row["Name"]};
            out.push_back(record);
        });
    }

    std::string m_root;
};

} // namespace

TEST_F(TableReaderTest, ReadsEncipheredAndPlainTablesAsTheCatalogSays)
{
    putTable("Stage.csv", "ID,Name\r\n1,first\r\n2,second\r\n", true);
    putTable("Sound.csv", "ID,Name\r\nclick,click.mp3\r\n", false);
    std::vector<Record> stages;
    EXPECT_EQ(readRecords("Stage.csv", stages), 2u);
    EXPECT_EQ(stages, (std::vector<Record>{{"1", "first"}, {"2", "second"}}));
    std::vector<Record> sounds;
    EXPECT_EQ(readRecords("Sound.csv", sounds), 1u);
    EXPECT_EQ(sounds, (std::vector<Record>{{"click", "click.mp3"}}));
    // Sound tables read without a line in the log, which lets the other tests take any line as a
    // sign of trouble.
    EXPECT_TRUE(engine::Log::lines().empty());
}

TEST_F(TableReaderTest, AMissingLookupLogsAndKeepsTheRowsBeforeIt)
{
    // Row 3 is shorter than the header: its "Name" lookup throws.
    putTable("Raffle.csv", "ID,Name\r\n1,a\r\n2,b\r\n3\r\n4,d\r\n", true);
    std::vector<Record> records;
    // Rows 1 and 2 are kept. Reading ends at row 3, so row 4 is not delivered although it is
    // complete.
    EXPECT_EQ(readRecords("Raffle.csv", records), 2u);
    EXPECT_EQ(records, (std::vector<Record>{{"1", "a"}, {"2", "b"}}));
    EXPECT_TRUE(engine::Log::contains("table Raffle.csv, row 3: can't return this value (doesn't exist)"));

    // A column the table lacks stops at the first row.
    engine::Log::clear();
    // The value is thrown away; the lookup is there only to fail. As it fails in row 1, no row
    // counts as handled.
    size_t handled = TableReader::readRows("Raffle.csv", [](const Row& row) { (void)row["Missing"]; });
    EXPECT_EQ(handled, 0u);
    EXPECT_TRUE(engine::Log::contains("table Raffle.csv, row 1: can't return this value (doesn't exist)"));
}

TEST_F(TableReaderTest, ProblemsWithTheWholeTableAreLogged)
{
    // The log speaks of 2 records because the header is one of them; only one row reaches the
    // callback.
    putTable("channel.csv", "ID,Name\r\n1,a\r\n\r\n2,b\r\n", true); // an empty line cuts the table
    // Without CR LF the whole text is a single record. That record is the header, which leaves no
    // rows.
    putTable("Sound.csv", "ID,Name\n1,a\n2,b\n", false);
    struct Case {
        const char* table;
        size_t rows;
        std::string logged;
    };
    const Case cases[] = {
        {"channel.csv", 1, std::string("table channel.csv: ") + Csv::ERROR_EMPTY_LINE + "; 2 records kept"},
        {"Texts.csv", 0, "table Texts.csv: missing or empty"},
        {"Sound.csv", 0, "table Sound.csv: its lines end in LF alone, not CR LF, so it is one record and has no rows"},
        {"Unheard.csv", 0, "table Unheard.csv: not a table of the game"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        engine::Log::clear();
        std::vector<Record> records;
        EXPECT_EQ(readRecords(c.table, records), c.rows);
        EXPECT_TRUE(engine::Log::contains(c.logged));
    }
}

TEST_F(TableReaderTest, APackedTableCutAtWholeCipherBlocksIsLoggedUnlessCutRightAfterALine)
{
    // Every 64 Base64 characters hold three whole cipher blocks (48 bytes of
    // text), so a file cut there passes every check of the cipher. The
    // packer ends every table with CR LF: a text that does not is cut.
    std::string text = "ID,Name\r\n";
    // 28 rows, whose cuts end in each of the three ways.
    for (int row = 1; row <= 28; ++row)
        text += std::to_string(row) + ",row " + std::to_string(row) + "\r\n";
    // The text is enciphered once as a whole and then cut as Base64, as a copy broken off halfway
    // would be.
    const std::string file = EncryptUtil::encipherToText(Bytes(text.begin(), text.end()));
    const std::string name = "Step_01_01.csv";
    const std::string loneCr =
        "table " + name + ": its text ends in a lone CR, so it may be cut short; its last record is dropped";
    const std::string cutField = "table " + name +
                                 ": its text does not end in CR LF, so it may be cut short; its last record is "
                                 "kept as it stands";
    std::set<std::string> seen;
    // The text is 299 bytes, so the cuts leave 48, 96, 144, 192, 240 and 288 of them. 144 bytes
    // end between the CR and LF of row 14, 288 end right after row 27, and the others end inside a
    // row.
    for (size_t cut = 64; cut < file.size(); cut += 64) {
        SCOPED_TRACE(cut);
        // Written as it is: the piece is enciphered text already, and enciphering it again would
        // hide the cut from the reader.
        putTable(name, file.substr(0, cut), false);
        // Works out what the piece deciphers to. cut is a multiple of 64, so the division is
        // exact: 192 / 64 * 48 = 144.
        const std::string plain = text.substr(0, cut / 64 * 48);
        engine::Log::clear();
        std::vector<Record> records;
        readRecords(name, records);
        // CR LF is tested first and the lone CR second; what remains ends inside a row.
        const std::string expected = plain.compare(plain.size() - 2, 2, "\r\n") == 0 ? ""
                                     : plain.back() == '\r'                             ? loneCr
                                                                                       : cutField;
        seen.insert(expected);
        // Both messages are counted each time, so the wrong one, or both together, would fail too.
        EXPECT_EQ(engine::Log::count(loneCr), expected == loneCr ? 1u : 0u);
        EXPECT_EQ(engine::Log::count(cutField), expected == cutField ? 1u : 0u);
        // A cut right after a line break leaves a whole table, only shorter:
        // nothing shows it.
        if (expected.empty()) {
            EXPECT_TRUE(engine::Log::lines().empty());
        }
    }
    // Proves that the loop met all three endings. If a change to the text or the number of rows
    // lost one of them, its check would otherwise pass without having run.
    EXPECT_EQ(seen, (std::set<std::string>{"", loneCr, cutField}));

    // The same for a plain table; rows are kept or dropped as the reader
    // reads them: a lone CR drops the last record, a cut field keeps it.
    putTable("Sound.csv", "ID,Name\r\n1,a\r\n2,b\r", false);
    engine::Log::clear();
    std::vector<Record> records;
    // Row 2 is complete but for its LF, and still it is dropped; below, the same row without the
    // CR is kept.
    EXPECT_EQ(readRecords("Sound.csv", records), 1u);
    EXPECT_EQ(engine::Log::count("table Sound.csv: its text ends in a lone CR"), 1u);
    putTable("Sound.csv", "ID,Name\r\n1,a\r\n2,b", false);
    engine::Log::clear();
    // readRecords adds to the vector, so the row of the first read has to go before the second.
    records.clear();
    EXPECT_EQ(readRecords("Sound.csv", records), 2u);
    EXPECT_EQ(records.back(), (Record{"2", "b"}));
    EXPECT_EQ(engine::Log::count("table Sound.csv: its text does not end in CR LF"), 1u);
}

TEST(TableCatalog, KnowsWhichTablesAreEnciphered)
{
    struct Case {
        const char* name;
        TableStorage storage;
    };
    // Names are matched exactly: "texts.csv" with a small letter, single digits, a letter among
    // the digits or a missing ".csv" make a table unknown. "sound_01_02.csv" is known while
    // "Sound_01_01.csv" is not.
    const Case cases[] = {
        {"Texts.csv", TableStorage::Enciphered},       {"Stage.csv", TableStorage::Enciphered},
        {"CommonTimeline.csv", TableStorage::Enciphered}, {"Raffle.csv", TableStorage::Enciphered},
        {"channel.csv", TableStorage::Enciphered},     {"SceneObj_01_01.csv", TableStorage::Enciphered},
        {"Step_05_05.csv", TableStorage::Enciphered},  {"Timeline_02_03.csv", TableStorage::Enciphered},
        {"Prop_04_01.csv", TableStorage::Enciphered},  {"Sound.csv", TableStorage::Plain},
        {"Textures.csv", TableStorage::Plain},         {"SoundCommon.csv", TableStorage::Plain},
        {"sound_01_02.csv", TableStorage::Plain},      {"Achievement.csv", TableStorage::Plain},
        {"leaderboard.csv", TableStorage::Plain},      {"Step_1_1.csv", TableStorage::Unknown},
        {"Step_01_01", TableStorage::Unknown},         {"Sound_01_01.csv", TableStorage::Unknown},
        {"texts.csv", TableStorage::Unknown},          {"Prop_0a_01.csv", TableStorage::Unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TableCatalog::storageOf(c.name), c.storage) << c.name;
}

TEST(ResourcePaths, ThirtyNineSearchPathsInOrder)
{
    const std::string e = ResourcePaths::editorFolder();
    const std::vector<std::string> paths = ResourcePaths::searchPaths();
    // 14 fixed folders and then 25 for the stages, five groups of five. So stage_02_01 stands at
    // index 14 + 5 = 19 and stage_05_05 comes last, at 38.
    ASSERT_EQ(paths.size(), 39u);
    const std::vector<std::string> head = {"csv",          "json",         "sound",
                                           "res",          "res/common",   e,
                                           e + "/stages",  e + "/ui",      e + "/particle",
                                           e + "/animation", e + "/scene", e + "/scene/public",
                                           e + "/scene/comic", e + "/scene/animation", e + "/scene/stage_01_01",
                                           e + "/scene/stage_01_02"};
    EXPECT_EQ(std::vector<std::string>(paths.begin(), paths.begin() + head.size()), head);
    EXPECT_EQ(paths[19], e + "/scene/stage_02_01");
    EXPECT_EQ(paths.back(), e + "/scene/stage_05_05");

    const std::vector<std::string> rooted = ResourcePaths::searchPaths("/r");
    EXPECT_EQ(rooted.front(), "/r/csv");
    // A root with a slash at its end must not give a double one; "/r" and "/r/" lead to the same
    // paths.
    EXPECT_EQ(ResourcePaths::searchPaths("/r/").back(), "/r/" + e + "/scene/stage_05_05");
}
