/*
 * Follows the player through a fixed tune, comparing the tag of each struck goblet with the note
 * due; the first mismatch ends the attempt.
 */
#include "stages/chapter2/S10MusicUI.h"

#include "stages/chapter2/Stage10.h"

#include "foundation/Format.h"

namespace {

constexpr const char* kFile = "layer_goblet.csb";
constexpr const char* kGobletFormat = "Button_%d";
// A goblet's tone, by its number.
constexpr const char* kToneFormat = "glass_%02d.mp3";

} // namespace

bool S10MusicUI::init(Stage10* stage)
{
    if (!initDialog(kFile))
        return false;
    m_stage = stage;
    takeTouches();
    m_noteIndex = 0;
    // Tags start at 1 because MELODY and the tone files number the goblets from 1.
    for (int tag = 1; tag <= GOBLETS; ++tag)
        if (engine::ui::Widget* goblet =
                onRelease(format(kGobletFormat, tag), [this](engine::ui::Widget* struck) { onGoblet(struck); }))
            goblet->setTag(tag);
    closeOn("BackBT");
    play(OPEN_SOUND);
    return true;
}

void S10MusicUI::onGoblet(engine::ui::Widget* goblet)
{
    const int tag = goblet->getTag();
    // After three right notes m_noteIndex is 3, so goblet 3 is due next.
    if (tag == MELODY[m_noteIndex]) {
        if (++m_noteIndex == NOTES) {
            m_stage->musicCompleted();
            close();
        }
    } else {
        close();
    }
    play(format(kToneFormat, tag));
}
