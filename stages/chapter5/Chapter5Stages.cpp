/*
 * Ties stage numbers 21 to 24 to the create functions of their classes, so the stage manager can
 * build a stage from its number alone.
 */
#include "stages/chapter5/Chapter5Stages.h"

#include "stage/StageMgr.h"
#include "stages/chapter5/Stage21.h"
#include "stages/chapter5/Stage22.h"
#include "stages/chapter5/Stage23.h"
#include "stages/chapter5/Stage24.h"

void registerChapter5Stages()
{
    StageMgr::getInstance()->registerStageClass(21, &Stage21::create);
    StageMgr::getInstance()->registerStageClass(22, &Stage22::create);
    StageMgr::getInstance()->registerStageClass(23, &Stage23::create);
    StageMgr::getInstance()->registerStageClass(24, &Stage24::create);
}
