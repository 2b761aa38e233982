#include "foundation/GameNames.h"

#include "engine/base/StringObject.h"
#include "engine/nodes/Scene.h"
#include "tests/foundation/FoundationTestFixture.h"

#include <string>
#include <vector>

namespace {
class FoundationStartupTest : public test::FoundationTest {};
} // namespace

// The fixture hands the game's names to the engine as start-up does: a
// scene-file timeline without a handler of its own then posts its frame
// events under the game's notification name.
TEST_F(FoundationStartupTest, TimelineFrameEventsArePostedUnderTheGameNotification)
{
    useResources(test::testResourceDir("foundation"));
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    engine::Node* node = engine::SceneReader::getInstance()->createNode("foundation_blink.csb");
    engine::Timeline* timeline = engine::SceneReader::getInstance()->createTimeline("foundation_blink.csb");
    ASSERT_NE(node, nullptr);
    ASSERT_NE(timeline, nullptr);
    scene->addChild(node);

    std::vector<std::string> posted;
    engine::NotificationCenter::getInstance()->addObserver(
        scene,
        [&posted](engine::Ref* object) {
            auto* name = dynamic_cast<engine::StringObject*>(object);
            posted.push_back(name ? name->getString() : "(no name)");
        },
        NOTIFACATION_TIME_LINE_EVENT);
    node->runAction(timeline);
    timeline->play("Blink", false);
    engine::Director::getInstance()->runFor(0.25);
    EXPECT_EQ(posted, std::vector<std::string>{"BlinkCallBack"});
    engine::NotificationCenter::getInstance()->removeAllObservers(scene);
}
