#include "stage/Prop.h"
#include "stage/PropMgr.h"

#include "tests/stage/StageTestFixture.h"

namespace {

class PropMgrTest : public test::StageTest {
protected:
    void SetUp() override
    {
        test::StageTest::SetUp();
        m_props.init("Prop_01_02");
    }

    PropMgr m_props;
};

} // namespace

TEST_F(PropMgrTest, ReadsEveryColumnWithTheTextsInTheDeviceLanguage)
{
    ASSERT_EQ(m_props.getDefs().size(), 6u);
    const PropDef key = m_props.getDef("Key");
    EXPECT_EQ(key.From, "Drawer"); // the first row of a repeated id
    EXPECT_EQ(key.Type, "Obj");
    EXPECT_EQ(key.Target, "Door");
    EXPECT_EQ(key.Result, "");
    EXPECT_EQ(key.Resource, "key.png");
    EXPECT_EQ(key.ActionGet, "ZarboTouch");
    EXPECT_EQ(key.ActionUse, "ZarboTouchUse");
    EXPECT_EQ(key.Name, "Key");
    EXPECT_EQ(key.Intro, "Opens a door");
    EXPECT_TRUE(key.Consumable);
    EXPECT_FALSE(key.ConditionGet);

    const PropDef rope = m_props.getDef("Rope");
    EXPECT_EQ(rope.Result, "Grapple");
    EXPECT_EQ(rope.Intro, ""); // a text id the text table lacks
    EXPECT_FALSE(rope.Consumable);
    EXPECT_FALSE(rope.ConditionGet); // "x" reads as 0
    const PropDef hook = m_props.getDef("Hook");
    EXPECT_TRUE(hook.Consumable); // "2": any number but 0
    EXPECT_TRUE(hook.ConditionGet);

    TextMgr::reset();
    engine::Device::setCurrentLanguage(engine::LanguageType::CHINESE);
    PropMgr chinese;
    chinese.init("Prop_01_02");
    EXPECT_EQ(chinese.getDef("Key").Name, "钥匙");
}

TEST_F(PropMgrTest, AnUnknownIdGivesTheEmptyRecordAndAnItemWithoutPicture)
{
    const PropDef none = m_props.getDef("NoSuchProp");
    EXPECT_EQ(none.ID + none.Type + none.From + none.Target + none.Result + none.Resource + none.ActionGet +
                  none.ActionUse + none.Name + none.Intro,
              "");
    EXPECT_FALSE(none.Consumable || none.ConditionGet);

    Prop* item = m_props.createProp("NoSuchProp");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->def.ID, "");
    EXPECT_EQ(item->getIcon(), nullptr);
    EXPECT_TRUE(engine::Log::lines().empty()); // no picture asked for, none missing
}

TEST_F(PropMgrTest, AnObjectHandsOverItsFirstPropThatNeedsNoCondition)
{
    struct Case {
        const char* object;
        const char* prop; // nullptr: nothing handed over
    };
    const Case cases[] = {
        {"Drawer", "Key"},  // "Hook" comes first but needs the stage's own code
        {"Shelf", nullptr}, // its only prop has ConditionGet set
        {"Chest", "Key"},   // the second row of "Key"
        {"NoSuchObject", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        Prop* item = m_props.createPropFromObj(c.object);
        if (c.prop == nullptr) {
            EXPECT_EQ(item, nullptr);
            continue;
        }
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->def.ID, c.prop);
        EXPECT_EQ(item->def.From, c.object);
    }
    // Every call makes a new item; the row is not marked as handed over.
    Prop* first = m_props.createPropFromObj("Drawer");
    Prop* second = m_props.createPropFromObj("Drawer");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
}

TEST_F(PropMgrTest, ChangingARowLeavesItemsMadeBeforeAlone)
{
    Prop* before = m_props.createProp("Key");
    ASSERT_NE(before, nullptr);
    m_props.setTarget("Key", "Gate");
    m_props.setFrom("Key", "");
    m_props.setIntro("Key", "Bent now");
    const PropDef key = m_props.getDef("Key");
    EXPECT_EQ(key.Target, "Gate");
    EXPECT_EQ(key.From, "");
    EXPECT_EQ(key.Intro, "Bent now");
    EXPECT_EQ(before->def.Target, "Door");
    EXPECT_EQ(before->def.Intro, "Opens a door");
    EXPECT_EQ(m_props.createProp("Key")->def.Target, "Gate");

    // Only the first row of the id changes, so the drawer no longer hands
    // over a key but the chest still does.
    EXPECT_EQ(m_props.createPropFromObj("Drawer")->def.ID, "Rope");
    EXPECT_EQ(m_props.getDefs()[5].Target, "Box");

    const std::vector<PropDef> rows = m_props.getDefs();
    m_props.setTarget("NoSuchProp", "x");
    m_props.setFrom("NoSuchProp", "x");
    m_props.setIntro("NoSuchProp", "x");
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(m_props.getDefs()[i].Target, rows[i].Target);
        EXPECT_EQ(m_props.getDefs()[i].From, rows[i].From);
        EXPECT_EQ(m_props.getDefs()[i].Intro, rows[i].Intro);
    }
}

TEST_F(PropMgrTest, AMissingTableHasNoProps)
{
    PropMgr props;
    props.init("Prop_09_09");
    EXPECT_TRUE(props.getDefs().empty());
    EXPECT_EQ(props.createPropFromObj("Drawer"), nullptr);
    ASSERT_NE(props.createProp("Key"), nullptr);
    EXPECT_TRUE(engine::Log::contains("table Prop_09_09.csv: missing or empty"));
}
