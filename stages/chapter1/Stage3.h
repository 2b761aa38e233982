#pragma once

#include "stage/Stage.h"

#include <string>

// Stage 3: a valley and a gorge crossed with stones, a bird, a crossbow, a
// seesaw and a vine.
//
// Scene 1 (the valley): the arrow pokes away the little stone that wedges
// the big one; the kicked big stone runs into the tree, the sleeping bird
// drops, and from the stone's top the hook pulls the crossbow down. With
// bird and crossbow held, a three-page guide shows how to combine them.
// Scene 2 (the gorge): the stick makes a seesaw of the rope stone; shot from
// the seesaw, the hanging box falls on its other end and throws the hero
// into the tree, from where he rolls along the vine with the hook to the
// far side, which wins the stage.
//
// Three ways to die: walking onto the bridge past the mountain, pulling the
// box's lever while the box still hangs, and being hit by the fallen box's
// arrow while off the seesaw.
class Stage3 : public Stage {
public:
    static Stage3* create(const StageCfg& cfg);

    bool init(const StageCfg& cfg) override;

protected:
    Stage3() = default;

    void step(float dt) override;
    bool sceneObjTouchBegan(SceneObj* obj) override;
    void checkSceneObj(SceneObj* obj) override;
    void getPropCallback(Prop* prop) override;
    void usePropCallback(Prop* prop) override;
    void timelineEventCallback(const std::string& event) override;
    // Nothing calls it: a failure always reloads the stage.
    void resetSceneCallback() override;

    // Scene 1's pieces and the fields at their start.
    void initScene1();

    // The bridge gives way under a hero past the mountain.
    void updateForTrap();
    // The crossbow's arrow flies at the box's rope; what falls depends on
    // where the hero stands.
    void shootBird();
    // The shot is over: the lever is harmless from now on and the loaded
    // crossbow leaves the bar.
    void useBirdCrossbow();

    bool isBirdCrossbowActive() const;
    bool isArrowPropActive() const;
    bool isHookPropActive() const;
    bool isOnSeesaw() const;

    // The combining guide (Stage3Guide.cpp).

    // Opens the page of the current guide state.
    void showGuideUI();
    // A page closed: the next page, or the items selected and combined.
    void guideCallback();

    // Guide states, each naming its page.
    static constexpr int GUIDE_INTRO = 100;
    static constexpr int GUIDE_CROSSBOW = 101;
    static constexpr int GUIDE_BIRD = 102;

    int m_guideState = GUIDE_INTRO;
    // The hero's space when a scene object was last touched.
    int m_touchSpace = 0;
    // Set by the end of the crossbow shot; until then the lever drops the
    // box on the hero.
    bool m_shootDone = false;

private:
    // The box comes down by the hero's place when the arrow hits its rope.
    void onArrowHit();
    // The object's highlight fades.
    void fadeObj(const std::string& id);
};
