/*
 * Runs a game of falling symbols that must be cleared while they cross a line. A keyed one-shot
 * timer releases a symbol and sets itself again, while the frame update marks the live symbols
 * that touch the line. A button press reads those marks, so it acts on the state of the last
 * update. All three share the list of live symbols, whose sprites are children of the falling
 * panel. The update also ends a game: an empty list after the last release wins, and a symbol past
 * the line sets up a new game.
 */
#include "stages/chapter5/S24Scene4GameUI.h"

#include "stages/chapter5/Stage24.h"

#include "foundation/DialogFile.h"
#include "foundation/Format.h"

#include "engine/actions/FadeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Random.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace {

// Names the one pending release, so that it can be cancelled or replaced by key.
constexpr const char* kReleaseKey = "createPattern";
// A symbol falls one and a half panel heights.
constexpr double kFallHeights = 1.5;
// The gaps between releases: 0.5 s and up to 3 s more.
constexpr float kShortestGap = 0.5f;
constexpr float kGapSpread = 3.0f;
// Two symbols closer than this share of their half sizes are too near.
constexpr float kNearShare = 1.05f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kPressedScale = 1.35f;
constexpr float kReleasedScale = 1.2f;

} // namespace

bool S24Scene4GameUI::init(Stage24* stage)
{
    if (!initDialog(SCENE_FILE))
        return false;
    m_stage = stage;
    // Must be filled before setUpGame, which wires one button for each kind. A restart keeps the
    // list.
    m_kinds = {5, 4, 7, 8, 11};
    setUpGame();
    scheduleUpdate();
    return true;
}

bool S24Scene4GameUI::initGame()
{
    // While this is false createPattern releases nothing, so the new game waits for its start
    // button.
    m_started = false;
    m_speed = START_SPEED;
    m_released = 0;
    // The symbols go before the panel they fall down.
    cleanPatternVects();
    if (!showPage(SCENE_FILE))
        return false;
    setUpGame();
    return true;
}

void S24Scene4GameUI::setUpGame()
{
    m_rootNode->setName(ROOT_NAME);
    m_downPanel = findNode("DownPanel");
    m_overLine = findNode("OverLine");
    m_nubText = findText("NubText");
    refreshPatternsText();
    setOtherBTsEvent();
    setPatternBTsEvent();
}

void S24Scene4GameUI::cleanPatternVects()
{
    for (Pattern& pattern : m_patterns)
        pattern.sprite->removeFromParentAndCleanup(true);
    m_patterns.clear();
}

void S24Scene4GameUI::refreshPatternsText()
{
    if (m_nubText != nullptr)
        m_nubText->setString(format("%d", SYMBOLS - m_released));
}

void S24Scene4GameUI::setOtherBTsEvent()
{
    const TouchHandler handler = withPressEffect([this](engine::ui::Widget* button) { onOtherBT(button); });
    onTouchEvents("StartBT", handler);
    onTouchEvents("CloseBT", handler);
}

void S24Scene4GameUI::onOtherBT(engine::ui::Widget* button)
{
    const std::string& name = button->getName();
    if (name == "StartBT") {
        play(TAP_SOUND);
        button->setVisible(false);
        m_started = true;
        // The direct call drops the first symbol at once; it then schedules the next release
        // itself.
        createPattern(0);
    } else if (name == "CloseBT") {
        closeWith(CLOSE_SOUND);
    }
}

void S24Scene4GameUI::setPatternBTsEvent()
{
    for (int kind : m_kinds)
        onTouchEvents(format("PatternBT%d", kind),
                      [this, kind](engine::ui::Widget* button, engine::ui::Widget::TouchEventType type) {
                          onPatternButton(kind, button, type);
                      });
}

void S24Scene4GameUI::onPatternButton(int kind, engine::ui::Widget* button, engine::ui::Widget::TouchEventType type)
{
    // A cancelled touch restores the scale too, or the button would stay enlarged.
    if (type == engine::ui::Widget::TouchEventType::ENDED || type == engine::ui::Widget::TouchEventType::CANCELED) {
        button->setScale(kReleasedScale);
        return;
    }
    if (type != engine::ui::Widget::TouchEventType::BEGAN)
        return;
    button->setScale(kPressedScale);
    // A wrong or early press costs nothing.
    for (auto it = m_patterns.begin(); it != m_patterns.end(); ++it) {
        // The list is in release order, so of two symbols of one kind on the line the older is
        // cleared.
        if (it->kind != kind || it->hit || !it->inZone)
            continue;
        play(TAP_SOUND);
        it->hit = true;
        it->sprite->stopAllActions();
        // The sprite fades and removes itself on its own, while its entry leaves the list now. The
        // win can therefore be found before the last fade has ended.
        it->sprite->runAction(
            engine::Sequence::create(engine::FadeOut::create(kFadeSeconds), engine::RemoveSelf::create()));
        // The erase invalidates the iterator, so the loop must end here; one press clears one
        // symbol.
        m_patterns.erase(it);
        return;
    }
}

void S24Scene4GameUI::createPattern(float /*dt*/)
{
    unschedule(kReleaseKey);
    // The last release still sets a timer. Its call finds the count full and ends the chain here.
    if (m_released >= SYMBOLS || !m_started || m_downPanel == nullptr)
        return;
    ++m_released;
    refreshPatternsText();
    const engine::Size panel = m_downPanel->getContentSize();
    const int kind = m_kinds[engine::Random::arc4random() % m_kinds.size()];
    engine::Sprite* sprite = DialogFile::createSprite(format("s_5_4_3_game_0%d.png", kind));
    sprite->setPosition(getNewPatternPost(panel, sprite->getContentSize()));
    m_downPanel->addChild(sprite, 1);
    // In a panel 800 high a symbol falls 1200: the first, at 200 a second, takes 6 s, and the
    // 25th, at 440, about 2.7 s.
    const double fall = kFallHeights * panel.height;
    sprite->runAction(engine::MoveBy::create(static_cast<float>(fall / m_speed),
                                             engine::Vec2(0, static_cast<float>(-fall))));
    Pattern pattern;
    pattern.kind = kind;
    pattern.sprite = sprite;
    m_patterns.push_back(pattern);
    m_speed += SPEED_STEP;
    // Scales the draw by 2 to the power -31: a draw of 2 to the power 30 gives r = 0.5 and a gap
    // of 0.5 + 3 * 0.5 = 2 s.
    const float r = static_cast<float>(std::ldexp(static_cast<double>(engine::Random::rand()), -31));
    scheduleOnce([this](float dt) { createPattern(dt); }, kShortestGap + kGapSpread * r, kReleaseKey);
}

engine::Vec2 S24Scene4GameUI::getNewPatternPost(const engine::Size& panel, const engine::Size& symbol) const
{
    // Redrawn while too near a live symbol, a bounded number of times: a
    // crowded panel keeps the last draw rather than drawing for ever.
    engine::Vec2 place = drawPlace(panel, symbol);
    // Counting starts at 1 because the draw above is the first, so MAX_PLACE_DRAWS bounds the
    // total.
    for (int draw = 1; draw < MAX_PLACE_DRAWS && isNearLiveSymbol(place, symbol); ++draw)
        place = drawPlace(panel, symbol);
    return place;
}

engine::Vec2 S24Scene4GameUI::drawPlace(const engine::Size& panel, const engine::Size& symbol) const
{
    // For a panel 600 wide and a symbol 100 wide, lo is 301 and hi is 549; the remainder is below
    // 248, so x runs from 301 to 548.
    const int lo = static_cast<int>(panel.width * 0.5f + 1);
    const int hi = static_cast<int>(panel.width - symbol.width * 0.5f - 1);
    // A panel too narrow for the symbol leaves no range: its lowest place.
    const uint32_t range = hi > lo ? static_cast<uint32_t>(hi - lo) : 0;
    const uint32_t offset = range > 0 ? engine::Random::arc4random() % range : 0;
    return engine::Vec2(static_cast<float>(static_cast<uint32_t>(lo) + offset), panel.height + symbol.height);
}

bool S24Scene4GameUI::isNearLiveSymbol(const engine::Vec2& place, const engine::Size& symbol) const
{
    for (const Pattern& pattern : m_patterns) {
        const engine::Size other = pattern.sprite->getContentSize();
        // Two symbols of 80 by 60 give halves of (80, 60), whose length is 100, so centres less
        // than 105 apart are too near.
        const engine::Vec2 halves((other.width + symbol.width) / 2, (other.height + symbol.height) / 2);
        if (place.distance(pattern.sprite->getPosition()) < kNearShare * halves.length())
            return true;
    }
    return false;
}

int S24Scene4GameUI::getPatternState(Pattern& pattern) const
{
    if (m_overLine == nullptr)
        return 0;
    // Closed boxes: touching at an edge counts as on the line.
    if (m_overLine->getBoundingBox().intersectsRect(pattern.sprite->getBoundingBox()))
        return 1;
    // Past the overlap test the symbol is wholly off the line, so its mark is taken back and
    // comparing the two heights is enough to tell above from below.
    pattern.inZone = false;
    if (pattern.sprite->getPositionY() > m_overLine->getPositionY())
        return 0;
    return pattern.hit ? 2 : 3;
}

void S24Scene4GameUI::update(float /*dt*/)
{
    // An empty list alone is no win: it is also empty before the start and whenever the live
    // symbols are cleared before the next release.
    if (m_released >= SYMBOLS && m_patterns.empty()) {
        // Stopped before the stage is told, so that the win is reported once.
        unscheduleUpdate();
        if (m_stage != nullptr)
            m_stage->doCompleteFloor1LeftGame();
        close();
        return;
    }
    for (Pattern& pattern : m_patterns) {
        const int state = getPatternState(pattern);
        if (state == 3) {
            // A miss: the game starts again, and the list it empties is
            // not looked at any more.
            unschedule(kReleaseKey);
            initGame();
            return;
        }
        if (state == 1)
            pattern.inZone = true;
    }
}
