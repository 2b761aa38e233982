#pragma once

#include "engine/base/Geometry.h"
#include "engine/scenefile/SceneDescription.h"
#include "engine/scenefile/SceneNodeFactory.h"

#include <functional>
#include <string>

namespace engine {

class Node;
class SceneFaultLog;

// Builds engine nodes from a parsed node tree. A part that cannot be built as
// written (a type this engine lacks, a missing picture or nested file) still
// gives a node with the written name, and the fault goes to the file's log.
class SceneNodeBuilder {
public:
    // Builds the root of another scene file, or null (the reader logs why).
    using NestedFileBuilder = std::function<Node*(const std::string& file)>;

    SceneNodeBuilder(SceneFaultLog& faults, NestedFileBuilder nested);

    // The root node, autoreleased; never null.
    Node* build(const SceneNodeDescription& root);

private:
    Node* buildNode(const SceneNodeDescription& description, const std::string& path, const Size* parentSize);
    Node* createForType(const SceneNodeDescription& description, const std::string& path);
    void applyCommon(Node* node, const SceneNodeDescription& description, const Size* parentSize);
    void addChildren(Node* node, const SceneNodeDescription& description, const std::string& path);
    void addSkins(Node* node, const SceneNodeDescription& description, const std::string& path);

    SceneFaultLog& m_faults;
    NestedFileBuilder m_nested;
    SceneNodeFactory m_factory;
};

} // namespace engine
