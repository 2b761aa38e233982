// Stage 25: the frame events of the stage's timelines and the hero's
// animations, and the prop hooks.

#include "stages/chapter5/Stage25.h"

void Stage25::timelineEventCallback(const std::string& event)
{
    if (endBossEvent(event) || endRoomEvent(event) || endPlatformMove(event) || endLiftRide(event))
        return;
    endChainTimeline(event);
}

void Stage25::getPropCallback(Prop* prop)
{
    takeChainProp(*prop);
}

void Stage25::usePropCallback(Prop* prop)
{
    if (!useCutCrystal(*prop))
        useChainProp(*prop);
}
