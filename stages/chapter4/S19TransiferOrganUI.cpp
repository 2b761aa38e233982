/*
 * Runs a line-drawing puzzle: touches drive a ball between numbered points, a move toggles the
 * line it runs along, and the drawn lines are judged against stored figures. onTouchBegan hands a
 * move to doAction, and doLineFade keeps m_drawnLines in step with what is visible. doSure
 * compares that list with the figures and, until the last light is lit, clears it through
 * resetStart. m_isTouchEnabled gates touches and buttons alike, so a running move or the final
 * report is not disturbed. init has to find the ball and the points before it calls resetStart.
 */
#include "stages/chapter4/S19TransiferOrganUI.h"

#include "stages/chapter4/Stage19.h"

#include "foundation/Format.h"
#include "foundation/UIHelper.h"

#include "engine/actions/FadeActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace {

constexpr const char* kFile = "layer_scence4_transiferorgan.csb";
constexpr const char* kBallIdle = "s_04_04_04_hexagon_06.png";
constexpr const char* kBallSelected = "s_04_04_04_hexagon_012.png";
// A line counts as drawn above this opacity.
constexpr uint8_t kDrawnOpacity = 10;
// Seconds between the last light going on and the stage being told.
constexpr float kEngageDelay = 1.5f;

// The lines of each light's figure.
const std::vector<std::string> kFigures[] = {
    {"Line_6_1", "Line_6_7", "Line_3_7", "Line_3_4", "Line_4_7"},
    {"Line_6_1", "Line_6_7", "Line_1_7", "Line_2_7", "Line_2_3", "Line_3_7", "Line_4_7", "Line_4_5", "Line_5_7"},
    {"Line_1_7", "Line_4_7", "Line_4_5", "Line_5_6", "Line_6_7"},
};

} // namespace

S19TransiferOrganUI::~S19TransiferOrganUI() = default;

bool S19TransiferOrganUI::init(Stage19* stage)
{
    // The panel reports to its stage: without one it has nobody to tell.
    if (stage == nullptr || !initDialog(kFile))
        return false;
    m_stage = stage;
    m_touchParent = findNode("TouchParent");
    m_ball = findSprite("StartBall");
    // Pushed in order, so index n - 1 holds point n. onTouchBegan and moveBallTo both count on
    // that, which needs all seven nodes in the scene file.
    for (int n = 1; n <= POINTS; ++n)
        if (engine::Node* point = findNode(format("TouchPoint_%d", n)))
            m_touchPoints.pushBack(point);
    int number = 1;
    for (const auto& figure : kFigures) {
        auto light = std::make_unique<RightLight>();
        light->light = findNode(format("Light%d", number++));
        light->figure = figure;
        m_lights.push_back(std::move(light));
    }
    // Puts the ball on point 1, so it has to come after the points are collected.
    resetStart();
    setBTsEvent();
    play(OPEN_SOUND);
    return true;
}

void S19TransiferOrganUI::onEnter()
{
    PuzzleDialog::onEnter();
    takeTouches();
}

void S19TransiferOrganUI::setBTsEvent()
{
    const ButtonHandler handler = [this](engine::ui::Widget* button) { onButton(button); };
    onRelease("Back", handler);
    onRelease("ResetBT", handler);
    onRelease("OkBT", handler);
}

void S19TransiferOrganUI::onButton(engine::ui::Widget* button)
{
    // The gate covers "Back" too: the panel cannot be closed by button during a move or while the
    // success report is pending.
    if (!m_isTouchEnabled)
        return;
    const std::string& name = button->getName();
    if (name == "Back") {
        closeWith(CLOSE_SOUND);
    } else if (name == "ResetBT") {
        play(TAP_SOUND);
        resetStart();
    } else if (name == "OkBT") {
        play(TAP_SOUND);
        doSure();
    }
}

engine::Vec2 S19TransiferOrganUI::getTouchPoint(engine::Touch* touch) const
{
    return m_touchParent != nullptr ? m_touchParent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
}

bool S19TransiferOrganUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    // The touch is still claimed while input is off; it just does nothing here.
    if (!m_isTouchEnabled)
        return true;
    const engine::Vec2 point = getTouchPoint(touch);
    for (size_t i = 0; i < m_touchPoints.size(); ++i) {
        if (!m_touchPoints.at(i)->getBoundingBox().containsPoint(point))
            continue;
        const int touched = static_cast<int>(i) + 1;
        // Touching the held ball's own point puts it down again without moving it.
        if (m_isBallSelected && touched == m_curPoint) {
            setStartSelect(false);
            break;
        }
        // The ball stays selected after a move, so a figure can be drawn by touching one point
        // after another without picking the ball up each time.
        if (m_isBallSelected) {
            doAction(m_curPoint, touched);
        } else if (touched == m_curPoint) {
            play("osmosis_lift.mp3");
            setStartSelect(true);
        }
    }
    return true;
}

void S19TransiferOrganUI::setStartSelect(bool selected)
{
    if (m_ball != nullptr)
        m_ball->setSpriteFrame(selected ? kBallSelected : kBallIdle);
    m_isBallSelected = selected;
}

void S19TransiferOrganUI::doAction(int a, int b)
{
    // A line has one name but can be run both ways, so both orders are tried. From point 1 to 6,
    // "Line_1_6" is not among the figures' names, and the second lookup finds "Line_6_1".
    engine::Node* line = UIHelper::getChild(this, format("Line_%d_%d", a, b));
    if (line == nullptr)
        line = UIHelper::getChild(this, format("Line_%d_%d", b, a));
    if (line == nullptr)
        return;
    // Input stays off for the length of the move and the fade. doLineFade judges a line by its
    // opacity, and a half-faded line could be taken for the wrong state.
    m_isTouchEnabled = false;
    setStartMove(MOVE_SECONDS, b);
    doLineFade(line, MOVE_SECONDS);
    later(MOVE_SECONDS, [this] { m_isTouchEnabled = true; });
}

void S19TransiferOrganUI::setStartMove(float seconds, int point)
{
    moveBallTo(point, seconds);
    play("gorg_move.mp3");
    // Set at the start of the move, not on arrival; doAction has already turned input off, so no
    // touch sees the ball between points.
    m_curPoint = point;
}

void S19TransiferOrganUI::moveBallTo(int point, float seconds)
{
    // Points are numbered from 1, the list from 0.
    engine::Node* target = m_touchPoints.at(static_cast<size_t>(point - 1));
    if (m_ball == nullptr || target == nullptr || target->getParent() == nullptr || m_ball->getParent() == nullptr)
        return;
    // The ball and the point may sit under different parents, so the position goes through world
    // space into the space of the ball's parent.
    const engine::Vec2 at =
        m_ball->getParent()->convertToNodeSpace(target->getParent()->convertToWorldSpace(target->getPosition()));
    // Ends a move still running, which would otherwise go on pulling the ball away from the new
    // position.
    m_ball->stopAllActions();
    if (seconds > 0)
        m_ball->runAction(engine::MoveTo::create(seconds, at));
    else
        m_ball->setPosition(at);
}

void S19TransiferOrganUI::doLineFade(engine::Node* line, float seconds)
{
    line->stopAllActions();
    // The current opacity decides between drawing and erasing. A line enters the list when faint
    // and leaves it when visible, so it is listed once at most and running along it twice cancels
    // out.
    if (line->getOpacity() <= kDrawnOpacity) {
        line->runAction(engine::FadeIn::create(seconds));
        m_drawnLines.pushBack(line);
    } else {
        line->runAction(engine::FadeOut::create(seconds));
        m_drawnLines.eraseObject(line);
    }
}

// Counts the drawn lines whose names occur in the figure. This alone accepts part of a figure,
// such as three of its five lines; doSure compares the sizes first, and equal size with every line
// matching means the same set. The beam sound plays on a match.
bool S19TransiferOrganUI::isRightLight(const RightLight* light) const
{
    if (m_drawnLines.empty())
        return true;
    size_t matches = 0;
    for (const engine::Node* line : m_drawnLines)
        matches += static_cast<size_t>(std::count(light->figure.begin(), light->figure.end(), line->getName()));
    if (matches != m_drawnLines.size())
        return false;
    play("light_beam.mp3");
    return true;
}

bool S19TransiferOrganUI::isAllRight() const
{
    return std::all_of(m_lights.begin(), m_lights.end(), [](const auto& light) { return light->lit; });
}

void S19TransiferOrganUI::doSure()
{
    for (auto& light : m_lights) {
        // The size test comes first because isRightLight also plays a sound and accepts an empty
        // board. The figures have 5, 9 and 5 lines, so an empty board stops here. Lit lights are
        // skipped, so drawing their figure again has no effect.
        if (light->figure.size() != m_drawnLines.size() || light->lit || !isRightLight(light.get()))
            continue;
        play("light.mp3");
        light->lit = true;
        if (light->light != nullptr)
            light->light->setVisible(true);
    }
    // Right or wrong, the board is cleared for the next figure as long as a light is still out.
    if (!isAllRight()) {
        resetStart();
        return;
    }
    // Input is not turned on again on this path, so "OkBT" cannot send a second report during the
    // delay.
    m_isTouchEnabled = false;
    play("swordfish_warning.mp3");
    reportLater(kEngageDelay, [this] { m_stage->doSuccessTransiferOrganUI(); });
}

// Shared by init, "ResetBT" and doSure. It leaves the lit flags alone, so progress survives a
// reset.
void S19TransiferOrganUI::resetStart()
{
    m_curPoint = 1;
    for (engine::Node* line : m_drawnLines) {
        // A fade still running would overwrite the opacity set next.
        line->stopAllActions();
        line->setOpacity(0);
    }
    m_drawnLines.clear();
    setStartSelect(false);
    // Zero seconds places the ball directly, without an action.
    moveBallTo(1, 0);
    m_isTouchEnabled = true;
}
