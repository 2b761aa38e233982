/*
 * Drives the pause layer inside a running test stage, through its buttons and the back key. Each
 * test opens it with openPause(), acts on it and then lets time run, because fading out, the
 * loading scene and the share picture finish some frames after the tap. Results are read from
 * outside the layer: the stage's paused state, the layer that is running afterwards, the calls
 * made to the host and the picture file.
 */
#include "tests/stage/StageLayersFixture.h"

#include "stage/PHNode.h"
#include "stage/PauseLayer.h"

#include "foundation/DataMgr.h"
#include "foundation/TextMgr.h"
#include "menus/LoadingUI.h"

#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

#include <filesystem>

namespace {

using test::StageLayersTest;

class PauseLayerTest : public StageLayersTest {
protected:
    // The stage entered past its opening with the pause layer open.
    PauseLayer* openPause()
    {
        // A stage is entered anew on each call, so tests that loop over cases start every round
        // from a fresh stage and layer.
        TestStage* entered = enterStageWithTouch();
        tapWidget(hudOf(entered), GameUI::PAUSE_BUTTON);
        PauseLayer* pause = childOf<PauseLayer>(hudOf(entered));
        EXPECT_NE(pause, nullptr);
        return pause;
    }
};

TEST_F(PauseLayerTest, ContinueFadesOutResumesTheStageAndTheBackKeyDoesTheSame)
{
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "continue button");
        PauseLayer* pause = openPause();
        ASSERT_NE(pause, nullptr);
        EXPECT_TRUE(stage()->isPaused());
        if (byKey)
            pressBack();
        else
            tapWidget(pause, "ButtonContinue");
        // The stage and its current scene resume at once, while the layer is still on screen; they
        // do not wait for the fade.
        EXPECT_FALSE(stage()->isPaused());
        EXPECT_FALSE(stage()->getCurScene()->isPaused());
        EXPECT_NE(childOf<PauseLayer>(hudOf(stage())), nullptr); // fading out
        // Half a second is enough for the fade to end and the layer to remove itself.
        director()->runFor(0.5);
        EXPECT_EQ(childOf<PauseLayer>(hudOf(stage())), nullptr);
    }
}

TEST_F(PauseLayerTest, RestartAndTheMapLeaveThroughTheLoadingScene)
{
    struct Case {
        const char* button;
        int target;
        int stageId;
    };
    // A restart hands the loading scene the current stage's id. The way to the map carries no
    // stage, so its config has id 0.
    const Case cases[] = {
        {"ButtonRestart", LoadingUI::TARGET_STAGE, TestStage::STAGE_ID},
        {"ButtonMenu", LoadingUI::TARGET_STAGE_MAP, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        PauseLayer* pause = openPause();
        ASSERT_NE(pause, nullptr);
        // Held past the change of scene, to read its buttons' switch.
        pause->retain();
        tapWidget(pause, c.button);
        // Switched off by the first tap, so a second one cannot start another change of scene.
        EXPECT_FALSE(pause->isButtonsEnabled());
        pause->release();
        LoadingUI* loading = runningLayer<LoadingUI>();
        ASSERT_NE(loading, nullptr);
        EXPECT_EQ(loading->getTarget(), c.target);
        EXPECT_EQ(loading->getStageCfg().SID, c.stageId);
    }
}

TEST_F(PauseLayerTest, RestartReloadsAFreshStage)
{
    PauseLayer* pause = openPause();
    // Held here, so the new stage cannot take the old one's address.
    TestStage* first = stage();
    first->retain();
    tapWidget(pause, "ButtonRestart");
    ASSERT_NE(runningLayer<LoadingUI>(), nullptr);
    // Gives the loading scene time to finish and hand over to the new stage.
    director()->runFor(2.5);
    auto* reloaded = runningLayer<TestStage>();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_NE(reloaded, first);
    // The old stage is alive only through the reference held here; it must no longer be the one on
    // stage.
    EXPECT_FALSE(first->isRunning());
    EXPECT_EQ(reloaded->getCFG().SID, TestStage::STAGE_ID);
    EXPECT_FALSE(reloaded->isPaused());
    first->release();
}

TEST_F(PauseLayerTest, TheHeartsShowFullWithTheFullHeartsText)
{
    PauseLayer* pause = openPause();
    director()->tick();
    // The bars are named from 1, HeartBar1 up to the one numbered MAX_HEART.
    for (int i = 1; i <= DataMgr::MAX_HEART; ++i) {
        auto* bar = dynamic_cast<engine::ui::LoadingBar*>(UIHelper::getChild(pause, "HeartBar" + std::to_string(i)));
        ASSERT_NE(bar, nullptr);
        EXPECT_FLOAT_EQ(bar->getPercent(), 100);
        EXPECT_TRUE(bar->isVisible());
    }
    auto* countdown = dynamic_cast<engine::ui::Text*>(UIHelper::getChild(pause, "TextTime"));
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->getString(), TextMgr::VALUE("TID_UI_STOP_HP"));
    // If the text were missing, both sides of the comparison above could be empty and still match.
    EXPECT_FALSE(countdown->getString().empty());
}

TEST_F(PauseLayerTest, ShareCapturesTheStageWithoutTheLayerAndHandsItToTheHost)
{
    PauseLayer* pause = openPause();
    tapWidget(pause, "ButtonShare");
    // The layer hides as soon as the button is tapped, so it is not in the picture taken
    // afterwards.
    EXPECT_FALSE(pause->isVisible());
    EXPECT_FALSE(pause->isButtonsEnabled());
    director()->runFor(1.0);
    EXPECT_TRUE(std::filesystem::exists(writableDir() + PauseLayer::SHARE_IMAGE));
    EXPECT_TRUE(pause->isVisible());
    const auto shares = hostCallsTo("com/framework/common/Share", "wechatImage");
    ASSERT_EQ(shares.size(), 1u);
    // The buttons may come back later than the layer itself; they are checked 1.6 seconds after
    // the tap in all.
    director()->runFor(0.6);
    EXPECT_TRUE(pause->isButtonsEnabled());
}

TEST_F(PauseLayerTest, AShareWhoseLayerClosedMeanwhileCapturesAndSharesNothing)
{
    PauseLayer* pause = openPause();
    tapWidget(pause, "ButtonShare");
    // The back key continues whatever the buttons say.
    pressBack();
    EXPECT_FALSE(stage()->isPaused());
    // Longer than the second within which the picture and the host call appear in the test above,
    // so finding neither means the share was dropped, not that it is still to come.
    director()->runFor(1.5);
    EXPECT_FALSE(std::filesystem::exists(writableDir() + PauseLayer::SHARE_IMAGE));
    EXPECT_TRUE(hostCallsTo("com/framework/common/Share", "wechatImage").empty());
}

TEST_F(PauseLayerTest, WithTheSocialSwitchOffTheShareButtonIgnoresTouches)
{
    // Set before the layer opens, as the share button's touch state is read right after that.
    setSocialSwitch(false);
    PauseLayer* pause = openPause();
    ASSERT_NE(widget(pause, "ButtonShare"), nullptr);
    EXPECT_FALSE(widget(pause, "ButtonShare")->isTouchEnabled());
    tapWidget(pause, "ButtonShare");
    director()->runFor(1.0);
    // A share begins by hiding the layer and switching its buttons off, so both still being on
    // shows that the tap did not start one.
    EXPECT_TRUE(pause->isVisible());
    EXPECT_TRUE(pause->isButtonsEnabled());
    EXPECT_TRUE(hostCallsTo("com/framework/common/Share", "wechatImage").empty());
}

} // namespace
