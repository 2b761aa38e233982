#pragma once

#include "stage/CodeEntry.h"
#include "stage/PuzzleDialog.h"

class Stage15;

// Stage 15's code machine of the botany room: nine buttons that stay in once
// pressed, and Enter, which closes the machine and, with exactly the buttons
// 1, 4, 7, 8 and 9 in, tells the stage first.
class S15CodeMachineUI : public PuzzleDialog {
public:
    static constexpr int BUTTONS = 9;

    // Made in two phases (createDialog).
    S15CodeMachineUI() = default;
    ~S15CodeMachineUI() override = default;

    // "layer_code_machine.csb" and its buttons; false when the file cannot
    // be loaded.
    virtual bool init(Stage15* stage);

    // The buttons pressed are exactly those of the code.
    bool isAllRight() const;

private:
    bool createUINode();
    void setBTsEvent();
    void setSureBTEvent();
    void setCloseBTEvent();
    // Whether the button (1 to 9) is in: the nine flags of the machine are
    // the entry's buttons.
    bool isButtonPressed(int button) const;

    Stage15* m_stage = nullptr;
    // The buttons in, each once, in the order they went in.
    CodeEntry m_pressed{BUTTONS};
};
