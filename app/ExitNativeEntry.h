#pragma once

#include "app/JniTypes.h"

// The host activity's class path (with "/"); its native exit entry keeps the
// JNI name formed from it.
inline constexpr const char* GAME_ACTIVITY_CLASS = "com/zarbo/escape/AppActivity";

// Ends the game: closes the analytics session and ends the director, which
// stops the frame loop. The main menu's exit dialog ends the game this way too.
void exitGame();

// The host asks the game to end (the activity is finishing); acts at once.
void Java_com_zarbo_escape_AppActivity_nativeExitGame(JNIEnv* env, jclass clazz);
