/*
 * Puts a step's hint picture over the stage and takes it down again. create runs init, which hooks
 * up the key listener before the scene file is loaded, so the dialog can be closed even when no
 * picture appears. The button's release and the back key both end in close, which reads the
 * listener's enabled flag as the mark of a dialog still open.
 */
#include "stage/TipsUI.h"

#include "stage/Stage.h"

#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/ui/LayoutPass.h"

TipsUI* TipsUI::create(Step step, Stage* stage)
{
    // Only a dialog whose init succeeded goes to the autorelease pool; a failed one is deleted
    // here and the caller gets null.
    auto* dialog = new TipsUI();
    if (dialog->init(std::move(step), stage)) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

bool TipsUI::init(Step step, Stage* stage)
{
    if (!BaseLayer::init())
        return false;
    m_keyListener = engine::EventListenerKeyboard::create();
    m_keyListener->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_keyListener, this);
    m_step = std::move(step);
    m_stage = stage;
    createShowTipsNode();
    return true;
}

void TipsUI::createShowTipsNode()
{
    engine::Node* root = engine::SceneReader::getInstance()->createNode(SCENE_FILE);
    if (root == nullptr) {
        // The back key still closes the empty dialog and resumes the stage.
        engine::log("%s: no hint picture for step '%s'", SCENE_FILE, m_step.Name.c_str());
        return;
    }
    engine::ui::LayoutPass::applyToVisibleSize(root);
    addChild(root, UIHelper::TOP_Z_ORDER);

    auto* picture = dynamic_cast<engine::Sprite*>(UIHelper::getChild(root, PICTURE));
    // The frame is looked up first: a File missing from the cache leaves the scene file's own
    // image in place and logs the step.
    if (picture != nullptr && engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(m_step.File) != nullptr)
        picture->setSpriteFrame(m_step.File);
    else
        engine::log("%s: step '%s' has no picture '%s' to show", SCENE_FILE, m_step.Name.c_str(), m_step.File.c_str());

    if (auto* back = dynamic_cast<engine::ui::Widget*>(UIHelper::getChild(root, BACK_BUTTON)))
        back->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onButton(sender, type); });
    else
        engine::log("%s: no button '%s'", SCENE_FILE, BACK_BUTTON);
}

void TipsUI::onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    doBTSpecialEffects(sender, type);
    if (type == engine::ui::Widget::TouchEventType::ENDED)
        close();
}

void TipsUI::onKeyReleased(engine::KeyCode key, engine::Event* event)
{
    if (key != engine::KeyCode::KEY_BACK)
        return;
    // Keeps the same key press from also reaching listeners behind the dialog.
    event->stopPropagation();
    SoundMgr::getInstance()->playEffect("click.mp3", false);
    close();
}

void TipsUI::close()
{
    // The listener goes off at once, so a second back key in the same frame
    // cannot resume the stage twice.
    if (!m_keyListener->isEnabled())
        return;
    m_keyListener->setEnabled(false);
    m_stage->resumeCurScene();
    // Stays last: removal can free the dialog, so no member may be touched after it.
    removeFromParentAndCleanup(true);
}
