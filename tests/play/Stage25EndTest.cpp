// Stage 25's end played through the harness on the game's packed data: the
// exchange with the boss, the grail, the two closing touches and the last
// walk to the success layer, and after it the final comic and the map.
//
// The end prop that brings the boss out is made at the end of a long route
// through scene 3; these tests start in scene 3 with the prop given to the
// hero and the green room's door counted as touched with it, as that route
// leaves them.

#include "Stage25PlayFixture.h"
#include "MissingDataLines.h"

#include "foundation/Format.h"
#include "foundation/GameNames.h"
#include "foundation/StageData.h"
#include "menus/ComicScene.h"
#include "menus/SelectScene.h"
#include "stage/Actor.h"
#include "stage/StageMgr.h"

#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/events/InputInjector.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr const char* kSuccessLayer = "LayerGameSuccess";

// From the boss's coming to the success layer, as a player plays it.
constexpr const char* kExchange = "tap BossPanel\n"
                                  "wait 4\n"
                                  "tap Ground30\n"
                                  "tap Ground30\n"
                                  "tap Ground30\n"
                                  "tap Ground30\n"
                                  "until event BossOutOverCallBack timeout 3\n";
constexpr const char* kClosing = "tap Grail\n"
                                 "until step SUCCESS timeout 10\n"
                                 "wait 1\n"
                                 "tap Ground30\n"
                                 "wait 1\n"
                                 "tap Ground30\n"
                                 "until locked timeout 1\n";

using test::runningLayer;

class Stage25EndTest : public test::Stage25PlayTest {
protected:
    void SetUp() override { enterScene3(engine::Size(1136, 640)); }

    // The stage entered on a frame of `frame` pixels, its touch on, then
    // scene 3 shown with the hero at its door.
    void enterScene3(const engine::Size& frame)
    {
        ASSERT_NO_FATAL_FAILURE(enterStage(frame));
        ASSERT_TRUE(settle()) << harness().getFailure();
        stage->chgScene(2);
        stage->chgScene(3);
        ASSERT_TRUE(play("wait 1")) << harness().getFailure();
    }

    // The end prop used at a coloured door brings the boss out.
    void bringTheBossOut()
    {
        ASSERT_NO_FATAL_FAILURE(giveProp("EndProp"));
        stage->doneStep("TOUCH_GREENSCENE_DOOR");
        ASSERT_TRUE(play("select EndProp\ntap GreenDoor\nuntil event DoorCombinationOverCallBack timeout 10"))
            << harness().getFailure();
        ASSERT_TRUE(node("BossEndNode")->isVisible());
    }

    // The five lines through, the boss gone and the grail free.
    bool talkTheExchangeThrough() { return play(kExchange); }

    bool untilSuccessLayer() { return play(test::TO_THE_SUCCESS_LAYER); }

    static std::string line(int n) { return text(format("TID_S_05_05_WORD%d_MSG", n)); }
};

// The boss's five lines and the two closing ones read in both languages,
// each its own text (an empty one would show nothing and pass unseen).
TEST_F(Stage25EndTest, TheEndsTextsReadInBothLanguages)
{
    std::vector<std::string> ids = {"TID_S_05_05_END_MSG1", "TID_S_05_05_END_MSG2"};
    for (int n = 1; n <= 5; ++n)
        ids.push_back(format("TID_S_05_05_WORD%d_MSG", n));
    const engine::LanguageType before = engine::Device::getCurrentLanguage();
    std::vector<std::string> texts[2];
    const engine::LanguageType languages[2] = {engine::LanguageType::CHINESE, engine::LanguageType::OTHER};
    for (int l = 0; l < 2; ++l) {
        TextMgr::reset();
        engine::Device::setCurrentLanguage(languages[l]);
        for (const std::string& id : ids)
            texts[l].push_back(text(id));
    }
    TextMgr::reset();
    engine::Device::setCurrentLanguage(before);
    for (size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(ids[i]);
        EXPECT_NE(texts[0][i], "");
        EXPECT_NE(texts[1][i], "");
        EXPECT_NE(texts[0][i], texts[1][i]);
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(texts[1][i], texts[1][j]) << ids[j];
    }
}

// The boss speaks the odd lines in a bubble that stays, the hero the even
// ones, fading, facing right each time. "BossPanel" walks the hero to the
// post before the boss, whose arrival says the next line while fewer than
// five are said; any other touch says the next line at once.
TEST_F(Stage25EndTest, TheFiveLinesOfTheExchangeAlternateBetweenTheBossAndTheHero)
{
    ASSERT_NO_FATAL_FAILURE(bringTheBossOut());
    const struct {
        const char* touch;
        int line;
        bool bossSpeaks;
    } lines[] = {
        {"tap BossPanel\nwait 4", 1, true}, {"tap Ground30", 2, false}, {"tap BossPanel\nwait 1", 3, true},
        {"tap BossPanel\nwait 1", 4, false}, {"tap Ground30", 5, true},
    };
    for (const auto& said : lines) {
        SCOPED_TRACE(said.touch);
        hero()->setScaleX(1);
        ASSERT_TRUE(play(said.touch)) << harness().getFailure();
        EXPECT_EQ(nextWords(), line(said.line));
        EXPECT_EQ(hero()->getScaleX(), -1);
        EXPECT_NEAR(hero()->getPositionX(), node("TalkBossPost")->getPositionX(), 1);
        EXPECT_FALSE(object("TalkBossPost")->touchable);
        EXPECT_FALSE(object("Grail")->touchable);
        ASSERT_TRUE(play("wait 2.5")) << harness().getFailure();
        EXPECT_EQ(bubble(), said.bossSpeaks ? line(said.line) : "");
        EXPECT_EQ(stepDone("TALK_WITH_BOSS"), said.line == 5);
        EXPECT_EQ(timesPlayed("bgm_unusual.mp3"), said.line == 5 ? 1 : 0);
    }
    EXPECT_EQ(timesPlayed("bgm_unusual.mp3"), 1);
    EXPECT_EQ(timesFired("BossOutOverCallBack"), 1);
    EXPECT_TRUE(object("Grail")->touchable);
    EXPECT_TRUE(object("Grail")->obj.node->isVisible());

    // After the fifth line the post says nothing more, and an ordinary touch
    // walks the hero as anywhere else.
    ASSERT_TRUE(play("tap BossPanel\nwait 3")) << harness().getFailure();
    EXPECT_EQ(bubble(), "");
    EXPECT_EQ(timesPlayed("bgm_unusual.mp3"), 1);
    ASSERT_TRUE(play("tap Ground30 left\nwait 4")) << harness().getFailure();
    EXPECT_LT(hero()->getPositionX(), node("TalkBossPost")->getPositionX() - 100);
    EXPECT_EQ(bubble(), "");
    EXPECT_FALSE(stage->isLock());
}

// Between lines "BossPanel" walks the hero back to the post before the
// boss, from wherever he stands, and the next line comes only with his
// arrival there.
TEST_F(Stage25EndTest, BetweenLinesTheBossPanelWalksTheHeroToThePostWhoseArrivalSaysTheNextLine)
{
    ASSERT_NO_FATAL_FAILURE(bringTheBossOut());
    ASSERT_TRUE(play("tap BossPanel\nwait 4")) << harness().getFailure();
    ASSERT_EQ(bubble(), line(1));
    const float postX = node("TalkBossPost")->getPositionX();
    hero()->setPositionX(postX - 300);
    ASSERT_TRUE(play("tap BossPanel\nwait 0.2")) << harness().getFailure();
    EXPECT_NE(bubble(), line(2));
    EXPECT_LT(hero()->getPositionX(), postX - 100);
    EXPECT_EQ(nextWords(), line(2));
    EXPECT_NEAR(hero()->getPositionX(), postX, 1);
    EXPECT_FALSE(stepDone("TALK_WITH_BOSS"));
}

// Once the five lines are said the post says nothing more: "BossPanel"
// still walks the hero there, and the next ordinary touch does what the
// state of the end asks, as if that walk had not been.
TEST_F(Stage25EndTest, AnArrivalAtThePostAfterTheFiveLinesLeavesTheEndsStateAsItWas)
{
    const std::string grail = std::string(kExchange) + "tap Grail\nuntil step SUCCESS timeout 10\nwait 1\n";
    const struct {
        const char* state;
        std::string reach;
        // What the ordinary touch after the arrival says, or that it sends
        // the hero off with the stage locked; neither: an ordinary walk.
        const char* nextTextId;
        bool locks;
    } states[] = {
        {"the boss gone", kExchange, "", false},
        {"the grail taken", grail, "TID_S_05_05_END_MSG2", false},
        {"the second closing line said", grail + "tap Ground30\nwait 1\n", "", true},
    };
    for (const auto& row : states) {
        SCOPED_TRACE(row.state);
        ASSERT_NO_FATAL_FAILURE(enterScene3(engine::Size(1136, 640)));
        ASSERT_NO_FATAL_FAILURE(bringTheBossOut());
        ASSERT_TRUE(play(row.reach + "wait 2\ntap BossPanel\nwait 3")) << harness().getFailure();
        const float postX = node("TalkBossPost")->getPositionX();
        EXPECT_NEAR(hero()->getPositionX(), postX, 1);
        EXPECT_EQ(bubble(), "");
        EXPECT_FALSE(stage->isLock());

        ASSERT_TRUE(play("tap Ground30 left")) << harness().getFailure();
        if (*row.nextTextId != '\0') {
            EXPECT_EQ(nextWords(), text(row.nextTextId));
            EXPECT_FALSE(stage->isLock());
        } else if (row.locks) {
            EXPECT_TRUE(stage->isLock());
            EXPECT_TRUE(untilSuccessLayer()) << harness().getFailure();
        } else {
            ASSERT_TRUE(play("wait 4")) << harness().getFailure();
            EXPECT_LT(hero()->getPositionX(), postX - 100);
            EXPECT_FALSE(stage->isLock());
        }
        EXPECT_EQ(timesPlayed("bgm_unusual.mp3"), 1);
        EXPECT_EQ(timesFired("BossOutOverCallBack"), 1);
    }
}

// The grail marks the stage's last step but does not finish it; the first
// touch after it only says the second closing line, the second sends the
// hero off with the stage locked, and his arrival opens the success layer.
TEST_F(Stage25EndTest, TheGrailAndTwoClosingTouchesWalkTheHeroToTheSuccessLayer)
{
    ASSERT_NO_FATAL_FAILURE(bringTheBossOut());
    ASSERT_TRUE(talkTheExchangeThrough()) << harness().getFailure();
    ASSERT_TRUE(play("tap Grail")) << harness().getFailure();
    EXPECT_EQ(nextWords(), text("TID_S_05_05_END_MSG1"));
    EXPECT_TRUE(stepDone("SUCCESS"));
    EXPECT_EQ(stage->probe().heroAnimation, "ZarboSpaceTouch");
    EXPECT_FALSE(object("Grail")->touchable);
    EXPECT_FALSE(object("Grail")->obj.node->isVisible());
    ASSERT_TRUE(play("wait 0.55")) << harness().getFailure();
    EXPECT_EQ(stage->probe().heroAnimation, DEFAULT_HERO_POSE);
    EXPECT_FALSE(StageData::getInstance()->isStageCompleted(25));

    const float grailX = hero()->getPositionX();
    ASSERT_TRUE(play("wait 2\ntap Ground30 left")) << harness().getFailure();
    EXPECT_EQ(nextWords(), text("TID_S_05_05_END_MSG2"));
    ASSERT_TRUE(play("wait 1")) << harness().getFailure();
    EXPECT_EQ(hero()->getPositionX(), grailX);
    EXPECT_FALSE(stage->isLock());
    EXPECT_TRUE(stage->isTouchEnable());
    EXPECT_EQ(nodesNamed(kSuccessLayer), 0);

    ASSERT_TRUE(play("tap Ground30 left")) << harness().getFailure();
    EXPECT_TRUE(stage->isLock());
    EXPECT_FALSE(stage->isTouchEnable());
    // No touch is taken any more: the hero walks on to the success point.
    const engine::Size frame = engine::Director::getInstance()->getOpenGLView()->getFrameSize();
    engine::InputInjector::tap(engine::Vec2(frame.width / 10, frame.height / 2));
    ASSERT_TRUE(untilSuccessLayer()) << harness().getFailure();
    EXPECT_NEAR(hero()->getPositionX(), node("SuccessNode")->getPositionX(), 1);
    EXPECT_TRUE(StageData::getInstance()->isStageCompleted(25));
    EXPECT_EQ(bubble(), "");
}

// The same touches from the boss's coming to the success layer on a wide,
// a wider, a 16:10 and a 4:3 screen, each step of the end done in its
// table order, with nothing missing from the data.
TEST_F(Stage25EndTest, TheEndPlaysFromTheBossToTheSuccessLayerOnEveryFrame)
{
    for (const engine::Size& frame : {engine::Size(1920, 1080), engine::Size(2340, 1080), engine::Size(1280, 800),
                                      engine::Size(1024, 768)}) {
        SCOPED_TRACE(testing::Message() << frame.width << " x " << frame.height);
        ASSERT_NO_FATAL_FAILURE(enterScene3(frame));
        ASSERT_NO_FATAL_FAILURE(bringTheBossOut());
        ASSERT_TRUE(play(std::string(kExchange) + kClosing + test::TO_THE_SUCCESS_LAYER)) << harness().getFailure();
        EXPECT_EQ(harness().getStepsDone(),
                  (std::vector<std::string>{"TOUCH_GREENSCENE_DOOR", "USE_ENDPROP", "TALK_WITH_BOSS", "SUCCESS"}));
        EXPECT_TRUE(StageData::getInstance()->isStageCompleted(25));
        for (const std::string& logged : environment().getLogLines())
            EXPECT_EQ(test::missingKind(logged), "") << logged;
    }
}

// After the walkthrough's success the success layer's menu button plays
// the final comic, which once played leads to the map with its button open.
TEST_F(Stage25EndTest, TheWalkthroughsSuccessLeadsThroughTheFinalComicToTheMapWithItsButtonOpen)
{
    ASSERT_NO_FATAL_FAILURE(enterStage());
    StageData::getInstance()->unlockStage(25);
    StageData::getInstance()->setNewStageUnlocked(false);
    ASSERT_TRUE(play(walkthroughTo("until layer LayerGameSuccess"))) << harness().getFailure();
    ASSERT_TRUE(waitFor(test::isSuccessPanelShown, 10));
    ASSERT_TRUE(play("tapWidget ButtonMenu")) << harness().getFailure();
    ASSERT_TRUE(waitFor([] { return runningLayer<ComicScene>() != nullptr; }, 5)) << harness().describeState();
    ComicScene* comic = runningLayer<ComicScene>();
    const int finalRow = StageMgr::getInstance()->getRowCount();
    EXPECT_EQ(finalRow, 26);
    EXPECT_EQ(comic->getStageCfg().SID, finalRow);
    EXPECT_EQ(ComicScene::comicFileName(finalRow), "layer_comic_26.csb");
    EXPECT_FALSE(comic->isSkippable());
    ASSERT_TRUE(waitFor([comic] { return comic->isSkippable(); }, 120));
    EXPECT_GE(timesPlayed("bgm_comic_26.mp3"), 1);

    const engine::Size frame = engine::Director::getInstance()->getOpenGLView()->getFrameSize();
    engine::InputInjector::tap(engine::Vec2(frame.width / 2, frame.height / 2));
    ASSERT_TRUE(harness().untilLayer("SceneChapter", 15)) << harness().getFailure();
    SelectScene* map = runningLayer<SelectScene>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getLastStageId(), finalRow);
    ASSERT_TRUE(waitFor([map] { return !map->isRevealPending() && map->isTouchOn(); }, 15));
    EXPECT_EQ(StageData::getInstance()->getUnlockedStage(), finalRow);
    engine::ui::Button* finalComic = map->getStageButton(finalRow);
    ASSERT_NE(finalComic, nullptr);
    EXPECT_TRUE(finalComic->isEnabled());
}

} // namespace
