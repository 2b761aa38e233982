#pragma once

#include "stage/Stage.h"

#include <string>

namespace engine {
class Node;
} // namespace engine

class GuideUI;

// Stage 1: the pirate ship, the first stage a player meets, with the
// tutorial guide.
//
// Scene 1 (below deck): the washing liquid makes the barrel slippery, the
// kicked barrel brings down the pirate Scarf behind the lower door, a change
// of clothes opens the stairs, a knock wakes the captain, the hero hides in
// the cabinet while the captain comes out and scolds the drinking pirates,
// the captain's chest gives the reel and the map, and the ladder leads out.
// Scene 2 (the deck): a patrol watches the deck while the turntable lowers
// the lifeboat in three goes; then the hero jumps in and the stage is won.
//
// Caught in scene 1 (by the captain, with the two pirates once scolded, or
// by Scarf), the hero fights and the failure layer opens 1 s after the
// fight's "FightCallBack". Caught by the patrol, scene 2 starts again.
//
// The guide (Stage1Guide.cpp) is a chain of overlay pages; `m_guideState`
// (100 to 113) selects the page to open and what closing it does.
class Stage1 : public Stage {
public:
    static Stage1* create(const StageCfg& cfg);

    bool init(const StageCfg& cfg) override;

protected:
    Stage1() = default;

    void step(float dt) override;
    bool sceneObjTouchBegan(SceneObj* obj) override;
    void checkSceneObj(SceneObj* obj) override;
    void getPropCallback(Prop* prop) override;
    void usePropCallback(Prop* prop) override;
    void timelineEventCallback(const std::string& event) override;
    // Nothing calls it: a failure always reloads the stage.
    void resetSceneCallback() override;

    // Scene 1's pieces and fields at their start.
    void initScene1();
    // Scene 2's pieces at their start; touch on and the stage unlocked.
    void resetScene2();
    // Scene 2 on show at the fixed-width design size, the hero at its start.
    void chgSceneTo2();
    // A change of clothes opens the stairs up.
    void openTP2To3();
    // The drinking pirates' two lines over their heads, once.
    void drunkPirateDialogue();
    // The captain (and, once they were scolded, the two pirates) run at the
    // hero when he stands right of the captain on the upper deck.
    void updateForCaptain();
    // The patrol runs at the hero on the deck when he is in its sight.
    void updateForPatrol();

    // The guide (Stage1Guide.cpp).

    // Opens the page of the current guide state.
    void showGuideUI();
    // On a screen narrower than the scenes, the camera pans so far that
    // the page's hole is on screen: a page may point at what lies beyond
    // the hero's part of the scene (the clothes while he knocks at the far
    // door). The scene is paused under such a page; once it runs again the
    // camera follows the hero as before.
    void panToHole(GuideUI* page);
    // A page closed: the guide acts for the player by its state.
    void guideCallback();
    // The first page, once the hero has walked past the entry hatch.
    void updateForGuide();

    // The guide's states in order: each names its page.
    static constexpr int GUIDE_FIRST = 100;
    static constexpr int GUIDE_LAST = 113;

    bool m_captainAwake = false;
    bool m_fightHandled = false;
    // Fetched by name at every start of scene 2: the patrol's timeline puts
    // a fresh node in its place.
    engine::Node* m_patrolNode = nullptr;
    int m_lifeboatCount = 0;
    // The hero's space when "StairsDown" was last touched.
    int m_touchSpace = 0;
    bool m_piratesScolded = false;
    int m_guideState = GUIDE_FIRST;
    bool m_guideStarted = false;
    bool m_drunkPending = true;
    bool m_wearingSailor = false;
    bool m_scene2GuideShown = false;

private:
    void openChest(SceneObj* chest);
    void takeReel(SceneObj* chest);
    void lowerLifeboat();
    // A chaser runs at `target` and, once there, stops, hides and sets the
    // hero fighting.
    void runAtHero(engine::Node* chaser, const engine::Vec2& target);
};
