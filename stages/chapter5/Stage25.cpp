/*
 * Sets up stage 25, routes its touches, opens its dialogs and switches the rooms of scene 3. Entry
 * and reset share the same three set-up methods, so a value that must start afresh belongs in one
 * of them. Dialogs receive the stage and report back through the complete methods, which record a
 * step and start the timeline that follows. During the boss's exchange m_bossTalkState turns
 * ordinary touches into the next line. The open room is kept in m_scene3SpaceType, from which a
 * resume restores the rooms.
 */
#include "stages/chapter5/Stage25.h"

#include "stages/chapter5/S25RadioUI.h"
#include "stages/chapter5/S25RetroSnaker.h"
#include "stages/chapter5/S25Scene1ControlUI.h"
#include "stages/chapter5/S25Scene3PuzzleUI.h"

#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"
#include "stage/Actor.h"
#include "stage/DialogOpener.h"
#include "stage/SceneObj.h"

#include "engine/nodes/Label.h"

namespace {

// What a touch on an object makes the hero walk to instead.
const struct {
    const char* touched;
    const char* walkTo;
} kWalkInstead[] = {
    {"ElevatorIn1", "Scene1LiftZraboNode"},
    {"ElevatorIn2", "Scene2LiftZraboNode"},
    {"LeftElectrify", "LeftElectrifyZarboNode"},
    {"RightElectrify", "RightElectrifyZarboNode"},
    {"GuardRobot", "GuardRobotZarboPost"},
};

// Where a parked colour room waits, out of sight.
const engine::Vec2 kParked(10000, 10000);

// The colour rooms' nodes in the order they are set, with their tags.
const struct {
    const char* node;
    int tag;
} kColourRooms[] = {
    {"GreenSceneNode", Stage25::SPACE_GREEN_ROOM},
    {"RedSceneNode", Stage25::SPACE_RED_ROOM},
    {"BlueSceneNode", Stage25::SPACE_BLUE_ROOM},
    {"VioletSceneNode", Stage25::SPACE_VIOLET_ROOM},
};

// The electric field of the violet room reaches this far above its posts.
constexpr float kFieldFloor = 10;

} // namespace

Stage25* Stage25::create(const StageCfg& cfg)
{
    return createStage(new Stage25(), cfg);
}

Stage25::~Stage25() = default;

bool Stage25::init(const StageCfg& cfg)
{
    // A failed base set-up ends here, before any timeline is started.
    if (!Stage::init(cfg))
        return false;
    runTimelineAction("FireSoundAction");
    return true;
}

void Stage25::onEnter()
{
    // The base goes first, and then each entry puts the three scenes back to their starting state.
    Stage::onEnter();
    initScene1();
    initScene2();
    initScene3();
}

void Stage25::initScene1()
{
    // The left platform starts at position 1, the other two at position 2 heading for 1, which is
    // why just those two get a timeline to place them. The left direction is 0 because a direction
    // counts at position 2 alone.
    m_leftPlatformLevel = 2;
    m_midPlatformLevel = 1;
    m_rightPlatformLevel = 1;
    m_leftPlatformDir = 0;
    m_midPlatformDir = 2;
    m_rightPlatformDir = 2;
    m_platformMovesDone = 0;
    m_radioLeftDone = false;
    m_radioRightDone = false;
    setObj("DrillInScene", false, false);
    setObj("Scene1LiftZraboNode", false, false);
    runTimelineAction("PlatformMidOn2");
    runTimelineAction("PlatformRightOn2");
}

void Stage25::initScene2()
{
    m_crystalSlot = 0;
    m_cutCrystalCount = 0;
    m_door2To3Open = false;
    m_lightType = 0;
    setObj("Scene2LiftZraboNode", false, false);
    // Visible but not yet open to touches, like the suit below.
    setObj("Circuit", false, true);
    setObj("SpaceCloth", false, true);
}

void Stage25::initScene3()
{
    m_counterDownPowered = false;
    m_counterLeftPowered = false;
    m_synthesisPropCount = 0;
    m_bossTalkState = 0;
    // The cast gives null both for a missing node and for one that is no label, and the text is
    // then skipped.
    if (auto* label = dynamic_cast<engine::Label*>(m_model.getCsbNode("PuzzleText")))
        label->setString(localString("TID_S_05_05_TEXT_MSG"));
    // Comes before the objects below, because opening the main room can make its objects
    // touchable. Run after them, it would switch on again those of them that lie in that room.
    setScene3SpaceType(SPACE_MAIN_ROOM, false);
    showNode("BossEndNode", false);
    for (const char* id : {"BossPanel", "Grail", "TalkBossPost", "Hammer", "Controller", "Prop2", "Prop3",
                           "NoEnergyBar", "WrenchInBlue", "LeftElectrifyZarboNode", "RightElectrifyZarboNode"})
        setObj(id, false, true);
    setObj("EnergyInRedDown", false, false);
    setObj("EnergyInRedLeft", false, false);
    setObj("Fire", false, true);
    setObj("Prop1", false, true);
    setObj("SceneBeShootZarbo", false, false);
}

engine::Node* Stage25::findInStage(const std::string& name)
{
    return UIHelper::getChild(this, name);
}

void Stage25::resetSceneCallback()
{
    // Releases the lock that the violet room's field sets when it kills the hero.
    m_isLock = false;
    initScene1();
    initScene2();
    initScene3();
}

bool Stage25::sceneObjTouchBegan(SceneObj* object)
{
    const std::string& id = object->obj.ID;
    const char* walkTo = nullptr;
    for (const auto& redirect : kWalkInstead)
        if (id == redirect.touched)
            walkTo = redirect.walkTo;
    // With the fire selected the hero goes to the spot where the robot shoots him. Otherwise the
    // platform is touched in the normal way.
    if (id == "SynthesizingPlatform" && m_model.isPropActive("Fire"))
        walkTo = "SceneBeShootZarbo";
    else if (id == "BossPanel")
        walkTo = "TalkBossPost";
    // Redirects are tested before the boss's states, so touching one of these objects during the
    // exchange starts a walk and does not bring the next line.
    if (walkTo != nullptr) {
        searchPath(walkTo);
        object->touchBegan();
        return false;
    }
    // In states 1 to 4 a touch brings the next line. At 5 the last line is already showing, and
    // touches work normally again.
    if (m_bossTalkState >= 1 && m_bossTalkState < BOSS_LINES) {
        doBossWithZarboTalk();
        return false;
    }
    // The ending takes two touches: the first speaks the closing line and moves state 10 to 11,
    // the second locks the stage and sends the hero to the success point.
    if (m_bossTalkState == GRAIL_TAKEN) {
        say("TID_S_05_05_END_MSG2");
        m_bossTalkState = LAST_LINE_SAID;
        return false;
    }
    if (m_bossTalkState == LAST_LINE_SAID) {
        m_isTouchEnable = false;
        m_isLock = true;
        searchPath("SuccessNode");
        return false;
    }
    return true;
}

void Stage25::step(float /*dt*/)
{
    // The field is live until the energy bar has been taken.
    if (!isHeroInSpace(SPACE_VIOLET_ROOM) || m_stepMgr.isDone("GET_ENERGYBAR_PROP"))
        return;
    const engine::Node* left = m_model.getCsbNode("LeftElectrifyZarboNode");
    const engine::Node* right = m_model.getCsbNode("RightElectrifyZarboNode");
    if (left == nullptr || right == nullptr)
        return;
    // The posts are converted into the coordinates of the hero's parent, as their own parent may
    // be moved when rooms are parked.
    const engine::Vec2 leftPost = positionIn(left, m_actor->getParent());
    const engine::Vec2 rightPost = positionIn(right, m_actor->getParent());
    const engine::Vec2 hero = m_actor->getPosition();
    // Strictly between the posts and more than 10 above the left one: with that post at y 100, a
    // hero at 110 lives and one at 111 dies. The right post's height plays no part.
    if (hero.x > leftPost.x && hero.x < rightPost.x && hero.y - leftPost.y > kFieldFloor) {
        cleanAI();
        m_isTouchEnable = false;
        SoundMgr::getInstance()->playEffect("electricityair_spawn.mp3");
        actorBinding("ZarboElectricDead", true);
        m_isLock = true;
    }
}

void Stage25::pauseCurScene()
{
    Stage::pauseCurScene();
    // The game is looked up by name on each call, so a closed one is simply not found.
    if (engine::Node* snake = findInStage(SNAKE_NAME))
        snake->pause();
}

void Stage25::resumeCurScene()
{
    Stage::resumeCurScene();
    if (engine::Node* snake = findInStage(SNAKE_NAME))
        snake->resume();
    // Applies the open room again without moving the hero, so the closed rooms end up paused
    // whatever the base's resume did to them.
    if (m_curScene == 3)
        setScene3SpaceType(m_scene3SpaceType, false);
}

void Stage25::showScene1Control()
{
    if (S25Scene1ControlUI* console = openDialog<S25Scene1ControlUI>(this, DIALOG_Z_DEFAULT, this))
        console->setName(CONSOLE_NAME);
}

void Stage25::showRadioUI(bool left)
{
    openDialog<S25RadioUI>(this, DIALOG_Z_DEFAULT, this, left);
}

void Stage25::showRetroSnakerUI()
{
    doneStep("OPEN_SCENE1_GAME");
    // Without this name pauseCurScene() could not find the game, and it would run on during a
    // pause.
    if (S25RetroSnaker* game = openDialog<S25RetroSnaker>(this, DIALOG_Z_DEFAULT, this))
        game->setName(SNAKE_NAME);
}

void Stage25::showScene3PuzzleUI()
{
    openDialog<S25Scene3PuzzleUI>(this, DIALOG_Z_DEFAULT, this);
}

void Stage25::completeRadioUI(bool left)
{
    if (left) {
        m_radioLeftDone = true;
        // A dial that is set takes no more touches. The dials may be set in either order, and the
        // flags are cleared by initScene1().
        setObj("RadioLeft", false, true);
    } else {
        m_radioRightDone = true;
        setObj("RadioRight", false, true);
    }
    if (m_radioLeftDone && m_radioRightDone) {
        SoundMgr::getInstance()->playEffect("stone_move_short.mp3");
        doneStep("COMPLETE_RADIO_UI");
        runTimelineAction("DrillMove");
    }
}

void Stage25::completeRetroSnaker()
{
    doneStep("COMPLETE_SCENE1_GAME");
    setObj("Circuit", false, true);
    // Touches are still off when this returns, with the door's timeline just started.
    m_isTouchEnable = false;
    chgScene(1, 2);
    runTimelineAction("ClothDoorOpen");
}

void Stage25::completePuzzle()
{
    doneStep("COMPLETE_PUZZLE_GAME");
    // The solved puzzle stays in view but cannot be opened again by touch.
    setObj("PuzCounter", false, true);
    runTimelineAction("PuzPlatformDown");
}

void Stage25::setScene3SpaceType(int type, bool moveHero)
{
    m_scene3SpaceType = type;
    // The one door back to scene 2 serves all rooms, so it moves into the space of the open one.
    setObjSpace("DoorIn3To2", type);
    if (moveHero)
        moveHeroToSpace(type);
    for (const auto& room : kColourRooms) {
        engine::Node* node = m_model.getCsbNode(room.node);
        if (node == nullptr)
            continue;
        node->setTag(room.tag);
        node->setVisible(true);
        // With type 33 the red room goes to (0, 0) and runs while the other three are parked and
        // paused. With type 30 no tag matches, so all four are parked.
        if (room.tag == type) {
            node->setPosition(0, 0);
            resumeNode(node);
        } else {
            // Closed rooms stay visible and are hidden by distance alone, so a room shows as soon
            // as its position is set back.
            node->setPosition(kParked);
            pauseNode(node);
        }
    }
    // The main room's objects take touches just while it is open. Once the end prop is used their
    // flags are left alone, so changing rooms no longer alters them.
    if (!m_stepMgr.isDone("USE_ENDPROP"))
        setSpaceObjTouch(SPACE_MAIN_ROOM, type == SPACE_MAIN_ROOM);
}

void Stage25::setSpaceObjTouch(int space, bool flag)
{
    for (SceneObj* object : m_model.getSceneObjs()) {
        if (object->obj.Space != space)
            continue;
        const std::string& id = object->obj.ID;
        // Skipped when switching on, so the boss's objects do not become touchable just because
        // the hero came back to the main room. Switching off includes them.
        if (flag && (id == "BossPanel" || id == "TalkBossPost" || id == "Grail"))
            continue;
        object->touchable = flag;
    }
}
