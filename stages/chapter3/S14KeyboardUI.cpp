/*
 * Sends every key through one handler that tells them apart by tag. The digits are kept twice:
 * m_digits decides whether another one is accepted, and the text on show is what gets compared
 * with the code. Both must change together, and both confirm and back end by closing the dialog.
 */
#include "stages/chapter3/S14KeyboardUI.h"

#include "stages/chapter3/Stage14.h"

#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <string>

namespace {

constexpr const char* kFile = "layer_passwordlock_ui.csb";

constexpr const char* kRightSound = "electric_box_open.mp3";
constexpr const char* kWrongSound = "password_error.mp3";

} // namespace

bool S14KeyboardUI::init(Stage14* stage, bool fingerprintsVisible)
{
    // Without its file the dialog would take every touch with no way out.
    if (!createUINode(fingerprintsVisible))
        return false;
    takeTouches();
    m_stage = stage;
    play(OPEN_SOUND);
    return true;
}

bool S14KeyboardUI::createUINode(bool fingerprintsVisible)
{
    if (!initDialog(kFile))
        return false;
    m_text = findText("KeyboardText");
    if (engine::Node* fingerprint = findNode("Fingerprint"))
        fingerprint->setVisible(fingerprintsVisible);

    // Keyboard0 to Keyboard9: each key's tag is its digit.
    const ButtonHandler onKey = [this](engine::ui::Widget* key) { onKeyReleased(key); };
    onNumberedRelease("Keyboard%d", 0, 9, onKey);
    if (engine::ui::Widget* back = onRelease("BackBT", onKey))
        back->setTag(BACK_TAG);
    if (engine::ui::Widget* remove = onRelease("KeyboardX", onKey))
        remove->setTag(DELETE_TAG);
    if (engine::ui::Widget* confirm = onRelease("KeyboardOk", onKey))
        confirm->setTag(CONFIRM_TAG);
    return true;
}

void S14KeyboardUI::onKeyReleased(engine::ui::Widget* key)
{
    const int tag = key->getTag();
    std::string text = m_text != nullptr ? m_text->getString() : "";
    if (tag == CONFIRM_TAG) {
        checkResult();
    } else if (tag == DELETE_TAG) {
        if (!text.empty()) {
            // If only the text got shorter, m_digits would still count the deleted digit and
            // refuse new ones too early. A text that is not empty also proves that m_text is set.
            m_digits.removeLast();
            text.pop_back();
            m_text->setString(text);
        }
    } else if (tag == BACK_TAG) {
        Stage14* stage = m_stage;
        close();
        if (stage != nullptr)
            stage->resumeCurScene();
        play(CLOSE_SOUND);
    } else if (tag >= 0 && tag <= 9 && m_digits.add(tag)) {
        // Reached only when m_digits took the digit, so a refused one does not show up in the
        // text.
        if (m_text != nullptr)
            m_text->setString(text + static_cast<char>('0' + tag));
    }
    play(TAP_SOUND);
}

void S14KeyboardUI::checkResult()
{
    // Without its text node the dialog can show no digits, and confirming then counts as a wrong
    // code.
    const bool right = m_text != nullptr && m_text->getString() == Stage14::PASSWORD;
    if (right) {
        if (m_stage != nullptr)
            m_stage->passwordInputResult(true);
        play(kRightSound);
    } else {
        play(kWrongSound);
        if (m_stage != nullptr)
            m_stage->passwordInputResult(false);
    }
    // Right or wrong, one attempt ends the dialog, and the stage has its result before the closing
    // starts.
    close();
}
