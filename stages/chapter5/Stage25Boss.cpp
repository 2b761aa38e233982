// Stage 25's end: the exchange with the boss the end prop brings out, the
// grail, the two closing lines and the hero's last walk to the success
// point, where the stage's success layer opens.

#include "stages/chapter5/Stage25.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "stage/SceneObj.h"

namespace {

// The hero holds the grail this long before his default pose returns.
constexpr float kGrailPoseSeconds = 0.5f;

} // namespace

void Stage25::doBossWithZarboTalk()
{
    const int line = ++m_bossTalkState;
    if (line == BOSS_LINES)
        SoundMgr::getInstance()->playEffect("bgm_unusual.mp3");
    setHeroScaleX(FACE_RIGHT);
    const std::string textId = format("TID_S_05_05_WORD%d_MSG", line);
    if (line % 2 == 1) {
        const engine::Node* boss = m_model.getCsbNode("BossPanel");
        const engine::Vec2 point = boss != nullptr ? positionIn(boss, nullptr) : engine::Vec2();
        showDialogue(textId, point, false, false);
    } else {
        say(textId);
    }
    if (line == BOSS_LINES) {
        doneStep("TALK_WITH_BOSS");
        runTimelineAction("BossOut");
    }
}

bool Stage25::arriveAtTheEnd(const SceneObj& object)
{
    const std::string& id = object.obj.ID;
    if (id == "TalkBossPost") {
        if (m_bossTalkState < BOSS_LINES) {
            setObj("TalkBossPost", false, true);
            doBossWithZarboTalk();
        }
    } else if (id == "Grail") {
        doneStep("SUCCESS");
        actorBinding(ANIM_SPACE_TOUCH, true);
        setObj("Grail", false, false);
        say("TID_S_05_05_END_MSG1");
        m_bossTalkState = GRAIL_TAKEN;
        runDelayed(kGrailPoseSeconds, [this] { actorRestoreNormalPose(); });
    } else if (id == "SuccessNode") {
        showSuccessedUI();
    } else {
        return false;
    }
    return true;
}

bool Stage25::endBossEvent(const std::string& event)
{
    if (event != "BossOutOverCallBack")
        return false;
    setObj("Grail", true, true);
    return true;
}
