#pragma once

#include "foundation/BaseNode.h"

#include "engine/base/RefMap.h"
#include "engine/scenefile/Timeline.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class BoneNode;
class FiniteTimeAction;
class Timeline;
} // namespace engine

// The hero on screen. He shows one animation file at a time (a skeleton
// whose bones carry every costume as a named skin), wears the chosen costume
// on every bone, is tinted in the player's colour skin, walks by actions that
// report their end, plays idle variants when left in his default pose, and
// eases his height along a road. His art faces left: a horizontal scale of 1
// faces left, -1 right.
class Actor : public BaseNode {
public:
    // The z-order the hero starts with: in front of every scene piece.
    static constexpr int HERO_Z_ORDER = 2147482647;
    // Seconds in the default pose before an idle variant plays.
    static constexpr float IDLE_SECONDS = 6.0f;
    // How far the hero's height moves toward the road each frame, and the
    // band around the road's height in which he stays put.
    static constexpr float ROAD_STEP = 1.5f;
    // The direct child of an animation file's root whose size is the hero's.
    static constexpr const char* BODY_PANEL = "PanelBody";
    // The bone that keeps its own colours unless the costume is this one.
    static constexpr const char* SCARF_BONE = "Scarf";

    static Actor* create();
    bool init() override;

    // Shows the animation file `id` + ".csb" (see the source for the rules):
    // a new file replaces the skeleton and wears the current costume; the
    // file shown already restarts when `play`, else rewinds and holds.
    void binding(const std::string& id, bool loop, bool play);
    // Plays the timeline from its start unless it is playing already (then
    // nothing changes, not even its looping).
    void playTimelineAction(bool loop);
    // Shows costume `name` on every bone that has it, then tints every bone
    // but the scarf (unless the costume is "Scarf") in the colour skin.
    void chgSkin(const std::string& name);
    // Tints the skins `bone` shows now in the player's colour skin
    // (DataMgr::curHSLSkin: 0 his own colours, 1 golden, 2 violet, 3 blue,
    // any other number like 1); nothing for 0.
    void setHue(engine::BoneNode* bone);
    // Stops every action of the hero and runs `action`, then posts
    // NOTIFACATION_ACTOR_MOVE_STOP. The animation runs on the skeleton and
    // goes on.
    void move(engine::FiniteTimeAction* action);
    // Every frame the stage runs: idle variants and the road's height.
    void step(float dt);
    bool isFaceLeft() const { return getScaleX() > 0; }

    engine::Node* getSkeleton() const { return m_skeleton; }
    engine::Timeline* getTimeline() const { return m_timeline; }
    const std::string& getSkinName() const { return m_skinName; }
    const std::string& getBindingFile() const { return m_bindingFile; }
    // So the next binding loads its file afresh, even the one shown now.
    void clearBindingFile() { m_bindingFile.clear(); }
    float getIdleTime() const { return m_idleTime; }

    // Written by the stage and the stage classes directly.
    // The walkable space the hero stands in, and the one before it.
    int curSpace = -1;
    int lastSpace = 0;
    // The hero animation id (a timeline id) the stage bound last; idle
    // variants play only while it is the default pose.
    std::string actionName;
    // The height the hero eases toward while onRoad.
    float roadY = 0;
    bool onRoad = false;

protected:
    Actor() = default;
    ~Actor() override;

private:
    // Shows the skeleton of the file `id`, built the first time it is asked
    // for and kept for the next. A kept one is put back as the file has it:
    // its timeline runs again from frame 0, which writes every animated
    // property, and its bones show the skins of the file, untinted.
    void loadSkeleton(const std::string& id);
    // The skeleton of the file `id`, built now; null when it cannot be.
    engine::Node* buildSkeleton(const std::string& id);
    void restoreFileLook(const std::string& id, engine::Node* skeleton);

    // The skeletons built so far, their timelines and the skins their bones
    // showed when built, by file id.
    engine::RefMap<std::string, engine::Node> m_builtSkeletons;
    engine::RefMap<std::string, engine::Timeline> m_builtTimelines;
    std::unordered_map<std::string, std::vector<engine::Node*>> m_builtLooks;
    engine::Node* m_skeleton = nullptr;
    // Held by the hero as well as by the skeleton's action list.
    engine::Timeline* m_timeline = nullptr;
    std::string m_skinName;
    std::string m_bindingFile;
    float m_idleTime = 0;
};
