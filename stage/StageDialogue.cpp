// Stage: the hero's bubble, the opening and the ending, steps done, success
// and failure, and the reward for a watched video.

#include "stage/Stage.h"

#include "app/__Umeng.h"
#include "foundation/DataMgr.h"
#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "foundation/StageData.h"
#include "foundation/UIHelper.h"
#include "menus/AchievementMgr.h"
#include "services/VideoAdsMgr.h"
#include "stage/Actor.h"
#include "stage/DialogueUI.h"
#include "stage/FailLayer.h"
#include "stage/SuccessLayer.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"
#include "engine/base/Random.h"

namespace {

// The opening text comes up 0.8 s after showBeganDialogue and touch follows 1.0 s later, so the
// player waits 1.8 s in all.
constexpr float kOpeningTextDelay = 0.8f;
constexpr float kTouchAfterOpeningText = 1.0f;
// Shorter than kBubbleShownFor, so completedDialogueCallback runs while the ending bubble is still
// fully visible.
constexpr float kCompletionHookDelay = 1.0f;
constexpr float kBubbleShownFor = 1.5f;
constexpr float kBubbleFadeOut = 0.3f;
constexpr const char* kBubbleSound = "pop_text.mp3";
constexpr const char* kVideoRewardSound = "buy_hint_success_remind.mp3";
// The hero's words to the people he asks for help: stage 21's lines, which
// the later stages of its chapter speak too.
constexpr const char* kThanksLines = "TID_S_05_01_ZARBOTHANKWORD%d_MSG";
constexpr const char* kRefusalLines = "TID_S_05_01_ZARBOFALLWORD%d_MSG";
constexpr uint32_t kLinesPerKind = 3;

} // namespace

// Takes finished text, not a text id; showDialogueWithTID looks the id up first. Empty text leaves
// a bubble already on screen as it is.
void Stage::showDialogue(const std::string& text, bool autoHide)
{
    if (text.empty() || m_dialogueUI == nullptr || m_actor == nullptr)
        return;
    m_dialogueUI->setMsg(text);

    // Measured after setMsg, so that a bubble size that depends on the text is the new one.
    const engine::Size hero = m_actor->getContentSize();
    const engine::Size bubble = m_dialogueUI->getContentSize();
    engine::Node* parent = m_actor->getParent();
    // The hero's own position is relative to his parent, while the screen-edge test below needs
    // world coordinates.
    const engine::Vec2 world = parent ? parent->convertToWorldSpace(m_actor->getPosition()) : m_actor->getPosition();
    // x is treated as the bubble's centre, so half its width plus 0.4 of the hero's keeps it
    // beside him. With a hero 100 wide and 200 high and a bubble of 300 x 100, dx is 40 + 150 =
    // 190 and dy is 30 + 200 = 230.
    const float dx = 0.4f * hero.width + 0.5f * bubble.width;
    const float dy = 0.3f * bubble.height + hero.height;

    // In front of the hero's face, unless that side leaves the screen.
    bool flipped = !m_actor->isFaceLeft();
    float x = flipped ? world.x + dx : world.x - dx;
    const float visibleWidth = engine::Director::getInstance()->getVisibleSize().width;
    // On a screen 1000 wide, a hero at 900 facing right with dx 190 puts a 300 wide bubble at
    // 1090, its right edge at 1240. It changes to the left side, to 710, and covers 560 to 860.
    // The second side is taken without another test.
    if (x - bubble.width / 2 < 0 || x + bubble.width / 2 > visibleWidth) {
        flipped = !flipped;
        x = flipped ? world.x + dx : world.x - dx;
    }
    m_dialogueUI->setFlippedX(flipped);
    m_dialogueUI->setPosition(x, world.y + dy);
    showDialogueBubble(autoHide);
}

// Places the bubble at a given point instead of at the hero, so it needs no hero and does no
// screen-edge test. The shift by half the bubble's size turns pos from a lower corner into the
// centre: a flipped bubble of 200 x 100 at (400, 300) is set to (500, 350).
void Stage::showDialogue(const std::string& textId, engine::Vec2 pos, bool flipped, bool autoHide)
{
    const std::string text = localString(textId);
    if (text.empty() || m_dialogueUI == nullptr)
        return;
    m_dialogueUI->setMsg(text);
    const engine::Size bubble = m_dialogueUI->getContentSize();
    pos.y += bubble.height * 0.5f;
    pos.x += flipped ? bubble.width * 0.5f : -bubble.width * 0.5f;
    m_dialogueUI->setFlippedX(flipped);
    m_dialogueUI->setPosition(pos);
    showDialogueBubble(autoHide);
}

void Stage::showDialogueBubble(bool autoHide)
{
    // A fade left over from the previous line would go on and hide the new text, so it is stopped
    // before the opacity is restored. Without autoHide the bubble stays until hideDialogue or
    // another line.
    m_dialogueUI->stopAllActions();
    m_dialogueUI->setOpacity(255);
    if (autoHide)
        m_dialogueUI->runAction(engine::Sequence::create(engine::DelayTime::create(kBubbleShownFor),
                                                         engine::FadeOut::create(kBubbleFadeOut)));
    SoundMgr::getInstance()->playEffect(kBubbleSound);
}

void Stage::showDialogueWithTID(const std::string& textId, bool autoHide)
{
    showDialogue(localString(textId), autoHide);
}

void Stage::say(const std::string& textId)
{
    showDialogueWithTID(textId, true);
}

void Stage::setSpeakDirection(const std::string& nodeName)
{
    engine::Node* speaker = m_model.getCsbNode(nodeName);
    if (speaker == nullptr || m_actor == nullptr)
        return;
    // Both x values must be in the same space, so the speaker is converted into the hero's parent.
    // The two are then turned to face each other; at equal x the speaker counts as standing on the
    // left.
    const bool speakerOnTheRight = m_actor->getPositionX() < positionIn(speaker, m_actor->getParent()).x;
    speaker->setScaleX(speakerOnTheRight ? FACE_LEFT : FACE_RIGHT);
    m_actor->setScaleX(speakerOnTheRight ? FACE_RIGHT : FACE_LEFT);
}

void Stage::showDialogWithPeople(bool thanks)
{
    const int line = static_cast<int>(engine::Random::arc4random() % kLinesPerKind) + 1;
    say(format(thanks ? kThanksLines : kRefusalLines, line));
}

void Stage::hideDialogue()
{
    if (m_dialogueUI == nullptr)
        return;
    m_dialogueUI->stopAllActions();
    m_dialogueUI->setOpacity(0);
}

void Stage::showBeganDialogue()
{
    // An action of the stage layer, so pausing the stage holds it back.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kOpeningTextDelay), engine::CallFunc::create([this] {
            // Not hidden automatically: the opening text stays up after touch is enabled. With an
            // empty text showDialogue returns early, but the sequence still goes on to enable
            // touch.
            showDialogue(localString(format("TID_S_%02d_%02d_BEGINING_MSG", m_cfg.Chapter, m_cfg.Stage)), false);
        }),
        engine::DelayTime::create(kTouchAfterOpeningText),
        engine::CallFunc::create([this] { m_isTouchEnable = true; })));
}

void Stage::showCompletedDialogue()
{
    // Locked before the text appears, so onTouchBegan ignores the player from here until the hook
    // runs.
    m_isLock = true;
    showDialogue(localString(format("TID_S_%02d_%02d_ENDING_MSG", m_cfg.Chapter, m_cfg.Stage)), true);
    runAction(engine::Sequence::create(engine::DelayTime::create(kCompletionHookDelay),
                                       engine::CallFunc::create([this] { completedDialogueCallback(); })));
}

void Stage::showSuccessedUI()
{
    // Once per play: several closing events may each ask for the layer.
    if (m_isSuccessShown)
        return;
    // Set before anything else happens, so a further call during the steps below returns at once.
    // The stage is recorded as completed before the success layer is created.
    m_isSuccessShown = true;
    StageData::getInstance()->stageCompleted(m_cfg.SID);
    __Umeng::finishLevel(format("%d", m_cfg.SID));
    m_isLock = true;
    openEndingLayer(true);
}

void Stage::showFailedUI()
{
    // Once per play: several catchers may arrive, several fights may end.
    if (m_isFailShown)
        return;
    m_isFailShown = true;
    __Umeng::failLevel(format("%d", m_cfg.SID));
    m_isLock = true;
    openEndingLayer(false);
}

// The success layer needs only the table row, while the failure layer is given the stage itself.
// Both are cast to Node because the conditional expression needs one common type.
void Stage::openEndingLayer(bool success)
{
    // The success layer unlocks the next stage; the failure layer counts
    // the failure and reloads this one.
    engine::Node* layer = success ? static_cast<engine::Node*>(SuccessLayer::create(m_cfg))
                                  : static_cast<engine::Node*>(FailLayer::create(this));
    if (layer != nullptr)
        addChild(layer, UIHelper::TOP_Z_ORDER);
}

void Stage::doneStep(const std::string& stepName)
{
    // Marked first, so the achievement check, which receives the stage, runs when the step already
    // counts as done.
    m_stepMgr.done(stepName);
    AchievementMgr::getInstance()->getStageStepAchievement(this, m_cfg.SID, stepName);
}

void Stage::addGifts(engine::Ref* /*object*/)
{
    VideoAdsMgr::getInstance()->firstVideo = false;
    SoundMgr::getInstance()->playEffect(kVideoRewardSound);
    DataMgr::getInstance()->addHint(1);
}
