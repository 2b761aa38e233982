/*
 * Drives the hero's picture: binding swaps the skeleton, starts or holds its timeline and puts the
 * current costume and tint on again. Skeletons, their timelines and the skins first visible are
 * kept by file id, so returning to an animation reuses them after their look is reset. The costume
 * name outlives each skeleton, while the idle clock restarts with every binding. Walking runs as
 * an action on the hero himself, apart from the skeleton's timeline, and step handles idling and
 * road height frame by frame.
 */
#include "stage/Actor.h"

#include "foundation/DataMgr.h"
#include "foundation/Format.h"
#include "foundation/GameNames.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Random.h"
#include "engine/base/StringObject.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenefile/BoneNode.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/SkeletonNode.h"
#include "engine/scenefile/Timeline.h"

#include <algorithm>
#include <cmath>

namespace {

struct Tint {
    float hue;
    float saturation;
    float lightness;
};

// Golden, violet and blue; an unknown colour skin reads as golden.
Tint tintOf(int colorSkin)
{
    switch (colorSkin) {
    case 2:
        return {290, 100, 0.1f};
    case 3:
        return {190, 100, 0.1f};
    default:
        return {50, 100, 0.1f};
    }
}

void postFrameEvent(const std::string& name)
{
    // Frames without an event name post nothing, so observers always receive a name.
    if (name.empty())
        return;
    engine::NotificationCenter::getInstance()->postNotification(NOTIFACATION_TIME_LINE_EVENT,
                                                                engine::StringObject::create(name));
}

} // namespace

Actor* Actor::create()
{
    auto* actor = new Actor();
    if (actor->init()) {
        actor->autorelease();
        return actor;
    }
    // A failed init comes before autorelease, so the object is still solely owned here and is
    // deleted directly.
    delete actor;
    return nullptr;
}

Actor::~Actor()
{
    // Gives back the hero's own hold on the timeline, taken through assignRetained.
    if (m_timeline)
        m_timeline->release();
}

bool Actor::init()
{
    if (!engine::Node::init())
        return false;
    // The anchor sits between the feet, so positions are where he stands.
    setAnchorPoint(engine::Vec2(0.5f, 0));
    setLocalZOrder(HERO_Z_ORDER);
    curSpace = -1;
    m_idleTime = 0;
    onRoad = false;
    // No skeleton exists yet, so the name is only stored; the first binding puts it on.
    m_skinName = DEFAULT_SKIN;
    return true;
}

void Actor::binding(const std::string& id, bool loop, bool play)
{
    m_idleTime = 0;
    // After a failed load there is neither skeleton nor timeline, so both branches below do
    // nothing for the repeated id.
    if (id == m_bindingFile) {
        if (play)
            playTimelineAction(loop);
        else if (m_timeline)
            m_timeline->gotoFrameAndPause(0);
        return;
    }
    // The failed id is remembered too: binding it again does not retry.
    m_bindingFile = id;
    if (m_skeleton) {
        removeChild(m_skeleton, true);
        m_skeleton = nullptr;
    }
    // Dropped before loading, so a file that fails or has no timeline cannot leave the previous
    // file's timeline to be played.
    assignRetained(m_timeline, static_cast<engine::Timeline*>(nullptr));
    loadSkeleton(id);
    if (play)
        playTimelineAction(loop);
    // A new skeleton starts in the look stored in its file.
    chgSkin(m_skinName);
}

engine::Node* Actor::buildSkeleton(const std::string& id)
{
    engine::SceneReader* reader = engine::SceneReader::getInstance();
    const std::string file = id + ".csb";
    engine::Node* skeleton = reader->createNode(file);
    if (!skeleton)
        return nullptr;
    if (engine::Timeline* timeline = reader->createTimeline(file)) {
        timeline->setFrameEventCallback(postFrameEvent);
        m_builtTimelines.insert(id, timeline);
    }
    // Recorded before any costume is put on, since chgSkin changes which skins are visible;
    // restoreFileLook compares against this list.
    std::vector<engine::Node*>& shown = m_builtLooks[id];
    for (engine::BoneNode* bone : engine::BoneNode::findAllBones(skeleton))
        for (engine::Node* skin : bone->getVisibleSkins())
            shown.push_back(skin);
    m_builtSkeletons.insert(id, skeleton);
    return skeleton;
}

void Actor::restoreFileLook(const std::string& id, engine::Node* skeleton)
{
    const std::vector<engine::Node*>& shown = m_builtLooks[id];
    for (engine::BoneNode* bone : engine::BoneNode::findAllBones(skeleton))
        for (engine::Node* skin : bone->getSkins()) {
            skin->setVisible(std::find(shown.begin(), shown.end(), skin) != shown.end());
            // The tint must go here because setHue returns early for colour skin 0 and would leave
            // an earlier colour on a reused skeleton.
            if (auto* sprite = dynamic_cast<engine::Sprite*>(skin); sprite && sprite->isHSLMode())
                sprite->setHSLMode(false);
        }
}

void Actor::loadSkeleton(const std::string& id)
{
    engine::Node* skeleton = m_builtSkeletons.at(id);
    // Only a reused skeleton needs resetting; a new one already has its file's look, which
    // buildSkeleton has just recorded.
    if (skeleton != nullptr)
        restoreFileLook(id, skeleton);
    else if ((skeleton = buildSkeleton(id)) == nullptr)
        return;
    if (engine::Timeline* timeline = m_builtTimelines.at(id)) {
        skeleton->runAction(timeline);
        timeline->gotoFrameAndPause(0);
        assignRetained(m_timeline, timeline);
    }
    // Without this panel the hero keeps the size he had before.
    if (engine::Node* body = skeleton->getChildByName(BODY_PANEL))
        setContentSize(body->getContentSize());
    // Half the width puts the skeleton's origin over the hero's bottom-centre anchor: for a width
    // of 200 it stands at x = 100.
    skeleton->setPosition(getContentSize().width * 0.5f, 0);
    addChild(skeleton);
    m_skeleton = skeleton;
}

void Actor::playTimelineAction(bool loop)
{
    if (m_skeleton && m_timeline && !m_timeline->isPlaying())
        m_timeline->gotoFrameAndPlay(0, loop);
}

void Actor::chgSkin(const std::string& name)
{
    // Stored even when nothing is shown, so the next binding can apply it.
    m_skinName = name;
    auto* skeleton = dynamic_cast<engine::SkeletonNode*>(m_skeleton);
    if (!skeleton)
        return;
    for (engine::BoneNode* bone : skeleton->getAllSubBones()) {
        // The costume must be shown before tinting, because setHue touches only the skins visible
        // at that moment.
        bone->displaySkin(name);
        // The scarf keeps its own colours unless it is the costume.
        if (m_skinName == SKIN_SCARF || bone->getName() != SCARF_BONE)
            setHue(bone);
    }
}

void Actor::setHue(engine::BoneNode* bone)
{
    const int colorSkin = DataMgr::getInstance()->curHSLSkin();
    if (!bone || colorSkin == 0)
        return;
    const Tint tint = tintOf(colorSkin);
    for (engine::Node* skin : bone->getVisibleSkins()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(skin);
        if (sprite && sprite->setHSLMode(true))
            sprite->setHSL(tint.hue, tint.saturation, tint.lightness);
    }
}

void Actor::move(engine::FiniteTimeAction* action)
{
    // Also drops the end notice of an interrupted walk, so only a walk that finishes reports it. A
    // null action therefore just stops him, silently.
    stopAllActions();
    if (!action)
        return;
    runAction(engine::Sequence::create(action, engine::CallFunc::create([] {
        engine::NotificationCenter::getInstance()->postNotification(NOTIFACATION_ACTOR_MOVE_STOP);
    })));
}

void Actor::step(float dt)
{
    m_idleTime += dt;
    if (m_idleTime > IDLE_SECONDS && actionName == DEFAULT_HERO_POSE) {
        // actionName stays: another variant follows every few seconds until
        // the stage binds a pose of its own.
        const int variant = engine::Random::rand() % 3 + 1;
        // The variant is 1 to 3, such as "zarbo_stand_2". Binding resets the idle clock, so the
        // next one waits the full time again.
        binding(format("zarbo_stand_%d", variant), true, true);
    }
    if (onRoad) {
        const float y = getPositionY();
        // The band stops him from jittering around the target. With roadY 100 and y 104 he moves
        // to 102.5, then 101, and stays there because a distance of 1 is within the step.
        if (std::fabs(y - roadY) > ROAD_STEP)
            setPositionY(y > roadY ? y - ROAD_STEP : y + ROAD_STEP);
    }
}
