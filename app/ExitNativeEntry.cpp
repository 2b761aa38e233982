/*
 * Routes the host's exit call into the game's own shutdown, analytics first and director last.
 */
#include "app/ExitNativeEntry.h"

#include "app/__Umeng.h"

#include "engine/base/Director.h"

void exitGame()
{
    __Umeng::umengEnd();
    engine::Director::getInstance()->end();
}

void Java_com_zarbo_escape_AppActivity_nativeExitGame(JNIEnv*, jclass)
{
    exitGame();
}
