// Stage 5's number panel in the cave: ten digit buttons, delete, close and
// confirm. The right number shakes the temple open.

#include "stages/chapter1/Stage5.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "foundation/TextMgr.h"
#include "foundation/UIHelper.h"
#include "stage/Actor.h"
#include "stage/SceneObj.h"

#include "engine/base/Log.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/Timeline.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace {

constexpr const char* kCalculatorFile = "layer_calculator.csb";
constexpr const char* kCalculatorNode = "pCalculatorNode";
// The wall shows "0614"; the digits typed build a decimal number, so the
// leading 0 adds nothing (and a C++ literal 0614 would be octal).
constexpr int kAnswer = 614;
// A digit is taken while the number has at most this many digits.
constexpr int kMaxDigitsBeforeTyping = 6;
constexpr const char* kTapSound = "tap_icon.mp3";
constexpr const char* kCloseSound = "ui_close.mp3";

int digitCount(int value)
{
    int digits = 1;
    for (; value >= 10; value /= 10)
        ++digits;
    return digits;
}

// Calls `then` when the widget of that name under `root` is released.
void onRelease(engine::Node* root, const std::string& name, std::function<void()> then)
{
    auto* widget = dynamic_cast<engine::ui::Widget*>(UIHelper::getChild(root, name));
    if (widget == nullptr) {
        engine::log("%s: no button '%s'", kCalculatorFile, name.c_str());
        return;
    }
    widget->addTouchEventListener([then](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED)
            then();
    });
}

} // namespace

void Stage5::showCalculator()
{
    engine::Node* panel = engine::SceneReader::getInstance()->createNode(kCalculatorFile);
    if (panel == nullptr)
        return;
    engine::ui::LayoutPass::applyToVisibleSize(panel);
    if (engine::Timeline* timeline = UIHelper::createActionTimeline(kCalculatorFile, "", false))
        panel->runAction(timeline);
    panel->setName(kCalculatorNode);
    addChild(panel);
    setNumberBTsEvent();
    setSureBTEvent();
    setDeleteBTEvent();
    setCloseBTEvent();
}

void Stage5::setNumberBTsEvent()
{
    for (int digit = 0; digit <= 9; ++digit)
        onRelease(this, format("Button_%d", digit), [this, digit] { typeDigit(digit); });
}

void Stage5::setSureBTEvent()
{
    onRelease(this, "ButtonSure", [this] { confirmCalculator(); });
}

void Stage5::setDeleteBTEvent()
{
    onRelease(this, "DeleteBT", [this] { deleteDigit(); });
}

void Stage5::setCloseBTEvent()
{
    onRelease(this, "CloseBT", [this] { closeCalculator(); });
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
    if (m_calcValue >= 1 && digitCount(m_calcValue) > kMaxDigitsBeforeTyping)
        return;
    SoundMgr::getInstance()->playEffect(kTapSound);
    m_calcValue = m_calcValue * 10 + digit;
}

void Stage5::deleteDigit()
{
    SoundMgr::getInstance()->playEffect(kTapSound);
    m_calcValue /= 10;
}

void Stage5::closeCalculator()
{
    SoundMgr::getInstance()->playEffect(kCloseSound);
    if (engine::Node* panel = UIHelper::getChild(this, kCalculatorNode))
        panel->removeFromParentAndCleanup(true);
    m_calcValue = 0;
}

void Stage5::confirmCalculator()
{
    if (m_calcValue == kAnswer) {
        if (m_actor != nullptr)
            m_actor->setScaleX(1);
        // The answer stands for the steps before it, done or not.
        for (const char* step : {"GET_CUBE", "IGNITE_WALLTORCH", "INSERT_CUBE", "TYPE_ANSWER"})
            doneStep(step);
        if (engine::Node* panel = UIHelper::getChild(this, kCalculatorNode))
            panel->removeFromParentAndCleanup(true);
        for (const char* timeline : {"Scene2Shake", "FallingStone", "MirrorUp", "DinasourUp", "LightOn"})
            runTimelineAction(timeline);
        clearIntro("LightTent");
        if (SceneObj* tent = m_model.getSceneObj("CaptainTent"))
            tent->obj.Intro = TextMgr::VALUE("TID_S_01_05_CAPTAINTENT2_INTRO");
        enableObj("Dinosaur");
        enableObj("Mirror");
    }
    SoundMgr::getInstance()->playEffect(kCloseSound);
    m_calcValue = 0;
}
