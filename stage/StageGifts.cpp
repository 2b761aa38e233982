// Stage: gift balloons and the video offer. Not part of this build yet:
// each operation says so in the log and does nothing.

#include "stage/Stage.h"

bool Stage::isCanShowAction()
{
    reportNotBuilt("isCanShowAction");
    return false;
}

void Stage::doGiftAction()
{
    reportNotBuilt("doGiftAction");
}

void Stage::doGiftAds()
{
    reportNotBuilt("doGiftAds");
}
