// Stage 15: props picked up and used, and the stone desk of scene 1.

#include "stages/chapter3/Stage15.h"

#include "foundation/SoundMgr.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

// Records the step that belongs to a picked-up prop, with a few visible effects on the side.
// Crystal records none here: its step comes in usePropCallback, once the glass is in as well. An
// ID without a branch changes nothing.
void Stage15::getPropCallback(Prop* prop)
{
    const PropDef& def = prop->def;
    if (def.ID == "Glass") {
        doneStep("PICK_GLASS");
    } else if (def.ID == "Crystal") {
        hideDialogue();
    } else if (def.ID == "TableLeg") {
        doneStep("PICK_LEG");
    } else if (def.ID == "Crown") {
        doneStep("PICK_CROWN");
    } else if (def.ID == "Sceptre") {
        doneStep("PICK_SCEPTRE");
        showNode("SceptreShadow", false);
    } else if (def.ID == "Stucker") {
        doneStep("GET_TUCKER");
        runTimelineAction("BrokenLadderFall");
    } else if (def.ID == "Linker") {
        doneStep("PICK_LINKER");
    } else if (def.ID == "Key") {
        doneStep("PICK_KEY");
    } else if (def.ID == "Net") {
        doneStep("PICK_NET");
    } else if (def.ID == "Hook") {
        doneStep("PICK_HOOK");
    } else if (def.ID == "OilBottle") {
        doneStep("MAKE_OIL");
        runTimelineAction("ChangeBottle");
    } else if (def.ID == "Mould") {
        doneStep("CLICK_BENCH");
    } else if (def.ID == "Crank") {
        doneStep("PICK_CRANK");
    } else if (def.ID == "Scene7Wine") {
        doneStep("PICK_WINE");
    }
}

// Applies a prop once it has been used at its place. Puzzles that need several props keep a flag
// for each, so the order in which they are used does not matter.
void Stage15::usePropCallback(Prop* prop)
{
    const PropDef& def = prop->def;
    if (def.ID == "Glass") {
        isGlassInserted = true;
        // Whichever of glass and crystal comes second completes the step; the Crystal branch makes
        // the mirrored test.
        if (isCrystalInserted)
            doneStep("INSERT_GLASS_CRYSTAL");
    } else if (def.ID == "Crystal") {
        // The second crystal, from the drained beam device, goes onto the desk.
        if (isCrystalInserted) {
            // Both crystals have the same ID, so isCrystalInserted tells them apart: the first use
            // sets it, and the next one finds it set and counts for the desk.
            isCrystalPlaced = true;
            doUseStoneDeskProp();
        } else {
            isCrystalInserted = true;
            if (isGlassInserted)
                doneStep("INSERT_GLASS_CRYSTAL");
        }
    } else if (def.ID == "TableLeg") {
        runTimelineAction("SafeboxDoorFall");
        isSafeboxDoorDown = true;
    } else if (def.ID == "Crown") {
        isCrownPlaced = true;
        doUseStoneDeskProp();
    } else if (def.ID == "Sceptre") {
        isSceptrePlaced = true;
        doUseStoneDeskProp();
    } else if (def.ID == "Stucker") {
        doneStep("USE_TUCKER");
        showNode("LadderStucker1", true);
    } else if (def.ID == "Linker") {
        doneStep("INSTALL_LINKER");
    } else if (def.ID == "SunflowerSeed") {
        doneStep("PUT_SEED_IN");
    } else if (def.ID == "NavySword") {
        doneStep("FIT_BAVY_SWORD");
        showNode("NavySwordInHole", true);
        // From here on the hole's intro is the text for a sword that is already in it.
        setObjIntro("SwordHole", "TID_S_03_05_SWORD_MSG");
        runTimelineAction("TurnTable15Up");
    } else if (def.ID == "Katana") {
        SoundMgr::getInstance()->playEffect("diamond_door_open.mp3");
        runTimelineAction("Door6Open");
        showNode("KatanaInHole", true);
        setObjIntro("KatanaHole", "TID_S_03_05_SWORD2_MSG");
    } else if (def.ID == "Scene7Wine") {
        doneStep("INSTALL_WINE");
        runTimelineAction("FinalDoorOpen");
    }
}

// Call it after setting the flag of the prop just placed, since it tests the flags as they are.
// With crown and sceptre placed, those two calls play the sound and no more; the crystal's call
// then finds all three set, records FLIP_BOOK and opens the door.
void Stage15::doUseStoneDeskProp()
{
    SoundMgr::getInstance()->playEffect("light_up.mp3");
    if (isCrownPlaced && isSceptrePlaced && isCrystalPlaced) {
        doneStep("FLIP_BOOK");
        setObj("StoneDesk", false, true);
        runTimelineAction("Door2Open");
    }
}
