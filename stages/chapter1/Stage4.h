#pragma once

#include "stage/Stage.h"

#include <array>
#include <string>

namespace engine {
class Node;
} // namespace engine

// Stage 4: the castle by the moat.
//
// Scene 1 (outside): a hedgehog walks; the hero pushes the stone from the
// right post to the left one under the tree, climbs the tree, walks out on
// the branch, which bends down under him to the castle window, and can jump
// down again. Scene 2 (the hall): the chest with its four-button light code
// (Stage4Chest.cpp) opens the portrait door, whose eyes follow the hero, and
// holds a paper. Scene 3 (the cellar): ten holes carry the hero between
// ledges when taken in the right order; he finds the turntable, drops the
// stone to reach the gate, installs and turns the turntable, and leaves over
// the drawbridge, which wins the stage. There is no way to fail.
class Stage4 : public Stage {
public:
    static Stage4* create(const StageCfg& cfg);

    bool init(const StageCfg& cfg) override;

    // The posts the pushed stone stands at.
    enum PostType { POST_LEFT = 1, POST_CENTRE = 2, POST_RIGHT = 3 };
    // Progress through the holes: 2, 4, 6 and 8 after holes 3, 4, 1 and 2
    // taken in that order, 10 after hole 10, 0 after any other hole.
    using HoleStep = int;

    // The four chest buttons and their counts of lights.
    static constexpr int CHEST_BUTTONS = 4;
    static constexpr int MAX_LIGHTS = 4;

    // What the chest panel and the paper show (chestState).
    static constexpr int CHEST_CLOSED = 0;
    static constexpr int CHEST_PANEL_OPEN = 1;
    static constexpr int CHEST_OPENED = 2;
    static constexpr int CHEST_PAPER_IN = 3;
    static constexpr int CHEST_PAPER_BIG = 4;

    // For tests: where the stage stands.
    int getStonePost() const { return m_stonePost; }
    bool isOnBranch() const { return m_isOnBranch; }
    int getChestState() const { return m_chestState; }
    int getChestButton() const { return m_chestButton; }
    const std::array<int, CHEST_BUTTONS>& getChestCounts() const { return m_chestCounts; }
    HoleStep getHoleStep() const { return m_holeStep; }
    bool isTurntableSet() const { return m_isTurntableSet; }

protected:
    Stage4() = default;

    void step(float dt) override;
    bool sceneObjTouchBegan(SceneObj* obj) override;
    void checkSceneObj(SceneObj* obj) override;
    void getPropCallback(Prop* prop) override;
    void usePropCallback(Prop* prop) override;
    void timelineEventCallback(const std::string& event) override;
    // Nothing calls it: the stage has no failure and a restart reloads it.
    void resetSceneCallback() override;

    // The branch bends once the hero on the tree walks past "PT_2_3".
    void updateActor();
    // The chest code, checked every frame in scene 2 (Stage4Chest.cpp).
    void updatePassword();
    // The portrait's eyes look at the hero, every frame in scene 2.
    void updateStoneEyes();
    // Scene 2, the hero just behind its floor's front edge.
    void toScene2();

    // The stone moves one post away from the hero, when it can.
    void doPushStone();
    void ActorAndStoneDoMove(PostType post);

    // Into hole `in`, out of hole `out` a second later in `space`, and the
    // hole progress becomes `next`.
    void doInAndOutHole(int space, int in, int out, HoleStep next);
    // The hero walks into the panel of hole `in`, which hides him; false
    // (and nothing done) when the scene lacks the panel.
    bool doActorInHole(int in);

    // The hero back in the scene after an animation played in his place: at
    // the named node, in `space`, at z-order `z`; the node's parent (the
    // animation) is removed when `removeParent`.
    void doZarboActionEnd(const std::string& nodeName, int space, int z, bool removeParent);

    // The chest panel and the paper (Stage4Chest.cpp).

    // Arrival at the chest: the panel before the code is found, the paper
    // after.
    void openChestUi();
    void openPaperUi();
    // Closes the panel; `opened` when the right code opened the chest.
    void chestUiExit(bool opened);
    void setChestBTsEvent();
    void setCloseBTEvent();
    // Lights 1 to n on, the rest off.
    void doLightState(int n);
    void setPaperCloseBTEvent(engine::Node* paperNode);
    // A chest button released: the same button again steps its count.
    void pressChestButton(int button);

    PostType m_stonePost = POST_RIGHT;
    bool m_isOnBranch = false;
    int m_chestState = CHEST_CLOSED;
    int m_chestButton = 1;
    std::array<int, CHEST_BUTTONS> m_chestCounts{};
    HoleStep m_holeStep = 0;
    bool m_isTurntableSet = false;

private:
    // The fields as a new stage has them, and the hedgehog walking.
    void resetFields();
    // The hero hidden, touch off and a scene file played once as a new node
    // named `name` in `parent` at z-order `z`, in the hero's place.
    void playInHeroPlace(engine::Node* parent, int z, const std::string& file, const std::string& name);
    // The z-order of a scene-file node, `fallback` when it is missing.
    int zOrderOf(const std::string& nodeName, int fallback) const;
};
