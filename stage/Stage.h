#pragma once

#include "stage/GameModel.h"
#include "stage/PropMgr.h"
#include "stage/StageCfg.h"
#include "stage/StageProbe.h"
#include "stage/StepMgr.h"
#include "stage/TimelineMgr.h"

#include "foundation/BaseLayer.h"

#include "engine/actions/Action.h"
#include "engine/base/RefVector.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class MoveTo;
class Sprite;
class Timeline;
class Touch;
} // namespace engine

class Actor;
class DialogueUI;
class GameScene;
class GameUI;
class Prop;
class PropUI;
class SceneObj;
struct TimelineCfg;

// The layer every stage is played on, and the base of the stage classes.
//
// It builds the scene layers from the stage's scene files (one on show, the
// others parked), holds the stage's model and tables, the hero, the inventory
// bar and the speech bubble, turns touches into walks, follows the hero with
// the camera, and relays the timelines' frame events. What makes one stage
// differ from another happens in the hooks below, which the stage classes
// override; the rest of their work is done with the operations listed here.
//
// Life: made by the stage factory through its class's create (constructor,
// then init with the stage's row); started by the engine's entry hook (scene
// 1 on show, the opening text, touch on 1.8 s later); destroyed with its
// scene when the loading scene replaces it. A stage is locked by the ending,
// success or failure, and nothing unlocks it.
class Stage : public BaseLayer {
public:
    static constexpr const char* TOUCH_LIGHT_PICTURE = "touch_light.png";
    static constexpr const char* SCENE_CHANGE_SOUND = "camera_out.mp3";
    // A layer not on show sits here, hidden and paused, out of every touch.
    static constexpr float PARKED = 10000;
    // The design size the camera works against.
    static constexpr float DESIGN_WIDTH = 1136;
    static constexpr float DESIGN_HEIGHT = 640;
    // Horizontal scales of the hero (and of the figures drawn like him): his
    // art faces left at 1.
    static constexpr float FACE_LEFT = 1.0f;
    static constexpr float FACE_RIGHT = -1.0f;

    ~Stage() override;

    // The engine's entry hook: shows scene 1 with the hero at its start,
    // plays the opening and schedules the per-frame update.
    void onEnter() override;
    // Every frame unless locked: the hero, his road height, the camera and
    // the stage's step hook.
    void update(float dt) override;

    // ---- The stage's own virtual operations, in slot order.

    // Sets the stage up from its row of the stage table: the touch listener,
    // the observers, the scene layers and the stage's tables. Every override
    // calls Stage::init first and returns false when it fails.
    using BaseLayer::init;
    virtual bool init(const StageCfg& cfg);
    // Pause / resume the stage layer itself and the scene on show with all
    // its descendants; the HUD, the bar, the bubble and dialogs go on.
    virtual void pauseCurScene();
    virtual void resumeCurScene();

protected:
    // Whether a touched object starts a walk; false keeps the hero still.
    virtual bool sceneObjTouchBegan(SceneObj* obj);
    // The stage's puzzle logic, by the id of the object the hero reached,
    // when no prop was handed over there and the selected prop does not
    // target it.
    virtual void checkSceneObj(SceneObj* obj) = 0;
    // An item entered the inventory (after the pick-up animation was set).
    virtual void getPropCallback(Prop* prop) = 0;
    // An item was used.
    virtual void usePropCallback(Prop* prop) = 0;
    // Every frame event of the stage's timelines and the hero's animations.
    virtual void timelineEventCallback(const std::string& event) = 0;
    // Every frame, unless the stage is locked.
    virtual void step(float dt) = 0;
    // One second after showCompletedDialogue.
    virtual void completedDialogueCallback();
    // Nothing calls it; kept as a slot the stage classes may fill.
    virtual void resetSceneCallback();

    // ---- The stage's touch handlers (its listener's four callbacks).

    // Swallows every touch; see the source for what a touch does.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // Ends the touch as onTouchEnded does.
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);

public:
    // ---- Lifecycle.

    // A copy of the stage's row.
    StageCfg getCFG() const { return m_cfg; }
    void loadSceneObjs(const std::string& name);

    // ---- Scenes, camera and touch.

    // Builds scene layer n from "scene_CC_SS_NN", parked and hidden.
    void addScene(int n);
    // Shows scene n, places the hero at the start point for (n, the scene
    // before), plays the scene-change sound and counts the change for the
    // gift balloon.
    void chgScene(int n);
    // chgScene(n), then the hero one z-order step below the named node.
    void chgScene(int n, const std::string& nodeName);
    // Swaps two layers on screen; the hero and the scene numbers stay.
    void chgScene(int from, int to);
    // Layer n on show and running, every other one parked and paused.
    void showScene(int n);
    GameScene* getScene(int n) const;
    GameScene* getCurScene() const;
    void pauseScene(int n);
    void resumeScene(int n);
    // The node and all its descendants.
    void pauseNode(engine::Node* node);
    void resumeNode(engine::Node* node);
    // Moves the hero into the scene on show, at the start point for (the
    // current, the last) scene.
    void showActor();
    // The hero in the default pose, in `space`, at z-order `z` facing by
    // `scaleX`, at the named node.
    void showActor(int space, int z, float scaleX, const std::string& nodeName);
    // The same with the hero's present z-order and facing.
    void showActor(int space, const std::string& nodeName);
    // The hero one z-order step below the named node, drawn over him; nothing when either is missing.
    void putHeroBelow(const std::string& nodeName);
    // The same below a node in hand.
    void putHeroBelow(const engine::Node* node);
    // The named scene-file node shown or hidden; nothing when no layer has it.
    void showNode(const std::string& nodeName, bool shown);
    // The same for a node in hand; nothing for null.
    static void showNode(engine::Node* node, bool shown);
    // Where `node` stands among the children of `space`, in world space when `space` is null.
    static engine::Vec2 positionIn(const engine::Node* node, const engine::Node* space);
    void updateActorOnRoad();
    void updateSceneMove();
    // The touch light at `point`, in the stage's coordinates.
    void showTouchLight(const engine::Vec2& point);

    // ---- Paths, walks and arrival.

    void cleanAI();
    void searchPath(SceneObj* obj);
    void searchPath(const std::string& id);
    void searchPath(int fromSpace, int toSpace);
    bool isReverse(const int& fromSpace, const int& destSpace) const;
    void nextAI();
    void gotoSceneObj(SceneObj* obj);
    void gotoSceneObj(const std::string& id);
    void checkNext(SceneObj* obj);
    void reachedSceneObj(SceneObj* obj);
    void actorStopCallback(engine::Ref* object);
    void setActorDirection(const engine::Vec2& point);
    // The hero shown or hidden, his horizontal scale (his facing) and his
    // z-order; nothing before he is made.
    void setHeroVisible(bool visible);
    void setHeroScaleX(float scaleX);
    void setHeroZ(int z);
    // The hero into `space`, the one he was in becoming his last space.
    void moveHeroToSpace(int space);
    // Whether the hero is in `space`; false before he is made.
    bool isHeroInSpace(int space) const;
    // The hero through a teleporter he reached: into its far space, then on to his walk's next leg.
    void passTeleporter(const SceneObj* teleporter);
    float getDuration(const engine::Vec2& from, const engine::Vec2& to, float secondsPerUnit) const;
    engine::MoveTo* createMoveTo(const engine::Vec2& from, const engine::Vec2& to, float secondsPerUnit) const;
    void mergeObj(int a, int b);
    void setSceneObjTouchBySpace(int space, bool touchable);
    // The object of that id: its touch switched and its node shown or
    // hidden; nothing when the model has no such object.
    void setObj(const std::string& id, bool touchable, bool shown);
    // The teleporter of that id let through or shut; nothing when the model
    // has no such object.
    void enableTeleporter(const std::string& id, bool enabled);
    // The object's intro (its bubble on arrival) cleared; nothing for an unknown object.
    void clearIntro(const std::string& id);
    // The object's intro set to the text of a text id (an empty id clears it).
    void setObjIntro(const std::string& id, const std::string& textId);
    // The object moved into `space`, where walks and space-wide switches find it.
    void setObjSpace(const std::string& id, int space);
    void setSceneObjAniBySpace(int space, const std::string& aniName);

    // ---- Props.

    void getPropNotification(engine::Ref* object);
    void useProp(Prop* prop, bool force);
    void useProp(const std::string& id, bool force);
    void usePropNotification(engine::Ref* object);
    void erasePropWithoutAnyEffect(const std::string& id);
    // Combines two selected items when they match; asked by the inventory
    // bar after every tap on an item. A pair whose first item names no
    // result of the prop table is passed over (a blank item would come),
    // so its partner's result may make it.
    bool isPropActiveToProp();
    // A new item of that id into the inventory, as if picked up; an id the prop table lacks is logged.
    void giveProp(const std::string& id);

    // ---- Timelines and frame events.

    engine::Timeline* createActionTimeline(const std::string& file, const std::string& animation, bool loop);
    engine::Timeline* runTimelineAction(const std::string& id);
    engine::Timeline* runTimelineAction(const TimelineCfg& cfg);
    engine::Timeline* runTimelineAction(engine::Node* node, const std::string& file, bool replace,
                                        const std::string& animation, bool loop);
    // The observer of NOTIFACATION_TIME_LINE_EVENT. It has a name of its
    // own: as an overload of the timelineEventCallback hook the two would
    // hide each other in the stage classes.
    void timelineEventNotification(engine::Ref* object);
    void resetAllSceneObjNode();
    void newTimelineNode(engine::Node* parent, int z, const std::string& id);
    void newTimelineNode(engine::Node* node, const std::string& id);
    void newActorTimelineNode(const std::string& id);
    // The hero's animation by timeline id: the row's file, looped as the row
    // says, playing or held at its first frame; a row that blocks touch
    // switches touch off. An empty or unknown id changes nothing.
    void actorBinding(const std::string& id, bool play);
    void actorRestoreNormalPose();
    void setActorNormalPose(const std::string& id);
    void removeCsbNode(const std::string& name);
    void delayFadeIn(const std::string& name);
    void delayFadeOut(engine::Node* node);
    // `then` run `seconds` from now by an action of the stage layer, tagged `tag` for stopActionByTag.
    void runDelayed(float seconds, std::function<void()> then, int tag = engine::Action::INVALID_TAG);

    // ---- Dialogue, ending, success and failure.

    void showDialogue(const std::string& text, bool autoHide);
    void showDialogue(const std::string& textId, engine::Vec2 pos, bool flipped, bool autoHide);
    void showDialogueWithTID(const std::string& textId, bool autoHide);
    void hideDialogue();
    // The text of a text id in the hero's bubble, fading out on its own.
    void say(const std::string& textId);
    // The hero and the speaker drawn by the named node turned toward each other.
    void setSpeakDirection(const std::string& nodeName);
    // One of the hero's three lines of thanks (`thanks`) or of refusal, drawn at random, said as `say` does.
    void showDialogWithPeople(bool thanks);
    // The opening text 0.8 s after entry, the touch switch on 1 s later.
    void showBeganDialogue();
    void showCompletedDialogue();
    void showSuccessedUI();
    void showFailedUI();
    void doneStep(const std::string& stepName);
    void addGifts(engine::Ref* object);

    // ---- Gift offers.

    // Whether a gift balloon may be scheduled now: a rewarded video is
    // ready, the stage is not locked, and the first balloon of the stage,
    // or a later one once enough scene changes were counted with the touch
    // on.
    bool isCanShowAction();
    // Schedules a balloon 6 to 15 s from now when allowed; called at every
    // scene change.
    void doGiftAction();
    // After a tap on the balloon: the video offer when a video is still
    // ready, and the touch back on.
    void doGiftAds();
    // A balloon is scheduled, flying or its offer open; cleared when the
    // balloon flies off untapped or the offer closes.
    bool isGiftShowing() const { return m_isGiftShowing; }
    void setGiftShowing(bool showing) { m_isGiftShowing = showing; }

    // ---- For the inventory bar, the in-stage dialogs, tests and the play
    // harness.

    bool isLock() const { return m_isLock; }
    bool isTouchEnable() const { return m_isTouchEnable; }
    void setTouchEnable(bool on) { m_isTouchEnable = on; }
    GameModel& getModel() { return m_model; }
    // The step chain, for the hint button.
    StepMgr& getStepMgr() { return m_stepMgr; }
    const GameModel& getModel() const { return m_model; }
    PropUI* getPropUI() const { return m_propUI; }
    GameUI* getGameUI() const { return m_gameUI; }
    Actor* getActor() const { return m_actor; }
    // A snapshot of where the stage stands (StageProbe.h).
    StageProbe probe() const;
    // The object a touch at `worldPoint` picks: the first touchable object
    // of the table whose node's box holds the point; null when none does.
    SceneObj* findSceneObjAt(const engine::Vec2& worldPoint) const;

protected:
    // Builds the hero and the fixed children; init does the rest.
    Stage();

    // What every stage class's create does with the stage it made (its
    // constructor being its own): init with the row, then the autorelease
    // pool; the stage freed and null when init fails.
    //     Stage1* Stage1::create(const StageCfg& cfg) { return createStage(new Stage1(), cfg); }
    template <class StageClass>
    static StageClass* createStage(StageClass* stage, const StageCfg& cfg)
    {
        Stage* base = stage;
        if (!base->init(cfg)) {
            delete stage;
            return nullptr;
        }
        stage->autorelease();
        return stage;
    }

    // The bubble placed and filled: shown at once, faded out later when
    // `autoHide`, with its sound.
    void showDialogueBubble(bool autoHide);
    // The success or the failure layer over the stage.
    void openEndingLayer(bool success);

    StageCfg m_cfg;
    GameModel m_model;
    StepMgr m_stepMgr;
    TimelineMgr m_timelineMgr;
    PropMgr m_propMgr;
    // The heads-up layer.
    GameUI* m_gameUI = nullptr;
    PropUI* m_propUI = nullptr;
    // Holds the scene layers; the camera moves and scales it.
    engine::Node* m_sceneNode = nullptr;
    DialogueUI* m_dialogueUI = nullptr;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
    // The stage holds one reference of its own from construction on.
    Actor* m_actor = nullptr;
    // The last touch on a touchable object, in the hero's parent's space.
    engine::Vec2 m_touchPos;
    engine::Sprite* m_touchLight = nullptr;
    bool m_isLock = false;
    int m_curScene = 1;
    int m_lastScene = 0;
    bool m_isTouchEnable = false;
    // The walk queue: teleporters still to take, then the target.
    engine::RefVector<SceneObj> m_pathObjs;
    // Dead-end spaces of the current path search.
    std::vector<int> m_invalidSpaces;
    bool m_isPathFound = false;
    // The pose a walk ends in and the hero returns to on request.
    std::string m_normalPose;
    int m_giftSceneNums = 0;
    bool m_isGiftShowing = false;
    bool m_isFirstGift = true;
    // The success and the failure layer each open once per play.
    bool m_isSuccessShown = false;
    bool m_isFailShown = false;
};
