/*
 * Moves the game from one screen to the next with the caches emptied in between. onEnter() puts up
 * the layout and schedules load(), which clears what the last screen left and queues the target's
 * textures. Two flags then gate the change: a timer sets m_minTimePassed and the loader's
 * notification sets m_loadingDone, in either order. update() polls both and builds the target
 * scene once they hold.
 */
#include "menus/LoadingUI.h"

#include "foundation/Format.h"
#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "foundation/TexturesMgr.h"
#include "foundation/UIHelper.h"
#include "menus/ManinMenu.h"
#include "menus/SelectScene.h"
#include "stage/StageMgr.h"

#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Scene.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/Timeline.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

constexpr const char* kLayoutFile = "layer_loading.csb";
constexpr const char* kTipText = "LoadingText";
constexpr float kDesignWidth = 1136.0f;
constexpr float kDesignHeight = 640.0f;

// The stage's sounds go in after its textures, just before it is built.
engine::Scene* createStageScene(const StageCfg& cfg)
{
    // load() has unloaded the sounds by now; a stage's sounds loaded before it would be lost.
    StageMgr::loadSound(cfg);
    return StageMgr::getInstance()->createScene(cfg);
}

} // namespace

engine::Scene* LoadingUI::createScene(int target, int stageId)
{
    // The visible size depends on this, and buildLayout() reads it on entering.
    if (engine::GLView* view = engine::Director::getInstance()->getOpenGLView())
        view->setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::FIXED_HEIGHT);
    engine::Scene* scene = engine::Scene::create();
    if (LoadingUI* layer = LoadingUI::create(target, stageId))
        scene->addChild(layer);
    return scene;
}

LoadingUI* LoadingUI::create(int target, int stageId)
{
    auto* layer = new LoadingUI();
    if (!layer->init(target, stageId)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool LoadingUI::init(int target, int stageId)
{
    if (!BaseLayer::init())
        return false;
    m_minTimePassed = false;
    m_loadingDone = false;
    m_target = target;
    m_cfg = StageMgr::getInstance()->getCFG(stageId);
    return true;
}

void LoadingUI::onEnter()
{
    BaseLayer::onEnter();
    if (engine::Node* layout = buildLayout())
        showTip(layout);
    scheduleOnce([this](float dt) { load(dt); }, UNLOAD_DELAY, "load");
    // load() runs from the scheduler later, so the observer is in place before any texture is
    // queued.
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref* object) { asyncOver(object); }, NOTIFICATION_RES_ASYNC_OVER);
}

void LoadingUI::onExit()
{
    BaseLayer::onExit();
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

engine::Node* LoadingUI::buildLayout()
{
    engine::Node* root = engine::SceneReader::getInstance()->createNode(kLayoutFile);
    if (root == nullptr) {
        // The screen stays empty; the loading itself goes on.
        engine::log("loading scene: no layout '%s'", kLayoutFile);
        return nullptr;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::ui::LayoutPass::applyWithSize(root, visible);
    if (engine::Timeline* timeline = UIHelper::createActionTimeline(kLayoutFile, "", true))
        root->runAction(timeline);
    addChild(root);

    if (visible.width > kDesignWidth) {
        // Centred, the layout grows evenly on all sides. A visible area of 1420 x 640 gives
        // max(1.25, 1) = 1.25.
        root->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        root->setPosition(engine::Vec2(visible.width / 2, visible.height / 2));
        root->setScale(std::max(visible.width / kDesignWidth, visible.height / kDesignHeight));
    }
    return root;
}

void LoadingUI::showTip(engine::Node* layout)
{
    const int number = tipNumber(engine::Random::arc4random());
    // The cast gives null for a null node and for one that is no text.
    auto* text = dynamic_cast<engine::ui::Text*>(UIHelper::getChild(layout, kTipText));
    if (text == nullptr) {
        engine::log("loading scene: '%s' has no text '%s'", kLayoutFile, kTipText);
        return;
    }
    text->setString(localString(format("TID_UI_TIPS%d", number)));
}

void LoadingUI::load(float)
{
    // Everything is emptied before queueTextures() below, or the new textures would be thrown out
    // with the old.
    engine::SceneReader::getInstance()->purgeCache();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    SoundMgr::getInstance()->stopAll();
    SoundMgr::getInstance()->unloadAll();

    // Counted from here, not from entering, so the change comes 2.1 s after onEnter() at the
    // earliest.
    scheduleOnce([this](float dt) { setMinTimePassed(dt); }, MIN_SECONDS, "minTime");
    scheduleUpdate();
    queueTextures();
}

void LoadingUI::queueTextures()
{
    switch (m_target) {
    case TARGET_STAGE:
        // A stage's textures depend on its row, so StageMgr queues them; the two menus have fixed
        // lists.
        StageMgr::loadRes(m_cfg);
        break;
    case TARGET_STAGE_MAP:
    case TARGET_MAIN_MENU:
        TexturesMgr::getInstance()->load(texturesForScreen(m_target));
        break;
    default:
        engine::log("loading scene: unknown target %d, nothing to load", m_target);
        break;
    }
}

void LoadingUI::asyncOver(engine::Ref*)
{
    // Only a flag: the change of scene waits for the next update() that finds both set.
    m_loadingDone = true;
}

void LoadingUI::setMinTimePassed(float)
{
    m_minTimePassed = true;
}

void LoadingUI::update(float dt)
{
    // Stepped before the test, so the loader is served on every frame spent waiting.
    TexturesMgr::getInstance()->step(dt);
    if (!m_minTimePassed || !m_loadingDone)
        return;
    chgScene();
    // Both flags stay set, so a further update() would build the target again.
    unscheduleUpdate();
}

void LoadingUI::chgScene()
{
    engine::Scene* next = createTargetScene();
    if (next == nullptr) {
        engine::log("loading scene: unknown target %d, staying", m_target);
        return;
    }
    engine::Director::getInstance()->replaceScene(next);
}

engine::Scene* LoadingUI::createTargetScene()
{
    switch (m_target) {
    case TARGET_MAIN_MENU:
        return ManinMenu::createScene();
    case TARGET_STAGE_MAP:
        return SelectScene::createScene(m_cfg.SID);
    case TARGET_STAGE:
        return createStageScene(m_cfg);
    default:
        return nullptr;
    }
}

int LoadingUI::tipNumber(uint32_t draw)
{
    // Draws 0, 14 and 15 give tips 1, 15 and 1; being unsigned, the remainder is never negative.
    return static_cast<int>(draw % TIP_COUNT) + 1;
}

std::vector<std::string> LoadingUI::texturesForScreen(int target)
{
    if (target == TARGET_STAGE_MAP)
        return {"chapter1_1", "chapter2_1", "chapter3_1", "chapter4_1"};
    if (target == TARGET_MAIN_MENU)
        return {"other_ui", "game_ui"};
    // TARGET_STAGE ends here too: queueTextures() sends it to StageMgr instead.
    return {};
}
