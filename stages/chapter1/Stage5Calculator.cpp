// Stage 5's number panel in the cave: ten digit buttons, delete, close and
// confirm. The right number shakes the temple open.

#include "stages/chapter1/Stage5.h"

#include "foundation/Format.h"
#include "foundation/UIHelper.h"
#include "stage/CodeEntry.h"
#include "stage/DialogPage.h"

#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace {

constexpr const char* kCalculatorFile = "layer_calculator.csb";
constexpr const char* kCalculatorNode = "pCalculatorNode";
// The wall shows "0614"; the digits typed build a decimal number, so the
// leading 0 adds nothing (and a C++ literal 0614 would be octal).
constexpr int kAnswer = 614;
// The panel holds at most this many digits.
constexpr int kMaxDigits = 7;

// The panel's buttons are looked up anywhere under the stage: the panel is
// the only part of it that holds their names.
DialogPage calculatorPanel(Stage5* stage)
{
    return DialogPage(stage, kCalculatorFile);
}

} // namespace

void Stage5::showCalculator()
{
    engine::Node* panel = DialogPage::load(kCalculatorFile);
    if (panel == nullptr)
        return;
    panel->setName(kCalculatorNode);
    addChild(panel);
    setNumberBTsEvent();
    setSureBTEvent();
    setDeleteBTEvent();
    setCloseBTEvent();
}

void Stage5::setNumberBTsEvent()
{
    calculatorPanel(this).onNumberedRelease("Button_%d", 0, 9,
                                            [this](engine::ui::Widget* button) { typeDigit(button->getTag()); });
}

void Stage5::setSureBTEvent()
{
    calculatorPanel(this).onRelease("ButtonSure", [this](engine::ui::Widget*) { confirmCalculator(); });
}

void Stage5::setDeleteBTEvent()
{
    calculatorPanel(this).onRelease("DeleteBT", [this](engine::ui::Widget*) { deleteDigit(); });
}

void Stage5::setCloseBTEvent()
{
    calculatorPanel(this).onRelease("CloseBT", [this](engine::ui::Widget*) { closeCalculator(); });
}

void Stage5::updateTextNumber()
{
    engine::Node* panel = UIHelper::getChild(this, kCalculatorNode);
    if (panel == nullptr)
        return;
    if (auto* text = dynamic_cast<engine::ui::Text*>(UIHelper::getChild(panel, "TextNumber")))
        text->setString(format("%d", m_calcValue));
}

void Stage5::typeDigit(int digit)
{
    if (!CodeEntry::takesDigit(m_calcValue, kMaxDigits))
        return;
    DialogPage::play(DialogPage::TAP_SOUND);
    m_calcValue = CodeEntry::withDigit(m_calcValue, digit);
}

void Stage5::deleteDigit()
{
    DialogPage::play(DialogPage::TAP_SOUND);
    m_calcValue = CodeEntry::withoutLastDigit(m_calcValue);
}

void Stage5::closeCalculator()
{
    DialogPage::play(DialogPage::CLOSE_SOUND);
    if (engine::Node* panel = UIHelper::getChild(this, kCalculatorNode))
        panel->removeFromParentAndCleanup(true);
    m_calcValue = 0;
}

void Stage5::confirmCalculator()
{
    if (m_calcValue == kAnswer) {
        setHeroScaleX(FACE_LEFT);
        // The answer stands for the steps before it, done or not.
        for (const char* step : {"GET_CUBE", "IGNITE_WALLTORCH", "INSERT_CUBE", "TYPE_ANSWER"})
            doneStep(step);
        if (engine::Node* panel = UIHelper::getChild(this, kCalculatorNode))
            panel->removeFromParentAndCleanup(true);
        for (const char* timeline : {"Scene2Shake", "FallingStone", "MirrorUp", "DinasourUp", "LightOn"})
            runTimelineAction(timeline);
        clearIntro("LightTent");
        setObjIntro("CaptainTent", "TID_S_01_05_CAPTAINTENT2_INTRO");
        setObj("Dinosaur", true, true);
        setObj("Mirror", true, true);
    }
    DialogPage::play(DialogPage::CLOSE_SOUND);
    m_calcValue = 0;
}
