#include "engine/platform/FileUtils.h"

#include "engine/base/Log.h"
#include "tests/engine/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::FileUtils::getInstance()->reset();
        engine::Log::clear();
        m_first.writeFile("shared.txt", "first");
        m_second.writeFile("shared.txt", "second");
        m_second.writeFile("only-second.txt", "only");
        m_second.writeFile("sub/nested.bin", std::string("\0\x01\x02", 3));
    }
    void TearDown() override { engine::FileUtils::getInstance()->reset(); }

    engine::FileUtils* files() { return engine::FileUtils::getInstance(); }

    test::TempDir m_first;
    test::TempDir m_second;
};

TEST_F(FileUtilsTest, ResolvesOnSearchPathsInListOrder)
{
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
    std::string absolute = m_second.path() + "/only-second.txt";
    EXPECT_EQ(files()->fullPathForFilename(absolute), absolute);
    EXPECT_TRUE(files()->isFileExist(absolute));
}

TEST_F(FileUtilsTest, ReadsWholeFilesAsBytesAndText)
{
    files()->setSearchPaths({m_second.path()});
    EXPECT_EQ(files()->getDataFromFile("sub/nested.bin"), (std::vector<unsigned char>{0, 1, 2}));
    EXPECT_EQ(files()->getStringFromFile("sub/nested.bin").size(), 3u);

    EXPECT_TRUE(files()->getDataFromFile("missing.bin").empty());
    EXPECT_EQ(files()->getStringFromFile("missing.bin"), "");
    EXPECT_EQ(engine::Log::count("missing.bin"), 2u);
}

TEST_F(FileUtilsTest, WritablePathEndsInSeparatorAndIsCreated)
{
    EXPECT_EQ(files()->getWritablePath().back(), '/');

    std::string wanted = m_first.path() + "/a/b";
    files()->setWritablePath(wanted);
    EXPECT_EQ(files()->getWritablePath(), wanted + "/");
    std::ofstream(files()->getWritablePath() + "probe") << "x";
    EXPECT_TRUE(files()->isFileExist(files()->getWritablePath() + "probe"));

    files()->setWritablePath(wanted + "/");
    EXPECT_EQ(files()->getWritablePath(), wanted + "/");
}

} // namespace
