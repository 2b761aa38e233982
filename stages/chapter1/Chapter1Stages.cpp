/*
 * Pairs stage numbers 1 to 5 with the create functions of their classes. Only function pointers
 * are passed, so no stage is built here.
 */
#include "stages/chapter1/Chapter1Stages.h"

#include "stage/StageMgr.h"
#include "stages/chapter1/Stage1.h"
#include "stages/chapter1/Stage2.h"
#include "stages/chapter1/Stage3.h"
#include "stages/chapter1/Stage4.h"
#include "stages/chapter1/Stage5.h"

void registerChapter1Stages()
{
    StageMgr::getInstance()->registerStageClass(1, &Stage1::create);
    StageMgr::getInstance()->registerStageClass(2, &Stage2::create);
    StageMgr::getInstance()->registerStageClass(3, &Stage3::create);
    StageMgr::getInstance()->registerStageClass(4, &Stage4::create);
    StageMgr::getInstance()->registerStageClass(5, &Stage5::create);
}
