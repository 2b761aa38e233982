#pragma once

#include "engine/base/Geometry.h"
#include "engine/scenefile/SceneDescription.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {

class Node;
class SceneFaultLog;
namespace ui {
class Layout;
class ScrollView;
} // namespace ui

// Makes the engine node of one described node with the properties of its
// type (pictures, texts, widget settings); the common properties and the
// children are the builder's. Faults go to the file's log.
class SceneNodeFactory {
public:
    SceneNodeFactory(SceneFaultLog& faults) : m_faults(faults) {}

    // Null when the type cannot be made here (unknown, nested file, or a
    // particle file that failed): the builder then puts a plain node in.
    Node* create(const SceneNodeDescription& description, const std::string& path);
    // Type properties that need the node's size: call after the common ones.
    void finish(Node* node, const SceneNodeDescription& description);
    // The size the node's children resolve their percents against.
    static Size childArea(Node* parent);
    // Adds a built child where its type wants it (a page view's pages).
    void addChild(Node* parent, Node* child, const std::string& childPath);

private:
    Node* createSprite(const SceneNodeDescription& description, const std::string& path);
    ui::Layout* setUpPanel(ui::Layout* panel, const SceneNodeDescription& description, const std::string& path);
    ui::ScrollView* setUpScrollView(ui::ScrollView* view, const SceneNodeDescription& description,
                                    const std::string& path);
    Node* createButton(const SceneNodeDescription& description, const std::string& path);
    Node* createText(const SceneNodeDescription& description);
    Node* createImageView(const SceneNodeDescription& description, const std::string& path);
    Node* createLoadingBar(const SceneNodeDescription& description, const std::string& path);
    Node* createLabel(const SceneNodeDescription& description);
    Node* createParticleSystem(const SceneNodeDescription& description, const std::string& path);

    void reportMissingImage(const std::string& path, const std::string& image);
    // Where a widget picture comes from; a missing one is reported.
    ui::Widget::TextureResType imageType(const std::string& path, const std::string& image);

    SceneFaultLog& m_faults;
};

} // namespace engine
