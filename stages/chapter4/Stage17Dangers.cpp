// Stage 17: the machine gun and the robot, checked every frame, and the bat
// thrown at the gun.

#include "stages/chapter4/Stage17.h"

#include "foundation/DialogFile.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"
#include "stage/Actor.h"
#include "stage/DialAngles.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/MoveActions.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Sprite.h"

#include <cmath>

namespace {

// Decides whether the machine gun or the robot catches the hero, and plays out the catch and the
// bat's throw. The gun is tested first and ends the check when it fires, so one call never starts
// both attacks. An attack clears the hero's AI, switches touch off and sets m_isLock, then moves a
// bullet or the robot to where the hero stood when it began. The animations that follow lead to
// timeline events that show the failure dialog. The bat's throw goes the other way and gives touch
// back at its end.
constexpr int kFullTurn = 360;

} // namespace

void Stage17::upDateActor()
{
    if (m_actor == nullptr)
        return;
    if (isHeroInSpace(30) && !m_heroHidden && isCanSheetZarbo() && !m_stepMgr.isDone("DESTROY_GUN")) {
        fireMachineGun();
        return;
    }
    if (!isHeroInSpace(31) || !m_robotOn)
        return;
    engine::Node* fightPoint = m_model.getCsbNode("AlienRobotFightPoint");
    // Compares two local x positions, so the fight point and the hero must lie in the same
    // coordinates. Standing exactly on the point already counts as caught.
    if (fightPoint != nullptr && m_actor->getPositionX() <= fightPoint->getPositionX())
        actorFight("RobotNode", "RobotRun", true);
}

bool Stage17::isCanSheetZarbo()
{
    engine::Node* panel = UIHelper::getChild(this, "RotatePanel");
    if (panel == nullptr || m_actor == nullptr)
        return false;
    const float rotation = panel->getRotation();
    // The gun's position is brought into the hero's parent, because his own position is given
    // there and the angle needs both in one space.
    const engine::Vec2 gun = positionIn(panel, m_actor->getParent());
    // Whole degrees, brought into 0 to 359.
    const int aim = DialAngles::wholeDegrees(getPointRotation(m_actor->getPosition(), gun));
    // The barrel points this far round from its panel; only a negative
    // angle is wrapped.
    float barrel = rotation + GUN_AIM_OFFSET;
    if (barrel < 0)
        barrel += kFullTurn;
    // With the barrel at 90.4, whole-degree aims of 90 and 91 hit (0.4 and 0.6 off), while 92
    // misses.
    return std::fabs(static_cast<float>(aim) - barrel) < 1;
}

void Stage17::fireMachineGun()
{
    cleanAI();
    actorBinding("ZarboSurprised", true);
    m_isTouchEnable = false;
    m_isLock = true;
    engine::Node* gun = m_model.getCsbNode("MachineGunNode");
    // The gun stops turning, so it stays pointed at the hero while the bullet flies.
    if (gun != nullptr)
        gun->stopAllActions();

    engine::Node* bullet = m_model.getCsbNode("GunSheetBullet");
    engine::Node* body = UIHelper::getChild(m_actor, Actor::BODY_PANEL);
    // Without the bullet or the body there is nothing to aim, so the hit is played directly and
    // the attack still reaches its end.
    if (bullet == nullptr || body == nullptr) {
        actorBinding("ZarboBeshot", true);
        return;
    }
    const engine::Vec2 from = bullet->getPosition();
    // The target is worked out in the bullet's parent because MoveTo sets positions in that space.
    // It is then lowered by half the body panel's height.
    engine::Vec2 target = positionIn(body, bullet->getParent());
    target.y -= body->getContentSize().height / 2;
    bullet->setRotation(getPointRotation(from, target));
    if (gun != nullptr)
        setHeroScaleX(m_actor->getPositionX() < gun->getPositionX() ? FACE_RIGHT : FACE_LEFT);

    engine::Node* container = bullet->getParent();
    bullet->runAction(engine::Sequence::create(
        engine::DelayTime::create(BULLET_DELAY), engine::CallFunc::create([container] {
            SoundMgr::getInstance()->playEffect("robot_shoot.mp3");
            if (container != nullptr)
                container->setVisible(true);
        }),
        engine::MoveTo::create(from.distance(target) / BULLET_SPEED, target), engine::CallFunc::create([this, bullet] {
            bullet->setVisible(false);
            actorBinding("ZarboBeshot", true);
        })));
}

void Stage17::actorFight(const std::string& nodeName, const std::string& timeline, bool fightPose)
{
    cleanAI();
    m_isTouchEnable = false;
    engine::Node* enemy = m_model.getCsbNode(nodeName);
    // The run's target is computed in the parent's space below, so a parent that kept moving would
    // carry the enemy past the hero.
    if (enemy != nullptr && enemy->getParent() != nullptr)
        enemy->getParent()->stopAllActions();
    if (fightPose)
        actorBinding("ZarboSurprised", true);
    if (enemy != nullptr && m_actor != nullptr) {
        // Both positions are read before the timeline starts, since it may replace the node they
        // come from.
        const engine::Vec2 from = enemy->getPosition();
        const engine::Vec2 hero = positionIn(m_actor, enemy->getParent());
        // With the enemy at x 200 and the hero at 300, the difference is 100: the hero turns left
        // and the enemy is mirrored to face him.
        const bool heroOnTheRight = hero.x - from.x > 0;
        setHeroScaleX(heroOnTheRight ? FACE_LEFT : FACE_RIGHT);
        enemy->setScaleX(heroOnTheRight ? -1 : 1);
        runTimelineAction(timeline);
        // The timeline may have put a fresh node in the enemy's place.
        if (engine::Node* runner = m_model.getCsbNode(nodeName))
            runner->runAction(engine::Sequence::create(createMoveTo(from, hero, ROBOT_PACE),
                                                       engine::CallFunc::create([this, fightPose] {
                                                           if (fightPose)
                                                               actorBinding("ZarboFight", true);
                                                       }),
                                                       engine::RemoveSelf::create()));
    }
    m_isLock = true;
}

void Stage17::batSheetAction()
{
    engine::Node* hand = m_model.getCsbNode("ZarboGunBat");
    engine::Node* gun = m_model.getCsbNode("MachineGun");
    // If either end of the throw is missing, the flight is skipped but its results are kept: touch
    // returns and the gun breaks.
    if (hand == nullptr || gun == nullptr) {
        m_isTouchEnable = true;
        runTimelineAction("MachineGunBroken");
        return;
    }
    // Both ends are converted into the stage's own space, because the bat is added as a child of
    // the stage.
    const engine::Vec2 from = convertToNodeSpace(positionIn(hand, nullptr));
    const engine::Vec2 to = convertToNodeSpace(positionIn(gun, nullptr));
    engine::Sprite* bat = DialogFile::createSprite("s_04_02_01_bat.png");
    bat->setPosition(from);
    bat->setRotation(getPointRotation(from, to));
    addChild(bat, TOP_Z);
    bat->runAction(engine::Sequence::create(engine::MoveTo::create(from.distance(to) / BAT_SPEED, to),
                                            engine::CallFunc::create([this] {
                                                m_isTouchEnable = true;
                                                runTimelineAction("MachineGunBroken");
                                            }),
                                            engine::RemoveSelf::create()));
}
