#include "stages/chapter3/S15CalculatorUI.h"

#include "stages/chapter3/S15DialogKit.h"
#include "stages/chapter3/Stage15.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"

#include "engine/ui/Text.h"

namespace {

constexpr const char* kSceneFile = "layer_code_panel_15.csb";
constexpr int kCode = 5137;
constexpr float kReportDelay = 1.5f;

// Decimal digits of the number; 0 has none.
int digitsOf(int number)
{
    int digits = 0;
    for (; number > 0; number /= 10)
        ++digits;
    return digits;
}

} // namespace

bool S15CalculatorUI::init(Stage15* stage)
{
    if (!BaseLayer::init() || stage == nullptr)
        return false;
    m_stage = stage;
    m_touchEnabled = true;
    if (S15DialogKit::addSceneFile(this, kSceneFile) == nullptr)
        return false;
    setNumberText();
    setNumbersBTEvent();
    setSureBTEvent();
    setDeleteBTEvent();
    setCloseBTEvent();
    return true;
}

void S15CalculatorUI::onPress(const std::string& name, std::function<void()> action)
{
    S15DialogKit::onRelease(this, name, [this, action = std::move(action)] {
        if (m_touchEnabled)
            action();
    });
}

void S15CalculatorUI::setNumberText()
{
    if (auto* text = dynamic_cast<engine::ui::Text*>(UIHelper::getChild(this, "NumberText"))) {
        text->setString(format("%d", m_enteredNumber));
        text->setVisible(true);
    }
}

void S15CalculatorUI::setNumbersBTEvent()
{
    for (int digit = 0; digit <= 9; ++digit)
        onPress(format("Button_%d", digit), [this, digit] {
            if (digitsOf(m_enteredNumber) >= MAX_DIGITS)
                return;
            SoundMgr::getInstance()->playEffect("tap_icon.mp3");
            m_enteredNumber = m_enteredNumber * 10 + digit;
            setNumberText();
        });
}

void S15CalculatorUI::setSureBTEvent()
{
    onPress("SureBT", [this] {
        if (m_enteredNumber != kCode) {
            m_enteredNumber = 0;
            setNumberText();
            return;
        }
        SoundMgr::getInstance()->playEffect("tap_icon.mp3");
        m_touchEnabled = false;
        S15DialogKit::reportLater(this, kReportDelay, [this] { m_stage->doSuccessCalculatorUI(); });
    });
}

void S15CalculatorUI::setDeleteBTEvent()
{
    onPress("DeleteBT", [this] {
        SoundMgr::getInstance()->playEffect("tap_icon.mp3");
        m_enteredNumber /= 10;
        setNumberText();
    });
}

void S15CalculatorUI::setCloseBTEvent()
{
    onPress("CodePanelCloseBT", [this] { S15DialogKit::close(this); });
}
