#include "app/StageRegistry.h"

#include "stages/chapter1/Chapter1Stages.h"
#include "stages/chapter2/Chapter2Stages.h"
#include "stages/chapter3/Chapter3Stages.h"
#include "stages/chapter4/Chapter4Stages.h"
#include "stages/chapter5/Chapter5Stages.h"

void registerAllStages()
{
    // A stage id without a class loads an empty scene (and the factory logs
    // the missing class) until its chapter registers here.
    registerChapter1Stages();
    registerChapter2Stages();
    registerChapter3Stages();
    registerChapter4Stages();
    registerChapter5Stages();
}
