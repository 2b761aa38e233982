#pragma once

#include "stage/Stage.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Ref;
} // namespace engine

// Stage 14: the palace.
//
// Scene 1 is the street before the palace gate: a stall with clothes, the
// scanning door of a house (space 10 outside, its upper floor space 11
// inside) and the bridge to the gate (space 12). The hero comes dressed
// "Greek"; the door lets him in only disguised with the scarf, and the
// bridge's guard lets him over only pulling the fruit cart, whose fruit lies
// upstairs. Scene 2 is the way into the palace, scene 3 its hall: a carrier
// walks the hall's floor (space 30) and catches the hero there unless he is
// away. Soap on his path makes him fall and drop the card of the room below
// (scene 7, the fluorescer), the fingerprints on the keyboard lock show its
// code, and the lock opens the other room below (scene 8, the controller),
// which locks the carrier out for good. A machine on the hall's gallery
// (space 31) drops what its three scroll boxes show onto a conveyer belt: the
// wire and the charger make a charger for the controller, which opens the
// doors upstairs (spaces 32 to 34) to the keys and the way out. Scenes 4
// and 5 are the palace's yard and a tower: a switch, the lift card, a wheel
// for a ladder that is pushed out of the tower into the yard, and a rope
// down to the palace's hall (scene 6), where an alien holds the king. The
// shield, a ladder switch and a rope swing finish the alien, the king
// speaks, and the gemstone ends the stage.
//
// The carrier's catch is the only failure.
class Stage14 : public Stage {
public:
    // What the scroll boxes show.
    enum Item { BELT = 0, WIRE = 1, BUCKLE = 2, FRAME = 3, CHARGER = 4, EYEGLASS = 5, NOTHING = 6 };
    static constexpr int SCROLL_BOXES = 3;
    // The keyboard lock's code.
    static constexpr const char* PASSWORD = "3609";

    static Stage14* create(const StageCfg& cfg);

    bool init(const StageCfg& cfg) override;
    // The base's entry, then the hero behind the scanning door's beam.
    void onEnter() override;

    // Stage14.cpp: the keyboard lock and its result. The dialog pauses the
    // scene on show and reports whether the code was right.
    void showKeyboardUI();
    void passwordInputResult(bool right);

protected:
    Stage14() = default;

    // Stage14Arrivals.cpp.
    bool sceneObjTouchBegan(SceneObj* obj) override;
    void checkSceneObj(SceneObj* obj) override;

    // Stage14Events.cpp.
    void getPropCallback(Prop* prop) override;
    void usePropCallback(Prop* prop) override;
    void timelineEventCallback(const std::string& event) override;

    // The carrier's catch, every frame.
    void step(float dt) override;

private:
    // One scroll box of the machine: its three places and the one it shows.
    struct ScrollBox {
        std::vector<int> items;
        int index = 0;
        int shown() const { return items[index]; }
    };

    // ---- Stage14.cpp: set-up, the hero's moves and the ending.

    // The scarf selected dresses the hero in it; deselected, "Greek" again.
    void propStateChgedCallback(engine::Ref* object);
    // The hero behind the scanning door's beam.
    void setActorZ();
    // The hero in front of everything in his scene.
    void setActorOnTop();
    // Out of the scanning door onto the street, and in through it and up.
    void actorOutDoorInS1();
    void actorEnterDoorInS1();
    // Into the yard's upper floor from the tower's.
    void chgSceneTo4From5Upstairs();
    // The swing down on the rope, once the rope is held and the alien down.
    void checkActorJumpDown();
    // The king's talk, one line a call: the king and the hero in turn, then
    // the gemstone.
    void showFinalDialogue();
    // The carrier on his way back over the hall's floor sees the hero there.
    void updateCarryNode();

    // ---- Stage14Belt.cpp: the scroll boxes and the conveyer belt.

    void initScrollBox();
    void touchedScrollboxChgBT1();
    void touchedScrollboxChgBT2();
    void touchedScrollboxChgBT3();
    // Box `box` (0 to 2) one place on, with the timeline of what it shows.
    void advanceScrollBox(int box);
    // The items shown go down onto the belt.
    void scrollBoxDropDown();
    // The belt has run: what the last drop makes.
    void conveyerBeltActionEnd();
    // The made thing on show and touchable, the two others away.
    void showBeltProduct(const std::string& productId);

    // ---- Stage14Events.cpp.

    // The three keys are held one at a time: the others go back in place.
    void pickKey(const char* name);

    // ---- Stage14Arrivals.cpp: the longer arrivals.

    void arriveAtCloth(SceneObj* cloth);
    void arriveAtVehicle();
    void arriveAtScanningDoor();
    void arriveAtBridge();
    void arriveAtDoorDown2();
    // The arrivals written as rows of a table (the stairs, the doors that
    // show the hero, the things made, the ways between scenes 4 and 5);
    // false when the object has no row.
    bool arriveAtRow(SceneObj* object);
    // Touch off, and the hero walks on past the stairs to `onward`.
    void goOnStairs(SceneObj* onward);
    // Gives `propId` unless it is held, and the object leaves.
    void pickMadeThing(SceneObj* place, const std::string& propId);
    // The start point's node moves to where `place` lies.
    static void moveStartPoint(SceneObj* start, const engine::Node* place);
    // setObj for an object in hand (nothing with null), beside the base's by
    // id.
    using Stage::setObj;
    static void setObj(SceneObj* object, bool touchable, bool shown);

    // The hero's space at the last touch on an object (before the walk).
    int m_heroSpaceAtTouch = 0;
    // The scanning door's scan runs (from its start to its end event).
    bool m_isScanning = false;
    // The hero asked the door to scan him: its end lets him in or not.
    bool m_isScanRequested = false;
    // The soap lies on the carrier's way.
    bool m_isSoapPlaced = false;
    // The carrier is gone for good.
    bool m_isCarrierRemoved = false;
    // The carrier is off the hall's floor: no catch.
    bool m_isCarrierAway = true;
    bool m_isAlienKilled = false;
    // Lines of the king's talk shown so far.
    int m_finalDialogueStep = 0;
    std::array<ScrollBox, SCROLL_BOXES> m_scrollBoxes;
    // What the last drop sent down the belt, box by box.
    std::array<int, SCROLL_BOXES> m_droppedItems{};
};
