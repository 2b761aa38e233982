#include "foundation/FoundationStartup.h"

#include "foundation/GameNames.h"

#include "engine/scenefile/Timeline.h"

void FoundationStartup::handNamesToEngine()
{
    engine::Timeline::setDefaultFrameEventNotification(NOTIFACATION_TIME_LINE_EVENT);
}
