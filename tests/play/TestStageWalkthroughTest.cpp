// The test stage's walkthroughs (tests/stage/assets/walkthroughs), played by
// the harness from the stage's entry: one to its success layer, one to its
// failure layer.

#include "PlayStageFixture.h"

#include "tools/playharness/WalkthroughScript.h"

#include "foundation/DataMgr.h"

namespace {

using test::PlayStageTest;

class TestStageWalkthroughTest : public PlayStageTest {
protected:
    void SetUp() override {}

    // The stage entered afresh with the layers its endings open.
    void enter()
    {
        startStage(PlaySettings());
        useGameLayers();
        // Got before: their announcements are no part of the stage's road.
        for (const char* achievement : {"test_stage_entry", "test_stage_clear", "test_first_death"})
            DataMgr::getInstance()->getAchievement(achievement);
    }
};

TEST_F(TestStageWalkthroughTest, EachScriptPlaysFromTheEntryToItsEndingLayer)
{
    const struct {
        const char* script;
        bool success;
    } cases[] = {
        {"stage_09_01.play", true},
        {"stage_09_01_fail.play", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        enter();
        const WalkthroughScript script =
            WalkthroughScript::load(test::sourcePath("tests/stage/assets/walkthroughs/") + c.script);
        ASSERT_TRUE(harness().run(script)) << harness().getFailure();
        EXPECT_TRUE(stage->isLock());
        EXPECT_EQ(stage->usedProps, c.success ? std::vector<std::string>{"Lever"} : std::vector<std::string>{});
    }
}

} // namespace
