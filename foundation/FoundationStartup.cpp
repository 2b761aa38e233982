/*
 * Passes the constants of GameNames.h to static setters of the engine's timeline and sprite
 * classes, keeping no state itself.
 */
#include "foundation/FoundationStartup.h"

#include "foundation/GameNames.h"

#include "engine/nodes/Sprite.h"
#include "engine/scenefile/Timeline.h"

void FoundationStartup::handNamesToEngine()
{
    engine::Timeline::setDefaultFrameEventNotification(NOTIFACATION_TIME_LINE_EVENT);
    engine::Sprite::setHSLProgram(HSL_PROGRAM_FILE, HSL_UNIFORM_HUE, HSL_UNIFORM_SATURATION, HSL_UNIFORM_LIGHTNESS);
}
