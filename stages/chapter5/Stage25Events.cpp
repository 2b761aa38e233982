// Stage 25: the frame events of the stage's timelines and the hero's
// animations, and the prop hooks.

#include "stages/chapter5/Stage25.h"

void Stage25::timelineEventCallback(const std::string& event)
{
    if (endRoomEvent(event))
        return;
    if (endPlatformMove(event))
        return;
    endLiftRide(event);
}

void Stage25::getPropCallback(Prop* /*prop*/) {}

void Stage25::usePropCallback(Prop* prop)
{
    useCutCrystal(*prop);
}
