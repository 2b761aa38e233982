// A symbol lock's keypad: keys take symbols up to the length with a tap and
// are refused past it, clearing empties the entry, a refresh shows it on the
// slots, and a confirm is refused while the entry is short.

#include "stage/DialogPage.h"
#include "stage/SymbolKeypad.h"

#include "engine/audio/AudioEngine.h"
#include "engine/nodes/Sprite.h"

#include "tests/stage/StageUiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SymbolKeypadTest : public test::StageUiTest {
protected:
    static std::vector<std::string> sounds()
    {
        std::vector<std::string> played;
        for (const auto& call : engine::AudioEngine::getCalls())
            if (call.operation == engine::AudioEngine::Operation::PLAY)
                played.push_back(call.file);
        return played;
    }
};

TEST_F(SymbolKeypadTest, KeysFillTheEntryUpToItsLengthAndAConfirmWaitsForAFullOne)
{
    engine::Node* root = DialogPage::load("test_dialog_page.csb");
    ASSERT_NE(root, nullptr);
    root->retain();
    const DialogPage page(root, "test_dialog_page.csb");
    SymbolKeypad keypad(2);
    keypad.showOn(SymbolSlots(page, "Slot%d", 2, "guide_arrow.png"));
    engine::Sprite* first = page.findSprite("Slot1");
    engine::Sprite* second = page.findSprite("Slot2");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);

    engine::AudioEngine::clearCalls();
    EXPECT_TRUE(keypad.press(4));
    EXPECT_FALSE(keypad.isReadyToConfirm());
    EXPECT_TRUE(keypad.press(9));
    EXPECT_TRUE(keypad.isReadyToConfirm());
    EXPECT_FALSE(keypad.press(1));
    EXPECT_EQ(keypad.entry().symbols(), (std::vector<int>{4, 9}));
    // The slots wait for the lock's refresh.
    EXPECT_FALSE(first->isVisible());
    keypad.refresh();
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(sounds(), (std::vector<std::string>{DialogPage::TAP_SOUND, SymbolKeypad::REFUSE_SOUND,
                                                  DialogPage::TAP_SOUND, SymbolKeypad::REFUSE_SOUND}));

    engine::AudioEngine::clearCalls();
    keypad.clear();
    EXPECT_TRUE(keypad.entry().isEmpty());
    keypad.refresh();
    EXPECT_FALSE(first->isVisible());
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(sounds(), std::vector<std::string>{DialogPage::TAP_SOUND});
    root->release();
}

} // namespace
