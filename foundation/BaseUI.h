#pragma once

#include "engine/ui/Widget.h"

#include <functional>
#include <string>

namespace engine {
class Node;
class Ref;
class RenderTexture;
} // namespace engine

// What every screen, dialog and stage of the game shares: localised texts,
// the buttons' press effect and a screenshot of a node into a file. Mixed
// into BaseLayer and BaseNode; it holds no data.
class BaseUI {
public:
    using SaveCallback = std::function<void(engine::RenderTexture* target, const std::string& fullPath)>;

    // How long the screenshot shield shows before the capture.
    static constexpr float SCREENSHOT_DELAY = 0.8f;
    static constexpr uint8_t PRESSED_OPACITY = 76;

    // The text of `id` in the device language; "" for an unknown id.
    std::string localString(const std::string& id) const;
    // One of the five share sentences, drawn at random, in the device language.
    std::string randomShareWords() const;

    // The shared press effect: dimmed while pressed, full again on release
    // or cancel, "click.mp3" on release.
    void doBTSpecialEffects(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // A PNG of `node` (its content size, its anchor taken as the bottom-left
    // corner) in the writable folder under `fileName`, taken 0.8 s later.
    // Meanwhile a dark shield with a turning spinner over the running scene
    // takes every touch. `callback` gets the render target and the file's
    // full path once the file is written. Nothing is captured when the
    // scene is replaced meanwhile, or when this object (a node that was on
    // the stage when it asked) has left it; a node of zero size is logged
    // and not captured. The node is held until the capture is over.
    void saveToFile(engine::Node* node, const std::string& fileName, SaveCallback callback);

protected:
    BaseUI() = default;
    // Virtual so that saveToFile can find the node this is mixed into.
    virtual ~BaseUI() = default;
};
