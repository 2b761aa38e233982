/*
 * Checks the file layer: bytes are zero-padded to 16-byte blocks, enciphered and stored as one
 * line of Base64, or written unchanged when enciphering is off. Files made with OpenSSL pin the
 * format in both directions; other tests cover damaged input, round trips, failing writes, path
 * lookup and the CSV and JSON loaders on top. Outcomes are judged by return values, the bytes on
 * disk and engine::Log, which is cleared before a step whose messages are counted. A missing or
 * empty file gives empty data, not an exception.
 */
#include "foundation/EncryptUtil.h"
#include "foundation/StringUtil.h"

#include "DataCipherSettings.h"
#include "engine/base/Log.h"
#include "tests/foundation/FoundationTestFixture.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace {

class EncryptUtilTest : public test::FoundationTest {
protected:
    static std::string fixture(const std::string& name)
    {
        return test::sourcePath("tests/foundation/fixtures/cipher/" + name);
    }
    static Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }
    // The fixtures can be read only with the key and IV they were made with, so a build with other
    // settings skips those tests and does not fail them. memcmp looks at 16 bytes and leaves out
    // the literal's terminator.
    static bool usesDefaultKey()
    {
        return std::memcmp(DATA_CIPHER_KEY, "QWERTZPLOKMIJNU!", 16) == 0 &&
               std::memcmp(DATA_CIPHER_IV, "!HBZXCVDFGYTWPOQ", 16) == 0;
    }
};

// Files made with the OpenSSL command line (fixtures/cipher/make-fixtures.sh).
const char* const kKnownAnswers[] = {"table", "seventeen", "thirty-two", "empty", "zero-inside"};

} // namespace

TEST_F(EncryptUtilTest, ReadsFilesMadeByOpenSslAndWritesTheSameBytes)
{
    if (!usesDefaultKey())
        GTEST_SKIP() << "the fixtures are made with the default key and IV";
    for (const char* name : kKnownAnswers) {
        SCOPED_TRACE(name);
        const std::string plain = test::readFile(fixture(std::string(name) + ".plain"));
        const std::string file = test::readFile(fixture(std::string(name) + ".enc"));

        // The reader gives the zero-padded plaintext; text stops at the first zero.
        Bytes padded = bytesOf(plain);
        // Rounds up to whole blocks: 17 bytes become 32, 32 stay 32 and 0 stays 0.
        padded.resize((plain.size() + 15) / 16 * 16, 0);
        const Bytes read = EncryptUtil::getFileData(fixture(std::string(name) + ".enc"), true);
        EXPECT_EQ(read, padded);
        EXPECT_EQ(StringUtil::dataToString(read), plain.substr(0, plain.find('\0')));

        const std::string written = writableDir() + name + ".enc";
        ASSERT_TRUE(EncryptUtil::writeToFile(bytesOf(plain), written, true));
        // Byte equality is possible because key and IV are fixed, so the same plaintext gives the
        // same file. An added line break at the end would fail here too.
        EXPECT_EQ(test::readFile(written), file);
    }
}

TEST_F(EncryptUtilTest, PaddingEdgeCases)
{
    if (!usesDefaultKey())
        GTEST_SKIP() << "the fixtures are made with the default key and IV";
    // 17 bytes: 15 zero bytes of padding, 32 enciphered bytes, 44 characters ending in '='.
    const std::string seventeen = test::readFile(fixture("seventeen.enc"));
    // 32 bytes fill 11 Base64 groups of up to 3 bytes, that is 44 characters; the last group
    // carries only 2 bytes and so needs one '='.
    EXPECT_EQ(seventeen.size(), 44u);
    EXPECT_EQ(seventeen.back(), '=');
    const Bytes read = EncryptUtil::getFileData(fixture("seventeen.enc"), true);
    ASSERT_EQ(read.size(), 32u);
    EXPECT_TRUE(std::all_of(read.begin() + 17, read.end(), [](unsigned char b) { return b == 0; }));

    // 32 bytes: no padding at all, the text is whole.
    EXPECT_EQ(EncryptUtil::getFileData(fixture("thirty-two.enc"), true),
              bytesOf(test::readFile(fixture("thirty-two.plain"))));

    // The empty plaintext gives an empty file, which reads as null.
    EXPECT_TRUE(test::readFile(fixture("empty.enc")).empty());
    EXPECT_TRUE(EncryptUtil::getFileData(fixture("empty.enc"), true).empty());
}

TEST_F(EncryptUtilTest, Base64QuirksOfTheReader)
{
    if (!usesDefaultKey())
        GTEST_SKIP() << "the fixtures are made with the default key and IV";
    const std::string table = test::readFile(fixture("table.plain"));
    const std::string oneLine = test::readFile(fixture("table.enc"));
    struct Case {
        const char* what;
        std::string file;
    };
    // Line breaks and blanks are skipped wherever they stand, and reading stops at the first '='.
    // In the last case four added characters carry just three bytes, too few for a 16-byte block,
    // so they vanish.
    const Case cases[] = {
        {"lines of 64 characters", test::readFile(fixture("table-wrapped.enc"))},
        {"CR LF and blanks between the characters", oneLine.substr(0, 10) + "\r\n \t" + oneLine.substr(10)},
        {"anything after the first '=' is ignored", oneLine + "=QUJD"},
        {"a tail shorter than a block is dropped", oneLine + "QUJD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(StringUtil::dataToString(EncryptUtil::decipherText(c.file)), table);
    }
}

TEST_F(EncryptUtilTest, ADamagedFileReadsAsTheFormatSaysAndEachDamageIsLoggedOnceWithItsName)
{
    // 32 bytes: two blocks, 44 characters ending in one '='.
    const std::string whole = EncryptUtil::encipherToText(bytesOf("ID,Name\r\n1,first\r\n2,second\r\n3,t"));
    ASSERT_EQ(whole.size(), 44u);
    const std::string blockCut = "14 bytes after its last whole block are dropped";
    struct Case {
        const char* what;
        std::string file;
        size_t bytes;
        std::vector<std::string> logged;
    };
    // 40 characters decode to 30 bytes: one block of 16 and 14 left over. Cut at 42, the two extra
    // characters add one byte, which makes 15 left over. Cut at 41, the lone character holds only
    // 6 bits and adds no byte, so 14 remain. Those two cuts log two lines each, one for the Base64
    // end and one for the block; line breaks are not damage.
    const Case cases[] = {
        {"whole", whole, 32, {}},
        {"broken into lines", whole.substr(0, 20) + "\r\n" + whole.substr(20) + "\n", 32, {}},
        {"cut inside a block", whole.substr(0, 40), 16, {blockCut}},
        {"cut inside a Base64 group", whole.substr(0, 42), 16,
         {"ends inside a group", "15 bytes after its last whole block are dropped"}},
        {"a lone last character", whole.substr(0, 41), 16, {"ends in a lone character", blockCut}},
        {"text after the '='", whole + "QUJD", 32, {"the text after its '=' padding is ignored"}},
    };
    const std::string path = writableDir() + "table.dt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::writeFile(path, c.file);
        // Cleared before the read so that the counts below belong to this case alone.
        engine::Log::clear();
        EXPECT_EQ(EncryptUtil::getFileData(path, true).size(), c.bytes);
        // Together the two counts show that each logged line carries the damage prefix with this
        // path, and nothing else was logged.
        EXPECT_EQ(engine::Log::lines().size(), c.logged.size());
        EXPECT_EQ(engine::Log::count("EncryptUtil: '" + path + "' is damaged: "), c.logged.size());
        for (const std::string& line : c.logged)
            EXPECT_TRUE(engine::Log::contains(line)) << line;
    }
}

TEST_F(EncryptUtilTest, RoundTripsAndZeroBytesCutTheText)
{
    struct Case {
        std::string plain;
        std::string text;
    };
    // 16 bytes fill a block exactly and get no padding, while the 1006 bytes of the long text are
    // padded to 1008. The length 9 is needed because a string built from the bare literal would
    // already end at the zero byte.
    const Case cases[] = {
        {"", ""},
        {"x", "x"},
        {std::string(16, 'a'), std::string(16, 'a')},
        {std::string(1000, 'b') + "中文", std::string(1000, 'b') + "中文"},
        {std::string("head\0tail", 9), "head"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain.size());
        const std::string path = writableDir() + "doc.dt";
        ASSERT_TRUE(EncryptUtil::writeToFile(bytesOf(c.plain), path, true));
        EXPECT_EQ(StringUtil::dataToString(EncryptUtil::getFileData(path, true)), c.text);
    }
}

TEST_F(EncryptUtilTest, PlainFilesAreReadAndWrittenByteForByte)
{
    // String handling would stop at the zero byte, so the explicit length 7 is needed to keep it
    // and the 0xff after it.
    const std::string bytes("a,b\r\n\0\xff", 7);
    const std::string path = writableDir() + "plain.csv";
    ASSERT_TRUE(EncryptUtil::writeToFile(bytesOf(bytes), path, false));
    EXPECT_EQ(test::readFile(path), bytes);
    EXPECT_EQ(EncryptUtil::getFileData(path, false), bytesOf(bytes));
    EXPECT_TRUE(EncryptUtil::getFileData(writableDir() + "missing.csv", false).empty());
    EXPECT_TRUE(EncryptUtil::getFileData("", true).empty());
}

TEST_F(EncryptUtilTest, WriteReplacesTheFileAtomically)
{
    const std::string path = writableDir() + "doc.dt";
    ASSERT_TRUE(EncryptUtil::writeToFile(bytesOf("old"), path, false));
    // This write meets an existing file, which has to be replaced and not appended to.
    ASSERT_TRUE(EncryptUtil::writeToFile(bytesOf("new"), path, false));
    EXPECT_EQ(test::readFile(path), "new");
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(EncryptUtilTest, FailedWritesReturnFalseLogThePathAndKeepWhatWasThere)
{
    // The folder does not exist: nothing can be opened.
    const std::string noFolder = writableDir() + "no/such/folder/doc.dt";
    EXPECT_FALSE(EncryptUtil::writeToFile(bytesOf("data"), noFolder, true));
    EXPECT_TRUE(engine::Log::contains(noFolder));

    // A folder stands where the file should go: the rename fails, the folder
    // and its contents stay and no temporary file is left behind.
    const std::string blocked = writableDir() + "blocked";
    // The file inside later shows that the folder was neither replaced nor emptied.
    test::writeFile(blocked + "/inside.txt", "kept");
    engine::Log::clear();
    EXPECT_FALSE(EncryptUtil::writeToFile(bytesOf("data"), blocked, false));
    EXPECT_TRUE(engine::Log::contains(blocked));
    EXPECT_EQ(test::readFile(blocked + "/inside.txt"), "kept");
    EXPECT_FALSE(std::filesystem::exists(blocked + ".tmp"));
}

TEST_F(EncryptUtilTest, ResolvesNamesOnSearchPathsOrInTheWritableFolder)
{
    const std::string resources = writableDir() + "resources";
    test::writeFile(resources + "/csv/Table.csv", "ID\r\n1\r\n");
    // The folders are tried in turn: the first has no Table.csv, so the second answers.
    engine::FileUtils::getInstance()->setSearchPaths({resources + "/json", resources + "/csv"});

    EXPECT_EQ(EncryptUtil::fullPathForFilename("Table.csv", true), resources + "/csv/Table.csv");
    EXPECT_EQ(EncryptUtil::fullPathForFilename("Nowhere.csv", true), "");
    // A writable path is composed without looking for the file: it comes back although
    // user_data.dt does not exist yet.
    EXPECT_EQ(EncryptUtil::fullPathForFilename("user_data.dt", false), writableDir() + "user_data.dt");

    EXPECT_FALSE(EncryptUtil::isFileExistWritablePath("user_data.dt"));
    test::writeFile(writableDir() + "user_data.dt", "x");
    EXPECT_TRUE(EncryptUtil::isFileExistWritablePath("user_data.dt"));

    const Csv table = EncryptUtil::loadCsv("Table.csv", true, false);
    ASSERT_EQ(table.getRowCount(), 2u);
    EXPECT_EQ(table[1]["ID"], "1");
    const Csv missing = EncryptUtil::loadCsv("Nowhere.csv", true, true);
    EXPECT_EQ(missing.getRowCount(), 0u);
    EXPECT_TRUE(missing.getHeader().empty());
    // A missing table is not an error at this level: nothing is logged.
    EXPECT_TRUE(engine::Log::lines().empty());
}

TEST_F(EncryptUtilTest, JsonDocumentsGoToTheWritableFolder)
{
    // A missing file yields a null value, which callers can tell apart from an empty object.
    EXPECT_TRUE(EncryptUtil::loadJson("stage.dt", false, true).isNull());

    Json::Value document;
    document["hint"] = 3;
    document["name"] = "宝箱";
    ASSERT_TRUE(EncryptUtil::writeJsonToFile(document, "stage.dt", true));
    ASSERT_TRUE(EncryptUtil::isFileExistWritablePath("stage.dt"));
    // On disk it is one line of Base64.
    const std::string onDisk = test::readFile(writableDir() + "stage.dt");
    // npos also rules out a line break, at the end included.
    EXPECT_EQ(onDisk.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
              std::string::npos);
    EXPECT_EQ(EncryptUtil::loadJson("stage.dt", false, true), document);

    // A document read from the resources is still written to the writable folder.
    const std::string resources = writableDir() + "resources";
    test::writeFile(resources + "/json/config.json", "{\"a\": 1}");
    engine::FileUtils::getInstance()->setSearchPaths({resources + "/json"});
    // Read through the search paths but written without them. The last load looks in the writable
    // folder, where config.json exists only because of that write.
    Json::Value config = EncryptUtil::loadJson("config.json", true, false);
    EXPECT_EQ(config["a"].asInt(), 1);
    ASSERT_TRUE(EncryptUtil::writeJsonToFile(config, "config.json", false));
    EXPECT_EQ(EncryptUtil::loadJson("config.json", false, false), config);
}

TEST_F(EncryptUtilTest, DamagedJsonKeepsWhatWasReadAndDoesNotThrow)
{
    // The text breaks off after the heart key. The hint read before it must survive, and the
    // fallback of 0 below would reveal its loss.
    test::writeFile(writableDir() + "broken.dt", "{\"hint\": 5, \"heart\": ");
    Json::Value document;
    EXPECT_NO_THROW(document = EncryptUtil::loadJson("broken.dt", false, false));
    EXPECT_EQ(document.get("hint", 0).asInt(), 5);
    // Meaningless bytes deciphered from a damaged file.
    test::writeFile(writableDir() + "garbage.dt", "not really base64 at all, just text!!");
    // Only the absence of an exception is checked; what document holds afterwards is left open.
    EXPECT_NO_THROW(document = EncryptUtil::loadJson("garbage.dt", false, true));
}
