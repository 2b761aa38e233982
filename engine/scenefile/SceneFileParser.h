#pragma once

#include "engine/scenefile/SceneDescription.h"

#include <memory>
#include <string>

namespace engine {

struct SceneFileParseResult {
    // Null when the text is no scene file; `error` then says why.
    std::shared_ptr<const SceneDescription> scene;
    std::string error;
};

// Turns the text of a scene file into its description. Never throws and never
// builds engine objects; faults inside an otherwise good file become
// warnings in the description.
class SceneFileParser {
public:
    static SceneFileParseResult parse(const std::string& text);

    static const char* typeName(SceneNodeType type);
    static SceneNodeType typeFromName(const std::string& name);
};

} // namespace engine
