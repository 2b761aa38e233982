// Stage 13: what a touch starts and what the hero's arrival at an object
// does, with the special prop uses of the shop.

#include "stages/chapter3/Stage13.h"

#include "foundation/SoundMgr.h"
#include "foundation/TextMgr.h"
#include "foundation/UIHelper.h"
#include "stage/Actor.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

// Decides what a touch in the house leads to and carries it out when the hero arrives. A touch
// that depends on a held prop blocks further input, sends him to a standing point and returns
// false; checkSceneObj then picks the action by the ID of the point he reached. Between the two,
// m_specialUse holds the pending use of the duck, the rod or the meat, and m_candyThrows the
// number of the current candy. Highlights lit by such touches are put out on arrival.
bool Stage13::sceneObjTouchBegan(SceneObj* obj)
{
    const std::string& id = obj->obj.ID;
    const int space = heroSpace();
    if (id == "Butcher" && m_model.isPropActive("Duck") && space == SPACE_UPSTAIRS) {
        toUseSpecialProp(obj, "UseUpPropPoint", UseSpecialProp::DUCK_AT_BUTCHER);
        return false;
    }
    if (id == "Meat" && m_model.isPropActive("Rod") && space == SPACE_UPSTAIRS) {
        if (m_stepMgr.isDone("THROW_DUCK")) {
            toUseSpecialProp(obj, "UseUpPropPoint", UseSpecialProp::ROD_AT_MEAT);
        } else {
            // The butcher stands by the meat: the hero only goes to look.
            m_isTouchEnable = false;
            gotoSceneObj("UseUpPropPoint");
            m_specialUse = UseSpecialProp::ROD_TOO_EARLY;
        }
        return false;
    }
    if (id == "Dog" && m_model.isPropActive("Meat") && space == SPACE_DOWNSTAIRS) {
        toUseSpecialProp(obj, "UseMeatPoint", UseSpecialProp::MEAT_TO_DOG);
        return false;
    }
    if (id == "GreekBoyReading" && m_model.isPropActive("Candy") && space == SPACE_SHELF) {
        // Counted at the touch, so on arrival the number already includes this throw. The reading
        // boy loses his touch here and accounts for one throw; the breathing boy takes the next
        // ones, 2 and 3.
        ++m_candyThrows;
        setObj("GreekBoyReading", false, true);
        m_isTouchEnable = false;
        searchPath("throwRCandypoint");
        obj->touchBegan();
        return false;
    }
    if (id == "GreekBoyBreathe" && m_model.isPropActive("Candy") && space == SPACE_SHELF) {
        m_isTouchEnable = false;
        ++m_candyThrows;
        searchPath("LThrowPoint");
        obj->touchBegan();
        return false;
    }
    // Remembered now because checkSceneObj lets the hero climb only if he was on the ground when
    // he touched the cabinet.
    if (id == "Cabinet")
        m_cabinetTouchSpace = space;
    else if (id == "Statue")
        return touchStatue(obj, space);
    return true;
}

// Before the push, true lets the usual walk to the statue go on. Afterwards a touch from space 24
// leads to the shelf and one from space 25 back to the cabinet; from elsewhere it is an ordinary
// walk again.
bool Stage13::touchStatue(SceneObj* statue, int space)
{
    statue->touchBegan();
    m_isTouchEnable = false;
    // Once pushed, the statue is the step between the cabinet and the shelf.
    if (!m_stepMgr.isDone("PUSH_STATUE"))
        return true;
    if (space == SPACE_CABINET_TOP) {
        searchPath("TP24To25");
        return false;
    }
    if (space == SPACE_SHELF) {
        searchPath("TP25To24");
        return false;
    }
    return true;
}

void Stage13::toUseSpecialProp(SceneObj* obj, const std::string& point, UseSpecialProp kind)
{
    m_isTouchEnable = false;
    gotoSceneObj(point);
    m_specialUse = kind;
    if (obj == nullptr)
        return;
    obj->touchBegan();
    // The target cannot be touched again while the use is pending; doUseSpecialProp later ends its
    // highlight.
    obj->touchable = false;
    if (obj->obj.node != nullptr)
        obj->obj.node->setVisible(true);
}

void Stage13::doUseSpecialProp()
{
    // Reached in no other way than the touches that prepare a use; without
    // one pending nothing is carried out, so the hero stays on show.
    if (m_specialUse == UseSpecialProp::NONE || m_specialUse == UseSpecialProp::ROD_TOO_EARLY)
        return;
    // Each kind fills in three names: the action to play, the prop to erase and the object whose
    // highlight ends. ROD_AT_MEAT, for example, plays ZarboRod, erases Rod and ends the highlight
    // of Meat.
    m_isTouchEnable = false;
    std::string action;
    std::string prop;
    std::string object;
    if (m_specialUse == UseSpecialProp::DUCK_AT_BUTCHER) {
        SoundMgr::getInstance()->playEffect("pick_duck.mp3");
        action = "ZarboThrow";
        prop = "Duck";
        object = "Butcher";
        doneStep("THROW_DUCK");
    } else if (m_specialUse == UseSpecialProp::ROD_AT_MEAT) {
        action = "ZarboRod";
        prop = "Rod";
        object = "Meat";
        // Hides the meat in the scene before the rod's action starts.
        showNode("Meat", false);
    } else {
        // Only MEAT_TO_DOG can get here, as the other kinds are handled or turned away above. A
        // new kind would also land in this branch unless it gets its own.
        action = "DogMeat";
        prop = "Meat";
        object = "Dog";
        doneStep("USE_MEAT");
        removeCsbNode("DogBreatheNode");
    }
    if (m_actor == nullptr)
        return;
    m_actor->setVisible(false);
    m_model.eraseProp(prop);
    if (SceneObj* target = m_model.getSceneObj(object))
        target->touchEnd();
    newTimelineNode(m_actor->getParent(), TOP_Z, action);
    // Cleared once the action has started, so another arrival at the point finds nothing to carry
    // out.
    m_specialUse = UseSpecialProp::NONE;
}

void Stage13::checkSceneObj(SceneObj* object)
{
    const SceneObj::Obj& obj = object->obj;
    if (obj.ID == "DoorUp") {
        inDoor(NextInDoor::DOOR_UP);
    } else if (obj.ID == "DoorDown") {
        inDoor(NextInDoor::DOOR_DOWN);
    } else if (obj.ID == "Rice") {
        arriveAtRice();
    } else if (obj.ID == "Curtain") {
        arriveAtCurtain();
    } else if (obj.ID == "UseUpPropPoint") {
        // The early look at the meat and the real uses share this point, and the pending kind
        // tells them apart. The look gives touch back at once because no action follows.
        if (m_specialUse == UseSpecialProp::ROD_TOO_EARLY) {
            showDialogue(TextMgr::VALUE("TID_S_03_03_MEAT1_INTRO"), true);
            m_isTouchEnable = true;
            m_specialUse = UseSpecialProp::NONE;
        } else {
            doUseSpecialProp();
        }
    } else if (obj.ID == "UseMeatPoint") {
        doUseSpecialProp();
    } else if (obj.ID == "ToSecond") {
        arriveAtToSecond();
    } else if (obj.ID == "ToScene1") {
        setHeroScaleX(FACE_LEFT);
        chgScene(1);
    } else if (obj.ID == "Statue") {
        if (!m_stepMgr.isDone("PUSH_STATUE")) {
            // The push takes two arrivals: the statue itself sends him on to PushStatuePoint, and
            // there the timeline runs.
            gotoSceneObj("PushStatuePoint");
            m_isTouchEnable = false;
        }
    } else if (obj.ID == "PushStatuePoint") {
        m_isTouchEnable = false;
        setHeroVisible(false);
        runTimelineAction("PushStatue13");
    } else if (obj.ID == "Cabinet") {
        if (m_cabinetTouchSpace == SPACE_GROUND)
            gotoSceneObj("TP20To24");
    } else if (obj.ID == "TP20To24") {
        // In the costume he no longer climbs.
        if (!m_stepMgr.isDone("CHANGE_CLOTHE"))
            doActorAction("ZarboClimbCabinet", true);
    } else if (obj.ID == "TP24To20") {
        doActorAction("ZarboCabinetDown", true);
    } else if (obj.ID == "TP24To25") {
        // The statue is the step across, so until it is pushed this point does nothing.
        if (m_stepMgr.isDone("PUSH_STATUE"))
            doActorAction("ZarboClimbShelf", true);
    } else if (obj.ID == "TP25To24") {
        doActorAction("ZarboDownShelf", true);
    } else if (obj.ID == "throwRCandypoint") {
        if (SceneObj* boy = m_model.getSceneObj("GreekBoyReading"))
            boy->touchEnd();
        // False runs the action on its own node of the scene instead of adding one at the hero's
        // depth.
        doActorAction("ThrowRight", false);
        deselectCandy();
    } else if (obj.ID == "LThrowPoint") {
        arriveAtLThrowPoint();
    } else if (obj.ID == "Book") {
        showBookUI();
    } else if (obj.ID == "Safetybox") {
        showSafetyBoxUI();
    } else if (obj.ID == "WardrobeDoor") {
        arriveAtWardrobe();
    } else if (obj.ID == "SuccessPoint") {
        showSuccessedUI();
    } else if (obj.ID == "Parrot") {
        arriveAtParrot();
    } else if (obj.ID == "ZarboParrotPoint") {
        arriveAtParrotPoint();
    } else if (obj.ID == "Door2") {
        // The locked sound is for a hero without the key; with the key in hand, or the door open,
        // arriving is silent.
        if (!m_stepMgr.isDone("OPEN_DOOR") && !m_model.isPropActive("Key"))
            SoundMgr::getInstance()->playEffect("door_locked.mp3");
    } else if (obj.ID == "ToEnd") {
        m_isTouchEnable = false;
        // The hero stays locked for the last walk, and his arrival at SuccessPoint wins the stage.
        m_isLock = true;
        gotoSceneObj("SuccessPoint");
    } else if (obj.ID == "TP22To23") {
        if (!obj.isTPEnable)
            say("TID_S_03_03_DOOR2_INTRO");
    }
}

void Stage13::arriveAtRice()
{
    // One portion at a time: the flag is cleared in arriveAtParrotPoint when the parrot eats plain
    // rice, and then he can take more.
    if (m_riceTaken) {
        say("TID_S_03_03_RICE_MSG");
        return;
    }
    m_riceTaken = true;
    doneStep("PICK_RICE");
    giveProp("Rice");
}

void Stage13::arriveAtCurtain()
{
    actorBinding("ZarboTouch", true);
    setObj("Curtain", false, true);
    runTimelineAction("Curtain");
    // Both were visible but untouchable since initScene1. The curtain loses its touch, so this
    // happens once.
    setObj("Rod", true, true);
    setObj("Duck", true, true);
}

void Stage13::arriveAtToSecond()
{
    setHeroScaleX(FACE_RIGHT);
    // The scene changes on each visit; what follows the step check belongs to the first one.
    chgScene(2);
    if (m_stepMgr.isDone("TO_SCENCE2"))
        return;
    // The dog's meal and the stove's steam are left behind for good.
    for (const char* name : {"layer_dog_meat", "CookingNode"})
        if (engine::Node* node = UIHelper::getChild(this, name))
            node->removeFromParentAndCleanup(true);
    doneStep("TO_SCENCE2");
    runTimelineAction("ManGoToBed");
}

void Stage13::arriveAtLThrowPoint()
{
    if (SceneObj* boy = m_model.getSceneObj("GreekBoyBreathe"))
        boy->touchEnd();
    // The second candy is thrown and the prop merely deselected, as one more throw is due. The
    // third uses it up and ends the boy's touch.
    if (m_candyThrows == 2) {
        doActorAction("ThrowLeft", false);
        deselectCandy();
    } else if (m_candyThrows == 3) {
        setObj("GreekBoyBreathe", false, true);
        doActorAction("ThrowAway", false);
        m_model.eraseProp("Candy");
    }
}

void Stage13::arriveAtWardrobe()
{
    m_isTouchEnable = false;
    // Touch goes before the outcome is chosen, so the door cannot be tried again while either
    // timeline runs.
    setObj("WardrobeDoor", false, true);
    if (m_stepMgr.isDone("FEED_PARROT")) {
        runTimelineAction("ParrotClosed");
        runTimelineAction("WardrobeDoor");
    } else {
        // The parrot calls out, and wakes the man.
        runTimelineAction("ParrotCall");
    }
}

void Stage13::arriveAtParrot()
{
    say("TID_S_03_03_PARROT_MSG");
    const bool glued = m_model.isPropActive("Glue_Rice");
    // With neither kind of rice he just says his line and stays where he is.
    if (!glued && !m_model.isPropActive("Rice"))
        return;
    m_isTouchEnable = false;
    gotoSceneObj("ZarboParrotPoint");
    if (glued) {
        setObj("Parrot", false, true);
        // Done before he walks over, because arriveAtParrotPoint uses this step to tell glued rice
        // from plain. With plain rice the parrot keeps its touch, so he can come back with the
        // glued kind.
        doneStep("FEED_PARROT");
    }
}

void Stage13::arriveAtParrotPoint()
{
    if (m_stepMgr.isDone("FEED_PARROT")) {
        m_model.eraseProp("Glue_Rice");
        say("TID_S_03_03_BIRD_MSG");
    } else {
        // Plain rice is only eaten: there is more where it came from.
        m_riceTaken = false;
        m_model.eraseProp("Rice");
    }
    m_isTouchEnable = false;
    if (m_actor != nullptr) {
        m_actor->setScaleX(FACE_LEFT);
        m_actor->setVisible(false);
    }
    // Both kinds of rice play the same timeline, and the hero stays hidden while it starts.
    runTimelineAction("ParrotEat");
}
