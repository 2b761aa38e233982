/*
 * The speech bubble takes its size from its text plus a margin, and never gets smaller than its
 * picture. Setting a message is what measures the text, resizes the bubble and places the text;
 * flips and a new picture show on the bubble at once but reach the layout only with the next
 * message. The tests therefore check the state both before and after a further message.
 */
#include "stage/DialogueUI.h"

#include "tests/stage/StageUiFixture.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"

namespace {

// The test atlas's bubble picture is 120 x 80: 0.3 x 80 = 24 points of room
// beside the text and 0.5 x 80 = 40 above and below it.
constexpr float kBubbleWidth = 120;
constexpr float kBubbleHeight = 80;

class DialogueUITest : public test::StageUiTest {
protected:
    DialogueUI* makeBubble()
    {
        DialogueUI* bubble = DialogueUI::create();
        // A fatal assertion can't be used in a function that returns a value, so a failed creation
        // is only recorded here.
        EXPECT_NE(bubble, nullptr);
        return bubble;
    }
};

} // namespace

TEST_F(DialogueUITest, AShortTextKeepsThePicturesOwnSize)
{
    DialogueUI* bubble = makeBubble();
    bubble->setMsg("Hi");
    EXPECT_EQ(bubble->getBubble()->getPreferredSize(), engine::Size(kBubbleWidth, kBubbleHeight));
    EXPECT_EQ(bubble->getContentSize(), engine::Size(kBubbleWidth, kBubbleHeight));
    EXPECT_EQ(bubble->getText()->getString(), "Hi");
    EXPECT_FLOAT_EQ(bubble->getText()->getSystemFontSize(), 30);
}

TEST_F(DialogueUITest, ALongTextGrowsTheBubbleAroundIt)
{
    DialogueUI* bubble = makeBubble();
    bubble->setMsg("A line of speech far wider than the bubble\nand a second\nand a third");
    const engine::Size text = bubble->getText()->getContentSize();
    // These two guard the test's premise: were the text small enough for the picture, the
    // picture's own size would win and the sums below would not apply.
    ASSERT_GT(text.width + 24, kBubbleWidth);
    ASSERT_GT(text.height + 40, kBubbleHeight);
    EXPECT_FLOAT_EQ(bubble->getContentSize().width, text.width + 24);
    EXPECT_FLOAT_EQ(bubble->getContentSize().height, text.height + 40);
    EXPECT_EQ(bubble->getBubble()->getPreferredSize(), bubble->getContentSize());

    // Back to a short text: the bubble shrinks to the picture again.
    bubble->setMsg("Hi");
    EXPECT_EQ(bubble->getContentSize(), engine::Size(kBubbleWidth, kBubbleHeight));
}

TEST_F(DialogueUITest, TheTextMovesToTheWideSideOnlyOnTheNextMessage)
{
    DialogueUI* bubble = makeBubble();
    bubble->setMsg("Hi");
    // The text sits 0.05 x 80 = 4 points above the middle; the flip turns this into 4 points below
    // it, but only once a message is set again.
    EXPECT_FLOAT_EQ(bubble->getText()->getPositionY(), 0.05f * kBubbleHeight);

    bubble->setFlippedY(true);
    EXPECT_TRUE(bubble->isFlippedY());
    EXPECT_TRUE(bubble->getBubble()->isFlippedY());
    EXPECT_FLOAT_EQ(bubble->getText()->getPositionY(), 0.05f * kBubbleHeight);

    bubble->setMsg("Hi");
    EXPECT_FLOAT_EQ(bubble->getText()->getPositionY(), -0.05f * kBubbleHeight);

    bubble->setFlippedX(true);
    EXPECT_TRUE(bubble->isFlippedX());
    EXPECT_TRUE(bubble->getBubble()->isFlippedX());
    // A sideways flip has no offset to mirror, as the text is centred across the bubble.
    EXPECT_FLOAT_EQ(bubble->getText()->getPositionX(), 0);
}

TEST_F(DialogueUITest, AnotherPictureKeepsSizeFlipsAndTextAndSizesTheNextMessage)
{
    DialogueUI* bubble = makeBubble();
    bubble->setFlippedX(true);
    bubble->setMsg("Hello there");
    const engine::Size before = bubble->getContentSize();

    bubble->setFrame("guide_frame.png"); // 60 x 40
    EXPECT_EQ(bubble->getBubble()->getPreferredSize(), before);
    EXPECT_TRUE(bubble->getBubble()->isFlippedX());
    EXPECT_EQ(bubble->getText()->getString(), "Hello there");

    bubble->setMsg("Hello there");
    const engine::Size text = bubble->getText()->getContentSize();
    // The margins follow the new picture's height: 0.3 x 40 = 12 points in width and 0.5 x 40 = 20
    // in height, with 60 x 40 as the smallest size.
    EXPECT_FLOAT_EQ(bubble->getContentSize().width, std::max(60.0f, text.width + 0.3f * 40));
    EXPECT_FLOAT_EQ(bubble->getContentSize().height, std::max(40.0f, text.height + 0.5f * 40));
}

TEST_F(DialogueUITest, OneOpacityFadesBubbleAndText)
{
    DialogueUI* bubble = makeBubble();
    bubble->setOpacity(0);
    EXPECT_EQ(bubble->getBubble()->getDisplayedOpacity(), 0);
    EXPECT_EQ(bubble->getText()->getDisplayedOpacity(), 0);
}

TEST_F(DialogueUITest, AMissingPictureIsLoggedAndTheBubbleDoesNotCreep)
{
    // The frame has to go before the bubble is created, since creation is what looks it up and
    // logs the miss.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(DialogueUI::BUBBLE_FRAME);
    DialogueUI* bubble = makeBubble();
    EXPECT_TRUE(engine::Log::contains("bubble.png"));
    bubble->setMsg("Hi");
    const engine::Size first = bubble->getContentSize();
    // Repeating one message must give one size; a margin taken from the bubble's current height
    // would add to it each time.
    bubble->setMsg("Hi");
    bubble->setMsg("Hi");
    EXPECT_EQ(bubble->getContentSize(), first);
}
