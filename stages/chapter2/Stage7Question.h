#pragma once

#include "stage/PuzzleDialog.h"

#include <string>

class DialogueUI;
class Stage7;

// Stage 7's statue quiz: three question panels shown one after the other,
// four answer buttons to a panel ("answerBT_1" to "answerBT_12"), and the
// statue's lines in a bubble of the dialog's own, 2.5 s each. The opening
// line comes first, then panel 1; a right answer (1, 6, 11) hides its panel
// and, after the next line, shows the next one. The third right answer
// tells the stage at once, before the last line. Any wrong answer ends the
// quiz with the statue's refusal.
//
// An ended quiz hides all its panels and stays as an empty child of the
// stage, which removes it at the next opening; each opening starts again at
// the first question. It has no touch listener of its own: only the buttons
// of the panel on show take touches.
class Stage7Question : public PuzzleDialog {
public:
    static constexpr int ANSWERS = 12;
    // How long the statue's bubble shows a line.
    static constexpr float LINE_SECONDS = 2.5f;

    // Made in two phases (createDialog).
    Stage7Question() = default;

    // False when the scene file cannot be loaded.
    virtual bool init(Stage7* stage);

private:
    // The scene file of the device's language, and its buttons wired.
    bool createCsbNode();
    void createDialog();
    void setAnswerBTsEvent();
    void doAnswerBTLogic(int button);
    // One line of the statue; then the next panel, or with none the end.
    void setDialogMsg(const std::string& tid, const std::string& nextPanel);

    Stage7* m_stage = nullptr;
    DialogueUI* m_bubble = nullptr;
};
