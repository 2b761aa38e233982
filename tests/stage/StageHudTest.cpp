/*
 * Drives the HUD over a running stage with taps and the back key: the hint count, the boxes of the
 * pause and hint buttons, and the layers these open. An open layer pauses the stage and closing it
 * lets the stage go on. The hint tests enter through enterTestStage, which waits until touch is on
 * and remembers the stage for openTips and showsPicture. Step pictures must be added before a hint
 * is expected to show one.
 */
#include "tests/stage/StageLayersFixture.h"

#include "stage/PauseLayer.h"
#include "stage/TipsUI.h"

#include "foundation/DataMgr.h"
#include "foundation/GameNames.h"
#include "menus/ShopUI.h"

#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Text.h"

namespace {

using test::StageLayersTest;

// Adds what the hint tests need: stand-alone step pictures, a way into the stage that waits for
// touch, and checks on the open picture.
class StageHudTest : public StageLayersTest {
protected:
    // The step pictures of the test stage's two steps, as the tips atlas
    // would hold them.
    static void addStepPictures()
    {
        // Each picture gets a texture of its own, since showsPicture tells frames apart by
        // texture; on a shared one both names would match.
        for (const char* name : {"hint_09_01_a.png", "hint_09_01_b.png"}) {
            engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(
                engine::Image(200, 120, engine::Color4B(10, 200, 10, 255)), name);
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 200, 120)), name);
        }
    }

    // The hint picture open over the HUD of the stage entered last, or null.
    TipsUI* openTips() const { return childOf<TipsUI>(hudOf(m_entered)); }

    // Enters the test stage under its own id or, for a test such as the first stage's, under
    // another one.
    TestStage* enterTestStage(int stageId = TestStage::STAGE_ID)
    {
        m_entered = stageId == TestStage::STAGE_ID ? enterStage() : enterStageAs(stageId);
        // The opening text comes after 0.8 s and touch a second later. Before that the hint button
        // doesn't act.
        director()->runFor(1.8);
        return m_entered;
    }


    // Whether the hint picture shows the frame of that name.
    bool showsPicture(const std::string& frame) const
    {
        auto* picture = dynamic_cast<engine::Sprite*>(UIHelper::getChild(openTips(), TipsUI::PICTURE));
        engine::SpriteFrame* wanted = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
        // False also when there is no picture sprite or no frame of that name, so a missing frame
        // can't pass as a match.
        return picture != nullptr && wanted != nullptr && picture->getTexture() == wanted->getTexture();
    }

private:
    // Set only by enterTestStage. A test that enters the stage in another way must not use
    // openTips or showsPicture.
    TestStage* m_entered = nullptr;
};

TEST_F(StageHudTest, TheHudLiesOverTheStageAndItsLabelFollowsTheHintCount)
{
    TestStage* entered = enterStage();
    GameUI* hud = hudOf(entered);
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->getLocalZOrder(), UIHelper::TOP_Z_ORDER);
    auto* count = dynamic_cast<engine::ui::Text*>(UIHelper::getChild(hud, GameUI::HINT_COUNT));
    ASSERT_NE(count, nullptr);
    director()->runFor(0.5);
    EXPECT_EQ(count->getString(), std::to_string(DataMgr::DEFAULT_HINT));

    // Announced 0.3 s after the change, shown 0.5 s after that.
    DataMgr::getInstance()->setHint(9);
    // 0.7 s is still short of the 0.3 + 0.5 = 0.8 s, so the old number stands; 0.15 s more passes
    // it.
    director()->runFor(0.7);
    EXPECT_EQ(count->getString(), std::to_string(DataMgr::DEFAULT_HINT));
    director()->runFor(0.15);
    EXPECT_EQ(count->getString(), "9");
}

TEST_F(StageHudTest, TheButtonBoxesAreWhereTheButtonsComeToRestAlsoWhileTheySlideIn)
{
    GameUI* hud = hudOf(enterStage());
    ASSERT_NE(hud, nullptr);
    // One frame starts the slide, so the boxes read next are taken while the buttons are still on
    // their way.
    director()->tick();
    auto* pause = dynamic_cast<engine::Node*>(UIHelper::getChild(hud, GameUI::PAUSE_BUTTON));
    ASSERT_NE(pause, nullptr);
    const float slidingY = pause->getPositionY();
    const std::vector<engine::Rect> sliding = hud->getButtonBoxes();
    director()->runFor(1.0);
    // Makes sure that the button really moved in the meantime; otherwise equal boxes would prove
    // nothing.
    ASSERT_NE(pause->getPositionY(), slidingY);

    // The pause button, then the hint button: 90 x 90 each in the top right
    // corner of the visible W x H.
    const engine::Size visible = director()->getVisibleSize();
    // The right edge of the pause button is 15 points from the side and the top edges are 11
    // points from the top. The hint button is 100 further left, which leaves a gap of 10 between
    // the two.
    const engine::Rect expected[] = {{visible.width - 105, visible.height - 101, 90, 90},
                                     {visible.width - 205, visible.height - 101, 90, 90}};
    const std::vector<engine::Rect> rested = hud->getButtonBoxes();
    ASSERT_EQ(rested.size(), 2u);
    ASSERT_EQ(sliding.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        for (const engine::Rect& box : {sliding[i], rested[i]}) {
            EXPECT_NEAR(box.getMinX(), expected[i].getMinX(), 1e-3);
            EXPECT_NEAR(box.getMinY(), expected[i].getMinY(), 1e-3);
            EXPECT_NEAR(box.size.width, 90, 1e-3);
            EXPECT_NEAR(box.size.height, 90, 1e-3);
        }
    }
}

// The hint button needs touch on, its own switch on and an unlocked stage; the pause button needs
// only the unlocked stage. Each case enters a new stage, so no lock or open layer carries over.
TEST_F(StageHudTest, ThePauseButtonWorksWithTouchOffTheHintButtonDoesNotAndNeitherOnceLocked)
{
    struct Case {
        const char* what;
        bool touchOn;
        bool locked;
        bool hintSwitch;
        bool pauseOpens;
        bool hintOpens;
    };
    const Case cases[] = {
        {"playing", true, false, true, true, true},
        {"touch off", false, false, true, true, false},
        {"hint switched off", true, false, false, true, false},
        {"locked", true, true, true, false, false},
        {"locked with touch off", false, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestStage* entered = enterStageWithTouch();
        GameUI* hud = hudOf(entered);
        ASSERT_NE(hud, nullptr);
        entered->setTouchEnable(c.touchOn);
        hud->setHintEnabled(c.hintSwitch);
        if (c.locked)
            entered->lock();

        // The press effect shows only where the button acts.
        engine::ui::Widget* hint = widget(hud, GameUI::HINT_BUTTON);
        // Press and release are sent apart, because the pressed look can only be checked while the
        // finger is down.
        touchDown(centreOf(hint));
        EXPECT_EQ(hint->getOpacity(), c.hintOpens ? BaseUI::PRESSED_OPACITY : 255);
        touchUp(centreOf(hint));
        director()->tick();
        EXPECT_EQ(childOf<TipsUI>(hud) != nullptr, c.hintOpens);
        EXPECT_EQ(entered->isPaused(), c.hintOpens);
        // The hint picture has to be closed before the pause button is tried, as it has paused the
        // stage itself.
        if (childOf<TipsUI>(hud) != nullptr)
            pressBack();
        EXPECT_FALSE(entered->isPaused());

        tapWidget(hud, GameUI::PAUSE_BUTTON);
        EXPECT_EQ(childOf<PauseLayer>(hud) != nullptr, c.pauseOpens);
        EXPECT_EQ(entered->isPaused(), c.pauseOpens);
        // The pause must reach the current scene as well as the stage.
        EXPECT_EQ(entered->getCurScene()->isPaused(), c.pauseOpens);
    }
}

TEST_F(StageHudTest, TheHintPictureShowsTheCurrentStepAndEachStepCostsOneHint)
{
    addStepPictures();
    TestStage* entered = enterTestStage();
    GameUI* hud = hudOf(entered);
    engine::AudioEngine::clearCalls();

    tapWidget(hud, GameUI::HINT_BUTTON);
    ASSERT_NE(openTips(), nullptr);
    EXPECT_TRUE(showsPicture("hint_09_01_a.png"));
    EXPECT_EQ(timesPlayed("hint_show.mp3"), 1u);
    EXPECT_EQ(DataMgr::getInstance()->getHint(), DataMgr::DEFAULT_HINT - 1);
    // This mark on the step is what makes the second look free: the count stays at one less than
    // the default.
    EXPECT_TRUE(entered->getStepMgr().getCurStep().hinted);
    EXPECT_TRUE(entered->isPaused());

    // The back key closes it and the stage goes on; the same step again is free.
    pressBack();
    EXPECT_EQ(openTips(), nullptr);
    EXPECT_FALSE(entered->isPaused());
    tapWidget(hud, GameUI::HINT_BUTTON);
    EXPECT_TRUE(showsPicture("hint_09_01_a.png"));
    EXPECT_EQ(DataMgr::getInstance()->getHint(), DataMgr::DEFAULT_HINT - 1);

    // Its back button closes it as well.
    tapWidget(openTips(), TipsUI::BACK_BUTTON);
    director()->tick();
    EXPECT_EQ(openTips(), nullptr);
    EXPECT_FALSE(entered->isPaused());

    // The second step becomes the current one. It isn't marked yet, so its picture costs another
    // hint, two in all.
    entered->getStepMgr().done("OPEN_CRATE");
    tapWidget(hud, GameUI::HINT_BUTTON);
    EXPECT_TRUE(showsPicture("hint_09_01_b.png"));
    EXPECT_EQ(DataMgr::getInstance()->getHint(), DataMgr::DEFAULT_HINT - 2);
}

// Under stage id 1 the picture opens as usual, but no hint is taken and the step isn't marked as
// paid for.
TEST_F(StageHudTest, TheFirstStageNeverCostsAHint)
{
    addStepPictures();
    TestStage* entered = enterTestStage(1);
    tapWidget(hudOf(entered), GameUI::HINT_BUTTON);
    EXPECT_TRUE(showsPicture("hint_09_01_a.png"));
    EXPECT_EQ(DataMgr::getInstance()->getHint(), DataMgr::DEFAULT_HINT);
    EXPECT_FALSE(entered->getStepMgr().getCurStep().hinted);
}

TEST_F(StageHudTest, WithEveryStepDoneTheHintButtonOnlyPlaysItsSound)
{
    TestStage* entered = enterTestStage();
    // With both steps done there is no current step to show, so nothing opens, the stage runs on
    // and no hint is taken.
    entered->getStepMgr().done("OPEN_CRATE");
    entered->getStepMgr().done("REACH_SCENE_3");
    engine::AudioEngine::clearCalls();
    tapWidget(hudOf(entered), GameUI::HINT_BUTTON);
    EXPECT_EQ(timesPlayed("hint_show.mp3"), 1u);
    EXPECT_EQ(openTips(), nullptr);
    EXPECT_FALSE(entered->isPaused());
    EXPECT_EQ(DataMgr::getInstance()->getHint(), DataMgr::DEFAULT_HINT);
}

TEST_F(StageHudTest, WithoutHintsTheHintDialogOpensAndItsCloseResumesTheStage)
{
    // Set before the stage is entered, so the count is zero from the start.
    DataMgr::getInstance()->setHint(0);
    TestStage* entered = enterTestStage();
    GameUI* hud = hudOf(entered);
    engine::AudioEngine::clearCalls();
    tapWidget(hud, GameUI::HINT_BUTTON);
    ASSERT_NE(childOf<ShopUI>(hud), nullptr);
    EXPECT_EQ(openTips(), nullptr);
    // The sound belongs to a hint being used, so it stays silent when the dialog opens instead.
    EXPECT_EQ(timesPlayed("hint_show.mp3"), 0u);
    EXPECT_TRUE(entered->isPaused());

    pressBack();
    EXPECT_EQ(childOf<ShopUI>(hud), nullptr);
    EXPECT_FALSE(entered->isPaused());
}

} // namespace
