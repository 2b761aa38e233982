/*
 * Links the stage numbers 6, 8, 9 and 10 to their create functions. Only the functions are handed
 * over, so no stage is built here.
 */
#include "stages/chapter2/Chapter2Stages.h"

#include "stage/StageMgr.h"
#include "stages/chapter2/Stage10.h"
#include "stages/chapter2/Stage6.h"
#include "stages/chapter2/Stage8.h"
#include "stages/chapter2/Stage9.h"

void registerChapter2Stages()
{
    StageMgr::getInstance()->registerStageClass(6, &Stage6::create);
    StageMgr::getInstance()->registerStageClass(8, &Stage8::create);
    StageMgr::getInstance()->registerStageClass(9, &Stage9::create);
    StageMgr::getInstance()->registerStageClass(10, &Stage10::create);
}
