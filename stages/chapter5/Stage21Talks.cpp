// Stage 21: the frame events of the stage's timelines and the hero's
// animations, and the prop hooks.

#include "stages/chapter5/Stage21.h"

void Stage21::timelineEventCallback(const std::string& /*event*/) {}

void Stage21::getPropCallback(Prop* /*prop*/) {}

void Stage21::usePropCallback(Prop* /*prop*/) {}

void Stage21::completedDialogueCallback() {}
