/*
 * Ties the stage numbers 16 to 20 to the create functions of their classes in the StageMgr
 * singleton. Only the functions' addresses are passed, so registering builds no stage.
 */
#include "stages/chapter4/Chapter4Stages.h"

#include "stage/StageMgr.h"
#include "stages/chapter4/Stage16.h"
#include "stages/chapter4/Stage17.h"
#include "stages/chapter4/Stage18.h"
#include "stages/chapter4/Stage19.h"
#include "stages/chapter4/Stage20.h"

void registerChapter4Stages()
{
    StageMgr::getInstance()->registerStageClass(16, &Stage16::create);
    StageMgr::getInstance()->registerStageClass(17, &Stage17::create);
    StageMgr::getInstance()->registerStageClass(18, &Stage18::create);
    StageMgr::getInstance()->registerStageClass(19, &Stage19::create);
    StageMgr::getInstance()->registerStageClass(20, &Stage20::create);
}
