#pragma once

#include "stage/SceneObj.h"
#include "stage/Stage.h"

#include <string>

namespace engine {
class Node;
}

// Stage 12: under water, in a broken diving suit.
//
// Scene 1 is the sea bed where the hero starts: the net, the bottle and a
// spear lie about, a tentacle holds the way to the wreck (scene 2) shut, and
// a road sign points to the reef (scene 3). By the wreck the ink fish rests
// on the sand, and a falling barrel breaks a window open into the lower
// deck, where a net set on the mast catches three shrimps. A shark guards
// the hold beyond, where a good oxygen tank to mend the suit lies; the ink
// fish's cloud lets the hero pass. On the reef a jellyfish hides whenever
// the hero comes near; baited with a shrimp in the bottle it is caught, and
// its light shows the way into the shelter (scene 4) once the suit is
// mended. There the hero drills through two rocks and swims into the crack
// behind them, which wins the stage. Swimming past the shark before the ink
// kills him: the only failure.
class Stage12 : public Stage {
public:
    static Stage12* create(const StageCfg& cfg);

    bool init(const StageCfg& cfg) override;
    // The base's entry, then the anchor, the coral and the kelp of scene 1
    // drawn in front of the hero.
    void onEnter() override;

protected:
    Stage12() = default;

    // Stage12Arrivals.cpp.
    bool sceneObjTouchBegan(SceneObj* obj) override;
    void checkSceneObj(SceneObj* obj) override;

    // Stage12Events.cpp.
    void getPropCallback(Prop* prop) override;
    void usePropCallback(Prop* prop) override;
    void timelineEventCallback(const std::string& event) override;

    // The jellyfish, then the shark.
    void step(float dt) override;

private:
    // The three shrimps by the mast: taken or not, seen or not.
    void setShrimpTouchEnabled(bool touch, bool visible);
    // The jellyfish of scene 3 hides from a hero nearer than 100 and comes
    // out again once he is farther than 120, until it is baited.
    void updateJellyFish();
    // The shark of space 22 catches a hero who swims past its point before
    // the ink cloud hides him.
    void updateShark();

    // The object's touch highlight fades; nothing with null.
    static void fadeHighlight(SceneObj* object);

    // Arrivals that do more than one thing (Stage12Arrivals.cpp).
    void arriveAtShelter();
    void arriveAtTeleporter(const SceneObj* teleporter);
    void arriveAtBottlePlace();
    void arriveAtCatchBottle();
    void arriveAtRock(bool first);
    void takeShrimp();

    // The jellyfish is out of its hiding place, and touchable.
    bool m_isJellyOut = true;
    // Where the jellyfish lives; its distance to the hero is measured from
    // here.
    engine::Node* m_jellyFishNode = nullptr;
};
