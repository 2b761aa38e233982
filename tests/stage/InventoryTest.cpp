// The stage model's inventory: items in, items used, which one is selected.
#include "stage/GameModel.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

#include "foundation/GameNames.h"

#include "tests/stage/StageTestFixture.h"

#include "engine/nodes/Scene.h"

#include <vector>

namespace {

// Runs the model against real props in a scene and records each get and use notification as it is
// posted, with the state the prop had at that moment.
class InventoryTest : public test::StageTest {
protected:
    void SetUp() override
    {
        test::StageTest::SetUp();
        m_scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(m_scene);
        engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
        for (const char* name : {NOTIFACATION_GET_PROP, NOTIFACATION_USE_PROP}) {
            centre->addObserver(
                &m_observer,
                [this, name](engine::Ref* object) {
                    auto* prop = dynamic_cast<Prop*>(object);
                    // Parent and list membership are read inside the callback because both may
                    // change once the post returns. The name is captured by value, since the loop
                    // variable is gone by the time a notification arrives.
                    m_posted.push_back({name, prop, prop && prop->getParent() != nullptr,
                                        m_model.getProps().contains(prop)});
                },
                name);
        }
    }

    void TearDown() override
    {
        // The observer goes first, so nothing that happens while the model is emptied can reach
        // the callback.
        engine::NotificationCenter::getInstance()->removeAllObservers(&m_observer);
        // Assigning an empty model drops the listed items before the base fixture is torn down.
        m_model = GameModel();
        test::StageTest::TearDown();
    }

    // An item of the given id, type and target, shown in the scene.
    Prop* makeProp(const std::string& id, const std::string& type = "Obj", const std::string& target = "")
    {
        // Every prop shares one picture; the tests tell items apart by pointer, id, type and
        // target.
        PropDef def;
        def.ID = id;
        def.Type = type;
        def.Target = target;
        def.Resource = "key.png";
        Prop* prop = Prop::create(def);
        m_scene->addChild(prop);
        return prop;
    }

    // The object is not put into a scene: the model is only asked whether an item targets its id.
    static SceneObj* makeObject(const std::string& id)
    {
        SceneObj* object = SceneObj::create();
        object->obj.ID = id;
        return object;
    }

    // A snapshot taken during the post. The two flags are what let a test check the order of list
    // change, notification and node removal.
    struct Posted {
        std::string name;
        Prop* prop;
        bool inScene;
        bool listed;
    };

    engine::Scene* m_scene = nullptr;
    struct Observer : engine::Ref {};
    Observer m_observer;
    std::vector<Posted> m_posted;
    GameModel m_model;
};

} // namespace

TEST_F(InventoryTest, AnItemEntersOnceWithOneNotification)
{
    Prop* key = makeProp("Key");
    m_model.pushBackProp(key);
    m_model.pushBackProp(key);
    // Pushing the same pointer twice lists it once and posts once; the second call is silent.
    ASSERT_EQ(m_posted.size(), 1u);
    EXPECT_EQ(m_posted[0].name, NOTIFACATION_GET_PROP);
    EXPECT_EQ(m_posted[0].prop, key);
    EXPECT_TRUE(m_posted[0].listed); // observers see it listed already
    EXPECT_EQ(m_model.getProps().size(), 1u);

    // Another item of the same id is another item.
    Prop* second = makeProp("Key");
    m_model.pushBackProp(second);
    EXPECT_EQ(m_model.getProps().size(), 2u);
    // With two items of one id, the lookup gives the one that entered first.
    EXPECT_EQ(m_model.getProp("Key"), key);
    EXPECT_EQ(m_model.getProp("Rope"), nullptr);
}

TEST_F(InventoryTest, UsingAnItemByIdTakesItOffTheListThenAnnouncesItBeforeItsNodeLeaves)
{
    Prop* first = makeProp("Key");
    Prop* second = makeProp("Key");
    m_model.pushBackProp(first);
    m_model.pushBackProp(second);
    // Forgets the two get notifications, so the counts below are about use alone.
    m_posted.clear();

    m_model.eraseProp("Key");
    ASSERT_EQ(m_posted.size(), 1u);
    EXPECT_EQ(m_posted[0].name, NOTIFACATION_USE_PROP);
    EXPECT_EQ(m_posted[0].prop, first);
    // Still in the scene during the post and without a parent after the call: the node is removed
    // only when the observers have run, so they can still start from where the item is shown.
    EXPECT_TRUE(m_posted[0].inScene);
    // The observers (the bar among them) see the list without it.
    EXPECT_FALSE(m_posted[0].listed);
    EXPECT_EQ(first->getParent(), nullptr);
    // Only the first item of that id goes.
    EXPECT_EQ(m_model.getProps().size(), 1u);
    // The second key moves up: the same id now finds it.
    EXPECT_EQ(m_model.getProp("Key"), second);

    // An id that is not listed posts nothing, so the count stays at one.
    m_model.eraseProp("Rope");
    EXPECT_EQ(m_posted.size(), 1u);
}

TEST_F(InventoryTest, DroppingAnItemIsSilentAndLeavesItsNode)
{
    Prop* key = makeProp("Key");
    m_model.pushBackProp(key);
    m_posted.clear();
    // The overload taking a pointer only unlists the item. Unlike the one taking an id, it posts
    // nothing and leaves the node to its parent.
    m_model.eraseProp(key);
    EXPECT_TRUE(m_posted.empty());
    EXPECT_TRUE(m_model.getProps().empty());
    EXPECT_EQ(key->getParent(), m_scene);
    m_model.eraseProp(key); // not listed: nothing
    EXPECT_TRUE(m_model.getProps().empty());
}

TEST_F(InventoryTest, SelectionFollowsTheFirstItemOfAnId)
{
    Prop* key = makeProp("Key");
    Prop* rope = makeProp("Rope");
    Prop* hook = makeProp("Hook");
    for (Prop* prop : {key, rope, hook})
        m_model.pushBackProp(prop);
    EXPECT_EQ(m_model.getActiveProp(), nullptr);

    // Activating one item does not switch the others off, so two are selected at once until
    // reSelectedProp() is called.
    m_model.activeProp("Rope");
    m_model.activeProp("Hook");
    EXPECT_TRUE(m_model.isPropActive("Rope"));
    EXPECT_TRUE(m_model.isPropActive("Hook"));
    EXPECT_FALSE(m_model.isPropActive("Key"));
    EXPECT_FALSE(m_model.isPropActive("Lamp"));
    // Hook was activated last, but Rope entered the list before it and so it is the active one.
    EXPECT_EQ(m_model.getActiveProp(), rope); // list order

    // Everything else off; the given item keeps its state.
    m_model.reSelectedProp(hook);
    EXPECT_FALSE(rope->selected);
    EXPECT_TRUE(hook->selected);
    // The given item is skipped, not selected: key was off and stays off, while hook is switched
    // off, which leaves no active item.
    m_model.reSelectedProp(key);
    EXPECT_FALSE(key->selected);
    EXPECT_EQ(m_model.getActiveProp(), nullptr);
}

TEST_F(InventoryTest, AnItemIsActiveToAnObjectWhenTheFirstSelectedOneTargetsIt)
{
    SceneObj* door = makeObject("Door");
    struct Case {
        const char* name;
        std::vector<std::pair<Prop*, bool>> items; // in list order, selected or not
        bool expected;
    };
    // Three things must hold: the item is the first selected one in the list, its type is "Obj",
    // and its target is the object's id. In the case with two selected items, Window comes first
    // and settles the answer, although the item behind it targets the door.
    const Case cases[] = {
        {"nothing selected", {{makeProp("Key", "Obj", "Door"), false}}, false},
        {"the selected item targets it", {{makeProp("Key", "Obj", "Door"), true}}, true},
        {"a prop to combine names it", {{makeProp("Rope", "Prop", "Door"), true}}, false},
        {"another target", {{makeProp("Key", "Obj", "Window"), true}}, false},
        {"only the first selected item counts",
         {{makeProp("Key", "Obj", "Window"), true}, {makeProp("Hook", "Obj", "Door"), true}},
         false},
        {"an unselected item before it is skipped",
         {{makeProp("Key", "Obj", "Window"), false}, {makeProp("Hook", "Obj", "Door"), true}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new model for each case, so items selected in earlier cases cannot become the first
        // selected one here.
        GameModel model;
        for (const auto& [prop, selected] : c.items) {
            // The flag is set before the item is pushed, so these cases also depend on
            // pushBackProp() leaving it as it is.
            prop->selected = selected;
            model.pushBackProp(prop);
        }
        EXPECT_EQ(model.isPropActiveToObj(door), c.expected);
    }
    // The fixture's own model was given no items, so this covers the empty list.
    EXPECT_FALSE(m_model.isPropActiveToObj(door));
}
