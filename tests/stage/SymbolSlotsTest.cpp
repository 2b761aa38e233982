// A symbol lock's row of slots: the newest symbol first, each by its frame,
// the slots past the entry hidden; the row keeps its sprites alive.

#include "stage/CodeEntry.h"
#include "stage/DialogPage.h"
#include "stage/SymbolSlots.h"

#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

#include "tests/stage/StageUiFixture.h"

#include <gtest/gtest.h>

namespace {

class SymbolSlotsTest : public test::StageUiTest {};

TEST_F(SymbolSlotsTest, TheNewestSymbolShowsFirstAndEmptySlotsHide)
{
    engine::Node* root = DialogPage::load("test_dialog_page.csb");
    ASSERT_NE(root, nullptr);
    // The root is never added to a scene here, so this reference keeps it alive; the release at
    // the end pairs with it.
    root->retain();
    const DialogPage page(root, "test_dialog_page.csb");
    // Symbol 7 is drawn 50 x 50, symbol 8 60 x 40.
    auto* frames = engine::SpriteFrameCache::getInstance();
    // The slots' pattern turns symbol 7 into "symbol_7.png", so known pictures are registered
    // under such names; their different sizes then tell which symbol a slot shows.
    frames->addSpriteFrame(frames->getSpriteFrameByName("guide_arrow.png"), "symbol_7.png");
    frames->addSpriteFrame(frames->getSpriteFrameByName("guide_frame.png"), "symbol_8.png");
    // Asks for three slots although the page has two: the third is logged, and the row works with
    // the others.
    const SymbolSlots slots(page, "Slot%d", 3, "symbol_%d.png");
    auto* first = page.findSprite("Slot1");
    auto* second = page.findSprite("Slot2");
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(engine::Log::contains("no node 'Slot3'"));

    CodeEntry entry(3);
    entry.add(7);
    slots.show(entry);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->getContentSize(), engine::Size(50, 50));
    EXPECT_FALSE(second->isVisible());

    entry.add(8);
    slots.show(entry);
    // The entry now holds 7, 8, so Slot1 changes to the 60 x 40 picture of symbol 8 and symbol 7
    // moves on to Slot2.
    EXPECT_EQ(first->getContentSize(), engine::Size(60, 40));
    EXPECT_EQ(second->getContentSize(), engine::Size(50, 50));
    EXPECT_TRUE(second->isVisible());

    entry.clear();
    slots.show(entry);
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    root->release();
}

TEST_F(SymbolSlotsTest, TheRowKeepsItsSpritesUntilItGoes)
{
    engine::Node* root = DialogPage::load("test_dialog_page.csb");
    ASSERT_NE(root, nullptr);
    root->retain();
    const DialogPage page(root, "test_dialog_page.csb");
    engine::Sprite* first = page.findSprite("Slot1");
    ASSERT_NE(first, nullptr);
    // Taken before the row exists, so the difference is the row's own reference. Leaving the inner
    // block destroys the row and must bring the count back.
    const unsigned int heldBefore = first->getReferenceCount();
    {
        const SymbolSlots slots(page, "Slot%d", 1, "guide_arrow.png");
        EXPECT_EQ(first->getReferenceCount(), heldBefore + 1);
    }
    EXPECT_EQ(first->getReferenceCount(), heldBefore);
    root->release();
}

} // namespace
