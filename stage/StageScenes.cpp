// Stage: building, showing, swapping and pausing the scene layers, and
// placing the hero in them.

#include "stage/Stage.h"

#include "foundation/Format.h"
#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"
#include "stage/Actor.h"
#include "stage/CircleEffect.h"
#include "stage/GameScene.h"
#include "stage/SceneObj.h"

namespace {

// The animation a start point shows held at its first frame: the hero
// hangs on the ladder instead of climbing in place.
constexpr const char* kStillStartAnimation = ANIM_ZARBO_CLIMB;

// Waiting layers share this spot: addScene puts a new one here and park sends a shown one back to
// it.
const engine::Vec2 kParkedPosition(Stage::PARKED, Stage::PARKED);

// The layer must not be null, since it is used here without a check; callers test it first or take
// it from the model's list.
void park(GameScene* layer, Stage& stage)
{
    stage.pauseNode(layer);
    layer->setVisible(false);
    layer->setPosition(kParkedPosition);
}

// Undoes the three steps of park, so a step added to one belongs in the other as well.
void putOnShow(GameScene* layer, Stage& stage)
{
    stage.resumeNode(layer);
    layer->setVisible(true);
    layer->setPosition(engine::Vec2::ZERO);
}

} // namespace

// With chapter 1, stage 2 and n = 3 the layer is created from "scene_01_02_03". When it cannot be
// created, the stage goes on without that number.
void Stage::addScene(int n)
{
    GameScene* layer = GameScene::create(format("scene_%02d_%02d_%02d", m_cfg.Chapter, m_cfg.Stage, n));
    if (layer == nullptr)
        return;
    // showScene and the model's lookups go by scene number; showScene compares n with this tag.
    layer->setTag(n);
    m_sceneNode->addChild(layer);
    // A new layer waits hidden but is not paused here; only park pauses it.
    layer->setVisible(false);
    layer->setPosition(kParkedPosition);
    m_model.pushBackScene(layer);
}

// The order matters: showActor reads m_curScene and m_lastScene to find the layer and the start
// point, so both are set before it runs.
void Stage::chgScene(int n)
{
    showScene(n);
    // Entering the scene already on show keeps the earlier origin: after 1 to 2 and then 2 again,
    // m_lastScene is still 1.
    if (n != m_curScene)
        m_lastScene = m_curScene;
    m_curScene = n;
    showActor();
    SoundMgr::getInstance()->playEffect(SCENE_CHANGE_SOUND);
    // Scene changes made while a gift is showing do not count.
    if (!m_isGiftShowing)
        ++m_giftSceneNums;
    doGiftAction();
}

void Stage::chgScene(int n, const std::string& nodeName)
{
    chgScene(n);
    putHeroBelow(nodeName);
}

// Swaps two layers only; the current scene number, the hero and the music stay as they are. The
// numbers must differ, because parking comes second and would hide the layer just shown.
void Stage::chgScene(int from, int to)
{
    if (GameScene* shown = getScene(to))
        putOnShow(shown, *this);
    if (GameScene* hidden = getScene(from))
        park(hidden, *this);
}

// Goes through every layer, so at the end only those tagged n are on show; a number without a
// layer parks them all.
void Stage::showScene(int n)
{
    for (GameScene* layer : m_model.getScenes()) {
        if (layer->getTag() == n)
            putOnShow(layer, *this);
        else
            park(layer, *this);
    }
}

GameScene* Stage::getScene(int n) const
{
    return m_model.getScene(n);
}

GameScene* Stage::getCurScene() const
{
    return getScene(m_curScene);
}

void Stage::pauseScene(int n)
{
    if (GameScene* layer = getScene(n))
        pauseNode(layer);
}

void Stage::resumeScene(int n)
{
    if (GameScene* layer = getScene(n))
        resumeNode(layer);
}

void Stage::pauseCurScene()
{
    pause();
    pauseScene(m_curScene);
}

void Stage::resumeCurScene()
{
    resume();
    resumeScene(m_curScene);
}

// Each node collected below this one is paused by itself as well, so actions running on the
// children also stop.
void Stage::pauseNode(engine::Node* node)
{
    if (node == nullptr)
        return;
    node->pause();
    std::vector<engine::Node*> descendants;
    UIHelper::getChildren(node, descendants);
    for (engine::Node* descendant : descendants)
        descendant->pause();
}

// Resumes the collected nodes without regard to why they were paused; one that was paused on its
// own before starts again too.
void Stage::resumeNode(engine::Node* node)
{
    if (node == nullptr)
        return;
    node->resume();
    std::vector<engine::Node*> descendants;
    UIHelper::getChildren(node, descendants);
    for (engine::Node* descendant : descendants)
        descendant->resume();
}

void Stage::showActor()
{
    GameScene* layer = getCurScene();
    if (layer == nullptr || m_actor == nullptr)
        return;
    // The clean-up stops a walk in progress without its end-of-move post.
    m_actor->removeFromParentAndCleanup(true);
    layer->addChildToCsb(m_actor);
    // The hero may come from a layer that was just parked; in the layer on
    // show he runs.
    resumeNode(m_actor);

    // The start point depends on both the scene entered and the one left. Without one the hero
    // keeps his position, space and animation, and neither the iris nor the music starts.
    SceneObj* start = m_model.getStartPoint(m_curScene, m_lastScene);
    if (start == nullptr)
        return;
    const SceneObj::Obj& point = start->obj;
    if (point.node != nullptr)
        m_actor->setPosition(point.node->getPosition());
    m_actor->setScaleX(static_cast<float>(point.ActorScaleX));
    moveHeroToSpace(point.Space);
    m_actor->clearBindingFile();
    m_actor->setVisible(true);
    actorBinding(point.AniName, point.AniName != kStillStartAnimation);

    // The iris is a child of the stage, so the centre goes to it in world coordinates. A hero at
    // (100, 50) with a height of 80 gives (100, 90) before conversion.
    if (engine::Node* parent = m_actor->getParent()) {
        const engine::Vec2 heroCentre =
            m_actor->getPosition() + engine::Vec2(0, m_actor->getContentSize().height / 2);
        if (CircleEffect* iris = CircleEffect::create(parent->convertToWorldSpace(heroCentre)))
            addChild(iris);
    }
    SoundMgr::getInstance()->playMusic(point.Music);
}

void Stage::showActor(int space, int z, float scaleX, const std::string& nodeName)
{
    if (m_actor == nullptr)
        return;
    actorBinding(m_normalPose, true);
    moveHeroToSpace(space);
    m_actor->setLocalZOrder(z);
    m_actor->setVisible(true);
    m_actor->setScaleX(scaleX);

    // The node may hang under another parent than the hero, so its position is converted first. An
    // unknown name leaves him where he is.
    if (const engine::Node* node = m_model.getCsbNode(nodeName))
        m_actor->setPosition(positionIn(node, m_actor->getParent()));
}

void Stage::showActor(int space, const std::string& nodeName)
{
    if (m_actor == nullptr)
        return;
    showActor(space, m_actor->getLocalZOrder(), m_actor->getScaleX(), nodeName);
}

void Stage::putHeroBelow(const std::string& nodeName)
{
    putHeroBelow(m_model.getCsbNode(nodeName));
}

// A node at z 5 puts the hero at z 4, which orders the two only when they share a parent.
void Stage::putHeroBelow(const engine::Node* node)
{
    if (node != nullptr && m_actor != nullptr)
        m_actor->setLocalZOrder(node->getLocalZOrder() - 1);
}

void Stage::showNode(const std::string& nodeName, bool shown)
{
    showNode(m_model.getCsbNode(nodeName), shown);
}

void Stage::showNode(engine::Node* node, bool shown)
{
    if (node != nullptr)
        node->setVisible(shown);
}

// Goes through world coordinates: the node's parent converts up, `space` converts down. A node
// without a parent counts as already in world coordinates, and a null `space` returns the world
// point. The node itself must not be null.
engine::Vec2 Stage::positionIn(const engine::Node* node, const engine::Node* space)
{
    const engine::Node* parent = node->getParent();
    const engine::Vec2 world = parent != nullptr ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
    return space != nullptr ? space->convertToNodeSpace(world) : world;
}
