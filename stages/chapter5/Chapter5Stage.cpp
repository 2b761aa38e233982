/*
 * Supplies the hero's facing, speech and delay helpers that chapter 5's stages build their scenes
 * from. Facing compares two nodes only after both are expressed in one coordinate space, and
 * spoken lines pass through one function, so they share the same bubble behaviour.
 */
#include "stages/chapter5/Chapter5Stage.h"

#include "foundation/Format.h"
#include "stage/Actor.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Random.h"

#include <utility>

// Nothing turns unless both nodes exist. With the hero at x 200 and the speaker at 500 the hero
// faces right and the speaker left; equal x counts as the speaker being on the left.
void Chapter5Stage::setSpeakDirection(const std::string& nodeName)
{
    engine::Node* speaker = m_model.getCsbNode(nodeName);
    if (speaker == nullptr || m_actor == nullptr)
        return;
    const bool speakerOnTheRight = m_actor->getPositionX() < positionIn(speaker, m_actor->getParent()).x;
    speaker->setScaleX(speakerOnTheRight ? FACE_LEFT : FACE_RIGHT);
    m_actor->setScaleX(speakerOnTheRight ? FACE_RIGHT : FACE_LEFT);
}

void Chapter5Stage::showDialogWithPeople(bool thanks)
{
    // Stage 21's lines; the later stages of the chapter speak them too.
    const unsigned line = engine::Random::arc4random() % 3 + 1;
    // The remainder plus one gives 1 to 3, the numbers that end the text ids in both families.
    const char* family = thanks ? "TID_S_05_01_ZARBOTHANKWORD%d_MSG" : "TID_S_05_01_ZARBOFALLWORD%d_MSG";
    say(format(family, line));
}

engine::Vec2 Chapter5Stage::positionIn(const engine::Node* node, const engine::Node* target)
{
    // A node's position is stored in its parent's space, so the parent, not the node, has to
    // convert it to world space. A node without a parent is taken to be in world space already.
    const engine::Node* parent = node->getParent();
    const engine::Vec2 world = parent != nullptr ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
    return target != nullptr ? target->convertToNodeSpace(world) : world;
}

void Chapter5Stage::hideHero()
{
    if (m_actor != nullptr)
        m_actor->setVisible(false);
}

void Chapter5Stage::say(const std::string& textId)
{
    showDialogueWithTID(textId, true);
}

void Chapter5Stage::runDelayed(float seconds, std::function<void()> then)
{
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(then))));
}
