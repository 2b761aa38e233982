/*
 * Runs the shared FileUtils instance against two temporary folders that act as search paths.
 * Lookups, reads and writes are checked through paths, file contents and counts of log lines. Some
 * file names exist in both folders and some in one, so a result shows which folder answered.
 * Because lookups are remembered inside the shared instance, the tests depend on the reset around
 * them and on the order in which files appear and paths are set.
 */
#include "engine/platform/FileUtils.h"

#include "engine/base/Log.h"
#include "tests/engine/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    // The instance and the log outlive a single test, so both are cleared first; the log counts
    // below rely on starting from zero. "shared.txt" has different text in each folder, which lets
    // its content name the folder that won.
    void SetUp() override
    {
        engine::FileUtils::getInstance()->reset();
        engine::Log::clear();
        m_first.writeFile("shared.txt", "first");
        m_second.writeFile("shared.txt", "second");
        m_second.writeFile("only-second.txt", "only");
        // The explicit length 3 matters: the literal starts with a zero byte, and without a length
        // the string would end up empty.
        m_second.writeFile("sub/nested.bin", std::string("\0\x01\x02", 3));
    }
    void TearDown() override { engine::FileUtils::getInstance()->reset(); }

    engine::FileUtils* files() { return engine::FileUtils::getInstance(); }

    test::TempDir m_first;
    test::TempDir m_second;
};

TEST_F(FileUtilsTest, ResolvesOnSearchPathsInListOrder)
{
    // One path is given with a trailing slash and one without; the expected results hold a single
    // separator either way.
    files()->setSearchPaths({m_first.path(), m_second.path() + "/"});
    EXPECT_EQ(files()->fullPathForFilename("shared.txt"), m_first.path() + "/shared.txt");
    EXPECT_EQ(files()->fullPathForFilename("only-second.txt"), m_second.path() + "/only-second.txt");
    EXPECT_EQ(files()->fullPathForFilename("sub/nested.bin"), m_second.path() + "/sub/nested.bin");
    EXPECT_EQ(files()->getStringFromFile("shared.txt"), "first");

    // Setting the list replaces it rather than appending.
    files()->setSearchPaths({m_second.path()});
    ASSERT_EQ(files()->getSearchPaths().size(), 1u);
    EXPECT_EQ(files()->getStringFromFile("shared.txt"), "second");
}

TEST_F(FileUtilsTest, MissingFilesResolveToEmpty)
{
    files()->setSearchPaths({m_first.path()});
    // "only-second.txt" does exist, but in a folder that is not on the list here, so it must count
    // as missing.
    const char* missing[] = {"", "nope.txt", "sub", "only-second.txt", "/no/such/file", "./no-such-file"};
    for (const char* name : missing) {
        EXPECT_EQ(files()->fullPathForFilename(name), "") << name;
        EXPECT_FALSE(files()->isFileExist(name)) << name;
    }
    // A folder is not a file.
    files()->setSearchPaths({m_second.path()});
    EXPECT_FALSE(files()->isFileExist("sub"));
}

TEST_F(FileUtilsTest, AbsolutePathsAreReturnedAsIs)
{
    // No search path has been set since the reset, so the absolute path must resolve without the
    // list.
    std::string absolute = m_second.path() + "/only-second.txt";
    EXPECT_EQ(files()->fullPathForFilename(absolute), absolute);
    EXPECT_TRUE(files()->isFileExist(absolute));
}

TEST_F(FileUtilsTest, ReadsWholeFilesAsBytesAndText)
{
    files()->setSearchPaths({m_second.path()});
    EXPECT_EQ(files()->getDataFromFile("sub/nested.bin"), (std::vector<unsigned char>{0, 1, 2}));
    // A size of 3 shows that the text is not cut at the leading zero byte.
    EXPECT_EQ(files()->getStringFromFile("sub/nested.bin").size(), 3u);

    EXPECT_TRUE(files()->getDataFromFile("missing.bin").empty());
    EXPECT_EQ(files()->getStringFromFile("missing.bin"), "");
    // The data read and the text read each log their failure, hence 2.
    EXPECT_EQ(engine::Log::count("missing.bin"), 2u);
}

TEST_F(FileUtilsTest, WritablePathEndsInSeparatorAndIsCreated)
{
    EXPECT_EQ(files()->getWritablePath().back(), '/');

    std::string wanted = m_first.path() + "/a/b";
    files()->setWritablePath(wanted);
    EXPECT_EQ(files()->getWritablePath(), wanted + "/");
    // An ofstream does not create folders, so the probe can exist only if "a/b" was made by then.
    // The unnamed stream closes at the end of the statement, before the check.
    std::ofstream(files()->getWritablePath() + "probe") << "x";
    EXPECT_TRUE(files()->isFileExist(files()->getWritablePath() + "probe"));

    // A slash already present must not be doubled.
    files()->setWritablePath(wanted + "/");
    EXPECT_EQ(files()->getWritablePath(), wanted + "/");
}

TEST_F(FileUtilsTest, AnswersAreRememberedUntilThePathsChangeOrAFileIsWrittenThroughIt)
{
    struct Case {
        const char* what;
        // Each action ought to drop what is remembered, even when it sets the same value again or
        // writes a file unrelated to the names looked up.
        std::function<void()> forget;
    } cases[] = {
        {"the search paths set", [this] { files()->setSearchPaths(files()->getSearchPaths()); }},
        {"the writable path set", [this] { files()->setWritablePath(files()->getWritablePath()); }},
        {"a file written through it", [this] { files()->writeDataToFile("x", m_second.path() + "/elsewhere"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        files()->setSearchPaths({m_first.path(), m_second.path()});
        // The index gives each round its own name, "late-0.txt" to "late-2.txt", so files left by
        // earlier rounds cannot satisfy the first lookup.
        const std::string name = std::string("late-") + std::to_string(&c - cases) + ".txt";
        // These two lookups prime the memory with one miss and one hit; both must then survive the
        // files written below.
        EXPECT_EQ(files()->fullPathForFilename(name), "");
        EXPECT_EQ(files()->fullPathForFilename("only-second.txt"), m_second.path() + "/only-second.txt");
        // Files that appear behind its back are not seen until then.
        m_first.writeFile(name, "late");
        m_first.writeFile("only-second.txt", "now in the first too");
        EXPECT_EQ(files()->fullPathForFilename(name), "");
        EXPECT_EQ(files()->fullPathForFilename("only-second.txt"), m_second.path() + "/only-second.txt");
        c.forget();
        EXPECT_EQ(files()->fullPathForFilename(name), m_first.path() + "/" + name);
        EXPECT_EQ(files()->fullPathForFilename("only-second.txt"), m_first.path() + "/only-second.txt");
        // Without this the next round would find the copy in the first folder straight away, and
        // its opening check for the second folder would fail.
        std::filesystem::remove(m_first.path() + "/only-second.txt");
        files()->setSearchPaths({});
    }
}

TEST_F(FileUtilsTest, AFileIsWrittenWholeOrTheOldOneStays)
{
    const std::string path = m_first.path() + "/saved.bin";
    ASSERT_TRUE(files()->writeDataToFile(std::string("\0one", 4), path));
    EXPECT_EQ(m_first.readFile("saved.bin"), std::string("\0one", 4));
    // The new content is shorter than the old, three bytes after four, so a leftover byte would
    // show.
    ASSERT_TRUE(files()->writeDataToFile("two", path));
    EXPECT_EQ(m_first.readFile("saved.bin"), "two");

    // The temporary file cannot be made: a folder stands in its place.
    std::filesystem::create_directory(path + ".tmp");
    EXPECT_FALSE(files()->writeDataToFile("three", path));
    EXPECT_EQ(m_first.readFile("saved.bin"), "two");
    EXPECT_FALSE(files()->writeDataToFile("four", m_first.path() + "/no/such/folder/file"));
    EXPECT_EQ(engine::Log::count("cannot write"), 2u);
}

} // namespace
