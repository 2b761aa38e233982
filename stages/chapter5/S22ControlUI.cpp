#include "stages/chapter5/S22ControlUI.h"

#include "stages/chapter5/Stage22.h"

#include <utility>

namespace {

// A command's picture, by its value.
constexpr const char* kCommandPicture = "s_5_2_3_enlarge_%02d.png";

} // namespace

S22ControlUI::~S22ControlUI() = default;

bool S22ControlUI::init(Stage22* stage)
{
    if (!initDialog(SCENE_FILE))
        return false;
    m_stage = stage;
    m_commands.showOn(SymbolSlots(page(), "SelectSprite%d", MAX_COMMANDS, kCommandPicture));
    setBTsEvent();
    return true;
}

void S22ControlUI::setBTsEvent()
{
    onTouchEvents("OkBT", button([this](engine::ui::Widget*) {
                      if (m_commands.isReadyToConfirm())
                          handOver(true, TAP_SOUND);
                  }));
    onTouchEvents("CloseBT", button([this](engine::ui::Widget*) { handOver(false, CLOSE_SOUND); }));
    onTouchEvents("UpBT", button([this](engine::ui::Widget*) { addSlects(Stage22::COMMAND_UP); }));
    onTouchEvents("LeftBT", button([this](engine::ui::Widget*) { addSlects(Stage22::COMMAND_LEFT); }));
    onTouchEvents("DownBT", button([this](engine::ui::Widget*) { addSlects(Stage22::COMMAND_DOWN); }));
}

PuzzleDialog::TouchHandler S22ControlUI::button(ButtonHandler handler)
{
    return withPressEffect(std::move(handler), [this] { return m_inputEnabled; });
}

void S22ControlUI::addSlects(int command)
{
    if (m_commands.press(command))
        m_commands.refresh();
}

void S22ControlUI::handOver(bool run, const char* sound)
{
    m_inputEnabled = false;
    play(sound);
    if (m_stage != nullptr)
        m_stage->doContorlBoxAction(m_commands.entry().symbols(), run);
    close();
}
