/*
 * Gives engine tests a known starting point and a way to step the director by whole frames.
 * Everything runs through the director singleton, so it is reset both before and after each test.
 */
#pragma once

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

#include <gtest/gtest.h>

// A clean director with a 1136 x 640 fixed-height view on a 1136 x 640
// frame, simulated time and a fixed seed.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director* director = engine::Director::getInstance();
        // The reset comes first, so that the view set below belongs to the fresh state.
        director->reset();
        engine::GLView* view = engine::GLView::create("test");
        view->setFrameSize(1136, 640);
        view->setDesignResolutionSize(1136, 640, engine::ResolutionPolicy::FIXED_HEIGHT);
        director->setOpenGLView(view);
        engine::Clock::useSimulatedTime(1767225600);
        engine::Random::seed(1);
        // Cleared last, so that messages from the set-up do not count in a test.
        engine::Log::clear();
    }
    void TearDown() override { engine::Director::getInstance()->reset(); }

    engine::Director* director() { return engine::Director::getInstance(); }
    void ticks(int frames) {
        for (int i = 0; i < frames; ++i) director()->tick();
    }
};
