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
    if (!BaseLayer::init())
        return false;
    m_stage = stage;
    takeTouches();
    m_wrongCount = 0;
    m_rightCount = 0;
    if (!showQuestion())
        return false;
    play(kGreeting);
    return true;
}

bool S10QuestionUI::showQuestion()
{
    if (!showPage(format(kPageFormat, m_wrongCount + m_rightCount + 1)))
        return false;
    wireAnswers();
    return true;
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
    if (m_wrongCount + m_rightCount == QUESTIONS) {
        close();
    } else if (!showQuestion()) {
        // No page to answer: the questions end here rather than leave a
        // dialog that takes every touch.
        engine::log("S10QuestionUI: the questions end at the missing question %d",
                    m_wrongCount + m_rightCount + 1);
        close();
    }
    play(TAP_SOUND);
}
