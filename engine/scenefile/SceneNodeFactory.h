#pragma once

#include "engine/scenefile/SceneDescription.h"

#include <string>

namespace engine {

class Node;
class SceneFaultLog;

// Makes the engine node of one described node with the properties of its
// type (pictures, texts, widget settings); the common properties and the
// children are the builder's. Faults go to the file's log.
class SceneNodeFactory {
public:
    SceneNodeFactory(SceneFaultLog& faults) : m_faults(faults) {}

    // Null when the type cannot be made here (unknown, nested file, or a
    // particle file that failed): the builder then puts a plain node in.
    Node* create(const SceneNodeDescription& description, const std::string& path);

private:
    Node* createLabel(const SceneNodeDescription& description);
    Node* createParticleSystem(const SceneNodeDescription& description, const std::string& path);

    SceneFaultLog& m_faults;
};

} // namespace engine
