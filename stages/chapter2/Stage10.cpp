/*
 * Sets the stage's starting state, moves the hall stairs frame by frame, and turns puzzle results
 * into timelines, object switches, props and recorded steps. The steps are the memory between
 * handlers: without PUZZLE_CATCH_GAME, for instance, arriveAtPassage does not let the hero through
 * to scene 2. Timelines report back later through timelineEventCallback, which carries a chain of
 * actions on or ends it. Looped sounds go through playLoop and stopLoop, with their ids kept in
 * the stage.
 */
#include "stages/chapter2/Stage10.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "stage/Actor.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

#include "engine/nodes/Sprite.h"

namespace {

// The painting's last picture, once the pieces have changed sides.
constexpr const char* kSolvedPaintingFrame = "stage_02_05_01_button_02_08.png";
// The statue's angry look after one or two wrong answers.
constexpr const char* kAngryStatueFormat = "StatueAngry%d";
constexpr const char* kPulleySound = "pulley_loop.mp3";

} // namespace

Stage10* Stage10::create(const StageCfg& cfg)
{
    return createStage(new Stage10(), cfg);
}

bool Stage10::init(const StageCfg& cfg)
{
    if (!Stage::init(cfg))
        return false;
    m_potOnChain.clear();
    m_platformAt = 'F';
    m_platformTarget = 'B';
    m_waterSoundId = NO_SOUND;
    m_touchSpace = 0;
    m_leftSwitchPresses = 0;
    m_railDE = false;
    m_railGH = false;
    m_pulleySoundId = 0;
    m_stickPulls = 0;
    m_woodpeckerSaid = false;
    m_crowSaid = false;
    m_stairsUp = false;

    // These six objects start switched off in at least one flag and get true, true later: BigBean
    // when the bean has grown, BrokenMirror in swapCompleted, MonkeyRope and Statue1 from frame
    // events, PlatformStick when the stick is used, Ring when EBT is pressed.
    setObj("BigBean", false, false);
    setObj("BrokenMirror", false, true);
    setObj("MonkeyRope", false, true);
    setObj("Statue1", false, false);
    setObj("PlatformStick", false, false);
    setObj("Ring", false, false);
    return true;
}

void Stage10::step(float /*dt*/)
{
    updateStairs();
}

void Stage10::updateStairs()
{
    if (m_curScene != 1 || !isHeroInSpace(HALL_SPACE))
        return;
    // Once the statue is on the plate this method no longer runs StairDown, so the StairUp of
    // pushStatue lasts.
    if (m_stepMgr.isDone("PUSH_STATUE"))
        return;
    engine::Node* first = m_model.getCsbNode("StairsSwitchPT_1");
    engine::Node* second = m_model.getCsbNode("StairsSwitchPT_2");
    if (first == nullptr || second == nullptr)
        return;
    const float heroX = m_actor->getPositionX();
    // Both bounds are strict, and the first mark must lie left of the second or the test can never
    // hold. With marks at 100 and 200, a hero at 101 raises the stairs and one at 200 lowers them.
    // m_stairsUp makes each crossing run its timeline once instead of every frame.
    if (first->getPositionX() < heroX && heroX < second->getPositionX()) {
        if (!m_stairsUp) {
            m_stairsUp = true;
            runTimelineAction("StairUp");
        }
    } else if (m_stairsUp) {
        runTimelineAction("StairDown");
        m_stairsUp = false;
    }
}

// ---- Results of the puzzle dialogs.

void Stage10::catchGameCompleted(bool won)
{
    if (!won)
        return;
    doneStep("PUZZLE_CATCH_GAME");
    setObj("DoorSwitch", false, true);
    clearIntro("S1ToS2Door");
    runTimelineAction("Door1Open");
}

void Stage10::getWater(int litres)
{
    if (litres == 4) {
        if (!hasProp("4LWater") && !m_stepMgr.isDone("WATER_TO_SUN_FLOWER"))
            giveProp("4LWater");
    } else if (litres == 3) {
        if (!hasProp("3LWater") && !m_stepMgr.isDone("WATER_TO_BEAN"))
            giveProp("3LWater");
    }
}

void Stage10::swapCompleted()
{
    runTimelineAction("DoorAppear");
    setObj("BrokenMirror", true, true);
    setObj("WallPainting", false, true);
    // A missing object or a node that is not a sprite only skips the new picture; the puzzle still
    // counts as solved.
    if (SceneObj* painting = m_model.getSceneObj("WallPainting"))
        if (auto* picture = dynamic_cast<engine::Sprite*>(painting->obj.node.get())) {
            picture->setSpriteFrame(kSolvedPaintingFrame);
            picture->setFlippedX(true);
        }
    doneStep("PUZZLE_SWAP_GAME");
}

void Stage10::questionResult(int wrong, int right, bool lastRight)
{
    // The two clean sweeps are tested before the sum, since 3 + 0 also makes 3. A mixed finish
    // such as 2 wrong and 1 right ends on StatueNormal without a message. Before the third answer,
    // 1 wrong and 1 right gives StatueHappy if the last was right, StatueAngry1 if not.
    if (wrong == 3) {
        runTimelineAction("StatueHitFloor");
        setObj("Statuewithcane", false, true);
        say("TID_S_02_05_STATUE3_MSG");
    } else if (right == 3) {
        runTimelineAction("StatueNormal");
        say("TID_S_02_05_STATUE2_MSG");
    } else if (wrong + right == 3) {
        runTimelineAction("StatueNormal");
    } else if (wrong > right || !lastRight) {
        runTimelineAction(format(kAngryStatueFormat, wrong));
    } else {
        runTimelineAction("StatueHappy");
    }
}

void Stage10::arrowCompleted()
{
    runTimelineAction("MobileStart");
    runTimelineAction("Rail_A_B");
    setObj("FBT", false, true);
    doneStep("PUZZLE_ARROW_GAME");
    // The loop runs until MobileStartCallBack stops it.
    playLoop(m_pulleySoundId, kPulleySound);
}

void Stage10::sunCircleCompleted()
{
    setObj("Bigsun", false, true);
    runTimelineAction("BigSunRise");
    doneStep("PUZZLE_SUN_CIRCLE_GAME");
}

void Stage10::moseCodeCompleted(bool right)
{
    // A wrong code records no step and changes no space.
    if (!right) {
        say("TID_S_02_05_ERROR_MSG");
        return;
    }
    showScene(1);
    runTimelineAction("PlatformUp");
    mergeObj(BONE_SPACE, LEDGE_SPACE);
    doneStep("MOSE_INPUT_RIGHT");
}

void Stage10::musicCompleted()
{
    runTimelineAction("MonkeyRope");
    setObj("Goblet", false, true);
    doneStep("PUZZLE_MUSIC_GAME");
}

// ---- Helpers.

bool Stage10::hasProp(const std::string& id) const
{
    return m_model.getProp(id) != nullptr;
}

void Stage10::playLoop(unsigned int& id, const std::string& file)
{
    // The loop it held would play on with no id left to stop it by.
    stopLoop(id);
    id = static_cast<unsigned int>(SoundMgr::getInstance()->playEffect(file, true));
}

void Stage10::stopLoop(unsigned int id)
{
    SoundMgr::getInstance()->stopEffect(id, "");
}
