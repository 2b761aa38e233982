// A dial held by a finger: taken only inside its box, turned by what the
// finger turns about it (not to where the finger is), the angles measured
// by the dial itself.

#include "stage/DialAngles.h"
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
    EXPECT_FALSE(grip.take(m_dial, engine::Vec2(400, 200)));
    grip.keepAngle(90);
    grip.turnTo(180);
    EXPECT_FLOAT_EQ(m_dial->getRotation(), 30);

    // The angles the dial measured below the centre, then left of it: a
    // quarter turn clockwise.
    ASSERT_TRUE(grip.take(m_dial, engine::Vec2(200, 160)));
    EXPECT_EQ(grip.held(), m_dial);
    grip.keepAngle(DialAngles::touchAngle(m_dial->getPosition(), engine::Vec2(200, 160)));
    grip.turnTo(DialAngles::touchAngle(m_dial->getPosition(), engine::Vec2(160, 200)));
    EXPECT_FLOAT_EQ(m_dial->getRotation(), 120);
    EXPECT_EQ(grip.release(), m_dial);
    EXPECT_EQ(grip.release(), nullptr);
    grip.turnTo(0);
    EXPECT_FLOAT_EQ(m_dial->getRotation(), 120);
}

} // namespace
