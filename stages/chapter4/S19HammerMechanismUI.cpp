#include "stages/chapter4/S19HammerMechanismUI.h"

#include "stages/chapter4/DialogScene.h"
#include "stages/chapter4/Stage19.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RotateActions.h"
#include "engine/actions/Sequence.h"

#include <algorithm>

namespace {

constexpr const char* kFile = "layer_hammer_machanism.csb";
constexpr float kCubeTurnSeconds = 0.2f;
constexpr float kResultDelay = 1;
constexpr int kTurns = 4;
// The cubes' turns at every opening, cube 1 first, and the places the
// holder covers.
constexpr int kStartStates[S19HammerMechanismUI::CUBES] = {3, 3, 0, 3, 1, 2};
constexpr int kStartLocked[] = {4, 5};
const char* const kButtons[] = {"CloseBT", "GreenBT1", "GreenBT2", "RedBT1", "RedBT2"};

} // namespace

S19HammerMechanismUI::~S19HammerMechanismUI() = default;

bool S19HammerMechanismUI::init(Stage19* stage)
{
    // The dialog reports to its stage: without one it has nobody to tell.
    if (!BaseLayer::init() || stage == nullptr)
        return false;
    if (DialogScene::load(this, kFile) == nullptr)
        return false;
    DialogScene::swallowTouches(this);
    m_stage = stage;
    m_inputEnabled = true;
    m_holder = DialogScene::getChild(this, "Holder", kFile);
    if (m_holder != nullptr)
        m_holder->setRotation(0);
    for (const char* name : kButtons)
        DialogScene::onTouch(DialogScene::getChild(this, name, kFile),
                             [this](engine::ui::Widget* button, engine::ui::Widget::TouchEventType type) {
                                 onButton(button, type);
                             });
    initCubeNodes();
    SoundMgr::getInstance()->playEffect("ui_open.mp3");
    return true;
}

void S19HammerMechanismUI::initCubeNodes()
{
    m_cubes.clear();
    for (int n = 1; n <= CUBES; ++n) {
        auto cube = std::make_unique<CubeNode>();
        cube->cube = DialogScene::getChild(this, format("Cube%d", n), kFile);
        cube->light = DialogScene::getChild(this, format("Light%d", n), kFile);
        cube->baseAngle = static_cast<float>(n - 1) * HOLDER_STEP;
        cube->state = kStartStates[n - 1];
        show(*cube);
        m_cubes.push_back(std::move(cube));
    }
    m_lockedCubes.assign(std::begin(kStartLocked), std::end(kStartLocked));
}

void S19HammerMechanismUI::onButton(engine::ui::Widget* button, engine::ui::Widget::TouchEventType type)
{
    if (type != engine::ui::Widget::TouchEventType::ENDED || !m_inputEnabled)
        return;
    const std::string& name = button->getName();
    if (name == "CloseBT") {
        SoundMgr::getInstance()->playEffect("ui_close.mp3");
        removeFromParentAndCleanup(true);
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
    else
        return;
    SoundMgr::getInstance()->playEffect("tap_icon.mp3");
}

void S19HammerMechanismUI::greenBT1Click()
{
    turnFreeCubes(1);
}

void S19HammerMechanismUI::greenBT2Click()
{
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
    }
    // Once for the whole press: halfway through it the board may pass
    // through all turns right and away again.
    checkResult();
}

void S19HammerMechanismUI::redBT1Click()
{
    moveHolder(1);
}

void S19HammerMechanismUI::redBT2Click()
{
    moveHolder(CUBES - 1);
}

void S19HammerMechanismUI::moveHolder(int places)
{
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
    SoundMgr::getInstance()->playEffect("light.mp3");
    m_inputEnabled = false;
    runAction(engine::Sequence::create(engine::DelayTime::create(kResultDelay), engine::CallFunc::create([this] {
                                           if (m_stage != nullptr)
                                               m_stage->hammerMechanismCompleted();
                                           removeFromParentAndCleanup(true);
                                       })));
    return true;
}

void S19HammerMechanismUI::show(const CubeNode& cube)
{
    float angle = cube.baseAngle + 90.0f * static_cast<float>(cube.state);
    if (angle > 360)
        angle -= 360;
    if (angle < 0)
        angle += 360;
    if (cube.cube != nullptr) {
        cube.cube->stopAllActions();
        cube.cube->runAction(engine::RotateTo::create(kCubeTurnSeconds, angle));
    }
    if (cube.light != nullptr)
        cube.light->setVisible(cube.state == 0);
}
