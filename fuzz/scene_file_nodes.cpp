// Fuzzes a scene file from its text to the screen: the file is built into
// nodes (nested files and the hero's skeleton files found among the packed
// resources), laid out, its timeline played whole and by each named
// animation, and drawn. Bad input must give no node or a tree that runs and
// draws, never a crash, a hang or a leak.
#include "fuzz/common/FuzzWorld.h"

#include "foundation/ResourcePaths.h"

#include "engine/base/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/Timeline.h"
#include "engine/ui/LayoutPass.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace {

const char* const kFileName = "fuzz_input.csb";
// Enough of a long timeline to run its frame events and key frames, few
// enough to keep inputs fast.
constexpr int kFramesPerPlay = 4;
constexpr size_t kAnimationsPlayed = 6;

void useScratchThenResources()
{
    static const bool done = [] {
        std::vector<std::string> paths = {fuzz::scratchFolder()};
        for (const std::string& path : ResourcePaths::searchPaths(fuzz::resourceFolder()))
            paths.push_back(path);
        engine::FileUtils::getInstance()->setSearchPaths(paths);
        return true;
    }();
    (void)done;
}

void runFrames(int frames)
{
    for (int i = 0; i < frames; ++i)
        engine::Director::getInstance()->tick();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    engine::Scene* scene = fuzz::runningScene();
    useScratchThenResources();
    std::ofstream(fuzz::scratchFolder() + kFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::SceneReader* reader = engine::SceneReader::getInstance();
    reader->purgeCache();

    engine::Node* root = reader->createNode(kFileName);
    engine::Timeline* timeline = reader->createTimeline(kFileName);
    if ((root == nullptr) != (timeline == nullptr))
        __builtin_trap();
    if (root == nullptr)
        return 0;

    engine::ui::LayoutPass::applyWithSize(root, engine::Size(fuzz::VIEW_WIDTH, fuzz::VIEW_HEIGHT));
    scene->addChild(root);
    root->runAction(timeline);
    timeline->gotoFrameAndPlay(0, true);
    runFrames(kFramesPerPlay);
    const std::vector<engine::TimelineAnimationDescription>& animations = timeline->getDescription().animations;
    for (size_t i = 0; i < std::min(animations.size(), kAnimationsPlayed); ++i) {
        if (!timeline->play(animations[i].name, false))
            __builtin_trap();
        runFrames(kFramesPerPlay);
    }
    timeline->gotoFrameAndPause(timeline->getDuration());
    (void)engine::Renderer::render(scene, fuzz::VIEW_WIDTH, fuzz::VIEW_HEIGHT, engine::Color4B(0, 0, 0, 255));
    root->removeFromParent();
    runFrames(1);
    return 0;
}
