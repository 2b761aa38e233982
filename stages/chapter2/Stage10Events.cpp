// Stage 10's props and frame events.

#include "stages/chapter2/Stage10.h"

void Stage10::getPropCallback(Prop* /*prop*/) {}

void Stage10::usePropCallback(Prop* /*prop*/) {}

void Stage10::timelineEventCallback(const std::string& /*event*/) {}
