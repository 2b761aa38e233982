/*
 * Builds the engine nodes for a scene description, depth first. Each node is created, given its
 * common properties and finished by the factory before its skins and children are built, because
 * their percent lengths are resolved against the size it has by then. Nested files come from a
 * callback, and the path handed down the tree names the node in fault messages.
 */
#include "engine/scenefile/SceneNodeBuilder.h"

#include "engine/nodes/Node.h"
#include "engine/scenefile/BoneNode.h"
#include "engine/scenefile/SceneFaultLog.h"

namespace engine {

namespace {

// The anchor each type gets when the file gives none (docs/scene-files.md).
Vec2 defaultAnchor(SceneNodeType type) {
    switch (type) {
    case SceneNodeType::Sprite:
    case SceneNodeType::Button:
    case SceneNodeType::Text:
    case SceneNodeType::ImageView:
    case SceneNodeType::LoadingBar:
    case SceneNodeType::ParticleSystem:
    case SceneNodeType::Label:
    case SceneNodeType::Layer:
    case SceneNodeType::LayerColor:
        return Vec2(0.5f, 0.5f);
    default:
        return Vec2(0, 0);
    }
}

// For a percent the value is a fraction: 0.5 of a parent extent of 200 gives 100. For points the
// extent is ignored, so callers may pass 0 when there is no parent.
float resolve(const SceneLength& length, float parentExtent) {
    return length.percent ? length.value * parentExtent : length.value;
}

std::string label(const SceneNodeDescription& description, size_t index) {
    return description.name.empty() ? "#" + std::to_string(index) : description.name;
}

} // namespace

SceneNodeBuilder::SceneNodeBuilder(SceneFaultLog& faults, NestedFileBuilder nested)
    : m_faults(faults), m_nested(std::move(nested)), m_factory(faults) {}

Node* SceneNodeBuilder::build(const SceneNodeDescription& root) {
    // The null parent size marks the root, whose percent lengths are stored but not resolved here.
    return buildNode(root, root.name.empty() ? "(root)" : root.name, nullptr);
}

Node* SceneNodeBuilder::buildNode(const SceneNodeDescription& description, const std::string& path,
                                  const Size* parentSize) {
    Node* node = createForType(description, path);
    applyCommon(node, description, parentSize);
    m_factory.finish(node, description);
    addSkins(node, description, path);
    addChildren(node, description, path);
    return node;
}

Node* SceneNodeBuilder::createForType(const SceneNodeDescription& description, const std::string& path) {
    // A File node without a file name skips this block and is created below like any other type;
    // the parser has already warned about it.
    if (description.type == SceneNodeType::File && description.widget.file) {
        // The nested root keeps its own anchor.
        if (Node* nested = m_nested(*description.widget.file)) return nested;
        m_faults.report("node '" + path + "': nested file '" + *description.widget.file +
                        "' could not be built; a plain node stands in");
    }
    Node* node = m_factory.create(description, path);
    // A null from the factory is replaced by a plain node, so the calls that follow have a node to
    // work on.
    if (!node) node = Node::create();
    // Set before applyCommon runs, so an anchor given in the file overrides it.
    node->setAnchorPoint(defaultAnchor(description.type));
    return node;
}

void SceneNodeBuilder::applyCommon(Node* node, const SceneNodeDescription& d, const Size* parentSize) {
    node->setName(d.name);
    if (d.tag) node->setTag(*d.tag);
    if (d.anchor) node->setAnchorPoint(*d.anchor);
    // Percent axes are resolved now against the parent as built, and kept
    // for the layout pass, which resolves them again after a resize.
    PercentLayout percent = node->getPercentLayout();
    if (d.size) {
        // Starts from the current size because an unresolved axis keeps it. With a parent of 400 x
        // 300, ["50%", 20] gives 0.5 * 400 = 200 by 20; without a parent only the height changes.
        Size size = node->getContentSize();
        // Points must clear the flag just as a percent sets it: a nested root can bring a percent
        // size of its own, which the layout pass would otherwise resolve again.
        percent.usePercentWidth = d.size->x.percent;
        percent.usePercentHeight = d.size->y.percent;
        if (d.size->x.percent) percent.percentSize.width = d.size->x.value;
        if (d.size->y.percent) percent.percentSize.height = d.size->y.value;
        // A percent without a parent (on the root) has nothing to refer to yet.
        if (!d.size->x.percent || parentSize) size.width = resolve(d.size->x, parentSize ? parentSize->width : 0);
        if (!d.size->y.percent || parentSize) size.height = resolve(d.size->y, parentSize ? parentSize->height : 0);
        node->setContentSize(size);
    }
    if (d.position) {
        Vec2 position = node->getPosition();
        percent.usePercentPositionX = d.position->x.percent;
        percent.usePercentPositionY = d.position->y.percent;
        if (d.position->x.percent) percent.percentPosition.x = d.position->x.value;
        if (d.position->y.percent) percent.percentPosition.y = d.position->y.value;
        if (!d.position->x.percent || parentSize)
            position.x = resolve(d.position->x, parentSize ? parentSize->width : 0);
        if (!d.position->y.percent || parentSize)
            position.y = resolve(d.position->y, parentSize ? parentSize->height : 0);
        node->setPosition(position);
    }
    // The edits above went into a local copy, so it has to be handed back to the node.
    node->setPercentLayout(percent);
    if (d.scale) node->setScale(d.scale->x, d.scale->y);
    if (d.rotation) node->setRotation(*d.rotation);
    if (d.zOrder) node->setLocalZOrder(*d.zOrder);
    if (d.visible) node->setVisible(*d.visible);
    // The parser admits only 0 to 255, so the cast loses nothing.
    if (d.opacity) node->setOpacity(static_cast<uint8_t>(*d.opacity));
    if (d.color) node->setColor(*d.color);
    if (d.cascadeOpacity) node->setCascadeOpacityEnabled(*d.cascadeOpacity);
    if (d.cascadeColor) node->setCascadeColorEnabled(*d.cascadeColor);
}

void SceneNodeBuilder::addSkins(Node* node, const SceneNodeDescription& d, const std::string& path) {
    auto* bone = dynamic_cast<BoneNode*>(node);
    // The cast tests the node that was really built, so a bone that ended up as a plain node gets
    // no skins.
    if (!bone || d.skins.empty()) return;
    const Size size = node->getContentSize();
    Node* shown = nullptr;
    for (size_t i = 0; i < d.skins.size(); ++i) {
        Node* skin = buildNode(d.skins[i], path + "/" + label(d.skins[i], i), &size);
        bone->addSkin(skin, false);
        // Without a skin name the first skin is chosen; with one, the first skin of that name, so
        // later duplicates are never picked.
        if (!shown && (!d.widget.skin || skin->getName() == *d.widget.skin)) shown = skin;
    }
    // The at(0) fallback relies on the check above that there is at least one skin.
    bone->displaySkin(shown ? shown : bone->getSkins().at(0), true);
}

void SceneNodeBuilder::addChildren(Node* node, const SceneNodeDescription& d, const std::string& path) {
    // Measured once, after the node is finished, so adding one child does not change what the next
    // child's percent lengths refer to.
    const Size area = SceneNodeFactory::childArea(node);
    for (size_t i = 0; i < d.children.size(); ++i) {
        const std::string childPath = path + "/" + label(d.children[i], i);
        // The child's whole subtree is built before the child is attached to its parent.
        m_factory.addChild(node, buildNode(d.children[i], childPath, &area), childPath);
    }
}

} // namespace engine
