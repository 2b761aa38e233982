// 50 nodes, each running its own looping timeline of 5 tracks (position,
// scale, rotation, opacity, visibility) with two frame events per loop;
// prints microseconds per engine frame.
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/Timeline.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

// Tracks end at different frames: the arm's last key is at 40, the light's at 45 and 50, so each
// loop of 60 also covers stretches past a track's last key. Scale values come both as one number
// and as a pair.
const char* kFile = R"({
  "root": { "name": "Walker", "children": [ { "name": "Body", "children": [ { "name": "Arm" } ] }, { "name": "Light" } ] },
  "timeline": {
    "duration": 60,
    "animations": [ { "name": "Walk", "start": 0, "end": 60 } ],
    "tracks": [
      { "node": "", "property": "position", "keys": [ { "frame": 0, "value": [0, 0] }, { "frame": 30, "value": [60, 10] }, { "frame": 60, "value": [0, 0] } ] },
      { "node": "Body", "property": "scale", "keys": [ { "frame": 0, "value": 1 }, { "frame": 60, "value": [1.2, 0.8] } ] },
      { "node": "Arm", "property": "rotation", "keys": [ { "frame": 0, "value": -30 }, { "frame": 20, "value": 30 }, { "frame": 40, "value": -30 } ] },
      { "node": "Light", "property": "opacity", "keys": [ { "frame": 0, "value": 255 }, { "frame": 45, "value": 0 } ] },
      { "node": "Light", "property": "visible", "keys": [ { "frame": 0, "value": true }, { "frame": 50, "value": false } ] }
    ],
    "events": [ { "frame": 0, "name": "StepLeft" }, { "frame": 30, "name": "StepRight" } ]
  }
})";

} // namespace

int main() {
    Director* director = Director::getInstance();
    GLView* view = GLView::create("bench");
    view->setFrameSize(1136, 640);
    view->setDesignResolutionSize(1136, 640, ResolutionPolicy::FIXED_HEIGHT);
    director->setOpenGLView(view);

    std::filesystem::path dir = std::filesystem::temp_directory_path() / "zarbo-bench-timelines";
    std::filesystem::create_directories(dir);
    // The stream is a temporary and closes here, which puts the whole text on disk before the
    // first createNode.
    std::ofstream(dir / "walker.csb") << kFile;
    FileUtils::getInstance()->setSearchPaths({dir.string()});

    Scene* scene = Scene::create();
    director->runWithScene(scene);
    // Shared by the callbacks of all 50 timelines, which hold it by reference; it must stay in
    // scope until they can no longer fire.
    long events = 0;
    for (int i = 0; i < 50; ++i) {
        // Each walker needs a timeline of its own: an action has one target, and the action
        // manager refuses one that is already running.
        Node* walker = SceneReader::getInstance()->createNode("walker.csb");
        Timeline* timeline = SceneReader::getInstance()->createTimeline("walker.csb");
        if (!walker || !timeline) {
            std::fprintf(stderr, "the benchmark scene did not load\n");
            return 1;
        }
        // Set before the timeline plays, so that the event at frame 0 has a receiver from the
        // start.
        timeline->setFrameEventCallback([&events](const std::string&) { ++events; });
        scene->addChild(walker);
        walker->runAction(timeline);
        timeline->play("Walk", true);
    }
    // One untimed tick keeps first-frame work out of the figure. `events` is not cleared
    // afterwards, so the printed count includes this tick.
    director->tick();

    const int frames = 6000;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) director->tick();
    std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;

    std::printf("timelines: 50 nodes x 5 tracks, looping, %d frames, %ld frame events\n", frames, events);
    // The cost of a whole frame, with 50 x 5 = 250 tracks in play, not of one walker.
    std::printf("  %.2f us per frame\n", spent.count() / frames);
    director->reset();
    std::filesystem::remove_all(dir);
    return 0;
}
