/*
 * Checks which calls the ad manager makes to the host's Java side, and in what order, with the
 * host's answers scripted by the test. setReady() decides which networks have a video; callsTo()
 * and videoReadyQuestions() read back what was asked. Creating the manager makes a host call of
 * its own, so tests that need a bare record fetch the instance first and clear the calls
 * afterwards.
 */
#include "services/AdsMgr.h"
#include "services/VideoAdsMgr.h"

#include "tests/services/ServicesTestFixture.h"

namespace {

const char* const kAdsMgr = "com/tavol/ads/AdsMgr";

class AdsMgrTest : public test::ServicesTest {
protected:
    // Replaces all answers at once. A network that is not named counts as not ready, and the empty
    // name is an entry of its own.
    void setReady(std::map<std::string, bool> ready) { hostAnswers().answers.videoReady = std::move(ready); }
};

} // namespace

TEST_F(AdsMgrTest, TheFirstUseInitialisesTheHostsAdLayerOnceWithTheEmptyNetwork)
{
    AdsMgr* first = AdsMgr::getInstance();
    EXPECT_EQ(AdsMgr::getInstance(), first);
    const auto inits = callsTo(kAdsMgr, "init");
    ASSERT_EQ(inits.size(), 1u);
    EXPECT_EQ(inits[0].signature, "(Ljava/lang/String;)V");
    EXPECT_EQ(inits[0].args, std::vector<host::Value>{host::Value::fromString("")});
}

TEST_F(AdsMgrTest, ReadinessAsksUnityThenVungle)
{
    struct Case {
        std::map<std::string, bool> ready;
        bool expected;
        std::vector<std::string> asked;
    };
    // Asking stops at the first yes, so Vungle is not asked when Unity is ready. In the third row
    // only the empty name is ready, which does not count here.
    const Case cases[] = {
        {{{"Unity", true}, {"Vungle", true}}, true, {"Unity"}},
        {{{"Vungle", true}}, true, {"Unity", "Vungle"}},
        {{{"", true}}, false, {"Unity", "Vungle"}},
        {{}, false, {"Unity", "Vungle"}},
    };
    AdsMgr* ads = AdsMgr::getInstance();
    for (const Case& c : cases) {
        registry().clearCalls();
        setReady(c.ready);
        EXPECT_EQ(ads->isVideoReady(), c.expected);
        EXPECT_EQ(videoReadyQuestions(), c.asked);
        // Asking about readiness must not start a video.
        EXPECT_TRUE(callsTo(kAdsMgr, "showVideo").empty());
    }
}

TEST_F(AdsMgrTest, ShowingAsksTheHostsOwnChoiceAndPassesTrue)
{
    AdsMgr* ads = AdsMgr::getInstance();
    setReady({{"", true}});
    registry().clearCalls();
    EXPECT_TRUE(ads->showVideo());
    EXPECT_EQ(videoReadyQuestions(), std::vector<std::string>{""});
    const auto shows = callsTo(kAdsMgr, "showVideo");
    ASSERT_EQ(shows.size(), 1u);
    // The host method returns nothing (V), so the true from showVideo() cannot come from that
    // call.
    EXPECT_EQ(shows[0].signature, "(Ljava/lang/String;Z)V");
    EXPECT_EQ(shows[0].args, (std::vector<host::Value>{host::Value::fromString(""), host::Value::fromBool(true)}));
}

TEST_F(AdsMgrTest, AReadyUnityVideoIsNotEnoughWhenTheHostHasNoneOfItsChoice)
{
    AdsMgr* ads = AdsMgr::getInstance();
    setReady({{"Unity", true}});
    EXPECT_TRUE(ads->isVideoReady());
    registry().clearCalls();
    // The two methods ask different questions: isVideoReady() goes by named networks, showVideo()
    // by the empty name. A yes from the first does not promise that a video will be shown.
    EXPECT_FALSE(ads->showVideo());
    EXPECT_TRUE(callsTo(kAdsMgr, "showVideo").empty());
}

TEST_F(AdsMgrTest, AHostWithoutTheAdsManagerHasNoVideo)
{
    // Removed before the first getInstance(), so not even the init call is recorded.
    registry().removeClass(kAdsMgr);
    AdsMgr* ads = AdsMgr::getInstance();
    ASSERT_NE(ads, nullptr);
    EXPECT_FALSE(ads->isVideoReady());
    EXPECT_FALSE(ads->showVideo());
    EXPECT_TRUE(registry().getCalls().empty());
}

TEST_F(AdsMgrTest, InterstitialsAndBannersNeverReachTheHost)
{
    AdsMgr* ads = AdsMgr::getInstance();
    setReady({{"", true}, {"Unity", true}});
    registry().clearCalls();
    EXPECT_FALSE(ads->isInterstitialReady());
    ads->showInterstitial();
    ads->showBannner(true);
    ads->hiddenBanner();
    EXPECT_TRUE(registry().getCalls().empty());
}

TEST_F(AdsMgrTest, TheFirstVideoFlagStartsSetAndStaysCleared)
{
    EXPECT_TRUE(VideoAdsMgr::getInstance()->firstVideo);
    VideoAdsMgr::getInstance()->firstVideo = false;
    EXPECT_FALSE(VideoAdsMgr::getInstance()->firstVideo);
}
