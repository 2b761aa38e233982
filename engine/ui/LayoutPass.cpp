/*
 * Resolves percent sizes and positions by walking down from the root. Each entry point funnels
 * into apply, which is where a null root is logged and dropped.
 */
#include "engine/ui/LayoutPass.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/Node.h"

namespace engine::ui {

namespace {
void layoutChildren(Node* parent) {
    const Size& area = parent->getContentSize();
    for (Node* child : parent->getChildren()) {
        const PercentLayout& layout = child->getPercentLayout();
        if (layout.usePercentWidth || layout.usePercentHeight) {
            Size size = child->getContentSize();
            if (layout.usePercentWidth) size.width = layout.percentSize.width * area.width;
            if (layout.usePercentHeight) size.height = layout.percentSize.height * area.height;
            child->setContentSize(size);
        }
        if (layout.usePercentPositionX || layout.usePercentPositionY) {
            Vec2 position = child->getPosition();
            if (layout.usePercentPositionX) position.x = layout.percentPosition.x * area.width;
            if (layout.usePercentPositionY) position.y = layout.percentPosition.y * area.height;
            child->setPosition(position);
        }
        layoutChildren(child);
    }
}
} // namespace

void LayoutPass::apply(Node* root) {
    if (!root) {
        log("LayoutPass: no node to lay out");
        return;
    }
    layoutChildren(root);
}

void LayoutPass::applyWithSize(Node* root, const Size& size) {
    // A null root is passed on, so that apply still logs it.
    if (root) root->setContentSize(size);
    apply(root);
}

void LayoutPass::applyToVisibleSize(Node* root) { applyWithSize(root, Director::getInstance()->getVisibleSize()); }

} // namespace engine::ui
