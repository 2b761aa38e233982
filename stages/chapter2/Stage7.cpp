// Stage 7: set-up, the touch rules, the dispatch of the hooks to the two
// scenes, the mask and the tilt.

#include "stages/chapter2/Stage7.h"

#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"
#include "engine/events/EventAcceleration.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerAcceleration.h"
#include "engine/events/NotificationCenter.h"
#include "engine/platform/Device.h"

namespace {

constexpr const char* kMask = "Nubies";
// The device held up: its reading's y beyond this single-precision value.
constexpr float kTiltY = 0.8f;
constexpr float kSuccessDelay = 2.0f;

} // namespace

Stage7* Stage7::create(const StageCfg& cfg)
{
    return createStage(new Stage7(), cfg);
}

bool Stage7::init(const StageCfg& cfg)
{
    if (!Stage::init(cfg))
        return false;
    initScene1();
    initScene2();
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref* object) { propSelectCallBack(object); }, NOTIFACATION_PROP_STATE_CHG);
    return true;
}

void Stage7::onExit()
{
    // Nothing after this stage listens to the device's tilt.
    engine::Device::setAccelerometerEnabled(false);
    Stage::onExit();
}

void Stage7::initScene1()
{
    m_crownHeadCount = 0;
    m_maskMsgShown = false;
    m_doorNumber = 0;
    m_wearMask = false;
    m_maskAtTouch = false;
    m_wallOpened = false;
    m_coffinOpened = false;
    m_maskDropped = false;
    // Taken by reference, so the loop clears the array itself and not copies of its values.
    for (bool& installed : m_installed)
        installed = false;
    m_propMsgShown = false;
    m_sickleState = m_helmetState = m_crownState = m_head2State = 0;
    m_sickleSlot = m_helmetSlot = m_crownSlot = m_head2Slot = 0;
    setPropsVisible(false, false);
    for (const char* id : {"Nubies", "GoodsSickle", "GoodsCrown", "GoodsHelmet", "GoodsHead2", "SkullHead", "CoffinIn",
                           "Dial"})
        setObj(id, false, true);
    // The sensor runs until onExit turns it off, in whichever scene the hero is, so onAcceleration
    // has to check his space itself.
    engine::Device::setAccelerometerEnabled(true);
    auto* tilt = engine::EventListenerAcceleration::create(
        [this](engine::Acceleration* acceleration, engine::Event* event) { onAcceleration(acceleration, event); });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(tilt, this);
}

void Stage7::initScene2()
{
    m_notGoodsA = false;
    m_bridgeOpen = false;
    m_curPeople = GOODS_NONE;
    m_balanceGood = GOODS_NONE;
    m_downCount = 0;
    // A starting value; each touch on Ladder replaces it with the space the hero stands in at that
    // moment.
    m_ladderSpace = SPACE_LADDER_FOOT;
    for (const char* id : {"Meat", "Gold", "Egg", "Diamonds", "Bone"})
        setObj(id, false, false);
    setObj("JossDoor", false, true);
}

void Stage7::step(float /*dt*/)
{
    if (m_curScene == 1) {
        updateVisible();
        updateInstallProp();
    } else if (m_curScene == 2) {
        updateScene2Visible();
        updateBridge();
    }
}

bool Stage7::sceneObjTouchBegan(SceneObj* obj)
{
    // Copied before the mask is deselected, because propSelectCallBack writes the mask's new state
    // into m_wearMask; copied afterwards, it could already read false although the hero wore the
    // mask when he touched.
    m_maskAtTouch = m_wearMask;
    if (m_wearMask)
        if (Prop* mask = m_model.getProp(kMask))
            mask->setSelected(false);
    if (obj->obj.ID == "Ladder") {
        m_ladderSpace = m_actor->curSpace;
        return true;
    }
    // The touch is dealt with here only for BlanceRight with a ghost good selected, and this
    // branch then calls touchBegan itself before it returns false.
    if (obj->obj.ID != "BlanceRight" || selectedGhostGood() == GOODS_NONE)
        return true;
    // The good goes straight onto the balance's pan.
    gotoSceneObj("UseGoodsPoint");
    moveHeroToSpace(SPACE_BRIDGE);
    obj->touchBegan();
    return false;
}

void Stage7::checkSceneObj(SceneObj* obj)
{
    // The house is asked first and the hall sees only what the house did not take, so an object
    // claimed by both would never reach the hall. The two prop hooks below split the same way.
    if (!arriveInHouse(obj))
        arriveInHall(obj);
}

void Stage7::getPropCallback(Prop* prop)
{
    if (!getPropInHouse(prop))
        getGhostGood(prop);
}

void Stage7::usePropCallback(Prop* prop)
{
    if (!usePropInHouse(prop))
        useGhostGood(prop);
}

void Stage7::timelineEventCallback(const std::string& event)
{
    // The chain stops at the first handler that returns true; the ghosts get an event only when
    // both house and hall have refused it.
    if (!houseTimelineEvent(event) && !hallTimelineEvent(event))
        ghostTimelineEvent(event);
}

void Stage7::completedDialogueCallback()
{
    runDelayed(kSuccessDelay, [this] { showSuccessedUI(); });
}

void Stage7::propSelectCallBack(engine::Ref* object)
{
    auto* prop = dynamic_cast<Prop*>(object);
    // Anything but the mask leaves here, so selecting another prop changes neither m_wearMask nor
    // the hero's animation.
    if (prop == nullptr || prop->def.ID != kMask)
        return;
    m_wearMask = prop->selected;
    cleanAI();
    if (!prop->selected) {
        actorBinding(ANIM_ZARBO_BREATHING, true);
        return;
    }
    actorBinding(ANIM_ZARBO_BREATHING_MASK, true);
    SoundMgr::getInstance()->playEffect("mask_open.mp3");
    // After cleanAI, which hides the bubble.
    if (!m_maskMsgShown) {
        m_maskMsgShown = true;
        say("TID_S_02_02_MASK_MSG");
    }
}

void Stage7::onAcceleration(engine::Acceleration* acceleration, engine::Event* /*event*/)
{
    // The comparison is strict: a y of 0.75 does nothing, 0.9 passes. A tilt outside the mask room
    // does not use up the drop, since the flag is set only after this check.
    if (acceleration == nullptr || !(acceleration->y > kTiltY) || m_maskDropped || !isHeroInSpace(SPACE_MASK_ROOM))
        return;
    // Readings can go on arriving while the device is held up; without this flag each one would
    // start MaskDrop again.
    m_maskDropped = true;
    runTimelineAction("MaskDrop");
}
