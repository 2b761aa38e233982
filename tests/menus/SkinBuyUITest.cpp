/*
 * Opens the skin chooser over the test scene and checks which skin it marks, what a tap stores and
 * how it closes. The lookups go from the dialog to a skin's own node and from there to its parts.
 * Where a choice has to outlive the dialog, DataMgr is reset and read again, which also carries
 * the choice to the hero in the last test. Taps and the back key are tried during the lock that
 * opening the raffle starts, and the key again after it.
 */
#include "menus/SkinBuyUI.h"

#include "foundation/Format.h"
#include "menus/RaffleUI.h"
#include "stage/Actor.h"

#include "foundation/GameNames.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/InputInjector.h"
#include "engine/render/ShaderProgram.h"
#include "engine/scenefile/BoneNode.h"
#include "engine/scenefile/SkeletonNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include "tests/menus/MenusTestFixture.h"

namespace {

class SkinBuyUITest : public test::MenusTest {
protected:
    void SetUp() override
    {
        test::MenusTest::SetUp();
        loadMapAtlas();
    }

    SkinBuyUI* open()
    {
        SkinBuyUI* dialog = SkinBuyUI::create();
        EXPECT_NE(dialog, nullptr);
        if (dialog != nullptr)
            scene()->addChild(dialog, UIHelper::TOP_Z_ORDER);
        director()->runFor(0.3);
        return dialog;
    }

    static engine::Node* skinNode(SkinBuyUI* dialog, int skin) { return nodeIn(dialog, format("SkinNode%d", skin)); }
    // The skins' nodes hold children of the same names, so the search has to start at the skin's
    // own node to hit the right one.
    static engine::Node* inSkin(SkinBuyUI* dialog, int skin, const char* name)
    {
        return nodeIn(skinNode(dialog, skin), name);
    }
    // A list rather than a single number, so that no mark or two marks at once fail the comparison
    // too.
    static std::vector<int> markedSkins(SkinBuyUI* dialog)
    {
        std::vector<int> marked;
        for (int skin = 0; skin < SkinBuyUI::SKIN_COUNT; ++skin)
            if (inSkin(dialog, skin, "SelectBg")->isVisible())
                marked.push_back(skin);
        return marked;
    }
    static void tapSkin(SkinBuyUI* dialog, int skin) { tapNode(inSkin(dialog, skin, "TouchPanel")); }

    // Searches the dialog's direct children; a null result tells the tests that the raffle has
    // closed.
    static RaffleUI* raffleOver(SkinBuyUI* dialog)
    {
        for (engine::Node* child : dialog->getChildren())
            if (auto* raffle = dynamic_cast<RaffleUI*>(child))
                return raffle;
        return nullptr;
    }
};

} // namespace

TEST_F(SkinBuyUITest, TheSkinInUseIsMarkedAndATapSavesAnother)
{
    // Set before opening, since the dialog is to show the stored skin from the start.
    DataMgr::getInstance()->setCurHSLSkin(2);
    SkinBuyUI* dialog = open();
    EXPECT_EQ(markedSkins(dialog), std::vector<int>{2});
    for (int skin = 0; skin < SkinBuyUI::SKIN_COUNT; ++skin) {
        EXPECT_FALSE(inSkin(dialog, skin, "Lock")->isVisible()) << "every skin is owned";
        EXPECT_EQ(nodeIn<engine::ui::Text>(skinNode(dialog, skin), "DownText")->getString(),
                  TextMgr::VALUE(format("TID_SKINBUY_MSG_TEXT%d", skin)));
        auto* panel = nodeIn<engine::ui::Layout>(skinNode(dialog, skin), "TouchPanel");
        EXPECT_EQ(panel->getBackGroundImageFile(), SkinBuyUI::SKIN_PICTURES[static_cast<size_t>(skin)]);
        // PLIST means that the picture is the name of a sprite frame, so it comes from a loaded
        // atlas rather than from an image file of its own.
        EXPECT_EQ(panel->getBackGroundImageResType(), engine::ui::Widget::TextureResType::PLIST);
    }

    engine::AudioEngine::clearCalls();
    tapSkin(dialog, 0);
    EXPECT_EQ(markedSkins(dialog), std::vector<int>{0});
    EXPECT_EQ(playedFiles(), std::vector<std::string>{"tap_icon.mp3"}) << "taps on skins have no press effect";
    DataMgr::reset(); // the choice is in the saved document
    EXPECT_EQ(DataMgr::getInstance()->curHSLSkin(), 0);

    // Leaves time between the two taps: without it, the second sound could fall within a minimum
    // interval and go uncounted.
    director()->runFor(0.2);
    tapSkin(dialog, 0);
    EXPECT_EQ(countOf(playedFiles(), "tap_icon.mp3"), 2u) << "the skin in use can be tapped again";
    EXPECT_EQ(markedSkins(dialog), std::vector<int>{0});
}

TEST_F(SkinBuyUITest, TheRaffleButtonIsDecidedAtOpening)
{
    setVideoReady(false);
    SkinBuyUI* dialog = open();
    setVideoReady(true);
    director()->runFor(1.0);
    EXPECT_FALSE(nodeIn(dialog, "RaffleBT")->isVisible());
    dialog->removeFromParent();

    dialog = open();
    // The reverse of the first half: a video lost after the opening does not hide the button
    // again.
    setVideoReady(false);
    director()->runFor(1.0);
    EXPECT_TRUE(nodeIn(dialog, "RaffleBT")->isVisible());
}

TEST_F(SkinBuyUITest, ForASecondAndAHalfAfterTheRaffleOpensTheChooserDoesNothing)
{
    setVideoReady(true);
    SkinBuyUI* dialog = open();
    engine::AudioEngine::clearCalls();
    tapNode(nodeIn(dialog, "RaffleBT"));
    RaffleUI* raffle = raffleOver(dialog);
    ASSERT_NE(raffle, nullptr);
    EXPECT_EQ(raffle->getLocalZOrder(), UIHelper::TOP_Z_ORDER);
    EXPECT_EQ(countOf(playedFiles(), "tap_icon.mp3"), 1u);
    director()->runFor(0.4);
    tapNode(nodeIn(raffle, "CloseBT"));
    ASSERT_EQ(raffleOver(dialog), nullptr);

    // The raffle is gone, the chooser still locked.
    engine::InputInjector::pressBack();
    tapSkin(dialog, 3);
    tapNode(nodeIn(dialog, "CloseBT"));
    EXPECT_EQ(dialog->getParent(), scene());
    // Still the skin from before the tap on skin 3, which the lock swallowed.
    EXPECT_EQ(DataMgr::getInstance()->curHSLSkin(), 0);

    // With the 0.4 s above, 1.5 s have passed since the raffle opened, so the same back key now
    // closes the chooser.
    director()->runFor(1.1);
    engine::AudioEngine::clearCalls();
    engine::InputInjector::pressBack();
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(playedFiles(), std::vector<std::string>{"ui_close.mp3"});
}

TEST_F(SkinBuyUITest, TheCloseButtonClosesAndTheBackKeyGoesNoFurther)
{
    int reachedBelow = 0;
    auto* below = engine::EventListenerKeyboard::create();
    below->onKeyReleased = [&reachedBelow](engine::KeyCode, engine::Event*) { ++reachedBelow; };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(below, scene());

    SkinBuyUI* byKey = open();
    engine::InputInjector::pressBack();
    EXPECT_EQ(byKey->getParent(), nullptr);
    EXPECT_EQ(reachedBelow, 0);

    SkinBuyUI* byButton = open();
    engine::AudioEngine::clearCalls();
    tapNode(nodeIn(byButton, "CloseBT"));
    EXPECT_EQ(byButton->getParent(), nullptr);
    EXPECT_EQ(countOf(playedFiles(), "ui_close.mp3"), 1u);
}

TEST_F(SkinBuyUITest, TheRaffleMarkerShowsOnceTheCoolDownIsOver)
{
    setVideoReady(true);
    setLastPrize(599);
    SkinBuyUI* dialog = open();
    engine::Node* marker = nodeIn(dialog, "RaffleSprite");
    EXPECT_FALSE(marker->isVisible());
    // 599 s, 0.3 s of opening and 2.0 s make 601.3 s, beyond the cool-down of 600 s.
    director()->runFor(2.0);
    EXPECT_TRUE(marker->isVisible());
}

TEST_F(SkinBuyUITest, TheChosenSkinIsWhatTheHeroWearsFromTheNextStageOn)
{
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("zarbo_hero.plist"));
    SkinBuyUI* dialog = open();
    tapSkin(dialog, 3);
    dialog->back();
    DataMgr::reset(); // the next stage reads the saved document

    Actor* hero = Actor::create();
    scene()->addChild(hero);
    // The default skin was asked for just above, yet the sprites below must be tinted: the colour
    // comes from the stored choice, not from that argument.
    hero->chgSkin(DEFAULT_SKIN);
    hero->binding("zarbo_breathing", true, true);
    auto* skeleton = dynamic_cast<engine::SkeletonNode*>(hero->getSkeleton());
    ASSERT_NE(skeleton, nullptr);
    size_t tinted = 0;
    for (engine::BoneNode* bone : skeleton->getAllSubBones()) {
        // The scarf is exempt from the check, so its colour may differ from the rest.
        if (bone->getName() == Actor::SCARF_BONE)
            continue;
        for (engine::Node* skin : bone->getVisibleSkins()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(skin);
            if (sprite == nullptr)
                continue;
            ASSERT_TRUE(sprite->isHSLMode()) << bone->getName();
            EXPECT_FLOAT_EQ(sprite->getShaderProgram()->getUniformFloat("u_dH"), 190) << "blue";
            ++tinted;
        }
    }
    // Without a visible sprite the loop would check nothing and still pass; the counter excludes
    // that.
    EXPECT_GT(tinted, 0u);
}
