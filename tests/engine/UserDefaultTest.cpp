/*
 * Exercises a key-value store that holds its values in memory and writes them to UserDefault.kv
 * only on flush. A typical test sets values, flushes, drops the memory copy with reopen, and reads
 * again so that the getters have to load the file. The store, the writable path and the log are
 * process-wide, so the fixture resets them around each test, and a test that counts log lines
 * depends on what was logged since the last clear. Damaged, unreadable and half-written files are
 * planted by hand in the temporary folder to check that the getters fall back to the caller's
 * defaults. The last test checks the file's text format alone, without the store.
 */
#include "engine/platform/UserDefault.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueFile.h"
#include "tests/engine/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <unistd.h>

namespace {

class UserDefaultTest : public ::testing::Test {
protected:
    // The store is a singleton and outlives a test, so values left in memory by an earlier one are
    // dropped here. Clearing the log comes last, so that the counts in a test cover only its own
    // lines.
    void SetUp() override
    {
        engine::FileUtils::getInstance()->setWritablePath(m_dir.path());
        engine::UserDefault::getInstance()->reset();
        engine::Log::clear();
    }
    // Runs before the fixture's members are destroyed, so m_dir still exists while the store and
    // the writable path are let go.
    void TearDown() override
    {
        engine::UserDefault::getInstance()->reset();
        engine::FileUtils::getInstance()->reset();
    }

    engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    // The temporary file a flush of this process writes.
    static std::string tempName() { return "UserDefault.kv." + std::to_string(::getpid()) + ".tmp"; }
    // Drops the values in memory so the next read comes from the file.
    void reopen() { store()->reset(); }

    // googletest builds a new fixture object for each test, so no test sees the files of another.
    test::TempDir m_dir;
};

TEST_F(UserDefaultTest, MissingKeysGiveTheDefaults)
{
    // Asking for the same key with both defaults shows that the answer is the passed default, and
    // that the first read did not store it.
    EXPECT_TRUE(store()->getBoolForKey("IS_SOUND_ON", true));
    EXPECT_FALSE(store()->getBoolForKey("IS_SOUND_ON", false));
    EXPECT_EQ(store()->getIntegerForKey("count", 7), 7);
    EXPECT_EQ(store()->getDoubleForKey("time", 2.5), 2.5);
    EXPECT_EQ(store()->getStringForKey("name", "none"), "none");
    // No file yet is a first run, not damage.
    EXPECT_TRUE(engine::Log::lines().empty());
}

TEST_F(UserDefaultTest, ValuesSurviveFlushAndReopen)
{
    // Needs far more than the six significant digits of default stream formatting, which would
    // turn it into 1.70346e+09.
    const double epochSeconds = 1703462400.123456;
    // The explicit length is needed because the text holds a zero byte; without it the string
    // would stop after the tab, at 17 characters. The 22 bytes take in the literal's own
    // terminator too, so the value also ends in a zero byte.
    const std::string awkward = std::string("line1\nline2\r\\x=y\t\0end", 22);
    store()->setBoolForKey("IS_MUSIC_ON", false);
    store()->setIntegerForKey("min", std::numeric_limits<int>::min());
    store()->setIntegerForKey("max", std::numeric_limits<int>::max());
    store()->setDoubleForKey("KEY_LAST_RAFFLE_TIME", epochSeconds);
    // The smallest positive double, a subnormal; it comes back as 0 if either the writing or the
    // parsing rounds it away.
    store()->setDoubleForKey("tiny", 5e-324);
    store()->setStringForKey("text", awkward);
    // '=' and the line feed separate keys and entries in the file, so keys need escaping just as
    // values do.
    store()->setStringForKey("key=with\nodd\\chars", "v");
    store()->setStringForKey("", "empty key");
    ASSERT_TRUE(store()->flush());

    reopen();
    // The default is the opposite of the stored value, so a lost entry cannot pass as a good read.
    EXPECT_FALSE(store()->getBoolForKey("IS_MUSIC_ON", true));
    EXPECT_EQ(store()->getIntegerForKey("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store()->getIntegerForKey("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(store()->getDoubleForKey("KEY_LAST_RAFFLE_TIME"), epochSeconds);
    EXPECT_EQ(store()->getDoubleForKey("tiny"), 5e-324);
    EXPECT_EQ(store()->getStringForKey("text"), awkward);
    EXPECT_EQ(store()->getStringForKey("key=with\nodd\\chars"), "v");
    EXPECT_EQ(store()->getStringForKey(""), "empty key");
    EXPECT_TRUE(engine::Log::lines().empty());
}

TEST_F(UserDefaultTest, UnflushedValuesAreNotOnDisk)
{
    store()->setIntegerForKey("kept", 1);
    ASSERT_TRUE(store()->flush());
    // Changes memory only. After the reopen the key reads 1 again, and "lost", which was never
    // flushed, gives the passed -1.
    store()->setIntegerForKey("kept", 2);
    store()->setIntegerForKey("lost", 3);
    reopen();
    EXPECT_EQ(store()->getIntegerForKey("kept"), 1);
    EXPECT_EQ(store()->getIntegerForKey("lost", -1), -1);
}

// The typed getters convert stored text, so "12" set as a string reads as the integer 12 and the
// double 12.0. The whole text has to convert: "12abc" gives the default, and so does 99999999999,
// which is above the int maximum of 2147483647.
TEST_F(UserDefaultTest, TextOfAnotherTypeGivesTheDefault)
{
    store()->setStringForKey("word", "abc");
    store()->setStringForKey("number", "12");
    store()->setStringForKey("tooBig", "99999999999");
    store()->setStringForKey("trailing", "12abc");
    EXPECT_TRUE(store()->getBoolForKey("word", true));
    EXPECT_FALSE(store()->getBoolForKey("number", false));
    EXPECT_EQ(store()->getIntegerForKey("word", -5), -5);
    EXPECT_EQ(store()->getIntegerForKey("number", -5), 12);
    EXPECT_EQ(store()->getIntegerForKey("tooBig", -5), -5);
    EXPECT_EQ(store()->getIntegerForKey("trailing", -5), -5);
    EXPECT_EQ(store()->getDoubleForKey("number", 0.5), 12.0);
    EXPECT_EQ(store()->getDoubleForKey("word", 0.5), 0.5);
}

// One file content and the entries that must survive it; a key absent from `expected` has to read
// as the caller's default.
struct DamagedCase {
    const char* name;
    std::string contents;
    std::map<std::string, std::string> expected; // what still reads
};

TEST_F(UserDefaultTest, DamagedFileGivesDefaultsAndOneLogLine)
{
    // A whole file is "kv 1", one key=value line per entry, then "end N", where N counts the entry
    // lines. In the broken escape and line without key cases N includes the bad line, so that line
    // is the only damage. "b=2" without its line feed is dropped because it could be the front of
    // a longer value such as 25.
    const DamagedCase cases[] = {
        {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0", 10), {}},
        {"empty", "", {}},
        {"other format", "<?xml version=\"1.0\"?>\n<a>1</a>\n", {}},
        {"cut before the end line", "kv 1\na=1\nb=2\n", {{"a", "1"}, {"b", "2"}}},
        {"cut inside an entry", "kv 1\na=1\nb=2", {{"a", "1"}}},
        {"broken escape", "kv 1\na=1\nb=\\q\nc=3\nend 3\n", {{"a", "1"}, {"c", "3"}}},
        {"line without key", "kv 1\nnoequals\nc=3\nend 2\n", {{"c", "3"}}},
        {"wrong count", "kv 1\na=1\nend 5\n", {{"a", "1"}}},
        {"text after the end", "kv 1\na=1\nend 1\nz=9\n", {{"a", "1"}}},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_dir.writeFile("UserDefault.kv", c.contents);
        // Has to follow writeFile, since the store would otherwise keep answering from the
        // previous case's values. The log is cleared afterwards so that only this load is counted.
        reopen();
        engine::Log::clear();
        EXPECT_EQ(store()->getStringForKey("a", "default"), c.expected.count("a") ? c.expected.at("a") : "default");
        EXPECT_EQ(store()->getStringForKey("c", "default"), c.expected.count("c") ? c.expected.at("c") : "default");
        // The one case that keeps "b" holds it as "2", hence the fixed number.
        EXPECT_EQ(store()->getIntegerForKey("b", -1), c.expected.count("b") ? 2 : -1);
        EXPECT_EQ(store()->getStringForKey("z", "default"), "default");
        // Four reads came before this and one line was logged: the file is loaded, and its damage
        // reported, once per reopen.
        EXPECT_EQ(engine::Log::count("damaged"), 1u);
        // The damaged original is kept beside the store for inspection.
        EXPECT_EQ(m_dir.readFile("UserDefault.kv.damaged"), c.contents);
    }
}

TEST_F(UserDefaultTest, FlushAfterDamageWritesAReadableFile)
{
    m_dir.writeFile("UserDefault.kv", "kv 1\na=1\nb=\\");
    // The first access here is a write, yet "a" must survive. The set or the flush therefore has
    // to take in the entries on disk; otherwise the new file would hold "b" alone.
    store()->setIntegerForKey("b", 2);
    ASSERT_TRUE(store()->flush());
    reopen();
    engine::Log::clear();
    EXPECT_EQ(store()->getStringForKey("a"), "1");
    EXPECT_EQ(store()->getIntegerForKey("b"), 2);
    EXPECT_TRUE(engine::Log::lines().empty());
}

TEST_F(UserDefaultTest, UnreadableFileGivesDefaults)
{
    // A folder in place of the file cannot be read as one.
    std::filesystem::create_directory(m_dir.path() + "/UserDefault.kv");
    EXPECT_EQ(store()->getIntegerForKey("a", 4), 4);
    // Unlike a missing file, one that exists but cannot be read is reported, with a single line.
    EXPECT_EQ(engine::Log::count("UserDefault"), 1u);
}

TEST_F(UserDefaultTest, InterruptedFlushLeavesTheLastFlushedFileReadable)
{
    store()->setStringForKey("progress", "stage 3");
    ASSERT_TRUE(store()->flush());

    // A crash mid-write leaves a partial temporary file behind; the store
    // never reads it, and the next flush replaces it.
    m_dir.writeFile(tempName(), "kv 1\nprogress=stage 4 and mo");
    reopen();
    EXPECT_EQ(store()->getStringForKey("progress"), "stage 3");
    store()->setStringForKey("progress", "stage 4");
    ASSERT_TRUE(store()->flush());
    // Holds whether the leftover went at the first read or with the flush: a finished flush leaves
    // no temporary file under this process's name.
    EXPECT_FALSE(std::filesystem::exists(m_dir.path() + "/" + tempName()));
    reopen();
    EXPECT_EQ(store()->getStringForKey("progress"), "stage 4");
}

TEST_F(UserDefaultTest, TheFirstReadRemovesTemporaryFilesOfFlushesThatNeverFinished)
{
    // Left by a process that is gone (no pid reaches 999999999) and by this
    // one's pid; process 1 is alive and may still rename its own.
    const std::string stale = "UserDefault.kv.999999999.tmp";
    m_dir.writeFile(stale, "kv 1\na=1");
    m_dir.writeFile(tempName(), "kv 1\na=2");
    // Names the clean-up must not match: a living process's file, one without a pid, one whose pid
    // part is not a number, and one that does not belong to the store.
    const char* const kept[] = {"UserDefault.kv.1.tmp", "UserDefault.kv.tmp", "UserDefault.kv.x1.tmp", "other.tmp"};
    for (const char* name : kept)
        m_dir.writeFile(name, "kv 1\n");

    // This read triggers the clean-up. It gives 7 rather than 1 or 2, so nothing is taken from the
    // temporary files although they hold "a".
    EXPECT_EQ(store()->getIntegerForKey("a", 7), 7);
    EXPECT_FALSE(std::filesystem::exists(m_dir.path() + "/" + stale));
    EXPECT_FALSE(std::filesystem::exists(m_dir.path() + "/" + tempName()));
    for (const char* name : kept)
        EXPECT_TRUE(std::filesystem::exists(m_dir.path() + "/" + name)) << name;
    EXPECT_EQ(engine::Log::count("removed 2 temporary files"), 1u);
}

TEST_F(UserDefaultTest, FailedFlushKeepsThePreviousFile)
{
    store()->setStringForKey("progress", "stage 3");
    ASSERT_TRUE(store()->flush());
    const std::string before = m_dir.readFile("UserDefault.kv");

    // The temporary file cannot be created when a folder sits in its place.
    std::filesystem::create_directory(m_dir.path() + "/" + tempName());
    store()->setStringForKey("progress", "stage 4");
    // The flush reports failure through its result and one log line, and the comparison with
    // `before` shows that UserDefault.kv was not touched.
    EXPECT_FALSE(store()->flush());
    EXPECT_EQ(engine::Log::count("stored file is unchanged"), 1u);
    EXPECT_EQ(m_dir.readFile("UserDefault.kv"), before);

    // Values in memory stay and go out with the next flush that can write.
    std::filesystem::remove(m_dir.path() + "/" + tempName());
    EXPECT_TRUE(store()->flush());
    reopen();
    EXPECT_EQ(store()->getStringForKey("progress"), "stage 4");
}

TEST(KeyValueFile, WriteThenReadGivesTheSameEntries)
{
    std::map<std::string, std::string> entries;
    std::string allBytes;
    // Covers the 256 byte values, among them zero, line feed, '=' and backslash, as key and as
    // value at once.
    for (int i = 0; i < 256; ++i)
        allBytes += static_cast<char>(i);
    entries[allBytes] = allBytes;
    entries["a"] = "";
    // A backslash directly before '=' in the key, and the reverse in the value, catches a reader
    // that mistakes an escaped character for the separator.
    entries["\\="] = "=\\";
    std::map<std::string, std::string> back;
    // write returns the file text and read fills `back`, so the round trip needs no file on disk.
    engine::KeyValueFile::ReadResult result = engine::KeyValueFile::read(engine::KeyValueFile::write(entries), back);
    EXPECT_FALSE(result.damaged) << result.problem;
    EXPECT_EQ(back, entries);
}

} // namespace
