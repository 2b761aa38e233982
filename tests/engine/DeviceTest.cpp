/*
 * Exercises the static state of Device: the current language, the recorded message boxes and the
 * accelerometer switch. The fixture resets Device on both sides of each test, so each one starts
 * from the defaults and leaves none of its settings behind.
 */
#include "engine/platform/Device.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

namespace {

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Device::reset();
        // Cleared so that the search for "loading error" can match only what this test logged
        // itself.
        engine::Log::clear();
    }
    void TearDown() override { engine::Device::reset(); }
};

TEST_F(DeviceTest, LanguageIsSettableAndResets)
{
    EXPECT_EQ(engine::Device::getCurrentLanguage(), engine::LanguageType::OTHER);
    engine::Device::setCurrentLanguage(engine::LanguageType::CHINESE);
    EXPECT_EQ(engine::Device::getCurrentLanguage(), engine::LanguageType::CHINESE);
    // Reset must bring back OTHER, the value seen before anything was set, and not merely some
    // other language.
    engine::Device::reset();
    EXPECT_EQ(engine::Device::getCurrentLanguage(), engine::LanguageType::OTHER);
}

TEST_F(DeviceTest, MessageBoxesAreRecordedInOrderAndLogged)
{
    engine::Device::messageBox("没有找到资源\nhighlight.png", "");
    engine::Device::messageBox("loading error", "tex_01");
    const auto& boxes = engine::Device::getMessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "没有找到资源\nhighlight.png");
    EXPECT_EQ(boxes[0].title, "");
    EXPECT_EQ(boxes[1].text, "loading error");
    EXPECT_EQ(boxes[1].title, "tex_01");
    // The text must reach the log as well as the recorded list.
    EXPECT_TRUE(engine::Log::contains("loading error"));
    engine::Device::reset();
    EXPECT_TRUE(engine::Device::getMessageBoxes().empty());
}

TEST_F(DeviceTest, AccelerometerSwitch)
{
    EXPECT_FALSE(engine::Device::isAccelerometerEnabled());
    engine::Device::setAccelerometerEnabled(true);
    EXPECT_TRUE(engine::Device::isAccelerometerEnabled());
    engine::Device::setAccelerometerEnabled(false);
    EXPECT_FALSE(engine::Device::isAccelerometerEnabled());
}

} // namespace
