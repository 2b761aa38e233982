/*
 * Runs a ring of cubes whose state is a count of quarter turns; the nodes are redrawn from that
 * count and never read back. A press goes through onButton to turnFreeCubes or moveHolder, and
 * only a turn can lead to a win, tested by checkResult, which shuts the input and tells the stage
 * after a delay. The cubes must be built before the first press, since turnFreeCubes indexes all
 * six places without a test.
 */
#include "stages/chapter4/S19HammerMechanismUI.h"

#include "stages/chapter4/Stage19.h"

#include "foundation/Format.h"

#include "engine/actions/RotateActions.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace {

constexpr const char* kFile = "layer_hammer_machanism.csb";
constexpr float kCubeTurnSeconds = 0.2f;
constexpr float kResultDelay = 1;
constexpr int kTurns = 4;
// The cubes' turns at every opening, cube 1 first, and the places the
// holder covers.
constexpr int kStartStates[S19HammerMechanismUI::CUBES] = {3, 3, 0, 3, 1, 2};
// Places count from 0, so the holder starts over cubes 5 and 6, which stand at states 1 and 2.
constexpr int kStartLocked[] = {4, 5};

} // namespace

S19HammerMechanismUI::~S19HammerMechanismUI() = default;

bool S19HammerMechanismUI::init(Stage19* stage)
{
    // The dialog reports to its stage: without one it has nobody to tell.
    if (stage == nullptr || !initDialog(kFile))
        return false;
    takeTouches();
    m_stage = stage;
    m_inputEnabled = true;
    m_holder = findNode("Holder");
    // Rotation 0 belongs to the places in kStartLocked; from here on moveHolder changes the
    // picture and the places in step.
    if (m_holder != nullptr)
        m_holder->setRotation(0);
    const ButtonHandler handler = [this](engine::ui::Widget* button) { onButton(button); };
    onRelease("CloseBT", handler);
    onRelease("GreenBT1", handler);
    onRelease("GreenBT2", handler);
    onRelease("RedBT1", handler);
    onRelease("RedBT2", handler);
    initCubeNodes();
    play(OPEN_SOUND);
    return true;
}

void S19HammerMechanismUI::initCubeNodes()
{
    m_cubes.clear();
    for (int n = 1; n <= CUBES; ++n) {
        auto cube = std::make_unique<CubeNode>();
        cube->cube = findNode(format("Cube%d", n));
        cube->light = findNode(format("Light%d", n));
        cube->baseAngle = static_cast<float>(n - 1) * HOLDER_STEP;
        cube->state = kStartStates[n - 1];
        show(*cube);
        m_cubes.push_back(std::move(cube));
    }
    m_lockedCubes.assign(std::begin(kStartLocked), std::end(kStartLocked));
}

void S19HammerMechanismUI::onButton(engine::ui::Widget* button)
{
    if (!m_inputEnabled)
        return;
    const std::string& name = button->getName();
    if (name == "CloseBT") {
        closeWith(CLOSE_SOUND);
        return;
    }
    if (name == "GreenBT1")
        greenBT1Click();
    else if (name == "GreenBT2")
        greenBT2Click();
    else if (name == "RedBT1")
        redBT1Click();
    else if (name == "RedBT2")
        redBT2Click();
    play(TAP_SOUND);
}

void S19HammerMechanismUI::greenBT1Click()
{
    turnFreeCubes(1);
}

void S19HammerMechanismUI::greenBT2Click()
{
    // Three turns forwards equal one back and keep the state from going negative: (0 + 3) % 4 = 3.
    turnFreeCubes(kTurns - 1);
}

void S19HammerMechanismUI::turnFreeCubes(int quarters)
{
    for (int position = 0; position < CUBES; ++position) {
        if (isCubeLocked(position))
            continue;
        CubeNode& cube = *m_cubes[static_cast<size_t>(position)];
        cube.state = (cube.state + quarters) % kTurns;
        show(cube);
        // After each cube: a press that passes through all lamps lit wins,
        // though the cubes after it still turn.
        checkResult();
    }
}

void S19HammerMechanismUI::redBT1Click()
{
    moveHolder(1);
}

void S19HammerMechanismUI::redBT2Click()
{
    // Five places on equal one back round six: place 0 goes to (0 + 5) % 6 = 5.
    moveHolder(CUBES - 1);
}

void S19HammerMechanismUI::moveHolder(int places)
{
    // Any value but 1 turns the picture one step back, so callers pass 1 or CUBES - 1 only.
    if (m_holder != nullptr)
        m_holder->setRotation(m_holder->getRotation() + (places == 1 ? HOLDER_STEP : -HOLDER_STEP));
    for (int& position : m_lockedCubes)
        position = (position + places) % CUBES;
}

bool S19HammerMechanismUI::isCubeLocked(int position) const
{
    return std::find(m_lockedCubes.begin(), m_lockedCubes.end(), position) != m_lockedCubes.end();
}

S19HammerMechanismUI::CubeNode* S19HammerMechanismUI::getCube(int position) const
{
    return position >= 0 && position < static_cast<int>(m_cubes.size()) ? m_cubes[static_cast<size_t>(position)].get()
                                                                          : nullptr;
}

bool S19HammerMechanismUI::checkResult()
{
    for (const auto& cube : m_cubes)
        if (cube->state != 0)
            return false;
    play("light.mp3");
    // Shut before the delayed report, so that no press, "CloseBT" included, can act during the
    // wait.
    m_inputEnabled = false;
    reportLater(kResultDelay, [this] {
        if (m_stage != nullptr)
            m_stage->hammerMechanismCompleted();
    });
    return true;
}

void S19HammerMechanismUI::show(const CubeNode& cube)
{
    // The largest sum is cube 6 at state 3: 300 + 270 = 570, drawn at 210. One subtraction is
    // therefore enough; a sum of exactly 360 stays as it is.
    float angle = cube.baseAngle + 90.0f * static_cast<float>(cube.state);
    if (angle > 360)
        angle -= 360;
    if (angle < 0)
        angle += 360;
    if (cube.cube != nullptr) {
        // A quick second press may find the last turn still running. It is stopped, and as
        // RotateTo aims at an absolute angle the cube still ends in the right place.
        cube.cube->stopAllActions();
        cube.cube->runAction(engine::RotateTo::create(kCubeTurnSeconds, angle));
    }
    // The lamp follows the state at once, ahead of the turning cube.
    if (cube.light != nullptr)
        cube.light->setVisible(cube.state == 0);
}
