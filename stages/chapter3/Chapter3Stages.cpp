#include "stages/chapter3/Chapter3Stages.h"

#include "stage/StageMgr.h"
#include "stages/chapter3/Stage15.h"

void registerChapter3Stages()
{
    StageMgr::getInstance()->registerStageClass(15, &Stage15::create);
}
