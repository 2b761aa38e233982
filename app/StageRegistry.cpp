#include "app/StageRegistry.h"

void registerAllStages()
{
    // No chapter has stage classes yet: stage ids load an empty scene (and
    // the factory logs the missing class) until their chapter registers here.
}
