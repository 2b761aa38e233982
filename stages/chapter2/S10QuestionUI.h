#pragma once

#include "stage/PuzzleDialog.h"

class Stage10;

// Stage 10's three questions of the statue with the cane, one page each,
// answered with "RightBT" or "ErrorBT". The stage hears the counts after
// every answer and reacts; the dialog judges nothing and closes after the
// third answer. It has no close button.
class S10QuestionUI : public PuzzleDialog {
public:
    static constexpr int QUESTIONS = 3;

    S10QuestionUI() = default;

    virtual bool init(Stage10* stage);

private:
    // The page of the next question in place of the one before; false when
    // it cannot be loaded.
    bool showQuestion();
    // "RightBT" and "ErrorBT" of the page on show answer.
    void wireAnswers();
    void onAnswer(engine::ui::Widget* button);

    Stage10* m_stage = nullptr;
    int m_wrongCount = 0;
    int m_rightCount = 0;
};
