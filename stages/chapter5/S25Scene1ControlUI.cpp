#include "stages/chapter5/S25Scene1ControlUI.h"

#include "stages/chapter5/Stage25.h"

#include <utility>

S25Scene1ControlUI::~S25Scene1ControlUI() = default;

bool S25Scene1ControlUI::init(Stage25* stage)
{
    if (!initDialog(SCENE_FILE))
        return false;
    m_stage = stage;
    m_canTouch = true;
    onTouchEvents("BTA", button([this](engine::ui::Widget*) { movePlatforms(0); }));
    onTouchEvents("BTB", button([this](engine::ui::Widget*) { movePlatforms(1); }));
    onTouchEvents("BTC", button([this](engine::ui::Widget*) { movePlatforms(2); }));
    onTouchEvents("CloseBT", button([this](engine::ui::Widget*) { closeWith(CLOSE_SOUND); }));
    return true;
}

PuzzleDialog::TouchHandler S25Scene1ControlUI::button(ButtonHandler handler)
{
    return withPressEffect(
        [this, handler = std::move(handler)](engine::ui::Widget* pressed) {
            m_canTouch = false;
            handler(pressed);
        },
        [this] { return m_canTouch; });
}

void S25Scene1ControlUI::movePlatforms(int number)
{
    play(TAP_SOUND);
    if (m_stage != nullptr)
        m_stage->doScene1Control(number);
}
