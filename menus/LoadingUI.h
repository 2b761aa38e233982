#pragma once

#include "foundation/BaseLayer.h"
#include "stage/StageCfg.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Node;
class Ref;
class Scene;
} // namespace engine

// The road between the main menu, the stage map and the stages. It shows a
// random tip, empties every cache 0.1 s after it enters (scene files, sprite
// frames, textures, sounds), queues the textures its target needs and
// replaces itself with the target once at least 2 s have passed since then
// and the texture loader is done.
class LoadingUI : public BaseLayer {
public:
    static constexpr int TARGET_STAGE = 0;
    static constexpr int TARGET_STAGE_MAP = 1;
    static constexpr int TARGET_MAIN_MENU = 2;
    // The stage id callers pass when the target is no stage.
    static constexpr int NO_STAGE = -1;

    static constexpr float UNLOAD_DELAY = 0.1f;
    static constexpr float MIN_SECONDS = 2.0f;
    static constexpr int TIP_COUNT = 15;

    // Sets the design resolution to 1136 x 640 (fixed height) first, then
    // makes the scene with the loading layer.
    static engine::Scene* createScene(int target, int stageId);
    static LoadingUI* create(int target, int stageId);

    virtual bool init(int target, int stageId);
    void onEnter() override;
    // Leaves every notification the layer observes.
    void onExit() override;
    // The texture loader's watchdog, then the change of scene once both
    // conditions hold.
    void update(float dt) override;

    // Empties the caches and queues the target's textures.
    void load(float dt);
    // The texture loader is done.
    void asyncOver(engine::Ref* object);
    void setMinTimePassed(float dt);
    // Replaces the running scene with the target's scene; an unknown target
    // changes nothing.
    void chgScene();

    // The tip number, 1 to TIP_COUNT, for a random draw.
    static int tipNumber(uint32_t draw);
    // What the main menu and the stage map need before they show.
    static std::vector<std::string> texturesForScreen(int target);

    int getTarget() const { return m_target; }
    const StageCfg& getStageCfg() const { return m_cfg; }
    bool isMinTimePassed() const { return m_minTimePassed; }
    bool isLoadingDone() const { return m_loadingDone; }

protected:
    LoadingUI() = default;

private:
    // The file's layout, centred and scaled up on screens wider than the
    // design, with its animation looping.
    engine::Node* buildLayout();
    void showTip(engine::Node* layout);
    void queueTextures();
    engine::Scene* createTargetScene();

    bool m_minTimePassed = false;
    bool m_loadingDone = false;
    int m_target = TARGET_MAIN_MENU;
    StageCfg m_cfg;
};
