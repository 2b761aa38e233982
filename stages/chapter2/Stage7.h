#pragma once

#include "stage/Stage.h"

#include <cstdint>
#include <string>

namespace engine {
class Event;
struct Acceleration;
} // namespace engine

// Stage 7: the house of the mask and the hall of the balance.
//
// Scene 1 is a house: a hall (space 12) with doors to the rooms 10, 13, 14
// and 15, and behind a wall the joss room (spaces 16 and 17). The mask
// ("Nubies") drops from its shelf in room 15 when the device is tilted;
// while the hero wears it, hidden things show (a wall, an open coffin, the
// right order of the goods), and the objects that need it react to a touch
// made with it on. Four goods (helmet, sickle, crown, a second head) come
// free one after the other (Stage7House.cpp), the statue's quiz among them
// (Stage7Question), and go on four pedestals in the order only the mask
// shows (Stage7Goods.cpp); a dial then opens the door to scene 2.
//
// Scene 2 is the hall of the balance (spaces 20 to 25), where five ghosts
// seen only through the mask walk in turn and drop their goods on the
// balance (Stage7Ghosts.cpp); the painting (Stage7Puzzle) brings down the
// ladder, stairs only the mask shows lead on to a switch that sends the
// ghosts down, leaving their goods (Stage7Hall.cpp). Good A on the balance
// opens the joss door, which leads back into the joss room and to the key
// that ends the stage; any other good opens the bridge under the hero, who
// falls: the only way to lose.
//
// Every touch takes the mask off; whether it was on when the object was
// touched is what the arrival looks at.
class Stage7 : public Stage {
public:
    // A pedestal, the scene object and node "Prop1" to "Prop4".
    enum PropInstallNumbers : int32_t { PEDESTAL_1 = 1, PEDESTAL_2, PEDESTAL_3, PEDESTAL_4 };
    // The goods and the ghosts of scene 2, A to E; 0 for none.
    enum GoodsType : int32_t { GOODS_NONE = 0, GOODS_A = 1, GOODS_B, GOODS_C, GOODS_D, GOODS_E };

    static constexpr int PEDESTALS = 4;
    static constexpr int GHOSTS = 5;

    // The spaces the stage names.
    static constexpr int SPACE_DISPLAY_ROOM = 10;
    static constexpr int SPACE_HALL = 12;
    static constexpr int SPACE_COFFIN_ROOM = 14;
    static constexpr int SPACE_MASK_ROOM = 15;
    static constexpr int SPACE_JOSS_ROOM = 16;
    static constexpr int SPACE_ALTAR = 17;
    static constexpr int SPACE_LADDER_FLOOR = 20;
    static constexpr int SPACE_LADDER_FOOT = 21;
    static constexpr int SPACE_LANDING = 22;
    static constexpr int SPACE_GALLERY = 23;
    static constexpr int SPACE_BRIDGE = 24;

    static Stage7* create(const StageCfg& cfg);

    bool init(const StageCfg& cfg) override;
    // The accelerometer goes off with the stage, which is its only user.
    void onExit() override;

    // The statue's quiz, opened afresh (an earlier one removed first).
    void showQusetionUI();
    // The quiz's last answer was right: the statue rises.
    void doCompleteQusetion();
    // The painting was put back together: with the mask on when it was
    // opened, the ladder comes down; without it, only the hero's hint.
    void doCompletedPuzzle(bool withMask);

protected:
    Stage7() = default;

    // Stage7.cpp: the touch rules and the dispatch to the two scenes.
    void step(float dt) override;
    bool sceneObjTouchBegan(SceneObj* obj) override;
    void checkSceneObj(SceneObj* obj) override;
    void getPropCallback(Prop* prop) override;
    void usePropCallback(Prop* prop) override;
    void timelineEventCallback(const std::string& event) override;
    // 2 s after the ending dialogue's hook, the success layer.
    void completedDialogueCallback() override;

private:
    // Stage7.cpp: set-up, the mask and the tilt.
    void initScene1();
    void initScene2();
    // The mask is put on or taken off: "NOTIFACATION_PROP_STATE_CHG".
    void propSelectCallBack(engine::Ref* object);
    // The stage's acceleration listener: a tilt in room 15 drops the mask.
    void onAcceleration(engine::Acceleration* acceleration, engine::Event* event);

    // Stage7House.cpp: scene 1.
    // Each answers true when the id (or event) is one of scene 1's.
    bool arriveInHouse(SceneObj* obj);
    bool getPropInHouse(Prop* prop);
    bool usePropInHouse(Prop* prop);
    bool houseTimelineEvent(const std::string& event);
    // Per frame: what the mask shows in scene 1.
    void updateVisible();
    // A door's arrival: the side walk, whose end leads through.
    void walkIntoDoor(int door);
    // At the end of the side walk: the hero out through door m_doorNumber.
    void doActorOutDoor();
    // Back from the joss door into the joss room of scene 1.
    void enterJossRoom();
    void doGoToJossRom();

    // Stage7Goods.cpp: the four goods and their pedestals.
    void setPropsVisible(bool touchable, bool visible);
    // The good selected in the inventory goes on pedestal k; false when
    // none of the four is selected.
    bool doInstallProp(SceneObj* pedestal, PropInstallNumbers k);
    // The good was handed back from its pedestal.
    void getInstallProp(const std::string& id);
    void setPropNotInstall(int k);
    // All four found: the message and the pedestals come up.
    void doGet4Props();
    // Per frame: all four on their right pedestals open the dial's wall.
    void updateInstallProp();
    // The first pick-up of a good of the pedestals (its state 0); later
    // ones hand it back from a pedestal. False for any other prop.
    bool pickUpGood(Prop* prop);
    // One more of the crown and the second head found.
    void countCrownOrHead2();

    // Stage7Hall.cpp: scene 2, the hall of the balance.
    // The door of scene 2 back into the house.
    static constexpr int DOOR_BACK_TO_HOUSE = 10;
    // Each answers true when the id (or event) is one of scene 2's.
    bool arriveInHall(SceneObj* obj);
    bool hallTimelineEvent(const std::string& event);
    // Per frame: what the mask shows in scene 2.
    void updateScene2Visible();
    void updateScene2PeopleVisible();
    // Per frame: the hero on the open bridge falls; the bridge's
    // teleporters are off while it is open.
    void updateBridge();
    // The painting opened, with the mask as it was at the touch.
    void showPuzzleUI();
    // The fall: the hero's place taken by his falling picture.
    void fallFromBridge();
    // The hero sent straight to a point of the other floor, in `space`.
    void sendHeroUpOrDown(const std::string& teleporter, const std::string& path, int space);

    // Stage7Ghosts.cpp: the ghosts of scene 2, their goods and the balance.
    // The ghosts' good selected in the inventory, GOODS_NONE for none.
    GoodsType selectedGhostGood() const;
    // Ghost A's first walk, at the first entry into scene 2.
    void startFirstGhost();
    // A ghost's good handed over or used at the balance; false for other props.
    bool getGhostGood(Prop* prop);
    bool useGhostGood(Prop* prop);
    // The ghosts' and the balance's frame events; false for others.
    bool ghostTimelineEvent(const std::string& event);
    // A good drops on the balance: it leaves the left.
    void runGoodsAction(const std::string& goodsTimeline);
    // Ghost n is next: it walks, or after the switch it goes down.
    void runNextPeopleAction(const std::string& walk, const std::string& down, GoodsType n);
    // The next ghost goes down, at most five in all.
    void runNextDownAction(const std::string& down);
    // A ghost's timeline played as a new node beside "ActionNode".
    void playBesideGhosts(const std::string& timeline);

    // How many of "GoodsCrown" and "GoodsHead2" were picked up the first time.
    int32_t m_crownHeadCount = 0;
    bool m_maskMsgShown = false;
    // The door the hero last walked through, 1 to 10.
    int32_t m_doorNumber = 0;
    // The mask is selected: the hero wears it.
    bool m_wearMask = false;
    // The mask was on when the last object was touched.
    bool m_maskAtTouch = false;
    bool m_wallOpened = false;
    bool m_coffinOpened = false;
    bool m_maskDropped = false;
    // Pedestal k holds a good (index k - 1).
    bool m_installed[PEDESTALS] = {false, false, false, false};
    bool m_propMsgShown = false;
    // A good's state: 0 not yet found, 1 carried (or taken back), 2 on a
    // wrong pedestal, 3 on its right one; and the pedestal it was last put on.
    int32_t m_sickleState = 0;
    int32_t m_helmetState = 0;
    int32_t m_crownState = 0;
    int32_t m_head2State = 0;
    int32_t m_sickleSlot = 0;
    int32_t m_helmetSlot = 0;
    int32_t m_crownSlot = 0;
    int32_t m_head2Slot = 0;
    // Scene 2: the last good dropped on the balance was not good A.
    bool m_notGoodsA = false;
    // Scene 2: the bridge over space 24 is open.
    bool m_bridgeOpen = false;
    // Scene 2: the ghost walking now.
    GoodsType m_curPeople = GOODS_NONE;
    // Scene 2: the good the hero last put on the balance.
    GoodsType m_balanceGood = GOODS_NONE;
    // Scene 2: ghost descents started, at most five.
    int32_t m_downCount = 0;
    // Scene 2: the hero's space when "Ladder" was last touched.
    int32_t m_ladderSpace = SPACE_LADDER_FOOT;

    // The four goods of the pedestals, each with its state and slot field
    // (Stage7Goods.cpp).
    struct PedestalGood;
    static const PedestalGood PEDESTAL_GOODS[PEDESTALS];
};
