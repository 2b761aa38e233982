// Stage 22: the frame events of the stage's timelines and the hero's
// animations, in the order the names are compared.

#include "stages/chapter5/Stage22.h"

#include "foundation/GameNames.h"
#include "stage/Actor.h"
#include "stage/Prop.h"

// The lift and crane tables get each event first, and one they claim goes no further. A name that
// matches nothing here either is ignored.
void Stage22::timelineEventCallback(const std::string& event)
{
    // Both calls act as well as test: endBoxAction stores the new height or position and starts
    // the next code, so it must run once per event.
    if (endLiftRide(event) || endBoxAction(event))
        return;
    if (event == "ZarboPullBedEndCallBack") {
        const engine::Node* bars = m_model.getCsbNode("ZarboCellNode");
        // One below the bars keeps them drawn over the hero: bars at 5 put him at 4. Without the
        // bars node he takes his usual order.
        const int behindBars = bars != nullptr ? bars->getLocalZOrder() - 1 : Actor::HERO_Z_ORDER;
        showActor(SPACE_CELL, behindBars, FACE_RIGHT, "MoveBedZarboNode");
        setObj("InHole", true, true);
    } else if (event == "FightCallBack") {
        showFailedUI();
    } else if (event == "HulkCellOpenOverCallBack") {
        runTimelineAction("HulkHit");
        engine::Node* hulk = m_model.getCsbNode("HulkNode");
        const engine::Node* floor = m_model.getCsbNode("UpGround");
        // Both nodes are needed, since the Hulk's order is counted from the floor's; if either is
        // absent his order stays as it was.
        if (hulk != nullptr && floor != nullptr)
            hulk->setLocalZOrder(floor->getLocalZOrder() + 1);
    } else if (event == "HulkHitOverCallBack") {
        setObj("HulkIn1", true, true);
    } else if (event == "CaptainCellOpenOverCallBack") {
        doneStep("SAVE_CHAPTAIN");
        setObj("CaptainIn1", true, true);
    } else if (event == "ZarboSpeakOverCallBack") {
        // The captain's thanks: the card of the cell switches.
        runTimelineAction("CaptainGive");
        actorBinding(ANIM_ZARBO_TOUCH, true);
        giveProp("SwichCard");
    } else if (event == "KeyOpenOverCallBack") {
        doneStep("ACTIVATE_TRANSTER_GATE");
        setObj("Cell5Card", true, true);
    } else if (event == "SwichOpenOverCallBack") {
        setScene2SwitchEnabled(true, true);
    } else if (event == "Cell5DisappearOverCallBack") {
        // Whichever of cell 5 and the door opens last lets them run.
        doneStep("OPEN_CELL5");
        // Each of the two branches marks its own step before asking for the other's, so the first
        // event finds one missing and the second starts the run, in either order.
        if (m_stepMgr.isDone("OPEN_TOSCENE3_DOOR"))
            doPeoplesRunInScene3();
    } else if (event == "Door2To3OpenOverCallBack") {
        doneStep("OPEN_TOSCENE3_DOOR");
        setObj("Door2To3", true, true);
        if (m_stepMgr.isDone("OPEN_CELL5"))
            doPeoplesRunInScene3();
    } else if (event == "RunIn3OverCallBack") {
        m_peopleRunning = false;
        m_peopleWaitInScene3 = true;
    } else if (event == "LeftSwichOpenOverCallBack") {
        // The second switch opened unlocks the crane's controller.
        m_leftSwitchOpen = true;
        setObj("PullLeftSwichPrimitiveIn3", true, true);
        if (m_rightSwitchOpen)
            doneStep("UNLOCK_SCENE3_SWITCH");
    } else if (event == "RightSwichOpenOverCallBack") {
        m_rightSwitchOpen = true;
        setObj("CyclopiaPanelIn3", true, true);
        // The flag set above must come before this test, as in the left switch's branch; one
        // switch alone leaves the step undone.
        if (m_leftSwitchOpen)
            doneStep("UNLOCK_SCENE3_SWITCH");
    }
}
