/*
 * Checks how the channel table is read, how the current channel is picked from it, and how the
 * social switch follows the remote ad switch. The table is read when the instance is created, so a
 * test has to put its table in place before the first getInstance(), or destroy the instance
 * before changing it. Lookups write to the log, which is why tests clear it between loading and
 * asking.
 */
#include "services/ChannelMgr.h"
#include "services/UmengConfigMgr.h"

#include "engine/base/Log.h"

#include "tests/services/ServicesTestFixture.h"

namespace {

const char* const kHeader = "ID,Name,AdParameter,UmengConfigKey\r\n";

class ChannelMgrTest : public test::ServicesTest {
protected:
    // Adds the header to the given rows, so each row needs four fields and its own line ending.
    void putChannels(const std::string& rows) { putTable("channel.csv", kHeader + rows, true); }

    size_t channelLogLines(const std::string& name) const
    {
        return engine::Log::count(" ------------------------channelName:" + name);
    }
};

} // namespace

TEST_F(ChannelMgrTest, TheCurrentChannelIsTheRowWithId2AndEveryNameUpToItIsLogged)
{
    putChannels("1,Official,official,CFG_OFFICIAL\r\n2,GooglePlay,gp,CFG_GOOGLE_PLAY\r\n3,Amazon,amazon,CFG_AMAZON\r\n");
    ChannelMgr* channels = ChannelMgr::getInstance();
    ASSERT_EQ(channels->getChannels().size(), 3u);
    EXPECT_EQ(channels->getChannels()[1].AdParameter, "gp");
    EXPECT_EQ(channels->getChannels()[1].UmengConfigKey, "CFG_GOOGLE_PLAY");
    engine::Log::clear();

    EXPECT_EQ(channels->getCurChannelName(), "GooglePlay");
    EXPECT_EQ(channelLogLines("Official"), 1u);
    EXPECT_EQ(channelLogLines("GooglePlay"), 1u);
    // The search stops at the match, so rows after it leave no line.
    EXPECT_EQ(channelLogLines("Amazon"), 0u);
}

TEST_F(ChannelMgrTest, LookupsByIdFollowTableOrder)
{
    struct Case {
        const char* rows;
        const char* expected;
        std::vector<std::string> logged;
    };
    const Case cases[] = {
        // no row has ID 2: every name is logged once
        {"1,Official,o,K1\r\n3,Amazon,a,K3\r\n", "", {"Official", "Amazon"}},
        // two rows with ID 2: the first wins and the second is never logged
        {"2,First,f,K\r\n2,Second,s,K\r\n", "First", {"First"}},
        // an ID that is not a number counts as 0; atoi reads leading digits
        {"x,Letters,l,K\r\n2abc,Digits,d,K\r\n", "Digits", {"Letters", "Digits"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        // The old instance would keep the rows of the previous case; only a new one reads the new
        // table.
        ChannelMgr::destroyInstance();
        putChannels(c.rows);
        ChannelMgr* channels = ChannelMgr::getInstance();
        engine::Log::clear();
        EXPECT_EQ(channels->getCurChannelName(), c.expected);
        std::vector<std::string> logged;
        // Keeps what follows the first colon, which is the channel name. A line without a colon
        // stays whole, since npos + 1 wraps to 0, and so shows up as a mismatch.
        for (const std::string& line : engine::Log::lines())
            logged.push_back(line.substr(line.find(':') + 1));
        EXPECT_EQ(logged, c.logged);
    }
    // Still the instance of the last case, whose first row is Letters, with an ID that reads as 0.
    EXPECT_EQ(ChannelMgr::getInstance()->getName(0), "Letters");
}

TEST_F(ChannelMgrTest, AMissingTableGivesNoChannelAndNoChannelLogLines)
{
    ChannelMgr* channels = ChannelMgr::getInstance();
    EXPECT_TRUE(engine::Log::contains("channel.csv"));
    engine::Log::clear();
    EXPECT_EQ(channels->getCurChannelName(), "");
    EXPECT_TRUE(engine::Log::lines().empty());
}

TEST_F(ChannelMgrTest, ATableWithoutAColumnKeepsTheRowsBeforeTheFault)
{
    putTable("channel.csv", "ID,Name\r\n2,GooglePlay\r\n", true);
    // The very first row already lacks a column, so nothing comes before the fault and the list is
    // empty.
    EXPECT_TRUE(ChannelMgr::getInstance()->getChannels().empty());
    EXPECT_TRUE(engine::Log::contains("can't return this value (doesn't exist)"));
    EXPECT_EQ(ChannelMgr::getInstance()->getCurChannelName(), "");
}

TEST_F(ChannelMgrTest, TheSdkChannelNameIsAlwaysGP)
{
    // The row with ID 2 says Amazon, which shows that this name is not taken from the table.
    putChannels("2,Amazon,a,K\r\n");
    EXPECT_EQ(ChannelMgr::getInstance()->getChannelName(), "GP");
}

TEST_F(ChannelMgrTest, TheSocialSwitchIsTheRemoteAdSwitchWithItsReloads)
{
    ChannelMgr* channels = ChannelMgr::getInstance();
    hostAnswers().answers.versionCode = 5;
    // No value yet: the defaults (ads on), and each query asks the host.
    EXPECT_TRUE(channels->isKTEnabled());
    const size_t asked = onlineParamQuestions("CFG_GOOGLE_PLAY");
    EXPECT_EQ(asked, 3u); // made (one load), then stale before and after the version rule
    // The config names version 5. While the app reports 5 its "0" switches ads off; once the app
    // reports 4 below, the answer is on again.
    hostAnswers().answers.onlineParams["CFG_GOOGLE_PLAY"] = R"({"ad_enable":"0","version_code":"5"})";
    EXPECT_FALSE(channels->isKTEnabled());
    EXPECT_EQ(channels->isKTEnabled(), UmengConfigMgr::getInstance()->isADEnabled());
    hostAnswers().answers.versionCode = 4;
    EXPECT_TRUE(channels->isKTEnabled());
}

TEST_F(ChannelMgrTest, TheShippedTableNamesACurrentChannel)
{
    useResources(test::gameResourceDir());
    ChannelMgr* channels = ChannelMgr::getInstance();
    EXPECT_FALSE(channels->getCurChannelName().empty());
    // A missing table is logged by its file name, so no such line means that the shipped one was
    // found.
    EXPECT_EQ(engine::Log::count("channel.csv"), 0u);
}
