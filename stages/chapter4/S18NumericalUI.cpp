/*
 * Builds the arm's program directly in the stage. init finds and hides the step displays, then
 * adds the arm's post; each command button appends one more entry through setNumericalTypes. The
 * program and its length live in the stage and the panel never resets them, so the length must be
 * 0 on opening for the post to come first. Both ways out tell the stage whether to run before the
 * panel closes.
 */
#include "stages/chapter4/S18NumericalUI.h"

#include "stages/chapter4/Stage18.h"

#include "foundation/Format.h"

#include "engine/nodes/Sprite.h"

namespace {

// The picture of a command: "s_04_03_04_cnc_13" to "..._17".
constexpr int kPictureOffset = 12;

} // namespace

// Balances the retain each display got in init; displays that were not found were never listed.
S18NumericalUI::~S18NumericalUI()
{
    for (engine::Sprite* display : m_displaySteps)
        display->release();
}

bool S18NumericalUI::init(Stage18* stage)
{
    if (!initDialog(SCENE_FILE))
        return false;
    m_stage = stage;
    for (int n = 1; n <= Stage18::PROGRAM_SIZE; ++n)
        if (engine::Sprite* display = findSprite(format("DisplayStep%d", n))) {
            display->setVisible(false);
            display->retain();
            m_displaySteps.push_back(display);
        }
    // The first entry is the arm's post.
    setNumericalTypes(Stage18::NumericalType{});
    setToleftBTEvent();
    setToCenterBTEvent();
    setToRightBTEvent();
    setStartBTEvent();
    setStopBTEvent();
    setSureBTEvent();
    setBackBTEvent();
    return true;
}

void S18NumericalUI::setNumericalTypes(Stage18::NumericalType command)
{
    const int length = m_stage->getProgramLength();
    if (length >= Stage18::PROGRAM_SIZE)
        return;
    const int post = m_stage->getArmPost();
    // Only the placeholder 0 is replaced, and only by a post between LEFT and RIGHT; a real
    // command passes unchanged.
    if (command == 0 && post >= Stage18::LEFT && post <= Stage18::RIGHT)
        command = static_cast<Stage18::NumericalType>(post);
    m_stage->getProgram()[static_cast<size_t>(length)] = command;
    // A command beyond the displays that were found is still stored; it just has no picture.
    if (static_cast<size_t>(length) < m_displaySteps.size()) {
        engine::Sprite* display = m_displaySteps[static_cast<size_t>(length)];
        // Command 1 shows picture 1 + 12 = 13, command 5 picture 17.
        display->setSpriteFrame(format("s_04_03_04_cnc_%d.png", command + kPictureOffset));
        display->setVisible(true);
    }
    m_stage->setProgramLength(length + 1);
}

void S18NumericalUI::setToleftBTEvent()
{
    onRelease("ToLeftBT", commandEvent(Stage18::LEFT));
}

void S18NumericalUI::setToCenterBTEvent()
{
    onRelease("ToCenterBT", commandEvent(Stage18::CENTRE));
}

void S18NumericalUI::setToRightBTEvent()
{
    onRelease("ToRightBT", commandEvent(Stage18::RIGHT));
}

void S18NumericalUI::setStartBTEvent()
{
    onRelease("StartBT", commandEvent(Stage18::SUCK));
}

void S18NumericalUI::setStopBTEvent()
{
    onRelease("StopBT", commandEvent(Stage18::BLOW));
}

// The command is captured by value, so each button keeps its own after this call has returned.
PuzzleDialog::ButtonHandler S18NumericalUI::commandEvent(Stage18::NumericalType command)
{
    return [this, command](engine::ui::Widget*) {
        play(TAP_SOUND);
        setNumericalTypes(command);
    };
}

void S18NumericalUI::setSureBTEvent()
{
    onRelease("SureBT", [this](engine::ui::Widget*) {
        play(TAP_SOUND);
        m_stage->doStartNumericalAction(true);
        close();
    });
}

void S18NumericalUI::setBackBTEvent()
{
    onRelease("BackBT", [this](engine::ui::Widget*) {
        play(CLOSE_SOUND);
        m_stage->doStartNumericalAction(false);
        close();
    });
}
