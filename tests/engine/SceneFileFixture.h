#pragma once

#include "EngineTestFixture.h"

#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/Timeline.h"
#include "tests/engine/TempDir.h"

#include <string>

// An engine test whose search path is a fresh folder that scene files can be
// written into; the scene-file cache, the picture caches and the frame-event
// notification start empty.
class SceneFileTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::FileUtils::getInstance()->reset();
        engine::FileUtils::getInstance()->setSearchPaths({m_dir.path()});
        engine::SceneReader::getInstance()->purgeCache();
        engine::Timeline::setDefaultFrameEventNotification("");
        engine::SpriteFrameCache::getInstance()->reset();
        engine::TextureCache::getInstance()->reset();
    }
    void TearDown() override {
        engine::SceneReader::getInstance()->purgeCache();
        engine::Timeline::setDefaultFrameEventNotification("");
        engine::SpriteFrameCache::getInstance()->reset();
        engine::TextureCache::getInstance()->reset();
        engine::FileUtils::getInstance()->reset();
        EngineTest::TearDown();
    }

    void writeFile(const std::string& name, const std::string& text) { m_dir.writeFile(name, text); }
    // A sprite frame of a plain picture of that size.
    static void addFrame(const std::string& name, int width, int height) {
        engine::Texture2D* texture = engine::Texture2D::createWithImage(engine::Image(width, height, engine::Color4B::WHITE));
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, width, height)), name);
    }
    engine::SceneReader* reader() { return engine::SceneReader::getInstance(); }

    test::TempDir m_dir;
};
