/*
 * Works out which pipes are shut from the valves that the wrenches sit on. A touch lifts a wrench
 * off its valve and the release seats it on a free one or sends it home; seating and lifting go
 * through setWrenchUsedTag, which keeps the turned nodes, the lamps and the stage in step. The
 * valve numbers in m_wrenches are the state: the lamps are derived from them, and isAllPipeON in
 * turn reads the lamps.
 */
#include "stages/chapter4/S20PipeUI.h"

#include "stages/chapter4/Stage20.h"

#include "foundation/Format.h"

#include "engine/actions/RotateActions.h"
#include "engine/events/Touch.h"

#include <algorithm>

namespace {

constexpr const char* kFile = "layer_steam_pipe.csb";
// A wrench on a valve and the valve under it both turn to this angle.
constexpr float kTurnedAngle = -25;
constexpr float kTurnSeconds = 0.5f;

// The valves, sorted, that shut pipe 3, and the two sets that shut pipe 6.
const std::vector<int> kPipe3Valves = {2, 6, 7};
const std::vector<std::vector<int>> kPipe6Valves = {{1, 5, 6}, {1, 6, 11}};
// Lamps lit while pipe 3 is shut; the lamp of valve 10 and that of pipe 6.
const int kPipe3Lamps[] = {1, 3, 4, 5};
constexpr int kValve10 = 10;
constexpr int kValve10Lamp = 5;
constexpr int kPipe6Lamp = 6;

} // namespace

S20PipeUI::~S20PipeUI() = default;

bool S20PipeUI::init(Stage20* stage)
{
    // The dialog reports to its stage: without one it has nobody to tell.
    if (stage == nullptr || !initDialog(kFile))
        return false;
    addEventListener();
    m_stage = stage;
    m_bg = findNode("Bg");
    // toBoard uses m_bg unchecked for the touch handlers, so a scene without it is refused here.
    if (m_bg == nullptr)
        return false;
    // Closed, the board only hides: the wrenches stay where they are.
    onRelease("BackBT", [this](engine::ui::Widget*) { hideWith(CLOSE_SOUND); });
    m_valves = findNumbered("Switch_%d", VALVES);
    m_lamps = findNumbered("RedLight_%d", LAMPS);
    // A wrench the file lacks is left out: the others still turn valves,
    // but no set of three shuts a pipe.
    for (engine::Node* node : findNumbered("Wrench_%d", WRENCHES))
        if (node != nullptr)
            m_wrenches.push_back(Wrench{node, node->getPosition(), NO_VALVE});
    play(OPEN_SOUND);
    return true;
}

std::vector<engine::Node*> S20PipeUI::findNumbered(const char* nameFormat, int count) const
{
    std::vector<engine::Node*> nodes;
    for (int n = 1; n <= count; ++n)
        nodes.push_back(findNode(format(nameFormat, n)));
    return nodes;
}

void S20PipeUI::addEventListener()
{
    takeTouches();
}

void S20PipeUI::showAction()
{
    addEventListener();
    setVisible(true);
    replayPage();
    // The count is capped twice, by WRENCHES and by the wrenches found: a count of 5 shows three,
    // or two if the file lacks one.
    const int shown = std::min(m_stage->getWrenchCount(), WRENCHES);
    for (int k = 0; k < shown && k < static_cast<int>(m_wrenches.size()); ++k)
        m_wrenches[k].node->setVisible(true);
}

engine::Vec2 S20PipeUI::toBoard(const engine::Touch* touch) const
{
    return m_bg->convertToNodeSpace(touch->getLocation());
}

bool S20PipeUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    const engine::Vec2 point = toBoard(touch);
    m_selected = nullptr;
    for (Wrench& wrench : m_wrenches)
        if (wrench.node->isVisible() && wrench.node->getBoundingBox().containsPoint(point)) {
            // The pointer stays good because init alone adds to m_wrenches; growing the vector
            // later could move its elements.
            m_selected = &wrench;
            // Lifting frees the valve and updates the lamps at once, so the wrench may also go
            // back to the same valve on release.
            setWrenchUsedTag(m_selected, NO_VALVE);
            break;
        }
    return true;
}

void S20PipeUI::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/)
{
    if (m_selected != nullptr)
        m_selected->node->setPosition(toBoard(touch));
}

void S20PipeUI::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/)
{
    if (m_selected == nullptr)
        return;
    m_selected->node->setPosition(toBoard(touch));
    const engine::Rect box = m_selected->node->getBoundingBox();
    // The lowest free valve under the wrench takes it.
    for (int valve = 1; valve <= VALVES; ++valve) {
        engine::Node* node = m_valves[valve - 1];
        // With valves 5 and 6 both under the wrench and 5 held by another, the wrench goes to 6.
        if (node != nullptr && node->getBoundingBox().intersectsRect(box) && !isValveHeld(valve)) {
            play("rescue_wrenching.mp3");
            setWrenchUsedTag(m_selected, valve);
            return;
        }
    }
    // No free valve was hit. The wrench has been on NO_VALVE since the touch began, so only its
    // position needs restoring.
    m_selected->node->setPosition(m_selected->home);
}

bool S20PipeUI::isValveHeld(int valve) const
{
    return std::any_of(m_wrenches.begin(), m_wrenches.end(),
                       [valve](const Wrench& wrench) { return wrench.valve == valve; });
}

void S20PipeUI::setWrenchUsedTag(Wrench* wrench, int valve)
{
    if (valve == wrench->valve)
        return;
    // A turn still running is stopped before the reset, or it would carry the node on to the
    // turned angle afterwards.
    wrench->node->stopAllActions();
    wrench->node->setRotation(0);
    // NO_VALVE is negative, so this test also keeps the index within m_valves.
    if (wrench->valve >= 1)
        if (engine::Node* old = m_valves[wrench->valve - 1]) {
            old->stopAllActions();
            old->setRotation(0);
        }
    // The new valve is stored before refreshLight runs, since the lamps are worked out from the
    // wrenches' valves.
    wrench->valve = valve;
    if (valve >= 1)
        if (engine::Node* node = m_valves[valve - 1]) {
            wrench->node->runAction(engine::RotateTo::create(kTurnSeconds, kTurnedAngle));
            node->runAction(engine::RotateTo::create(kTurnSeconds, kTurnedAngle));
            wrench->node->setPosition(node->getPosition());
        }
    refreshLight();
}

void S20PipeUI::showLamp(int lamp, bool shown)
{
    if (engine::Node* node = m_lamps[lamp - 1])
        node->setVisible(shown);
}

void S20PipeUI::refreshLight()
{
    // Lamps are cleared first and then only lit, because lamp 5 has two causes: pipe 3 shut or
    // valve 10 held. Neither rule may put out what the other lit.
    for (int lamp = 1; lamp <= LAMPS; ++lamp)
        showLamp(lamp, false);
    const bool pipe3Off = isPipe3OFF();
    if (pipe3Off)
        for (const int lamp : kPipe3Lamps)
            showLamp(lamp, true);
    m_stage->pipe3StateChged(!pipe3Off);
    if (isValveHeld(kValve10))
        showLamp(kValve10Lamp, true);
    if (isPipe6OFF())
        showLamp(kPipe6Lamp, true);
    // This comes last because isAllPipeON reads the lamps set above. A lone wrench on valve 10
    // thus reports pipe 3 as on, but not all pipes.
    m_stage->setAllPipesOn(isAllPipeON());
}

std::vector<int> S20PipeUI::sortedValves() const
{
    std::vector<int> valves;
    for (const Wrench& wrench : m_wrenches) {
        // One wrench off the valves empties the whole list, and an empty list equals none of the
        // three-valve sets.
        if (wrench.valve == NO_VALVE)
            return {};
        valves.push_back(wrench.valve);
    }
    // Sorting makes it irrelevant which wrench sits where: 7, 2, 6 becomes 2, 6, 7 and matches
    // kPipe3Valves.
    std::sort(valves.begin(), valves.end(), sortVectorInt);
    return valves;
}

bool S20PipeUI::isPipe3OFF() const
{
    return sortedValves() == kPipe3Valves;
}

bool S20PipeUI::isPipe6OFF() const
{
    const std::vector<int> valves = sortedValves();
    return std::find(kPipe6Valves.begin(), kPipe6Valves.end(), valves) != kPipe6Valves.end();
}

bool S20PipeUI::isAllPipeON() const
{
    // A lamp the scene file lacks counts as unlit here.
    return std::none_of(m_lamps.begin(), m_lamps.end(),
                        [](const engine::Node* lamp) { return lamp != nullptr && lamp->isVisible(); });
}
