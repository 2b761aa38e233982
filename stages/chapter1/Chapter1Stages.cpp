#include "stages/chapter1/Chapter1Stages.h"

#include "stage/StageMgr.h"
#include "stages/chapter1/Stage1.h"

void registerChapter1Stages()
{
    StageMgr::getInstance()->registerStageClass(1, &Stage1::create);
}
