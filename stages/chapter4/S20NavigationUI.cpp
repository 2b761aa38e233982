#include "stages/chapter4/S20NavigationUI.h"

#include "stages/chapter4/S20StarsUI.h"
#include "stages/chapter4/Stage20.h"

#include "stage/DialogOpener.h"

#include "engine/events/Touch.h"

namespace {

constexpr const char* kFile = "layer_navigation.csb";
// The loop follows the opening from a third of a second on.
constexpr float kLoopDelay = 1.0f / 3;

} // namespace

S20NavigationUI::~S20NavigationUI() = default;

bool S20NavigationUI::init(Stage20* stage)
{
    // The chart sets the stage's route: without one it has nobody to tell.
    if (stage == nullptr || !initDialog(kFile, "animation0"))
        return false;
    m_stage = stage;
    m_isTouchEnabled = true;
    takeTouches();
    later(kLoopDelay, [this] { playAnimation("animation1", true); });
    setCloseBTEvent();
    play(OPEN_SOUND);
    return true;
}

void S20NavigationUI::setCloseBTEvent()
{
    closeOn("BackBT");
}

bool S20NavigationUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    if (!m_isTouchEnabled)
        return true;
    engine::Node* space = findNode("TouchParent");
    engine::Node* star = findNode("Star_0");
    if (space == nullptr || star == nullptr ||
        !star->getBoundingBox().containsPoint(space->convertToNodeSpace(touch->getLocation())))
        return true;
    if (openDialog<S20StarsUI>(this, DIALOG_Z_DEFAULT, m_stage) == nullptr)
        return true;
    m_rootNode->setVisible(false);
    play(TAP_SOUND);
    return true;
}
