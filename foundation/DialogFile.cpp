/*
 * Builds a dialog's node tree from its scene file, lays it out and then starts its timeline.
 * load() chains loadSized() and playOnce(), which callers can also use one by one to start the
 * timeline later. Failures are logged and answered with null or an empty sprite.
 */
#include "foundation/DialogFile.h"

#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/Timeline.h"
#include "engine/ui/LayoutPass.h"

engine::Node* DialogFile::load(const std::string& file)
{
    engine::Node* root = loadSized(file);
    if (root == nullptr) {
        engine::log("%s cannot be loaded; the dialog is not shown", file.c_str());
        return nullptr;
    }
    playOnce(root, file);
    return root;
}

engine::Node* DialogFile::loadSized(const std::string& file)
{
    engine::Node* root = engine::SceneReader::getInstance()->createNode(file);
    if (root != nullptr)
        engine::ui::LayoutPass::applyToVisibleSize(root);
    return root;
}

// Without a timeline nothing runs and the tree stays as laid out.
void DialogFile::playOnce(engine::Node* root, const std::string& file)
{
    if (engine::Timeline* timeline = UIHelper::createActionTimeline(file, "", false))
        root->runAction(timeline);
}

engine::Sprite* DialogFile::createSprite(const std::string& image)
{
    engine::Sprite* sprite = nullptr;
    // The atlas is asked first, so a frame wins over an image file of the same name.
    if (engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(image) != nullptr)
        sprite = engine::Sprite::createWithSpriteFrameName(image);
    else
        sprite = engine::Sprite::create(image);
    if (sprite == nullptr) {
        engine::log("no frame or image '%s'; an empty picture stands in", image.c_str());
        sprite = engine::Sprite::create();
    }
    return sprite;
}
