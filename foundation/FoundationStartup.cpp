#include "foundation/FoundationStartup.h"

void FoundationStartup::handNamesToEngine()
{
    // To wire: the engine's scene-file timelines do not take the name of
    // their frame-event notification yet. When they do, hand them
    // NOTIFACATION_TIME_LINE_EVENT (foundation/GameNames.h) here.
}
