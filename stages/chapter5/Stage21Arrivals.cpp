// Stage 21: what the hero's arrival at an object does, by the object's id.

#include "stages/chapter5/Stage21.h"

void Stage21::checkSceneObj(SceneObj* /*object*/) {}
