#pragma once

#include "stage/Stage.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
} // namespace engine

class DialogueUI;

// The pirates' gold split and its vote, edited in place by the coin dialog.
struct CoinShares {
    int votes = 0; // pirates who agreed with the split
    int cyclopia = 0;
    int pipe = 0;
    int scarf = 0;
    int captain = 0;
    int hero = 0;
};

// Progress of the pirates' talk in scene 3, 0 (silent) to 17; 13 is never
// reached.
using TalkStep = int;

// Stage 5: the pirates' island.
//
// Scene 1 (the island at night): the torch from its tent, lit at the
// campfire, burns the thorns before the ramp to the middle ledge; the hive
// dropped from there sends its bees at the scarf pirate, who patrols the path
// the hero must cross (see Stage5Dangers.cpp); arrows, jumps and a slide
// carry the hero between the ledges. Scene 2 (the cave, dark until its
// torches burn): the ring raises the stairs, the first wall torch shows the
// number, the cube goes into its hole, the number panel takes the number
// (Stage5Calculator.cpp), which wakes the pirates on the island and brings
// them into the cave, where the turned mirror scares them off (the cave's
// pieces are in Stage5Cave.cpp). Back on the island the hero dresses as a
// pirate and goes on to their camp (scene 3, Stage5Camp.cpp): he listens to
// their quarrel, splits their 30 coins in the coin dialog so that two of
// them vote for it, and takes his share to the stone door, which opens for
// 27 coins or more and wins the stage.
//
// Lost when a pirate catches the hero, the bees sting him, the vote goes
// against him or his gold is too little: the failure layer follows.
class Stage5 : public Stage {
public:
    static Stage5* create(const StageCfg& cfg);

    bool init(const StageCfg& cfg) override;

    // The number on the number panel.
    int getCalcValue() const { return m_calcValue; }
    TalkStep getTalkStep() const { return m_talkStep; }
    // The split being made; the coin dialog edits it in place.
    CoinShares* getCoins() const { return m_coins.get(); }

    // The coin dialog's confirm: the hero's share as the "Gold" item, then
    // the captain's objection and the vote.
    void doGoldComplete();
    // The coin dialog's close: every share back to nothing.
    void reSetCoins();
    // One line of a pirate in `bubble` over the node `nodeName`.
    void setTalkDialog(const std::string& nodeName, const std::string& textId, const std::string& sound,
                       DialogueUI* bubble);
    bool isOnPatrolPath() const { return m_onPatrolPath; }
    engine::Node* getLightHolder() const { return m_lightHolder; }

protected:
    // The stage's pointers start null; the rest as the members say.
    Stage5();

    void step(float dt) override;
    bool sceneObjTouchBegan(SceneObj* obj) override;
    void checkSceneObj(SceneObj* obj) override;
    void getPropCallback(Prop* prop) override;
    void usePropCallback(Prop* prop) override;
    void timelineEventCallback(const std::string& event) override;
    void completedDialogueCallback() override;
    // Unlocks the stage and sets the three scenes up again; nothing calls it.
    void resetSceneCallback() override;

    void initScene1();
    void initScene2();
    void initScene3();

    // Once the hero wears the pirate costume, dresses the figure of a
    // scripted move (a skeleton node of that name) in `costume` too.
    void chgActionZarboSkin(const std::string& nodeName, const std::string& costume);
    // Every object walked to with exactly "ZarboWalk" gets `animation`.
    void setObjsAnimation(const std::string& animation);

    // The cave (Stage5Cave.cpp): its darkness on the first entry, the wall
    // torches' lights.
    void enterCave();
    void toScene2();
    void doCliper();
    // The hero into the light holder: he shows through the cave's darkness
    // as the torches' lights do.
    void moveHeroIntoLight();
    // The cut to the island where the pirates wake, and back into the cave.
    void scene2ToScene1();
    void scene1ToScene2();
    void piratesRunOff();
    void openPicturePanel();

    // Dangers (Stage5Dangers.cpp).

    // The hero's z-order by his space in scene 1; the bees on the path.
    void updateActor();
    // The patrol, and the pirates who recognise the hero in the cave and
    // the camp.
    void updateScarf();
    // Whether the dropped hive's bees reach `node`: horizontally strictly
    // within a tenth of the hive's width.
    bool isBeeCanRunPeople(engine::Node* node) const;
    // A pirate runs at the hero and fights him; the stage locks.
    void pirateDoFight(const std::string& nodeName, const std::string& file, bool stopParent);
    void dropHive();
    // The bee and fight events; true when `event` was one of them.
    bool beeTimelineEvent(const std::string& event);

    // The pirates' talk, the coin split, the vote and the stone door
    // (Stage5Camp.cpp).

    // A touch in the camp steps the talk on; false keeps the hero still.
    bool talkTouchBegan();
    // The arrival at "Scene1ToScene3": the talk starts 1 s later.
    void startTalk();
    void arriveAtChest();
    void arriveAtKickPoint();
    // Opens the coin dialog, with its explanation page when `explain`.
    void showGoldCoinUI(bool explain);
    // The talk's and the vote's frame events; true when `event` was one of them.
    bool talkTimelineEvent(const std::string& event);
    void arriveAtStoneDoor();
    void arriveAtFailPoint();

    // The number panel (Stage5Calculator.cpp).

    void showCalculator();
    void setNumberBTsEvent();
    void setSureBTEvent();
    void setDeleteBTEvent();
    void setCloseBTEvent();
    // The panel's text shows the number.
    void updateTextNumber();
    // Digits on the panel: a digit is taken while the number has at most 6.
    void typeDigit(int digit);
    void deleteDigit();
    void closeCalculator();
    void confirmCalculator();

    engine::Node* m_lightHolder;
    int m_beeState = 0;
    bool m_onPatrolPath = false;
    // The hero's space at the last touch on "StoneStairs".
    int m_touchSpace = 0;
    int m_calcValue = 0;
    bool m_piratesLooking = false;
    bool m_cubeInserted = false;
    TalkStep m_talkStep = 0;
    DialogueUI* m_talkBubble;
    std::unique_ptr<CoinShares> m_coins;
    // The "Gold" row's own intro text, with its "%d" for the hero's share.
    std::string m_goldIntro;

private:
    // A node built from a scene file, added to `parent` at z-order `z`.
    static engine::Node* addFileNode(engine::Node* parent, const std::string& file, int z);
    // A scripted move: the hero hidden while the file shows his figure (the
    // markers) climbing, jumping or sliding from `obj`.
    void startActorAction(SceneObj* obj, const std::string& file, const std::vector<std::string>& markers);
    // Its end: the hero at the marker in `space` at z-order `z`; the
    // animation layer goes.
    void endActorAction(const std::string& marker, int space, int z);
    // The z-order of the named node (the hero's z-order when it is missing).
    int zOrderOf(const std::string& nodeName) const;
    void setBotanyOnFire();
    // The tent's costume: the hero dressed as a pirate.
    void changeClothes();
    void takeTorch();
};
