#pragma once

#include "stage/RetainedPtr.h"
#include "stage/Stage.h"

#include "engine/base/Geometry.h"

#include <string>

namespace engine {
class Node;
class Ref;
} // namespace engine

// Stage 8: the pig, the trampoline and the plane.
//
// Scene 1 (the pig yard): a sentry watches the ground (space 10) right of
// his marker; the stairs take the hero up to the walkway (space 11) unseen.
// From the walkway he opens the pig's pen, takes the fodder and feeds the
// basin on the lift platform and the basin on the wood; the pig follows its
// food onto the lowered platform, rides up and walks out onto the wood, and
// drops from there onto the trampoline (space 12), which throws a hero who
// stands on it into the tree (space 13). The pig's fall alerts the sentry;
// the vine in the tree drops the hero onto him (Stage8Yard.cpp). Scene 2:
// the hero rolls down the slope with the stone into scene 3, the valley of
// the broken plane (spaces 30, 31 and 32 bottom to top, joined by the vine
// and the monkey's rope), where three knocks break the stone, the frightened
// monkey drops a backpack, and the parts, one of them caught with a spring
// jump, the tape and the balloon make the plane fly off (Stage8Events.cpp).
//
// Lost when the sentry catches the hero on the ground, or when he still
// stands at the wood's basin as the pig walks up to it and falls.
class Stage8 : public Stage {
public:
    // Spaces of the scene-object table that the stage tests or sets.
    static constexpr int GROUND_SPACE = 10;
    // The top of the stairs; the platform's basin joins it while raised.
    static constexpr int WALKWAY_SPACE = 11;
    static constexpr int TRAMPOLINE_SPACE = 12;
    static constexpr int TREE_SPACE = 13;
    // Scene 3's levels, bottom to top.
    static constexpr int VALLEY_SPACE = 30;
    static constexpr int LEDGE_SPACE = 31;
    static constexpr int TOP_SPACE = 32;

    static Stage8* create(const StageCfg& cfg);

    bool init(const StageCfg& cfg) override;

protected:
    Stage8() = default;

    void step(float dt) override;
    bool sceneObjTouchBegan(SceneObj* obj) override;
    void checkSceneObj(SceneObj* obj) override;
    void getPropCallback(Prop* prop) override;
    void usePropCallback(Prop* prop) override;
    void timelineEventCallback(const std::string& event) override;

    // A selected spring makes the hero jump where he stands.
    void propStateChgedCallback(engine::Ref* object);

    // The yard (Stage8Yard.cpp).

    // The sentry catches the hero on the ground right of his marker, or
    // anywhere on it once alerted; not on the stairs, not after the
    // trampoline.
    void updateSentryInScene1();
    // The pen is open and the lowered platform's basin is fed.
    bool isPigGotoPlatformEnable() const;
    // The pig walks onto the platform, once.
    void checkPigGotoPlatform();
    // The pig on the raised platform walks to the fed wood, once.
    void checkPigGotoWood();

    // The plane (Stage8Events.cpp).

    // All four parts are packed onto the plane.
    bool isTapeEnable() const;
    // The plane's intro tells what it lacks next.
    void setPlaneDialogue();
    // In the middle level, with the point one hero width ahead of him
    // strictly between the wing's two markers.
    bool isPickWingEnable() const;

    // No scene object was touched since the hero reached `id`.
    bool isReachedObj(const std::string& id) const;

    // The hero's space at the last touch on a scene object.
    int m_touchSpace = 0;
    // Arrivals at the stone of scene 3.
    int m_stoneKnocks = 0;
    bool m_platformUp = false;
    // On the way up the stairs: the sentry ignores the hero meanwhile.
    bool m_onStairs = false;
    // The object whose arrival ran last; a touch on a scene object clears it.
    RetainedPtr<SceneObj> m_lastReached;
    // The pig has come down: the sentry looks at the whole ground.
    bool m_sentryAlerted = false;

private:
    // Arrivals that need more than a line (Stage8.cpp and Stage8Yard.cpp).
    void openPen(SceneObj* pen);
    void switchPlatform();
    // The selected fodder into the basin, its food shown; false without
    // the fodder selected.
    bool feedBasin(SceneObj* basin, engine::Node* food);
    void enterValleyFromSlope();
    void openBackpack();
    void knockStone(SceneObj* stone);
    // The stone's answer to the latest knock.
    void stoneAnswers(SceneObj* stone);
    // The tape or the balloon at the plane, when its time has come.
    void useOnPlane();

    // The sentry runs at the hero and fights him.
    void catchHero(engine::Node* sentry);
    // The plane flies off with the parts on.
    void planeFlies();
};
