/*
 * Checks key presses against a fixed melody, one phrase at a time. m_phrase and m_notes mark the
 * next expected key; onButton lets playKey move them and then has refreshBar draw them, so the
 * bars follow that state. The last right key shuts off the input and leaves a delayed report to
 * the stage.
 */
#include "stages/chapter4/S20PianoUI.h"

#include "stages/chapter4/Stage20.h"

#include "foundation/Format.h"

#include "engine/actions/Sequence.h"
#include "engine/actions/TintTo.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Widget.h"

namespace {

constexpr const char* kFile = "layer_piano.csb";
constexpr float kCompletedDelay = 1;
constexpr float kFlashSeconds = 0.25f;

// Key n plays kNotes[n - 1].
constexpr const char* kNotes[S20PianoUI::KEYS] = {
    "soundA.mp3",  "soundB.mp3",  "soundC.mp3",  "soundD.mp3",  "soundE.mp3",
    "soundF.mp3",  "soundG.mp3",  "soundH.mp3",  "soundI.mp3",  "soundBb.mp3",
    "soundDb.mp3", "soundEb.mp3", "soundGb.mp3", "soundHb.mp3", "soundIb.mp3",
};

// Key numbers, compared with the tags of the pressed keys, so each must lie between 1 and KEYS.
constexpr int kMelody[S20PianoUI::PHRASES][S20PianoUI::PHRASE_NOTES] = {
    {3, 2, 1, 2, 3, 5, 3},
    {7, 4, 6, 5, 8, 9, 3},
    {15, 8, 15, 7, 3, 8, 6},
};

const engine::Color3B kNaturalFlash(255, 98, 98);
const engine::Color3B kFlatFlash(255, 0, 0);

} // namespace

S20PianoUI::~S20PianoUI() = default;

bool S20PianoUI::init(Stage20* stage, bool sheetPut)
{
    // The dialog reports to its stage: without one it has nobody to tell.
    if (stage == nullptr || !initDialog(kFile))
        return false;
    m_stage = stage;
    m_isTouchEnabled = true;
    m_phrase = 0;
    m_notes = 0;
    if (engine::Node* sheet = findNode("SheetInPiano"))
        sheet->setVisible(sheetPut);
    for (int bar = 1; bar <= PHRASES; ++bar) {
        auto* loadingBar = dynamic_cast<engine::ui::LoadingBar*>(findWidget(format("LightBar_%d", bar)));
        // Stopping at the first gap keeps m_bars[k] the bar of phrase k, as refreshBar expects; a
        // widget that is no loading bar counts as a gap too.
        if (loadingBar == nullptr)
            break;
        m_bars.push_back(loadingBar);
    }
    refreshBar();
    const ButtonHandler handler = [this](engine::ui::Widget* button) { onButton(button); };
    // Tagged with their numbers.
    onNumberedRelease("Button_%d", 1, KEYS, handler);
    onRelease("BackBT", handler);
    return true;
}

void S20PianoUI::onButton(engine::ui::Widget* button)
{
    if (!m_isTouchEnabled)
        return;
    if (button->getName() == "BackBT") {
        // Closing frees the dialog: nothing of it is touched after.
        closeWith(CLOSE_SOUND);
        return;
    }
    playKey(button);
    refreshBar();
}

void S20PianoUI::playKey(engine::ui::Widget* key)
{
    const int tag = key->getTag();
    doBTEffect(tag);
    // A wrong key is not tried as a new first note: in the first phrase, 3, 2, 3 resets the count
    // to 0, and another 3 is needed to begin again.
    if (tag != kMelody[m_phrase][m_notes]) {
        m_notes = 0;
        // A flash still running is dropped, so quick wrong presses do not tint against each other;
        // the second tint ends on white.
        key->stopAllActions();
        key->runAction(engine::Sequence::create(
            engine::TintTo::create(kFlashSeconds, tag >= FIRST_FLAT_KEY ? kFlatFlash : kNaturalFlash),
            engine::TintTo::create(kFlashSeconds, 255, 255, 255)));
        return;
    }
    if (++m_notes < PHRASE_NOTES)
        return;
    m_notes = 0;
    if (++m_phrase < PHRASES)
        return;
    // m_phrase is now PHRASES, one past the last row of kMelody, so no further key may reach the
    // lookup.
    m_isTouchEnabled = false;
    reportLater(kCompletedDelay, [this] { m_stage->pianoCompleted(); });
}

void S20PianoUI::doBTEffect(int key)
{
    if (key >= 1 && key <= KEYS)
        play(kNotes[key - 1]);
}

void S20PianoUI::refreshBar()
{
    // Three notes into the second phrase, the bars read 100, about 42.9 and 0.
    for (size_t k = 0; k < m_bars.size(); ++k) {
        const int phrase = static_cast<int>(k);
        float percent = 0;
        if (m_phrase > phrase)
            percent = 100;
        else if (m_phrase == phrase)
            percent = static_cast<float>(m_notes) * 100 / PHRASE_NOTES;
        m_bars[k]->setPercent(percent);
    }
}
