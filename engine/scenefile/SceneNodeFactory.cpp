#include "engine/scenefile/SceneNodeFactory.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/scenefile/BoneNode.h"
#include "engine/scenefile/SceneFaultLog.h"
#include "engine/scenefile/SceneFileParser.h"
#include "engine/scenefile/SkeletonNode.h"

namespace engine {

namespace {

TextHAlignment hAlignment(const std::optional<std::string>& name) {
    if (name && *name == "center") return TextHAlignment::CENTER;
    if (name && *name == "right") return TextHAlignment::RIGHT;
    return TextHAlignment::LEFT;
}

TextVAlignment vAlignment(const std::optional<std::string>& name) {
    if (name && *name == "center") return TextVAlignment::CENTER;
    if (name && *name == "bottom") return TextVAlignment::BOTTOM;
    return TextVAlignment::TOP;
}

} // namespace

Node* SceneNodeFactory::create(const SceneNodeDescription& description, const std::string& path) {
    switch (description.type) {
    case SceneNodeType::Node:
        return Node::create();
    case SceneNodeType::Layer:
        return Layer::create();
    case SceneNodeType::LayerColor:
        return LayerColor::create(Color4B(0, 0, 0, 255));
    case SceneNodeType::Skeleton:
        return SkeletonNode::create();
    case SceneNodeType::Bone:
        return BoneNode::create();
    case SceneNodeType::Label:
        return createLabel(description);
    case SceneNodeType::ParticleSystem:
        return createParticleSystem(description, path);
    case SceneNodeType::File:
    case SceneNodeType::Unknown:
        return nullptr;
    default:
        m_faults.report(std::string("type ") + SceneFileParser::typeName(description.type) +
                        " is not built by this engine yet; plain nodes stand in (first: '" + path + "')");
        return nullptr;
    }
}

Node* SceneNodeFactory::createLabel(const SceneNodeDescription& d) {
    const SceneWidgetProperties& w = d.widget;
    Label* label = Label::create();
    if (w.fontName) label->setSystemFontName(*w.fontName);
    if (w.fontSize) label->setSystemFontSize(*w.fontSize);
    if (w.textArea) label->setDimensions(w.textArea->width, w.textArea->height);
    if (w.hAlign || w.vAlign) label->setAlignment(hAlignment(w.hAlign), vAlignment(w.vAlign));
    if (w.text) label->setString(*w.text);
    return label;
}

Node* SceneNodeFactory::createParticleSystem(const SceneNodeDescription& d, const std::string& path) {
    const SceneWidgetProperties& w = d.widget;
    if (!w.file) return nullptr;
    ParticleSystem* system = ParticleSystem::create(*w.file);
    if (!system) {
        m_faults.report("node '" + path + "': particle file '" + *w.file + "' could not be loaded; a plain node stands in");
        return nullptr;
    }
    if (w.positionType == std::optional<std::string>("relative"))
        system->setPositionType(ParticlePositionType::RELATIVE);
    else if (w.positionType == std::optional<std::string>("grouped"))
        system->setPositionType(ParticlePositionType::GROUPED);
    else if (w.positionType)
        system->setPositionType(ParticlePositionType::FREE);
    return system;
}

} // namespace engine
