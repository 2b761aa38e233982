// Stage 13: set-up, the doors between the shop's floors, the hero's hidden
// actions, the safe's result and the two dialogs.

#include "stages/chapter3/Stage13.h"

#include "stages/chapter3/S13BookUI.h"
#include "stages/chapter3/S13SafetyBoxUI.h"

#include "stage/Actor.h"
#include "stage/DialogOpener.h"
#include "stage/SceneObj.h"

namespace {

// Puts both scenes of the house into their starting state and provides the moves its other code
// builds on. The base's init has to succeed first, and then the scenes are set up and the markers
// read. A walk through a door comes in two halves that share m_nextInDoor: inDoor notes the door
// and blocks touch, outDoor sets the hero down on the other floor and frees touch. Hidden actions
// pair up likewise, with doActorAction hiding the hero and reshowActor showing him again.
constexpr const char* kWalkIntoDoor = "ZarboWalkSide";
constexpr const char* kStanding = "ZarboBreathing";

} // namespace

Stage13* Stage13::create(const StageCfg& cfg)
{
    return createStage(new Stage13(), cfg);
}

bool Stage13::init(const StageCfg& cfg)
{
    if (!Stage::init(cfg))
        return false;
    initScene1();
    initScene2();
    readMarkers();
    return true;
}

void Stage13::initScene1()
{
    m_peopleState = WOMAN_COOKING;
    m_rodDuckCount = 0;
    m_riceTaken = false;
    m_butcherAbusing = false;
    m_nextInDoor = NextInDoor::DOOR_DOWN;
    m_specialUse = UseSpecialProp::NONE;
    runTimelineAction("ButcherBreathe");
    runTimelineAction("WomanCooking");
    runTimelineAction("DogBreathe");
    runTimelineAction("Flag");
    // Behind the curtain until it opens.
    setObj("Rod", false, true);
    setObj("Duck", false, true);
}

void Stage13::initScene2()
{
    m_candyThrows = 0;
    m_bookPage = 1;
    // Zero equals none of the spaces the stage names, so no climb follows until a touch on the
    // cabinet stores a real one.
    m_cabinetTouchSpace = 0;
    runTimelineAction("Reading");
    runTimelineAction("ParrotLookAround");
    setObj("GreekBoyBreathe", false, true);
    // In the safe until it opens.
    setObj("Key", false, true);
}

void Stage13::inDoor(NextInDoor door)
{
    m_nextInDoor = door;
    m_isTouchEnable = false;
    actorBinding(kWalkIntoDoor, true);
}

void Stage13::outDoor()
{
    if (m_actor == nullptr)
        return;
    // The value names the door he went into, so the exit is on the other floor: DOOR_UP brings him
    // out at TP10To11 in space 10, DOOR_DOWN at TP11To10 in space 11.
    const bool downwards = m_nextInDoor == NextInDoor::DOOR_UP;
    if (engine::Node* exit = m_model.getCsbNode(downwards ? "TP10To11" : "TP11To10"))
        m_actor->setPosition(exit->getPosition());
    actorBinding(kStanding, true);
    actorRestoreNormalPose();
    moveHeroToSpace(downwards ? SPACE_DOWNSTAIRS : SPACE_UPSTAIRS);
    m_isTouchEnable = true;
}

void Stage13::doActorAction(const std::string& id, bool asNewNode)
{
    m_isTouchEnable = false;
    if (m_actor == nullptr)
        return;
    m_actor->setVisible(false);
    // A new node takes the hero's parent and drawing order, so the action appears at his depth.
    if (asNewNode)
        newTimelineNode(m_actor->getParent(), m_actor->getLocalZOrder(), id);
    else
        runTimelineAction(id);
}

void Stage13::reshowActor(int space, float scaleX, const std::string& nodeName)
{
    showActor(space, TOP_Z, scaleX, nodeName);
}

void Stage13::doSatetyBoxSuccess()
{
    // The right code finishes the book's step as well, whether or not the book was read.
    doneStep("FLIP_BOOK");
    doneStep("OPEN_SAFETYBOX");
    setObj("Safetybox", false, true);
    runTimelineAction("SafetyBoxOpen");
}

void Stage13::showBookUI()
{
    openDialog<S13BookUI>(this, DIALOG_Z_DEFAULT, this);
}

void Stage13::showSafetyBoxUI()
{
    openDialog<S13SafetyBoxUI>(this, DIALOG_Z_DEFAULT, this);
}

int Stage13::heroSpace() const
{
    return m_actor != nullptr ? m_actor->curSpace : -1;
}

float Stage13::heroX() const
{
    return m_actor != nullptr ? m_actor->getPositionX() : 0;
}
