#pragma once

#include "engine/scenefile/SceneDescription.h"

#include <json/value.h>

#include <string>
#include <vector>

namespace engine {

// Reads the "timeline" object of a scene file. Bad keys, events or
// animations are dropped with a warning; the rest is kept.
class TimelineParser {
public:
    static TimelineDescription parse(const Json::Value& timeline, std::vector<std::string>& warnings);
};

} // namespace engine
