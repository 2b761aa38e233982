#include "stages/chapter2/S10QuestionUI.h"

#include "stages/chapter2/Stage10.h"

#include "foundation/Format.h"

#include "engine/base/Log.h"

namespace {

// Question n (1 to 3).
constexpr const char* kPageFormat = "layer_statue_question_%d.csb";
constexpr const char* kRightButton = "RightBT";
constexpr const char* kWrongButton = "ErrorBT";
// The statue greets the hero; the dialog plays no opening sound of its own.
constexpr const char* kGreeting = "voice_happy.mp3";

} // namespace

bool S10QuestionUI::init(Stage10* stage)
{
    const std::string first = format(kPageFormat, 1);
    if (!initDialog(first))
        return false;
    m_stage = stage;
    takeTouches();
    m_wrongCount = 0;
    m_rightCount = 0;
    wireAnswers();
    play(kGreeting);
    return true;
}

void S10QuestionUI::showQuestion()
{
    const std::string file = format(kPageFormat, m_wrongCount + m_rightCount + 1);
    if (!showPage(file)) {
        // No page to answer: the questions end here rather than leave a
        // dialog that takes every touch.
        engine::log("S10QuestionUI: the questions end at the missing %s", file.c_str());
        close();
        return;
    }
    wireAnswers();
}

void S10QuestionUI::wireAnswers()
{
    for (const char* name : {kRightButton, kWrongButton})
        onRelease(name, [this](engine::ui::Widget* button) { onAnswer(button); });
}

void S10QuestionUI::onAnswer(engine::ui::Widget* button)
{
    const bool right = button->getName() == kRightButton;
    if (right)
        ++m_rightCount;
    else
        ++m_wrongCount;
    m_stage->questionResult(m_wrongCount, m_rightCount, right);
    if (m_wrongCount + m_rightCount == QUESTIONS)
        close();
    else
        showQuestion();
    play(TAP_SOUND);
}
