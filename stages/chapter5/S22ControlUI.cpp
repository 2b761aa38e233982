/*
 * Collects crane commands through a shared symbol keypad and passes them to the stage. All buttons
 * arrive at one handler that tells them apart by name, and both ways out end in the same
 * hand-over, which differs only in the run flag and the sound.
 */
#include "stages/chapter5/S22ControlUI.h"

#include "stages/chapter5/Stage22.h"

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
    // The second function is a condition on input, so clearing the flag shuts off all five buttons
    // without unhooking them.
    const TouchHandler handler = withPressEffect([this](engine::ui::Widget* button) { onButton(button->getName()); },
                                                 [this] { return m_inputEnabled; });
    onTouchEvents("OkBT", handler);
    onTouchEvents("CloseBT", handler);
    onTouchEvents("UpBT", handler);
    onTouchEvents("LeftBT", handler);
    onTouchEvents("DownBT", handler);
}

void S22ControlUI::onButton(const std::string& name)
{
    if (name == "CloseBT") {
        handOver(false, CLOSE_SOUND);
    } else if (name == "OkBT") {
        // An incomplete program does not hand over, so the dialog stays open.
        if (m_commands.isReadyToConfirm())
            handOver(true, TAP_SOUND);
    } else if (name == "UpBT") {
        addSlects(Stage22::COMMAND_UP);
    } else if (name == "LeftBT") {
        addSlects(Stage22::COMMAND_LEFT);
    } else if (name == "DownBT") {
        addSlects(Stage22::COMMAND_DOWN);
    }
}

void S22ControlUI::addSlects(int command)
{
    if (m_commands.press(command))
        refreshSprites();
}

void S22ControlUI::refreshSprites()
{
    m_commands.refresh();
}

// Input goes off first, so a second button released during closing cannot hand the commands over
// again. The commands are passed on before the close, and with run false they may be fewer than
// three.
void S22ControlUI::handOver(bool run, const char* sound)
{
    m_inputEnabled = false;
    play(sound);
    if (m_stage != nullptr)
        m_stage->doContorlBoxAction(m_commands.entry().symbols(), run);
    close();
}
