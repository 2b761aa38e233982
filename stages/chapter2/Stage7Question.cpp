#include "stages/chapter2/Stage7Question.h"

#include "stages/chapter2/Stage7.h"

#include "foundation/DialogFile.h"
#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "foundation/TextMgr.h"
#include "foundation/UIHelper.h"
#include "stage/DialogueUI.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/platform/Device.h"
#include "engine/ui/Widget.h"

namespace {

constexpr const char* kChineseFile = "layer_question_ch.csb";
constexpr const char* kOtherFile = "layer_question_en.csb";
constexpr const char* kAnswerButton = "answerBT_%d";
constexpr const char* kBubblePoint = "DialogPoint";
constexpr const char* kFirstPanel = "questionPanel_1";
constexpr const char* kSecondPanel = "questionPanel_2";
constexpr const char* kThirdPanel = "questionPanel_3";

constexpr const char* kLineSound = "mysterious_questions.mp3";
constexpr const char* kAnswerSound = "tap_icon.mp3";

// The right answer of each panel.
constexpr int kFirstRight = 1;
constexpr int kSecondRight = 6;
constexpr int kThirdRight = 11;

const char* sceneFile()
{
    return engine::Device::getCurrentLanguage() == engine::LanguageType::CHINESE ? kChineseFile : kOtherFile;
}

} // namespace

Stage7Question* Stage7Question::create(Stage7* stage)
{
    auto* dialog = new Stage7Question();
    if (!dialog->init(stage)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool Stage7Question::init(Stage7* stage)
{
    if (!BaseLayer::init())
        return false;
    m_stage = stage;
    if (!createCsbNode())
        return false;
    createDialog();
    return true;
}

bool Stage7Question::createCsbNode()
{
    m_rootNode = DialogFile::load(sceneFile());
    if (m_rootNode == nullptr)
        return false;
    addChild(m_rootNode);
    setAnswerBTsEvent();
    return true;
}

void Stage7Question::setAnswerBTsEvent()
{
    for (int i = 1; i <= ANSWERS; ++i) {
        auto* button = DialogFile::find<engine::ui::Widget>(this, format(kAnswerButton, i), sceneFile());
        if (button == nullptr)
            continue;
        button->addTouchEventListener([this, i](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type != engine::ui::Widget::TouchEventType::ENDED)
                return;
            SoundMgr::getInstance()->playEffect(kAnswerSound);
            doAnswerBTLogic(i);
        });
    }
}

void Stage7Question::createDialog()
{
    m_bubble = DialogueUI::create();
    m_bubble->setVisible(false);
    m_bubble->setFlippedX(true);
    m_bubble->setFlippedY(true);
    m_bubble->setMsg("");
    addChild(m_bubble);
    setDialogMsg("TID_S_02_02_STATUE1_MSG", kFirstPanel);
}

void Stage7Question::doAnswerBTLogic(int button)
{
    if (button == kThirdRight) {
        if (m_stage != nullptr)
            m_stage->doCompleteQusetion();
        hidePanel(kThirdPanel);
        setDialogMsg("TID_S_02_02_STATUE4_MSG", "");
    } else if (button == kSecondRight) {
        hidePanel(kSecondPanel);
        setDialogMsg("TID_S_02_02_STATUE3_MSG", kThirdPanel);
    } else if (button == kFirstRight) {
        hidePanel(kFirstPanel);
        setDialogMsg("TID_S_02_02_STATUE2_MSG", kSecondPanel);
    } else {
        setDialogMsg("TID_S_02_02_STATUE5_MSG", "");
    }
}

void Stage7Question::setDialogMsg(const std::string& tid, const std::string& nextPanel)
{
    SoundMgr::getInstance()->playEffect(kLineSound);
    m_bubble->setMsg(TextMgr::VALUE(tid));
    if (engine::Node* point = DialogFile::find<engine::Node>(this, kBubblePoint, sceneFile())) {
        engine::Node* parent = point->getParent();
        const engine::Vec2 at =
            convertToNodeSpace(parent != nullptr ? parent->convertToWorldSpace(point->getPosition()) : point->getPosition());
        const engine::Size size = m_bubble->getContentSize();
        m_bubble->setPosition(at.x + size.width / 2, at.y + size.height / 2);
    }
    m_bubble->setVisible(true);
    if (nextPanel.empty())
        m_rootNode->setVisible(false);
    runAction(engine::Sequence::create(engine::DelayTime::create(LINE_SECONDS), engine::CallFunc::create([this, nextPanel] {
                                           m_bubble->setVisible(false);
                                           if (nextPanel.empty())
                                               return;
                                           if (engine::Node* panel = UIHelper::getChild(this, nextPanel))
                                               panel->setVisible(true);
                                       })));
}

void Stage7Question::hidePanel(const std::string& panel)
{
    if (engine::Node* node = DialogFile::find<engine::Node>(this, panel, sceneFile()))
        node->setVisible(false);
}
