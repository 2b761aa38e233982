/*
 * Plays a stage to its finish and follows the success layer through its timeline: a photo of the
 * screen, the photo's flight into its frame, then the panel with its buttons. Each test enters a
 * stage, lets succeed() put the layer on it and advances the director's clock by fixed amounts, so
 * the order of the waits is part of what is checked. The exits are judged by which layer runs
 * afterwards, a loading screen or the final comic, and that depends on the unlocked stage and the
 * new-stage flag in StageData, which several tests set beforehand.
 */
#include "tests/stage/StageLayersFixture.h"

#include "stage/SuccessLayer.h"

#include "foundation/DataMgr.h"
#include "foundation/StageData.h"
#include "foundation/TextMgr.h"
#include "menus/ComicScene.h"
#include "menus/LoadingUI.h"
#include "menus/ShowAchievementUI.h"

#include "engine/base/GLView.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Text.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// The level mark of the zlib stream of a PNG file: 0 for the fastest level,
// 1 for the fast ones, 2 for the default and 3 for the smallest; -1 when
// there is no picture data.
int zlibLevelMark(const std::string& path)
{
    // A file that can't be opened leaves the string empty, so it ends as -1 like a file without
    // picture data.
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t data = bytes.find("IDAT");
    // The chunk name is followed by the two zlib header bytes, and the top two bits of the second,
    // at data + 5, hold the level: 0x01 gives 0, 0x9C gives 2 and 0xDA gives 3. The size check
    // keeps that index inside the string, and the unsigned cast keeps bytes from 0x80 up from
    // shifting as negative numbers.
    return data == std::string::npos || data + 6 > bytes.size() ? -1
                                                                : static_cast<unsigned char>(bytes[data + 5]) >> 6;
}

using test::StageLayersTest;

// The fixture's stage table has four rows: stages 1 to 3, then the final
// comic's row.
constexpr int kLastStage = 3;
// Also the final row's SID, which is why the tests compare it with the unlocked stage and with the
// comic's stage.
constexpr int kStageRows = 4;

class SuccessLayerTest : public StageLayersTest {
protected:
    // The stage finished as the stage finishes it: completed, locked, the
    // layer on top. The clear achievement shows only when asked for.
    SuccessLayer* succeed(TestStage* entered, bool withAchievement = false)
    {
        // Getting the achievement before the layer exists leaves nothing new to announce, so no
        // dialog delays the panel and the timings below count from the layer's start.
        if (!withAchievement)
            DataMgr::getInstance()->getAchievement(STAGE_CLEAR_ACHIEVEMENT);
        StageData::getInstance()->stageCompleted(entered->getCFG().SID);
        entered->lock();
        SuccessLayer* layer = SuccessLayer::create(entered->getCFG());
        EXPECT_NE(layer, nullptr);
        if (layer != nullptr)
            entered->addChild(layer, UIHelper::TOP_Z_ORDER);
        return layer;
    }

    // The two parts are joined as they are, so the directory has to end with its separator.
    std::string photoPath() const { return writableDir() + SuccessLayer::PHOTO_FILE; }

    // Null as long as the panel has not been built, which is the case while the achievement dialog
    // is open.
    static engine::Node* panelOf(SuccessLayer* layer) { return UIHelper::getChild(layer, "PanelBg"); }

    // Waits until the buttons are wired: the photo 0.3 s after the panel, the
    // fly-in 1.5 s later, the buttons 0.5 s after that.
    static void waitForButtons() { director()->runFor(0.3 + 1.5 + 0.5 + 0.05); }
};

TEST_F(SuccessLayerTest, TheNextStageOpensAtOnceAndThePhotoFliesInBeforeThePanel)
{
    TestStage* entered = enterStageWithTouch();
    engine::AudioEngine::clearCalls();
    SuccessLayer* layer = succeed(entered);
    // No frame has run yet: stage 3 is open as soon as succeed() returns, so leaving the layer
    // early can't lose it.
    EXPECT_EQ(StageData::getInstance()->getUnlockedStage(), TestStage::STAGE_ID + 1);
    EXPECT_TRUE(StageData::getInstance()->isNewStageUnlocked());

    ASSERT_NE(panelOf(layer), nullptr);
    // The panel is already in place but fully transparent; it only fades in after the photo has
    // landed.
    EXPECT_EQ(panelOf(layer)->getOpacity(), 0);
    auto* message = dynamic_cast<engine::ui::Text*>(UIHelper::getChild(layer, "MsgText"));
    ASSERT_NE(message, nullptr);
    const std::string shown = message->getString();
    EXPECT_FALSE(shown.empty());
    // Any of the three texts will do, so the test doesn't depend on which one was picked.
    EXPECT_TRUE(shown == TextMgr::VALUE("TID_SUCCESS_MSGTEXT1") || shown == TextMgr::VALUE("TID_SUCCESS_MSGTEXT2") ||
                shown == TextMgr::VALUE("TID_SUCCESS_MSGTEXT3"))
        << shown;

    // The photo: written with the QR picture in its bottom-right corner, a
    // white flash over the stage and the shutter; the QR is gone at once.
    director()->runFor(0.3);
    ASSERT_TRUE(std::filesystem::exists(photoPath()));
    engine::Image photo;
    ASSERT_TRUE(photo.loadPNG(photoPath()));
    EXPECT_EQ(zlibLevelMark(photoPath()), 0) << "written at the fastest level";
    const engine::Size visible = director()->getVisibleSize();
    EXPECT_EQ(photo.width(), static_cast<int>(visible.width));
    // Samples three pixels in from the right and bottom edges, where the QR picture is white.
    EXPECT_EQ(photo.pixel(photo.width() - 3, photo.height() - 3), engine::Color4B(255, 255, 255, 255));
    EXPECT_EQ(timesPlayed("camera_shoot.mp3"), 1u);
    EXPECT_NE(childOf<engine::LayerColor>(entered), nullptr);
    // The success layer is a child of the stage at the same z order, so the order alone would
    // match it as well; the cast to a sprite tells the two apart.
    const auto isQrPicture = [](engine::Node* child) {
        return dynamic_cast<engine::Sprite*>(child) != nullptr && child->getLocalZOrder() == UIHelper::TOP_Z_ORDER;
    };
    EXPECT_TRUE(std::none_of(entered->getChildren().begin(), entered->getChildren().end(), isQrPicture));

    director()->runFor(1.5);
    // Now 1.8 s in: the flight has begun, and the thumbnail shares the frame's parent, so the
    // positions of both can be compared directly.
    engine::Sprite* thumbnail = layer->getPhoto();
    ASSERT_NE(thumbnail, nullptr);
    engine::Node* frame = UIHelper::getChild(layer, "ScreenTag");
    EXPECT_EQ(thumbnail->getParent(), frame->getParent());
    EXPECT_EQ(timesPlayed("finished_level.mp3"), 0u);

    // At 2.3 s the photo has landed and the panel's sound starts; the check before this wait shows
    // that it doesn't come early.
    director()->runFor(0.5);
    EXPECT_EQ(timesPlayed("finished_level.mp3"), 1u);
    // The photo is as tall as the screen, so this ratio makes it fill the frame's height: a frame
    // 160 high on a screen 640 high would need 0.25.
    EXPECT_FLOAT_EQ(thumbnail->getScaleY(), frame->getContentSize().height / visible.height);
    EXPECT_EQ(thumbnail->getPosition(), frame->getPosition());
    // The fade takes the panel from 0 to 255 by 2.6 s.
    director()->runFor(0.3);
    EXPECT_EQ(panelOf(layer)->getOpacity(), 255);
}

TEST_F(SuccessLayerTest, ThePhotoFliesInFromMemoryAndFromAFileOnlyOnceTheCacheLetGo)
{
    struct Case {
        const char* what;
        bool cacheLetsGo;
        bool fliesIn;
    } cases[] = {
        {"the file damaged after the photo: the picture in memory", false, true},
        {"the file damaged and the cached photo dropped: nothing to read", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestStage* entered = enterStageWithTouch();
        SuccessLayer* layer = succeed(entered);
        // Just past the photo at 0.3 s and well before the flight at 1.8 s, so the file is there
        // to be damaged and has not been needed yet.
        director()->runFor(0.35);
        // The temporary stream closes at the end of this statement, so the damage is on disk
        // before the clock moves on.
        std::ofstream(photoPath(), std::ios::trunc) << "not a picture";
        if (c.cacheLetsGo)
            engine::TextureCache::getInstance()->removeAllTextures();
        engine::AudioEngine::clearCalls();
        director()->runFor(1.5);
        // 1.85 s in. With the cached photo still held, the damaged file makes no difference;
        // without it the layer goes on with no thumbnail.
        EXPECT_EQ(layer->getPhoto() != nullptr, c.fliesIn);
        // The panel keeps its time either way.
        EXPECT_EQ(timesPlayed("finished_level.mp3"), 0u);
        director()->runFor(0.5);
        EXPECT_EQ(timesPlayed("finished_level.mp3"), 1u);
        director()->runFor(0.3);
        EXPECT_EQ(panelOf(layer)->getOpacity(), 255);
        tapWidget(layer, "ButtonContinue");
        EXPECT_NE(runningLayer<LoadingUI>(), nullptr);
    }
}

TEST_F(SuccessLayerTest, ContinueReplaysTheStageAndMenuOrTheBackKeyOpenTheMap)
{
    struct Case {
        const char* what;
        bool waitForPanel;
        const char* button; // null: the back key
        int target;
    };
    const Case cases[] = {
        {"continue", true, "ButtonContinue", LoadingUI::TARGET_STAGE},
        {"menu", true, "ButtonMenu", LoadingUI::TARGET_STAGE_MAP},
        {"back key before the panel", false, nullptr, LoadingUI::TARGET_STAGE_MAP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SuccessLayer* layer = succeed(enterStageWithTouch());
        director()->tick();
        // The back key case skips this wait to show that the key works before the buttons are
        // wired.
        if (c.waitForPanel)
            waitForButtons();
        if (c.button != nullptr)
            tapWidget(layer, c.button);
        else
            pressBack();
        LoadingUI* loading = runningLayer<LoadingUI>();
        ASSERT_NE(loading, nullptr);
        EXPECT_EQ(loading->getTarget(), c.target);
        // The stage's row goes along to both targets, the map included.
        EXPECT_EQ(loading->getStageCfg().SID, TestStage::STAGE_ID);
    }
}

TEST_F(SuccessLayerTest, TheLastStagesFirstFinishLeadsToTheFinalComicThenToTheMap)
{
    // Both constants rest on the packed table, so a changed row count stops the test here instead
    // of failing further on.
    ASSERT_EQ(StageMgr::getInstance()->getRowCount(), kStageRows);
    StageData::getInstance()->unlockStage(kLastStage);
    StageData::getInstance()->setNewStageUnlocked(false);

    // The first finish opens the final row; menu and the back key both lead
    // to its comic, at the comic's design size.
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "menu button");
        SuccessLayer* layer = succeed(enterStageAs(kLastStage));
        director()->tick();
        EXPECT_EQ(StageData::getInstance()->getUnlockedStage(), kStageRows);
        waitForButtons();
        if (byKey)
            pressBack();
        else
            tapWidget(layer, "ButtonMenu");
        ComicScene* comic = runningLayer<ComicScene>();
        ASSERT_NE(comic, nullptr);
        EXPECT_EQ(comic->getStageCfg().SID, kStageRows);
        EXPECT_EQ(director()->getOpenGLView()->getResolutionPolicy(), engine::ResolutionPolicy::FIXED_WIDTH);
        EXPECT_EQ(director()->getOpenGLView()->getDesignResolutionSize().width, 1136);
    }

    // Once the map has revealed it, finishing the last stage again goes to
    // the map.
    StageData::getInstance()->setNewStageUnlocked(false);
    succeed(enterStageAs(kLastStage));
    director()->tick();
    pressBack();
    LoadingUI* loading = runningLayer<LoadingUI>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getTarget(), LoadingUI::TARGET_STAGE_MAP);
}

TEST_F(SuccessLayerTest, AStageFinishedBeforeOpensNothingNewAndLeadsToTheMap)
{
    // With row 4 open beforehand, finishing stage 3 has nothing left to open. The flag stays
    // false, and so the way leads to the map and not to the comic.
    StageData::getInstance()->unlockStage(kStageRows);
    StageData::getInstance()->setNewStageUnlocked(false);
    succeed(enterStageAs(kLastStage));
    EXPECT_EQ(StageData::getInstance()->getUnlockedStage(), kStageRows);
    EXPECT_FALSE(StageData::getInstance()->isNewStageUnlocked());
    director()->tick();
    pressBack();
    ASSERT_NE(runningLayer<LoadingUI>(), nullptr);
    EXPECT_EQ(runningLayer<LoadingUI>()->getTarget(), LoadingUI::TARGET_STAGE_MAP);
}

TEST_F(SuccessLayerTest, TheClearAchievementHoldsThePanelBackUntilItCloses)
{
    TestStage* entered = enterStageWithTouch();
    SuccessLayer* layer = succeed(entered, true);
    director()->tick();
    EXPECT_EQ(StageData::getInstance()->getUnlockedStage(), TestStage::STAGE_ID + 1);
    ShowAchievementUI* dialog = childOf<ShowAchievementUI>(entered);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(panelOf(layer), nullptr);
    // The dialog lies above and keeps the back key while it is open.
    pressBack();
    EXPECT_EQ(runningLayer<LoadingUI>(), nullptr);
    // That one press closed the dialog, and the panel was built at once. The photo's 0.3 s count
    // from here and not from the finish.
    ASSERT_NE(panelOf(layer), nullptr);
    director()->runFor(0.35);
    EXPECT_TRUE(std::filesystem::exists(photoPath()));
}

TEST_F(SuccessLayerTest, ShareHandsTheSavedPhotoToTheHostAndLocksTheButtonsForAMoment)
{
    SuccessLayer* layer = succeed(enterStageWithTouch());
    director()->tick();
    waitForButtons();
    tapWidget(layer, "ButtonShare");
    const auto shares = hostCallsTo("com/framework/common/Share", "wechatImage");
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].args.at(0).asString(), TextMgr::VALUE("TID_APP_NAME"));
    EXPECT_EQ(shares[0].args.at(2).asString(), UIHelper::storePageLink());
    // The host gets the bare file name, without the writable directory in front.
    EXPECT_EQ(shares[0].args.at(3).asString(), SuccessLayer::PHOTO_FILE);
    EXPECT_FALSE(layer->isButtonsEnabled());
    director()->runFor(1.5);
    EXPECT_TRUE(layer->isButtonsEnabled());
}

TEST_F(SuccessLayerTest, WithTheSocialSwitchOffTheShareButtonIgnoresTouches)
{
    // Set before the layer is made, so it is in force when the share button is set up.
    setSocialSwitch(false);
    SuccessLayer* layer = succeed(enterStageWithTouch());
    director()->tick();
    waitForButtons();
    EXPECT_FALSE(widget(layer, "ButtonShare")->isTouchEnabled());
    tapWidget(layer, "ButtonShare");
    // A share would have locked the buttons, so finding them enabled shows that the tap did
    // nothing at all.
    EXPECT_TRUE(layer->isButtonsEnabled());
    EXPECT_TRUE(hostCallsTo("com/framework/common/Share", "wechatImage").empty());
}

} // namespace
