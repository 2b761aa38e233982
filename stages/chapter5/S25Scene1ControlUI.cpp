/*
 * Routes four named buttons through one handler that either closes the dialog or passes a platform
 * number to the stage. The flag m_canTouch gates every press and drops with the first one
 * accepted, so a second press counts only after setCanTouch(true).
 */
#include "stages/chapter5/S25Scene1ControlUI.h"

#include "stages/chapter5/Stage25.h"

S25Scene1ControlUI::~S25Scene1ControlUI() = default;

bool S25Scene1ControlUI::init(Stage25* stage)
{
    if (!initDialog(SCENE_FILE))
        return false;
    m_stage = stage;
    m_canTouch = true;
    const TouchHandler handler = withPressEffect([this](engine::ui::Widget* button) { onButton(button->getName()); },
                                                 [this] { return m_canTouch; });
    onTouchEvents("BTA", handler);
    onTouchEvents("BTB", handler);
    onTouchEvents("BTC", handler);
    onTouchEvents("CloseBT", handler);
    return true;
}

void S25Scene1ControlUI::onButton(const std::string& name)
{
    // Locked before the dispatch, so an unlock made by the stage inside doScene1Control would not
    // be overwritten here.
    m_canTouch = false;
    if (name == "CloseBT")
        closeWith(CLOSE_SOUND);
    else if (name == "BTA")
        movePlatforms(0);
    else if (name == "BTB")
        movePlatforms(1);
    else if (name == "BTC")
        movePlatforms(2);
}

void S25Scene1ControlUI::movePlatforms(int number)
{
    play(TAP_SOUND);
    if (m_stage != nullptr)
        m_stage->doScene1Control(number);
}
