/*
 * Runs a shake on a node in a scene and repeats its random draws from the same seed, so the
 * offsets of the first frame can be compared exactly while the next frame is held to its range.
 */
#include "menus/Shake.h"

#include "engine/base/Director.h"
#include "engine/base/Random.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class ShakeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Director::getInstance()->reset();
        engine::Scene* scene = engine::Scene::create();
        m_node = engine::Node::create();
        m_node->setPosition(100, 50);
        scene->addChild(m_node);
        engine::Director::getInstance()->runWithScene(scene);
        engine::Director::getInstance()->tick();
    }

    void TearDown() override { engine::Director::getInstance()->reset(); }

    // The offset of one draw of the C library's generator.
    static float offset(float strength)
    {
        // Maps 0 to 2^31-1 onto -strength to strength: with strength 12, a draw of 0 gives -12 and
        // 2^30 gives 0.
        return static_cast<float>(engine::Random::rand() / 2147483648.0 * 2 * strength - strength);
    }

    engine::Node* m_node = nullptr;
};

TEST_F(ShakeTest, EachFrameDrawsXThenYAroundTheStartAndAStopPutsTheTargetBack)
{
    ASSERT_EQ(RAND_MAX, 2147483647);
    engine::Random::seed(11);
    // Its clone shakes as strongly: the map runs copies in sequences.
    Shake* shake = Shake::create(0.8f, 12, 3)->clone();
    ASSERT_NE(shake, nullptr);
    m_node->runAction(shake);
    engine::Director::getInstance()->tick();

    // The same seed replays the draws of the frame above; x must be drawn before y.
    engine::Random::seed(11);
    const float dx = offset(12);
    const float dy = offset(3);
    EXPECT_FLOAT_EQ(m_node->getPositionX(), 100 + dx);
    EXPECT_FLOAT_EQ(m_node->getPositionY(), 50 + dy);

    // Moved by someone else meanwhile: the shake stays around its start.
    m_node->setPosition(0, 0);
    engine::Director::getInstance()->tick();
    // A shake around the new position would give x between -12 and 12.
    EXPECT_NEAR(m_node->getPositionX(), 100, 12);
    EXPECT_NEAR(m_node->getPositionY(), 50, 3);

    m_node->stopAction(shake);
    EXPECT_EQ(m_node->getPosition(), engine::Vec2(100, 50));
}

} // namespace
