#pragma once

#include "stage/PuzzleDialog.h"

#include <vector>

namespace engine {
namespace ui {
class LoadingBar;
} // namespace ui
} // namespace engine

class Stage20;

// Stage 20's piano ("layer_piano.csb"): fifteen keys "Button_1" to
// "Button_15" (1 to 9 natural, 10 to 15 flat), each with its own note. The
// melody is three phrases of seven keys; the bars "LightBar_1" to
// "LightBar_3" fill as they are played, and a wrong key flashes red and
// sends the player back to the start of the phrase. A second after the last
// note the stage opens the crystal door and the dialog goes. "SheetInPiano"
// shows once the sheet music is on the piano. Each opening starts again
// from the first phrase.
//
// It has no touch listener: the keys take the touches, and the scene
// file's shield keeps them from the stage below.
class S20PianoUI : public PuzzleDialog {
public:
    static constexpr int KEYS = 15;
    static constexpr int PHRASES = 3;
    static constexpr int PHRASE_NOTES = 7;
    // Keys from this one on are the flat keys.
    static constexpr int FIRST_FLAT_KEY = 10;

    S20PianoUI() = default;
    ~S20PianoUI() override;

    // The scene file with its whole timeline played once, the sheet when
    // `sheetPut`, the bars, the keys tagged with their numbers. No opening
    // sound. False when the layer cannot be set up or its scene file cannot
    // be loaded.
    virtual bool init(Stage20* stage, bool sheetPut);
    // The keys' and "BackBT"'s one handler, while the input is on:
    // "BackBT" closes; a key plays its note and counts toward the melody or
    // flashes red, then the bars.
    void onButton(engine::ui::Widget* button);
    // The note of that key, once.
    void doBTEffect(int key);
    // Bars of finished phrases full, the current one in sevenths, the rest
    // empty.
    void refreshBar();

private:
    void playKey(engine::ui::Widget* key);

    Stage20* m_stage = nullptr;
    int m_phrase = 0;
    int m_notes = 0;
    bool m_isTouchEnabled = true;
    // Up to the first bar the scene file lacks.
    std::vector<engine::ui::LoadingBar*> m_bars;
};
