#include "stage/GameScene.h"

#include "foundation/UIHelper.h"

#include "engine/base/Log.h"
#include "engine/scenefile/SceneReader.h"

GameScene* GameScene::create(const std::string& name)
{
    auto* scene = new GameScene();
    if (scene->init(name)) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

bool GameScene::init(const std::string& name)
{
    if (!engine::Layer::init())
        return false;
    // The layer keeps the scene file's root as its child.
    m_csbRoot = engine::SceneReader::getInstance()->createNode(name + ".csb");
    if (m_csbRoot) {
        addChild(m_csbRoot);
        // Steps of ten, so stage code can slot nodes (the hero) between pieces.
        UIHelper::reorder(UIHelper::getChild(m_csbRoot, ROOT_PANEL));
    }
    setName(name);
    return true;
}

void GameScene::addChildToCsb(engine::Node* node)
{
    if (!node)
        return;
    engine::Node* rootPanel = UIHelper::getChild(m_csbRoot, ROOT_PANEL);
    if (!rootPanel) {
        engine::log("scene %s has no %s to take a node", getName().c_str(), ROOT_PANEL);
        return;
    }
    rootPanel->addChild(node, node->getLocalZOrder());
}
