#pragma once

// Shared by the play tests of the game's own stages: a stage made by the
// stage factory from the game's packed data and entered as the loading
// scene leaves it.

#include "PlayTestFixture.h"

#include "tests/foundation/FoundationTestFixture.h"

#include "app/StageRegistry.h"

#include "foundation/UIHelper.h"
#include "stage/DialogueUI.h"
#include "stage/Stage.h"
#include "stage/StageMgr.h"
#include "tools/playharness/NodeQuery.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scene.h"
#include "engine/render/SpriteFrameCache.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace test {

// The game's packed data, on a frame of `frame` pixels.
inline PlaySettings gameStageSettings(const engine::Size& frame = engine::Size(1136, 640))
{
    PlaySettings settings;
    settings.resourceRoot = gameResourceDir();
    settings.frameSize = frame;
    return settings;
}

// Stage `stageId` of the stage table built by the factory, with the atlases
// the loading scene loads for it, run as the director's scene (its touch
// still off for its first 1.8 s). `create`, when given, builds the stage in
// place of its registered class (a test's subclass). Null, with a test
// failure, when the stage cannot be made. Needs a play environment on the
// game's data (gameStageSettings).
inline Stage* enterGameStage(int stageId, StageMgr::StageCreator create = nullptr)
{
    // The table is read afresh on the environment's search paths.
    StageMgr::getInstance()->reset();
    registerAllStages();
    if (create)
        StageMgr::getInstance()->registerStageClass(stageId, create);
    const StageCfg cfg = StageMgr::getInstance()->getCFG(stageId);
    for (const std::string& atlas : StageMgr::textureList(cfg))
        EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(atlas + ".plist")) << atlas;
    engine::Scene* scene = StageMgr::getInstance()->createScene(cfg);
    Stage* stage = scene != nullptr && scene->getChildrenCount() == 1
                       ? dynamic_cast<Stage*>(scene->getChildren().at(0))
                       : nullptr;
    if (stage == nullptr) {
        ADD_FAILURE() << "stage " << stageId << " could not be made";
        return nullptr;
    }
    engine::Director::getInstance()->runWithScene(scene);
    return stage;
}

// The lines of the walkthrough at `path` (in the source tree) up to and
// including the first that begins with `last` (all of them when `last` is
// empty), leaving out those that begin with any of `dropped`. A test failure
// when the file cannot be read or has no such line, so that a test never
// plays less than it means to.
inline std::string walkthroughFileUpTo(const std::string& path, const std::string& last,
                                       const std::vector<std::string>& dropped = {})
{
    std::ifstream in(sourcePath(path));
    if (!in) {
        ADD_FAILURE() << path << " cannot be read";
        return "";
    }
    std::string text;
    std::string line;
    while (std::getline(in, line)) {
        auto begins = [&line](const std::string& start) { return line.compare(0, start.size(), start) == 0; };
        if (std::none_of(dropped.begin(), dropped.end(), begins))
            text += line + "\n";
        if (!last.empty() && begins(last))
            return text;
    }
    if (!last.empty())
        ADD_FAILURE() << path << " has no line that begins with '" << last << "'";
    return text;
}

// A death of the hero: a fresh save shows the first death's achievement
// before the failure layer.
constexpr const char* TO_THE_FAILURE_LAYER = "until layer LayerShowAchievement timeout 10\n"
                                             "tapWidget CloseBT\n"
                                             "until layer LayerGameFail timeout 5\n";

// A win in a fresh save: its first win's achievement before the success
// layer.
constexpr const char* TO_THE_SUCCESS_LAYER = "until layer LayerShowAchievement timeout 15\n"
                                             "tapWidget CloseBT\n"
                                             "until layer LayerGameSuccess timeout 5\n";

// The same for the walkthrough assets/walkthroughs/`script`.play.
inline std::string walkthroughUpTo(const std::string& script, const std::string& last,
                                   const std::vector<std::string>& dropped = {})
{
    return walkthroughFileUpTo("assets/walkthroughs/" + script + ".play", last, dropped);
}

// The screen on show, the running scene's first child, as a T; null when it
// is none.
template <typename T>
T* runningLayer()
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr || scene->getChildrenCount() == 0)
        return nullptr;
    return dynamic_cast<T*>(scene->getChildren().at(0));
}

// Frames until `done` holds, at most `seconds` of simulated time.
inline bool advanceUntil(PlayHarness& harness, const std::function<bool()>& done, double seconds)
{
    engine::Director* director = engine::Director::getInstance();
    const double end = director->getElapsedSeconds() + seconds;
    while (!done() && director->getElapsedSeconds() < end && !harness.hasFailed())
        harness.advanceFrame();
    return done();
}

// The first node of that name on show in the running scene (it and all its
// ancestors visible); null for none.
inline engine::Node* shownNode(const std::string& name)
{
    const std::vector<engine::Node*> found =
        NodeQuery::findOnShow(engine::Director::getInstance()->getRunningScene(), name);
    return found.empty() ? nullptr : found.front();
}
inline bool onShow(const std::string& name)
{
    return shownNode(name) != nullptr;
}

// The success layer's buttons answer once the photo has flown in and its
// panel faded in.
inline bool isSuccessPanelShown()
{
    const engine::Node* panel = shownNode("PanelBg");
    return panel != nullptr && panel->getOpacity() == 255;
}

// Nodes of that name anywhere in the running scene.
inline int nodesNamed(const std::string& name)
{
    std::vector<engine::Node*> nodes;
    UIHelper::getChildren(engine::Director::getInstance()->getRunningScene(), nodes);
    return static_cast<int>(
        std::count_if(nodes.begin(), nodes.end(), [&](engine::Node* n) { return n->getName() == name; }));
}

// Times the sound `file` was started since the run began.
inline int timesPlayed(const std::string& file)
{
    const auto& calls = engine::AudioEngine::getCalls();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const engine::AudioEngine::Call& call) {
        return call.operation == engine::AudioEngine::Operation::PLAY && call.file == file;
    }));
}

// Times the frame event `event` fired since the harness was made.
inline int timesFired(const PlayHarness& harness, const std::string& event)
{
    const std::vector<std::string>& events = harness.getFrameEvents();
    return static_cast<int>(std::count(events.begin(), events.end(), event));
}

// What the hero's bubble says while it is on show; "" when it is not.
inline std::string bubbleText(const Stage& stage)
{
    for (engine::Node* child : stage.getChildren())
        if (auto* dialogue = dynamic_cast<DialogueUI*>(child))
            return dialogue->getOpacity() > 0 ? dialogue->getText()->getString() : "";
    return "";
}

// The next words of the hero, waited for at most `frames` frames from now,
// 5 s unless said (a walk hides the bubble as it starts).
inline std::string nextWords(PlayHarness& harness, const Stage& stage, int frames = 300)
{
    for (int frame = 0; frame < frames && bubbleText(stage).empty(); ++frame)
        harness.advanceFrame();
    return bubbleText(stage);
}

} // namespace test
