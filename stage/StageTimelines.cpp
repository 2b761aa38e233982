// Stage: timelines in play, frame events and the hero's animations.

#include "stage/Stage.h"

#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"
#include "stage/Actor.h"
#include "stage/SceneObj.h"
#include "stage/TimelineCfg.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/StringObject.h"
#include "engine/events/NotificationCenter.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/Timeline.h"

#include <utility>

namespace {

// Rows name their files without the suffix, so it is added wherever a row's File is loaded.
constexpr const char* kSceneFileSuffix = ".csb";
// The hero's one-shot animations end with this event: back to the pose.
constexpr const char* kRestoreStandEvent = "ZarboRestoreStandCallBack";
// A replacing tree whose root bears this name fills its parent from (0, 0)
// and keeps its own scale.
constexpr const char* kFullLayerRoot = "Layer";
// Together with the fade the whole effect takes 0.6 seconds, the first half of it a wait.
constexpr float kFadeDelay = 0.3f;
constexpr float kFadeDuration = 0.3f;

void logMissingRow(const std::string& id)
{
    engine::log("timeline not found %s", id.c_str());
}

// Plays `cfg` as a fresh node of its file; null when the file cannot be had.
engine::Node* createTimelineNode(Stage& stage, const TimelineCfg& cfg)
{
    const std::string file = cfg.File + kSceneFileSuffix;
    engine::Node* node = engine::SceneReader::getInstance()->createNode(file);
    if (node == nullptr)
        return nullptr;
    // A node whose timeline cannot be made is still returned and simply stands still.
    if (engine::Timeline* timeline = stage.createActionTimeline(file, cfg.Animation, cfg.Loop))
        node->runAction(timeline);
    return node;
}

} // namespace

// The callback captures nothing and posts through the shared notification center, so a timeline
// holds no pointer to the stage. Frames without an event name post nothing.
engine::Timeline* Stage::createActionTimeline(const std::string& file, const std::string& animation, bool loop)
{
    engine::Timeline* timeline = UIHelper::createActionTimeline(file, animation, loop);
    if (timeline == nullptr)
        return nullptr;
    // Every named frame event reaches the stage's observer (and anyone else
    // listening) as the frame-event notification.
    timeline->setFrameEventCallback([](const std::string& event) {
        if (event.empty())
            return;
        engine::NotificationCenter::getInstance()->postNotification(NOTIFACATION_TIME_LINE_EVENT,
                                                                    engine::StringObject::create(event));
    });
    return timeline;
}

// Looks up the row, then hands it to the overload that finds the node, which in turn hands node
// and file to the one that plays. Null at any of these steps means nothing was started.
engine::Timeline* Stage::runTimelineAction(const std::string& id)
{
    const TimelineCfg cfg = m_timelineMgr.getCfg(id);
    if (cfg.empty) {
        logMissingRow(id);
        return nullptr;
    }
    return runTimelineAction(cfg);
}

engine::Timeline* Stage::runTimelineAction(const TimelineCfg& cfg)
{
    engine::Node* node = m_model.getCsbNode(cfg.NameInCsb);
    if (node == nullptr)
        return nullptr;
    // Touch is switched off only once the node is known to exist. An event row with RestoreTouch
    // switches it on again when the timeline reaches that event.
    if (cfg.BlockTouch)
        m_isTouchEnable = false;
    return runTimelineAction(node, cfg.File + kSceneFileSuffix, cfg.Replace, cfg.Animation, cfg.Loop);
}

// Plays the file on the given node, or with `replace` puts a new tree from the file in the node's
// place and plays it there. After a replacement the old node pointer must not be used by the
// caller.
engine::Timeline* Stage::runTimelineAction(engine::Node* node, const std::string& file, bool replace,
                                           const std::string& animation, bool loop)
{
    if (node == nullptr) {
        engine::log("Stage: no node to play %s on", file.c_str());
        return nullptr;
    }
    engine::Timeline* timeline = createActionTimeline(file, animation, loop);
    if (timeline == nullptr)
        return nullptr;
    if (!replace) {
        // The previous timeline has to stop first, or two of them would drive the same node.
        node->stopAllActions();
        node->runAction(timeline);
        return timeline;
    }

    // Both are checked before the tree is changed, so a failure leaves the old node in its place.
    engine::Node* parent = node->getParent();
    engine::Node* fresh = engine::SceneReader::getInstance()->createNode(file);
    if (parent == nullptr || fresh == nullptr) {
        engine::log("Stage: cannot put %s in the place of '%s'", file.c_str(), node->getName().c_str());
        return nullptr;
    }
    if (fresh->getName() == kFullLayerRoot) {
        fresh->setPosition(engine::Vec2::ZERO);
    } else {
        fresh->setScaleX(node->getScaleX());
        fresh->setPosition(node->getPosition());
    }
    // Nodes are looked up by name, so the new tree takes over the old name; later rows and
    // resetAllSceneObjNode find it that way.
    fresh->setName(node->getName());
    parent->addChild(fresh, node->getLocalZOrder());
    // Removed only after its name, position, scale and z order have been read, since this may
    // release it.
    node->removeFromParentAndCleanup(true);
    fresh->runAction(timeline);
    // Scene objects may still point to the removed node or to children of it, so they are all
    // looked up again.
    resetAllSceneObjNode();
    return timeline;
}

// Handles one event in a fixed order: the hero's pose, the row's sound, touch and next timeline,
// the stage's own hook, and last the removal.
void Stage::timelineEventNotification(engine::Ref* object)
{
    auto* text = dynamic_cast<engine::StringObject*>(object);
    if (text == nullptr || text->getString().empty())
        return;
    // A copy: the handlers below may post and drop the object.
    const std::string event = text->getString();

    if (event == kRestoreStandEvent)
        actorBinding(m_normalPose, true);

    // An event need not have a row; the hook below receives it in either case.
    const TimelineCfg cfg = m_timelineMgr.getCfgByEvent(event);
    if (!cfg.empty) {
        SoundMgr::getInstance()->playEffect(cfg.Sound);
        if (cfg.RestoreTouch)
            m_isTouchEnable = true;
        if (!cfg.Next.empty())
            runTimelineAction(cfg.Next);
    }

    timelineEventCallback(event);

    // Removal waits until the next timeline and the hook have run, because both may still look the
    // node up.
    if (!cfg.empty && cfg.Remove) {
        // newTimelineNode names its nodes after their file.
        const std::string& name = cfg.NameInCsb.empty() ? cfg.File : cfg.NameInCsb;
        if (engine::Node* node = m_model.getCsbNode(name))
            node->removeFromParentAndCleanup(true);
    }
}

// Must run after nodes are replaced in the tree. An object whose name is not found ends up with a
// null node, which the walking code checks for.
void Stage::resetAllSceneObjNode()
{
    for (SceneObj* object : m_model.getSceneObjs())
        object->obj.node = m_model.getCsbNode(object->obj.NameInCsb);
}

void Stage::newTimelineNode(engine::Node* parent, int z, const std::string& id)
{
    const TimelineCfg cfg = m_timelineMgr.getCfg(id);
    if (cfg.empty) {
        logMissingRow(id);
        return;
    }
    if (parent == nullptr) {
        engine::log("Stage: no parent for the timeline %s", id.c_str());
        return;
    }
    if (cfg.BlockTouch)
        m_isTouchEnable = false;
    engine::Node* node = createTimelineNode(*this, cfg);
    if (node == nullptr)
        return;
    // A row without NameInCsb is removed by this name when its event arrives, so the two must stay
    // the same.
    node->setName(cfg.File);
    parent->addChild(node, z);
}

// The new node becomes a sibling at the same z order; the given node stays and is not hidden.
void Stage::newTimelineNode(engine::Node* node, const std::string& id)
{
    if (node == nullptr)
        return;
    newTimelineNode(node->getParent(), node->getLocalZOrder(), id);
}

void Stage::newActorTimelineNode(const std::string& id)
{
    if (m_actor == nullptr)
        return;
    // The file plays in the hero's place; he stays hidden until shown again.
    m_actor->setVisible(false);
    // The new node takes the hero's parent and z order but not his position, so the file itself
    // decides where the animation appears.
    newTimelineNode(m_actor->getParent(), m_actor->getLocalZOrder(), id);
}

// Binds the animation of a row to the hero. An empty or unknown id is ignored and he keeps what he
// has, so callers may pass a table field that was left blank. With `play` false the animation is
// bound without being started.
void Stage::actorBinding(const std::string& id, bool play)
{
    if (id.empty() || m_actor == nullptr)
        return;
    const TimelineCfg row = m_timelineMgr.getCfg(id);
    if (row.empty)
        return;
    m_actor->binding(row.File, row.Loop, play);
    m_actor->actionName = id;
    if (row.BlockTouch)
        m_isTouchEnable = false;
}

void Stage::actorRestoreNormalPose()
{
    actorBinding(m_normalPose, true);
}

// Only stores the id. The pose shows at the next return to it, such as the restore event or the
// end of a walk.
void Stage::setActorNormalPose(const std::string& id)
{
    m_normalPose = id;
}

void Stage::removeCsbNode(const std::string& name)
{
    engine::Node* node = m_model.getCsbNode(name);
    if (node == nullptr)
        return;
    node->stopAllActions();
    node->removeFromParentAndCleanup(true);
}

void Stage::delayFadeIn(const std::string& name)
{
    engine::Node* node = m_model.getCsbNode(name);
    if (node == nullptr)
        return;
    // Made visible but fully transparent, so nothing flashes up during the delay; the cascade lets
    // the children fade along with the node.
    node->setVisible(true);
    node->setCascadeOpacityEnabled(true);
    node->setOpacity(0);
    node->runAction(
        engine::Sequence::create(engine::DelayTime::create(kFadeDelay), engine::FadeIn::create(kFadeDuration)));
}

void Stage::delayFadeOut(engine::Node* node)
{
    if (node == nullptr)
        return;
    node->setVisible(true);
    node->setCascadeOpacityEnabled(true);
    // Starts from full opacity whatever it was before. Afterwards the node is transparent but
    // still in the tree and still marked visible.
    node->setOpacity(255);
    node->runAction(
        engine::Sequence::create(engine::DelayTime::create(kFadeDelay), engine::FadeOut::create(kFadeDuration)));
}

// Runs as an action of the stage itself, so it is held while the stage is paused and ends with it;
// the tag lets the action be found or stopped before it fires.
void Stage::runDelayed(float seconds, std::function<void()> then, int tag)
{
    engine::Action* delayed =
        engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(then)));
    delayed->setTag(tag);
    runAction(delayed);
}
