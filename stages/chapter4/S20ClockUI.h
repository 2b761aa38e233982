#pragma once

#include "stage/PuzzleDialog.h"

#include <string>

namespace engine {
namespace ui {
class Text;
} // namespace ui
} // namespace engine

class Stage20;

// Stage 20's clock of the time machine ("layer_alien_clock.csb"): the hours
// "TextHour" and minutes "TextMinute", the selected one blinking; "LBT" and
// "RBT" choose, "UBT" and "DBT" change it round, "OKBT" confirms: at 15:45
// the stage's time machine is set and the dialog goes a second later, at
// any other time it closes at once. Each opening starts at 00:00 with the
// hours selected.
//
// It takes every touch while it is open and leaves the stage running.
class S20ClockUI : public PuzzleDialog {
public:
    S20ClockUI() = default;
    ~S20ClockUI() override;

    // The listener, the scene file with its whole timeline played once, the
    // six buttons, the hours blinking; "ui_open.mp3". False when the layer
    // cannot be set up or its scene file cannot be loaded.
    virtual bool init(Stage20* stage);
    // The six buttons' one handler, by the button's name, while the input
    // is on: "OKBT" taps and confirms, "BackBT" closes, the arrows act and
    // then tap.
    void onButton(engine::ui::Widget* button);
    // Store the value and write its label: the hours' two digits a space
    // apart, the minutes' two spaces apart.
    void chgHour(int hour);
    void chgMinute(int minute);
    // The selected label blinks twice a second, for good.
    void selLabelAction();
    void leftClick();
    void rightClick();
    void upClick();
    void downClick();
    void checkResult();

private:
    // The other label becomes the selected one, `from` shown still.
    void select(engine::ui::Text* from, engine::ui::Text* to);
    bool hoursSelected() const { return m_selected == m_hourLabel; }

    Stage20* m_stage = nullptr;
    bool m_isTouchEnabled = true;
    engine::ui::Text* m_hourLabel = nullptr;
    engine::ui::Text* m_minuteLabel = nullptr;
    engine::ui::Text* m_selected = nullptr;
    int m_hour = 0;
    int m_minute = 0;
};
