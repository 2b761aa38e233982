#pragma once

// For the achievement tests: the menus fixture with the achievement manager
// afresh, the dialogs' shared atlas loaded, a table of the test's own, and
// taps on widgets by their place on screen.

#include "menus/AchievementMgr.h"

#include "foundation/UIHelper.h"

#include "engine/events/InputInjector.h"

#include "tests/menus/MenusTestFixture.h"

#include <string>
#include <vector>

namespace test {

class AchievementTest : public MenusTest {
protected:
    void SetUp() override
    {
        MenusTest::SetUp();
        AchievementMgr::destroyInstance();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("other_ui.plist");
    }

    void TearDown() override
    {
        AchievementMgr::destroyInstance();
        MenusTest::TearDown();
    }

    // Rows of "Achievement.csv" in its column order, replacing the game's.
    void putAchievements(const std::vector<std::string>& rows)
    {
        std::string text = "id,stageSid,stagetype,step,stageNums,deadNums,resource,title,msg\r\n";
        for (const std::string& row : rows)
            text += row + "\r\n";
        putTable("Achievement.csv", text, false);
        AchievementMgr::destroyInstance();
    }

    // Taps the middle of a node (the frame's y runs downwards).
    static void tapNode(engine::Node* node)
    {
        const engine::Size size = node->getContentSize();
        const engine::Vec2 world = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        const float frameHeight = engine::Director::getInstance()->getVisibleSize().height;
        engine::InputInjector::tap(engine::Vec2(world.x, frameHeight - world.y));
        director()->tick();
    }

    static void tick(int frames)
    {
        for (int i = 0; i < frames; ++i)
            director()->tick();
    }

    // The announcements and grids over `parent`.
    template <typename Dialog>
    static std::vector<Dialog*> dialogsOver(engine::Node* parent)
    {
        std::vector<Dialog*> found;
        for (engine::Node* child : parent->getChildren())
            if (auto* dialog = dynamic_cast<Dialog*>(child))
                found.push_back(dialog);
        return found;
    }
};

} // namespace test
