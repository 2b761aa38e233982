// A dial held by a finger: taken only inside its box, turned by what the
// finger turns about it (not to where the finger is), by the dial's own
// angle rule.

#include "stage/DialGrip.h"

#include "engine/nodes/Node.h"

#include "tests/stage/StageTestFixture.h"

#include <gtest/gtest.h>

namespace {

class DialGripTest : public test::StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        m_dial = engine::Node::create();
        m_dial->retain();
        m_dial->setContentSize(engine::Size(100, 100));
        m_dial->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        m_dial->setPosition(engine::Vec2(200, 200));
        m_dial->setRotation(30);
    }
    void TearDown() override
    {
        m_dial->release();
        StageTest::TearDown();
    }

    engine::Node* m_dial = nullptr;
};

TEST_F(DialGripTest, TheDialTurnsByWhatTheFingerTurnsAboutIt)
{
    DialGrip grip;
    EXPECT_FALSE(grip.grab(m_dial, engine::Vec2(400, 200)));
    EXPECT_EQ(grip.held(), nullptr);
    grip.follow(engine::Vec2(200, 240));
    EXPECT_FLOAT_EQ(m_dial->getRotation(), 30);

    // Below the centre, then left of it: a quarter turn clockwise.
    ASSERT_TRUE(grip.grab(m_dial, engine::Vec2(200, 160)));
    grip.follow(engine::Vec2(160, 200));
    EXPECT_FLOAT_EQ(m_dial->getRotation(), 120);
    EXPECT_EQ(grip.release(), m_dial);
    EXPECT_EQ(grip.release(), nullptr);
    grip.follow(engine::Vec2(200, 240));
    EXPECT_FLOAT_EQ(m_dial->getRotation(), 120);
}

TEST_F(DialGripTest, ADialMayMeasureByItsOwnRule)
{
    // Twice the usual angle: the dial turns twice as far as the finger.
    DialGrip grip([](const engine::Vec2& centre, const engine::Vec2& point) {
        return 2 * DialAngles::touchAngle(centre, point);
    });
    ASSERT_TRUE(grip.grab(m_dial, engine::Vec2(200, 160)));
    grip.follow(engine::Vec2(160, 200));
    EXPECT_FLOAT_EQ(m_dial->getRotation(), 210);
}

TEST_F(DialGripTest, ADialThatMeasuresTheFingerItselfTurnsAsAGrabbedOne)
{
    DialGrip grip;
    EXPECT_FALSE(grip.take(m_dial, engine::Vec2(400, 200)));
    grip.keepAngle(90);
    grip.turnTo(180);
    EXPECT_FLOAT_EQ(m_dial->getRotation(), 30);

    // The angles the dial measured below the centre, then left of it.
    ASSERT_TRUE(grip.take(m_dial, engine::Vec2(200, 160)));
    EXPECT_EQ(grip.held(), m_dial);
    grip.keepAngle(DialAngles::touchAngle(m_dial->getPosition(), engine::Vec2(200, 160)));
    grip.turnTo(DialAngles::touchAngle(m_dial->getPosition(), engine::Vec2(160, 200)));
    EXPECT_FLOAT_EQ(m_dial->getRotation(), 120);
    EXPECT_EQ(grip.release(), m_dial);
    grip.turnTo(0);
    EXPECT_FLOAT_EQ(m_dial->getRotation(), 120);
}

} // namespace
