// Stage: timelines in play, frame events and the hero's animations. Only
// the hero's binding is part of this build yet; the other operations say so
// in the log and do nothing.

#include "stage/Stage.h"

#include "stage/Actor.h"
#include "stage/TimelineCfg.h"

engine::Timeline* Stage::createActionTimeline(const std::string& /*file*/, const std::string& /*animation*/,
                                              bool /*loop*/)
{
    reportNotBuilt("createActionTimeline");
    return nullptr;
}

engine::Timeline* Stage::runTimelineAction(const std::string& /*id*/)
{
    reportNotBuilt("runTimelineAction");
    return nullptr;
}

engine::Timeline* Stage::runTimelineAction(const TimelineCfg& /*cfg*/)
{
    reportNotBuilt("runTimelineAction");
    return nullptr;
}

engine::Timeline* Stage::runTimelineAction(engine::Node* /*node*/, const std::string& /*file*/, bool /*replace*/,
                                           const std::string& /*animation*/, bool /*loop*/)
{
    reportNotBuilt("runTimelineAction");
    return nullptr;
}

void Stage::timelineEventNotification(engine::Ref* /*object*/)
{
    reportNotBuilt("timelineEventNotification");
}

void Stage::resetAllSceneObjNode()
{
    reportNotBuilt("resetAllSceneObjNode");
}

void Stage::newTimelineNode(engine::Node* /*parent*/, int /*z*/, const std::string& /*id*/)
{
    reportNotBuilt("newTimelineNode");
}

void Stage::newTimelineNode(engine::Node* /*node*/, const std::string& /*id*/)
{
    reportNotBuilt("newTimelineNode");
}

void Stage::newActorTimelineNode(const std::string& /*id*/)
{
    reportNotBuilt("newActorTimelineNode");
}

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
    reportNotBuilt("actorRestoreNormalPose");
}

void Stage::setActorNormalPose(const std::string& /*id*/)
{
    reportNotBuilt("setActorNormalPose");
}

void Stage::removeCsbNode(const std::string& /*name*/)
{
    reportNotBuilt("removeCsbNode");
}

void Stage::delayFadeIn(const std::string& /*name*/)
{
    reportNotBuilt("delayFadeIn");
}

void Stage::delayFadeOut(engine::Node* /*node*/)
{
    reportNotBuilt("delayFadeOut");
}
