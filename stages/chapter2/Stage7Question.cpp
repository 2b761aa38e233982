/*
 * Plays a three-question quiz as a chain of spoken lines and answer panels. Each button press goes
 * to doAnswerBTLogic, which picks a line and the panel to follow it, and setDialogMsg shows the
 * line and opens that panel when the time is up. An empty panel name marks the end: the scene's
 * root node is hidden and no panel follows. The button number alone tells which question was
 * answered, so no progress counter is kept.
 */
#include "stages/chapter2/Stage7Question.h"

#include "stages/chapter2/Stage7.h"

#include "foundation/TextMgr.h"
#include "stage/DialogueUI.h"

#include "engine/platform/Device.h"

namespace {

constexpr const char* kChineseFile = "layer_question_ch.csb";
constexpr const char* kOtherFile = "layer_question_en.csb";
constexpr const char* kAnswerButton = "answerBT_%d";
constexpr const char* kBubblePoint = "DialogPoint";
constexpr const char* kFirstPanel = "questionPanel_1";
constexpr const char* kSecondPanel = "questionPanel_2";
constexpr const char* kThirdPanel = "questionPanel_3";

constexpr const char* kLineSound = "mysterious_questions.mp3";

// The right answer of each panel.
constexpr int kFirstRight = 1;
constexpr int kSecondRight = 6;
constexpr int kThirdRight = 11;

const char* sceneFile()
{
    return engine::Device::getCurrentLanguage() == engine::LanguageType::CHINESE ? kChineseFile : kOtherFile;
}

void hide(engine::Node* node)
{
    if (node != nullptr)
        node->setVisible(false);
}

} // namespace

bool Stage7Question::init(Stage7* stage)
{
    m_stage = stage;
    // The scene must be loaded before createDialog, which looks up the bubble's anchor point in
    // it.
    if (!createCsbNode())
        return false;
    createDialog();
    return true;
}

bool Stage7Question::createCsbNode()
{
    if (!initDialog(sceneFile()))
        return false;
    setAnswerBTsEvent();
    return true;
}

void Stage7Question::setAnswerBTsEvent()
{
    // The handler reads the number from the button's tag, so the tags have to match the numbers in
    // the node names.
    onNumberedRelease(kAnswerButton, 1, ANSWERS, [this](engine::ui::Widget* button) {
        play(TAP_SOUND);
        doAnswerBTLogic(button->getTag());
    });
}

void Stage7Question::createDialog()
{
    // The bubble is a child of the dialog itself and not of the scene's root node, so it stays
    // visible when the root is hidden for a last line.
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
    // Numbers run on across the panels, four to each: 6 is the second button of panel 2 (5 to 8),
    // 11 the third of panel 3 (9 to 12). A number that matches none of the three right ones falls
    // through to the refusal.
    if (button == kThirdRight) {
        if (m_stage != nullptr)
            m_stage->doCompleteQusetion();
        hide(findNode(kThirdPanel));
        setDialogMsg("TID_S_02_02_STATUE4_MSG", "");
    } else if (button == kSecondRight) {
        hide(findNode(kSecondPanel));
        setDialogMsg("TID_S_02_02_STATUE3_MSG", kThirdPanel);
    } else if (button == kFirstRight) {
        hide(findNode(kFirstPanel));
        setDialogMsg("TID_S_02_02_STATUE2_MSG", kSecondPanel);
    } else {
        setDialogMsg("TID_S_02_02_STATUE5_MSG", "");
    }
}

void Stage7Question::setDialogMsg(const std::string& tid, const std::string& nextPanel)
{
    play(kLineSound);
    m_bubble->setMsg(TextMgr::VALUE(tid));
    if (engine::Node* point = findNode(kBubblePoint)) {
        engine::Node* parent = point->getParent();
        // The point's position is in its parent's space, so it goes through world space into the
        // dialog's, where the bubble lives. Without a parent the position is taken as a world one.
        const engine::Vec2 at =
            convertToNodeSpace(parent != nullptr ? parent->convertToWorldSpace(point->getPosition()) : point->getPosition());
        // Measured after setMsg, so that the size read belongs to the line now set.
        const engine::Size size = m_bubble->getContentSize();
        // Half the size is added on both axes: a point at (100, 200) with a bubble of 80 by 40
        // puts it at (140, 220).
        m_bubble->setPosition(at.x + size.width / 2, at.y + size.height / 2);
    }
    m_bubble->setVisible(true);
    if (nextPanel.empty())
        m_rootNode->setVisible(false);
    // The panel name is captured by value, because the reference passed in may be gone when the
    // delay ends.
    later(LINE_SECONDS, [this, nextPanel] {
        m_bubble->setVisible(false);
        if (nextPanel.empty())
            return;
        if (engine::Node* panel = findNode(nextPanel))
            panel->setVisible(true);
    });
}
