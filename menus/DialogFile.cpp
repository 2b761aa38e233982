/*
 * Loads menu layouts, starts their timelines and looks up their widgets, passing a missing file or
 * node on as null for the caller to test.
 */
#include "menus/DialogFile.h"

#include "foundation/UIHelper.h"

#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/Timeline.h"
#include "engine/ui/LayoutPass.h"

engine::Node* DialogFile::loadSized(const std::string& file)
{
    engine::Node* root = engine::SceneReader::getInstance()->createNode(file);
    if (root != nullptr)
        engine::ui::LayoutPass::applyToVisibleSize(root);
    return root;
}

void DialogFile::playOnce(engine::Node* root, const std::string& file)
{
    if (engine::Timeline* timeline = UIHelper::createActionTimeline(file, "", false))
        root->runAction(timeline);
}

engine::Node* DialogFile::findAny(engine::Node* root, const std::string& name)
{
    // A null root gives null, so find() logs it like a missing name.
    return root == nullptr ? nullptr : UIHelper::getChild(root, name);
}
