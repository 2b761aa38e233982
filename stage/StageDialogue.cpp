// Stage: the hero's bubble, the opening and the ending, success and failure.
// Only the opening's timing is part of this build yet; the other operations
// say so in the log and do nothing.

#include "stage/Stage.h"

#include "foundation/Format.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"

namespace {

constexpr float kOpeningTextDelay = 0.8f;
constexpr float kTouchAfterOpeningText = 1.0f;

} // namespace

void Stage::showDialogue(const std::string& /*text*/, bool /*autoHide*/)
{
    reportNotBuilt("showDialogue");
}

void Stage::showDialogue(const std::string& /*textId*/, engine::Vec2 /*pos*/, bool /*flipped*/, bool /*autoHide*/)
{
    reportNotBuilt("showDialogue");
}

void Stage::showDialogueWithTID(const std::string& /*textId*/, bool /*autoHide*/)
{
    reportNotBuilt("showDialogueWithTID");
}

void Stage::hideDialogue()
{
    reportNotBuilt("hideDialogue");
}

void Stage::showBeganDialogue()
{
    // An action of the stage layer, so pausing the stage holds it back.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kOpeningTextDelay), engine::CallFunc::create([this] {
            showDialogue(localString(format("TID_S_%02d_%02d_BEGINING_MSG", m_cfg.Chapter, m_cfg.Stage)), false);
        }),
        engine::DelayTime::create(kTouchAfterOpeningText),
        engine::CallFunc::create([this] { m_isTouchEnable = true; })));
}

void Stage::showCompletedDialogue()
{
    reportNotBuilt("showCompletedDialogue");
}

void Stage::showSuccessedUI()
{
    reportNotBuilt("showSuccessedUI");
}

void Stage::showFailedUI()
{
    reportNotBuilt("showFailedUI");
}

void Stage::doneStep(const std::string& /*stepName*/)
{
    reportNotBuilt("doneStep");
}

void Stage::addGifts(engine::Ref* /*object*/)
{
    reportNotBuilt("addGifts");
}
