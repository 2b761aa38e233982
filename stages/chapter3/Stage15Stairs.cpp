// Stage 15: the dark stairs room (scene 3): the lights the electric box
// powers, the pull rod that moves two of the three folding stairs at a time,
// the toolbox, the gear box and the key behind its window.

#include "stages/chapter3/Stage15.h"

#include "foundation/SoundMgr.h"
#include "stage/SceneObj.h"

#include "engine/nodes/Sprite.h"

namespace {

// A stair's object and its two teleporters.
struct StairParts {
    const char* object;
    const char* up;
    const char* down;
};

// Stairs 1 to 3; any other number is the ladder, stair 1.
const StairParts& partsOf(int stair)
{
    // Ordered by stair number, so stair n sits at index n - 1.
    static const StairParts stairs[] = {{"Ladder2", "TP30To31", "TP31To30"},
                                        {"StoneStairs1", "TP31To32", "TP32To31"},
                                        {"StoneStairs2", "TP32To33", "TP33To32"}};
    // Stair 3 gives index 2, "StoneStairs2"; stair 1 and, say, 7 both give index 0, "Ladder2". The
    // index therefore stays inside the table for every number.
    return stairs[stair == 2 || stair == 3 ? stair - 1 : 0];
}

int flagOf(int stair)
{
    // The index of a stair in stairOpen: stairs 1, 2 and 3 use entries 0, 1 and 2.
    return stair == 1 ? 0 : stair == 2 ? 1 : 2;
}

} // namespace

// Returns true once the object's ID is one of this room's, even when its conditions stop it from
// doing anything; false means that the ID is not handled here.
bool Stage15::stairsRoomArrival(SceneObj* object)
{
    const SceneObj::Obj& obj = object->obj;
    if (obj.ID == "ElectricBox") {
        if (!m_model.isPropActive("Linker"))
            showElectricBoxUI();
    } else if (obj.ID == "StairButton") {
        // A press steps the light 1 to 2, 2 to 3 and 3 back to 1. An index outside that range,
        // such as 0, keeps its value, and the light is refreshed either way.
        actorBinding("ZarboTouch", true);
        // The blinking light moves one on; without power there is none.
        if (darkLightIndex >= 1 && darkLightIndex <= 3)
            darkLightIndex = darkLightIndex % 3 + 1;
        refreshScene3Light();
    } else if (obj.ID == "PullRod") {
        actorBinding("ZarboTouch", true);
        // Touch stays off while the rod turns. stairsEvent takes over at
        // "PullRodRotateEndCallBack": without a light it turns touch on again, otherwise the end
        // of a stair's move does so in setStairTeleportEnable.
        m_isTouchEnable = false;
        runTimelineAction("PullRodRotate");
    } else if (obj.ID == "Ladder2") {
        // Tapping the ladder itself leads from space 31 to "TP31To30", and only while the ladder
        // is open and "Stucker" is not the active prop. The way to space 31 goes through the
        // "TP30To31" branch below.
        if (!m_model.isPropActive("Stucker") && touchStartSpace == 31 && isTeleportOn("TP30To31"))
            gotoSceneObj("TP31To30");
    } else if (obj.ID == "StoneStairs1") {
        if (touchStartSpace == 32)
            gotoSceneObj("TP32To31");
    } else if (obj.ID == "StoneStairs2") {
        if (touchStartSpace == 33)
            gotoSceneObj("TP33To32");
    } else if (obj.ID == "TP30To31") {
        if (obj.isTPEnable)
            moveHeroToSpace(31);
    } else if (obj.ID == "ToolBox") {
        arriveAtToolbox(object);
    } else if (obj.ID == "GearBox") {
        // With the gears as the active prop they are used up here: the step is recorded and the
        // prop erased. Otherwise the gear box dialog opens with the room's touch turned off first.
        if (m_model.isPropActive("4gears")) {
            doneStep("INSTALL_GEAR");
            hideDialogue();
            object->obj.Intro.clear();
            m_model.eraseProp("4gears");
        } else {
            m_isTouchEnable = false;
            showGearBoxUI();
        }
    } else if (obj.ID == "Door3_Back_To_2") {
        chgToScene2();
        // The scene changes with or without the key; the step and "StoneStairs3" follow only when
        // "PICK_KEY" is done.
        if (isStepDone("PICK_KEY")) {
            doneStep("3BACK_TO_SCENCE2");
            setObj("StoneStairs3", true, true);
        }
    } else {
        return false;
    }
    return true;
}

void Stage15::arriveAtToolbox(SceneObj* toolbox)
{
    actorBinding("ZarboTouch", true);
    // Null when the node is no sprite. Then just the picture change is skipped, while the gears
    // and the step still come through.
    auto* box = dynamic_cast<engine::Sprite*>(toolbox->obj.node.get());
    // The first visit opens it; the second takes the gears out.
    if (isToolboxOpen) {
        setObj(toolbox->obj.ID, false, true);
        if (box != nullptr)
            box->setSpriteFrame("s_03_05_03_toolbox_02.png");
        giveProp("4gears");
        doneStep("PICK_GEARS");
        return;
    }
    SoundMgr::getInstance()->playEffect("box_open.mp3");
    if (box != nullptr)
        box->setSpriteFrame("s_03_05_03_toolbox_03.png");
    // Set at the end of the first visit, so the next arrival takes the branch above and gives the
    // gears.
    isToolboxOpen = true;
}

void Stage15::doStairsState()
{
    // The light names the two stairs a pull moves, in this order.
    const int pairs[][2] = {{1, 2}, {2, 3}, {3, 1}};
    // Keeps the index below inside the table. Light 2, for example, reads entry 1 and moves stairs
    // 2 and 3.
    if (darkLightIndex < 1 || darkLightIndex > 3)
        return;
    for (int stair : pairs[darkLightIndex - 1])
        doStairsAction(stair, partsOf(stair).object);
}

// Starts one stair's timeline and changes no state itself; the flag, the teleporters and the
// object follow when stairsEvent hears the end of the move. Each pair holds at least one stone
// stair, so a pull with a wedged ladder still moves something, and that move's end turns touch on
// again.
void Stage15::doStairsAction(int stair, const std::string& name)
{
    // The stucker wedges the ladder.
    if (stair == 1 && isStepDone("USE_TUCKER"))
        return;
    // stairOpen still tells the position before this move: an open stair goes "In", a closed one
    // "Out". Stair 2 while closed plays "StoneStairs1Out", and "StoneStairs1OutEndCallBack" later
    // marks it open.
    runTimelineAction(name + (stairOpen[flagOf(stair)] ? "In" : "Out"));
}

void Stage15::setStairTeleportEnable(int stair, bool enable)
{
    // Lifts the touch lock set when the rod was pulled.
    m_isTouchEnable = true;
    const StairParts& parts = partsOf(stair);
    enableTeleporter(parts.up, enable);
    enableTeleporter(parts.down, enable);
    setObj(parts.object, enable, true);
    // Must come after the teleporters are set, since isAllStairsOpen reads them. The step is
    // recorded once and is not taken back here when a later pull closes a stair.
    if (isAllStairsOpen() && !isStepDone("ADJUST_STAIRS"))
        doneStep("ADJUST_STAIRS");
}

bool Stage15::isAllStairsOpen() const
{
    // Reads the upward teleporters and not stairOpen, because endOfStairMove updates stairOpen
    // only after this test has run; the flags would be one move behind.
    return isTeleportOn("TP30To31") && isTeleportOn("TP31To32") && isTeleportOn("TP32To33");
}

// Returns true for an event name known here and false for any other. The ladder's ends are called
// Up (open) and Down (closed), those of the stone stairs Out (open) and In (closed).
bool Stage15::stairsEvent(const std::string& event)
{
    // A stair's end: its flag, its teleporters and its object follow.
    if (event == "Ladder2UpEndCallBack") {
        endOfStairMove(1, true);
    } else if (event == "Ladder2DownEndCallBack") {
        endOfStairMove(1, false);
    } else if (event == "StoneStairs1OutEndCallBack") {
        endOfStairMove(2, true);
    } else if (event == "StoneStairs1InEndCallBack") {
        endOfStairMove(2, false);
    } else if (event == "StoneStairs2OutEndCallBack") {
        endOfStairMove(3, true);
    } else if (event == "StoneStairs2InEndCallBack") {
        endOfStairMove(3, false);
    } else if (event == "PullRodRotateEndCallBack") {
        if (darkLightIndex == 0) {
            say("TID_S_03_05_SWICH_MSG");
            m_isTouchEnable = true;
        } else {
            // Touch stays off here, as the stairs are only now starting to move.
            doStairsState();
        }
    } else if (event == "Door7Lock1EndCallBack") {
        S15ChgScene(2, 3);
        m_isTouchEnable = true;
        runTimelineAction("Key4WindowNodeOpen");
    } else if (event == "Door4KeyWindowOpenEndCallBack") {
        // The key and the teleporter are enabled only once the window has finished opening.
        setObj("Door4Key", true, true);
        enableTeleporter("TP21To20", true);
    } else if (event == "Door4OpenEndCallBack") {
        doneStep("ADJUST_KEYHOLE");
    } else {
        return false;
    }
    return true;
}

void Stage15::endOfStairMove(int stair, bool out)
{
    setStairTeleportEnable(stair, out);
    // The next pull reads this flag to choose the direction, so it has to change with every
    // finished move.
    stairOpen[flagOf(stair)] = out;
}
