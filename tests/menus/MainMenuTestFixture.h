#pragma once

// For tests of the main menu and the dialogs it opens (header only): the
// menus fixture with the stage table read afresh, the menu's atlas loaded as
// the loading scene would, local time in UTC+8 (the holiday tests' zone), and helpers
// that open the menu and touch its widgets the way a finger would.

#include "foundation/UIHelper.h"
#include "menus/ManinMenu.h"
#include "stage/StageMgr.h"

#include "engine/base/Clock.h"
#include "engine/events/InputInjector.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Widget.h"

#include "tests/menus/MenusTestFixture.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace test {

class MainMenuTest : public MenusTest {
protected:
    // Local midnight of these days in the holiday tests' time zone.
    static constexpr int64_t HOLIDAY_START = 1480521600;  // 2016-12-01 00:00:00, UTC+8
    static constexpr int64_t HOLIDAY_END = 1488211200;    // 2017-02-28 00:00:00, UTC+8

    void SetUp() override
    {
        MenusTest::SetUp();
        if (const char* zone = std::getenv("TZ"))
            m_savedZone = zone;
        engine::Clock::setTimeZone("Asia/Shanghai");
        StageMgr::getInstance()->reset();
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("other_ui.plist");
        engine::Log::clear();
    }

    void TearDown() override
    {
        if (m_savedZone) {
            engine::Clock::setTimeZone(*m_savedZone);
        } else {
            ::unsetenv("TZ");
            ::tzset();
        }
        MenusTest::TearDown();
    }

    // The highest open stage becomes `stage`.
    static void unlockUpTo(int stage) { StageData::getInstance()->unlockStage(stage); }

    // The menu in a scene of its own, running after one frame.
    static ManinMenu* openMenu()
    {
        director()->replaceScene(ManinMenu::createScene());
        director()->tick();
        engine::Scene* running = director()->getRunningScene();
        if (running == nullptr || running->getChildrenCount() == 0)
            return nullptr;
        return dynamic_cast<ManinMenu*>(running->getChildren().at(0));
    }

    // The direct child of `parent` of type T, or null.
    template <typename T>
    static T* childOfType(engine::Node* parent)
    {
        for (engine::Node* child : parent->getChildren())
            if (auto* typed = dynamic_cast<T*>(child))
                return typed;
        return nullptr;
    }

    // A tap at a point of the design area, delivered over the next two frames.
    static void tapPoint(const engine::Vec2& designPoint)
    {
        tapAt(designPoint);
        director()->tick();
        director()->tick();
    }

    // A tap on the middle of a widget, delivered over the next two frames.
    static void tapWidget(engine::Node* node)
    {
        tapNode(node);
        director()->tick();
        director()->tick();
    }

    static void pressBack()
    {
        engine::InputInjector::pressBack();
        director()->tick();
    }

    // The links the host was asked to open, oldest first.
    std::vector<std::string> openedLinks() const
    {
        std::vector<std::string> links;
        for (const auto& call : callsTo("com/framework/common/Common", "openUrl"))
            links.push_back(call.args.at(0).asString());
        return links;
    }

    // The remote configuration offers an update to a newer version.
    void offerUpdate()
    {
        hostAnswers().answers.onlineParams["CFG_GOOGLE_PLAY"] =
            R"({"version_code":"9","can_update":"1","up_url":"https://updates.example/zarbo.apk"})";
    }

private:
    std::optional<std::string> m_savedZone;
};

} // namespace test
