#pragma once

#include "EngineTestFixture.h"

#include "engine/platform/FileUtils.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/Timeline.h"
#include "tests/engine/TempDir.h"

#include <string>

// An engine test whose search path is a fresh folder that scene files can be
// written into; the scene-file cache and the frame-event notification start
// empty.
class SceneFileTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::FileUtils::getInstance()->reset();
        engine::FileUtils::getInstance()->setSearchPaths({m_dir.path()});
        engine::SceneReader::getInstance()->purgeCache();
        engine::Timeline::setDefaultFrameEventNotification("");
    }
    void TearDown() override {
        engine::SceneReader::getInstance()->purgeCache();
        engine::Timeline::setDefaultFrameEventNotification("");
        engine::FileUtils::getInstance()->reset();
        EngineTest::TearDown();
    }

    void writeFile(const std::string& name, const std::string& text) { m_dir.writeFile(name, text); }
    engine::SceneReader* reader() { return engine::SceneReader::getInstance(); }

    test::TempDir m_dir;
};
