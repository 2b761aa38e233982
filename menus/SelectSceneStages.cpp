// The stage map's stage buttons, dotted paths, hero figure and the reveal
// of a newly unlocked stage.
#include "menus/SelectScene.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "foundation/StageData.h"
#include "foundation/UIHelper.h"
#include "menus/ComicScene.h"
#include "menus/Shake.h"
#include "stage/StageMgr.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// These are the last number in a stage button's picture name; a locked stage uses the same picture
// for normal and pressed.
constexpr int kOpenKind = 1;
constexpr int kPressedKind = 2;
constexpr int kLockedKind = 3;

// Five breaths in seven draws, then a laugh and a nap.
constexpr std::array<const char*, SelectScene::IDLE_COUNT> kIdleAnimations = {
    "Breathing", "Breathing", "Breathing", "Breathing", "Breathing", "Laugh", "Sleep"};

// `node`'s position expressed in the space of `space`.
engine::Vec2 positionIn(engine::Node* node, engine::Node* space)
{
    // Goes through world space, so the two nodes may sit anywhere in the tree. The node must have
    // a parent, which the callers check beforehand.
    return space->convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition()));
}

} // namespace

// With 25 rows, stage 8 unlocked and a reveal due, 8 to 25 are locked and 7 is open; once the
// reveal has ended, 8 is open too.
bool SelectScene::isLockedForTouching(int stage) const
{
    const int unlocked = StageData::getInstance()->getUnlockedStage();
    return (stage > unlocked && stage <= stageCount()) || (stage == unlocked && m_revealPending);
}

void SelectScene::setStagesBTsEvent()
{
    for (int i = 1; i <= stageCount(); ++i) {
        engine::ui::Button* button = getStageButton(i);
        if (button == nullptr) {
            engine::log("stage map: no button for stage row %d", i);
            continue;
        }
        button->setEnabled(true);
        // The tag is the table row, later read back by setBTFile and onStageButtonTouch.
        button->setTag(i);
        button->setLocalZOrder(BUTTON_Z_ORDER);
        button->addTouchEventListener([this, button](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            onStageButtonTouch(button, type);
        });
    }
}

void SelectScene::onStageButtonTouch(engine::ui::Button* button, engine::ui::Widget::TouchEventType type)
{
    if (!m_touchOn)
        return;
    const int stage = button->getTag();
    if (type == engine::ui::Widget::TouchEventType::BEGAN) {
        // Pressing an open stage does nothing yet; it is entered on release.
        if (!isLockedForTouching(stage))
            return;
        // Sideways only; the button takes no touch until it is still again.
        button->setTouchEnabled(false);
        // A button 120 wide shakes by 12.
        const float strength = button->getContentSize().width * SHAKE_STRENGTH;
        button->runAction(engine::Sequence::create(
            Shake::create(SHAKE_SECONDS, strength, 0),
            engine::CallFunc::create([button] { button->setTouchEnabled(true); })));
    } else if (type == engine::ui::Widget::TouchEventType::ENDED) {
        SoundMgr::getInstance()->playEffect("click.mp3");
        const int unlocked = StageData::getInstance()->getUnlockedStage();
        // Lower stages can be replayed; the newest one opens only after its reveal has been
        // played.
        if (stage < unlocked || (stage == unlocked && !m_revealPending)) {
            // Stays closed while the comic replaces the map, so no second stage can be entered.
            m_touchOn = false;
            toComicScene(stage);
        }
    }
}

// Needs the tag set by setStagesBTsEvent. The last row is the final comic and keeps the picture it
// has. Chapter 2, stage 5 gives "c_02_stage_05_01.png" and "c_02_stage_05_02.png" when open, and
// "c_02_stage_05_03.png" twice when locked.
void SelectScene::setBTFile(engine::ui::Button* button)
{
    if (button == nullptr || button->getTag() >= stageCount())
        return;
    const StageCfg cfg = StageMgr::getInstance()->getCFG(button->getTag());
    const bool locked = isLockedForTouching(button->getTag());
    const std::string normal =
        format("c_%02d_stage_%02d_%02d.png", cfg.Chapter, cfg.Stage, locked ? kLockedKind : kOpenKind);
    const std::string pressed =
        format("c_%02d_stage_%02d_%02d.png", cfg.Chapter, cfg.Stage, locked ? kLockedKind : kPressedKind);
    button->loadTextures(normal, pressed, "", engine::ui::Widget::TextureResType::PLIST);
}

// Sets the pictures and draws the path from each row to the next, then starts the reveal if one is
// due. With stage 8 unlocked, the path from 7 to 8 is drawn as done on a plain visit; with a
// reveal due it is drawn as still to do, and the animated dots are later laid over it.
void SelectScene::setBTsState()
{
    const int unlocked = StageData::getInstance()->getUnlockedStage();
    const int last = stageCount();
    for (int i = 1; i < last; ++i) {
        engine::ui::Button* button = getStageButton(i);
        engine::ui::Button* next = getStageButton(i + 1);
        setBTFile(button);
        // i + 1, not unlocked - 1: the stored stage may be the lowest int.
        const bool done = m_revealPending ? i + 1 < unlocked : i < unlocked;
        createDottedLine(button, next, done, false);
        if (!m_revealPending || unlocked != i + 1 || button == nullptr || next == nullptr)
            continue;
        // Kept for onZarboEvent, which draws the path between these two once the figure has
        // finished "In".
        m_fromButton = button;
        m_curButton = next;
        next->setEnabled(false);
        if (unlocked == last) {
            // The final comic's row: its path is drawn as the map opens.
            m_curButton = button;
            createDottedLine(button, next, true, true);
        } else {
            doZarboAction(button, "In");
        }
    }
}

void SelectScene::createDottedLine(engine::ui::Button* from, engine::ui::Button* to, bool done, bool animate)
{
    if (from == nullptr || to == nullptr || from->getParent() == nullptr || to->getParent() == nullptr)
        return;
    // Input stops until finishReveal opens the gate again.
    if (animate)
        m_touchOn = false;
    const engine::Vec2 target = to->getPosition();
    // Both ends are expressed in the space of the target's parent, because the dots are added
    // there.
    const engine::Vec2 start = positionIn(from, to->getParent());
    to->setEnabled(true);

    // The distance is cut to whole units and the dots are spread evenly: 100 gives 3 dots about 33
    // apart, and 29 gives none.
    const int distance = static_cast<int>(start.distance(target));
    const int dots = distance < DOT_SPACING ? 0 : distance / static_cast<int>(DOT_SPACING);
    for (int j = 1; j <= dots; ++j) {
        // Dot `dots` lies on `to`; none on `from`.
        const engine::Vec2 point = start + (target - start) * (static_cast<float>(j) / dots);
        if (!animate) {
            addDottedPoint(to, point, done, false);
            continue;
        }
        // Each dot waits on its own timer: the first appears at once, the second after 0.3 s, the
        // tenth after 2.7 s.
        runAction(engine::Sequence::create(
            engine::DelayTime::create((j - 1) * DOT_INTERVAL),
            engine::CallFunc::create([this, to, point, j, dots] { revealDot(to, point, j, dots); })));
    }
    // Buttons too close for a dot end the reveal at once, so the map never
    // stays without input.
    if (animate && dots == 0)
        finishReveal(to);
}

// On a path of 10 dots, the offers come with dot 7 and the reveal ends with dot 9, so dot 10
// appears when the map already takes input.
void SelectScene::revealDot(engine::ui::Button* to, const engine::Vec2& point, int dot, int dots)
{
    addDottedPoint(to, point, true, true);
    SoundMgr::getInstance()->playEffect("ui_select_light.mp3");
    if (dot == dots - 3)
        addOtherUI();
    // The reveal ends one dot before the last; a path of one dot ends with it.
    if (dot == std::max(dots - 1, 1))
        finishReveal(to);
}

void SelectScene::finishReveal(engine::ui::Button* revealed)
{
    m_touchOn = true;
    // Clearing the stored flag keeps the reveal from playing again on the next visit. The member
    // must be cleared before setBTFile runs below, or the button would get its locked picture
    // again.
    StageData::getInstance()->setNewStageUnlocked(false);
    m_revealPending = false;
    // For the final comic's row there is no new stage to show, so the figure stays where it is.
    if (StageData::getInstance()->getUnlockedStage() == stageCount())
        return;
    const float strength = revealed->getContentSize().width * SHAKE_STRENGTH;
    // Shakes both ways, unlike the sideways shake of a locked button. The figure and the open
    // picture follow only when it is over.
    revealed->runAction(engine::Sequence::create(
        Shake::create(SHAKE_SECONDS, strength, strength), engine::CallFunc::create([this, revealed] {
            SoundMgr::getInstance()->playEffect("new_level_show.mp3");
            doZarboAction(m_curButton, "Out");
            setBTFile(revealed);
        })));
}

void SelectScene::addDottedPoint(engine::ui::Button* to, const engine::Vec2& point, bool done, bool particle)
{
    engine::Node* parent = to->getParent();
    // A missing picture is logged, and the sparkle is still tried.
    if (engine::Sprite* dot = engine::Sprite::create(done ? DOT_DONE_FILE : DOT_TODO_FILE)) {
        dot->setPosition(point);
        parent->addChild(dot);
    } else {
        engine::log("stage map: no dot picture '%s'", done ? DOT_DONE_FILE : DOT_TODO_FILE);
    }
    if (!particle)
        return;
    if (engine::ParticleSystem* sparkle = engine::ParticleSystem::create(DOT_PARTICLE_FILE)) {
        // Grouped particles move with their emitter, so they scroll along with the landscape.
        sparkle->setPositionType(engine::ParticlePositionType::GROUPED);
        // The emitter removes itself when it has finished, so a long path leaves none behind.
        sparkle->setAutoRemoveOnFinish(true);
        sparkle->setPosition(point);
        parent->addChild(sparkle);
    }
}

void SelectScene::createZarboAction(engine::ui::ScrollView* scrollView)
{
    m_zarboNode = engine::SceneReader::getInstance()->createNode(FIGURE_FILE);
    m_zarboTimeline = engine::SceneReader::getInstance()->createTimeline(FIGURE_FILE);
    // Node and timeline are kept together or not at all, so doZarboAction needs to test only the
    // node.
    if (m_zarboNode == nullptr || m_zarboTimeline == nullptr) {
        engine::log("stage map: no hero figure '%s'", FIGURE_FILE);
        m_zarboNode = nullptr;
        m_zarboTimeline = nullptr;
        return;
    }
    scrollView->addChild(m_zarboNode, FIGURE_Z_ORDER);
    m_zarboNode->runAction(m_zarboTimeline);
    m_zarboTimeline->setFrameEventCallback([this](const std::string& event) { onZarboEvent(event); });

    // When a new stage is about to be revealed, the figure is not shown at its place yet;
    // setBTsState plays "In" at the old one instead. The final comic's row has no such move, so
    // the figure appears at once.
    if (!m_revealPending || StageData::getInstance()->getUnlockedStage() == stageCount())
        doZarboAction(m_curButton, "Out");
}

// Moves the figure to the button and plays the animation once; its end is reported to
// onZarboEvent, which picks what follows. Without a figure or a placed button nothing happens.
void SelectScene::doZarboAction(engine::ui::Button* button, const std::string& animation)
{
    if (button == nullptr || button->getParent() == nullptr || m_zarboNode == nullptr)
        return;
    m_zarboNode->setPosition(positionIn(button, m_zarboNode->getParent()));
    m_zarboTimeline->play(animation, false);
    // Only coming and going have a matching hand animation; the idle ones end here.
    if (animation != "In" && animation != "Out")
        return;

    // The hand is made at the first "In" or "Out" and found by its name afterwards, so there is
    // only one.
    engine::Node* hand = UIHelper::getChild(this, HAND_NODE);
    if (hand == nullptr) {
        hand = engine::SceneReader::getInstance()->createNode(HAND_FILE);
        if (hand == nullptr)
            return;
        hand->setName(HAND_NODE);
        button->getParent()->addChild(hand, UIHelper::TOP_Z_ORDER);
    }
    hand->setPosition(button->getPosition());
    hand->stopAllActions();
    if (engine::Timeline* timeline = UIHelper::createActionTimeline(HAND_FILE, animation, false))
        hand->runAction(timeline);
}

const char* SelectScene::idleAnimation(uint32_t draw)
{
    // The product wraps at 32 bits before the modulo.
    const uint32_t product = draw * 1000u;
    // Draw 1 gives 1000 % 7 = 6, "Sleep"; draw 2 gives 2000 % 7 = 5, "Laugh"; draw 5 gives 5000 %
    // 7 = 2, "Breathing".
    return kIdleAnimations[product % IDLE_COUNT];
}

void SelectScene::doRandAction()
{
    doZarboAction(m_curButton, idleAnimation(engine::Random::arc4random()));
}

// Links the animations into a chain: the end of "In" starts the dotted path, whose end brings the
// figure back with "Out", and the end of "Out" or of an idle animation draws the next idle one.
// The names must match the frame events in the figure's file; others are ignored.
void SelectScene::onZarboEvent(const std::string& event)
{
    if (event == "InOverCallback") {
        if (m_curButton == nullptr)
            return;
        m_curButton->setEnabled(false);
        createDottedLine(m_fromButton, m_curButton, true, true);
    } else if (event == "OutOverCallback" || event == "BreathingOverCallback" || event == "LaughOverCallback" ||
               event == "SleepOverCallback") {
        doRandAction();
    }
}

// Takes a table row but hands the comic the row's SID. The caller has already closed the gate.
void SelectScene::toComicScene(int stageId)
{
    const StageCfg cfg = StageMgr::getInstance()->getCFG(stageId);
    // The caches are emptied before the comic is created, so what it loads is not dropped again.
    engine::SceneReader::getInstance()->purgeCache();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::TextureCache::getInstance()->removeAllTextures();
    // Set before the comic scene is built, so that its layout is measured at this resolution.
    if (engine::GLView* view = engine::Director::getInstance()->getOpenGLView())
        view->setDesignResolutionSize(1136, 640, engine::ResolutionPolicy::FIXED_WIDTH);
    engine::Director::getInstance()->replaceScene(ComicScene::createScene(cfg.SID));
}
