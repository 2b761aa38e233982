/*
 * Registers the create functions of stages 11 to 15 with the shared StageMgr under their numbers.
 * No stage is built here, and the call must come before one of these numbers is asked for.
 */
#include "stages/chapter3/Chapter3Stages.h"

#include "stage/StageMgr.h"
#include "stages/chapter3/Stage11.h"
#include "stages/chapter3/Stage12.h"
#include "stages/chapter3/Stage13.h"
#include "stages/chapter3/Stage14.h"
#include "stages/chapter3/Stage15.h"

void registerChapter3Stages()
{
    StageMgr::getInstance()->registerStageClass(11, &Stage11::create);
    StageMgr::getInstance()->registerStageClass(12, &Stage12::create);
    StageMgr::getInstance()->registerStageClass(13, &Stage13::create);
    StageMgr::getInstance()->registerStageClass(14, &Stage14::create);
    StageMgr::getInstance()->registerStageClass(15, &Stage15::create);
}
