// Stage 19: the potion machine worked from its control board: the jar
// marker, the jars' symbols, the pour and the mix.

#include "stages/chapter4/Stage19.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "stage/SceneObj.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Sprite.h"

namespace {

// Not just a marker for failure: it is also a colour letter that colourBigJar and colourJar put
// into timeline names, so changing it changes which timelines they ask for.
constexpr const char* kNoMix = "G";
constexpr float kBubbleSeconds = 3;
// Highest symbol that has a change timeline. potionUISymbolClick wraps with its own test against
// 2, so both must change together.
constexpr int kSymbols = 3;

// The pour of each set of open taps (jar 1, 2, 3).
const struct {
    // Zero-based, so open[0] is the tap of jar 1. The seven rows cover each combination except all
    // taps closed.
    bool open[3];
    const char* timeline;
} kPours[] = {
    {{true, true, true}, "AllFall"},     {{true, true, false}, "OneTwoFall"}, {{true, false, true}, "OneThreeFall"},
    {{false, true, true}, "TwoThreeFall"}, {{true, false, false}, "OneFall"}, {{false, true, false}, "TwoFall"},
    {{false, false, true}, "ThreeFall"},
};

// The mixes, tested in this order: the open taps exactly, and the symbols
// of the two jars that pour (0: that jar is not looked at).
const struct {
    const char* colour;
    bool open[3];
    // Every row leaves one tap closed and has 0 for that jar, so three open taps can match no mix.
    int symbols[3];
} kMixes[] = {
    {"Y", {true, false, true}, {2, 0, 3}},
    {"B", {false, true, true}, {0, 2, 1}},
    {"R", {true, true, false}, {1, 3, 0}},
};

} // namespace

// Numbers run from 1 to 3 and anything else gives null. pour, mixColour and colourJar use the
// result without a null test, so they rely on all three nodes being there.
Stage19::PotionNode* Stage19::jar(int number) const
{
    switch (number) {
    case 1:
        return m_potionNode1.get();
    case 2:
        return m_potionNode2.get();
    case 3:
        return m_potionNode3.get();
    default:
        return nullptr;
    }
}

// Inverse of jar(), with 0 meaning no known jar. The null test keeps a null node from being
// matched with a jar whose pointer is itself null.
int Stage19::jarNumber(const PotionNode* node) const
{
    for (int k = 1; k <= 3; ++k)
        if (node != nullptr && jar(k) == node)
            return k;
    return 0;
}

// The node must not be null. The selection changes even when the marker or the pipe is absent;
// only the marker's move is skipped. The pipe's x is used as it stands, with no conversion between
// parents.
void Stage19::selectJar(PotionNode* node)
{
    m_curPotionNode = node;
    if (m_potionMarker != nullptr && node->pipe != nullptr)
        m_potionMarker->setPositionX(node->pipe->getPositionX());
}

void Stage19::potionUIRightClick()
{
    const int k = jarNumber(m_curPotionNode);
    // Steps forward in a ring: 1 gives 2, 2 gives 3, and 3 gives 3 % 3 + 1 = 1.
    if (k != 0)
        selectJar(jar(k % 3 + 1));
}

void Stage19::potionUILeftClick()
{
    const int k = jarNumber(m_curPotionNode);
    // Steps back in the ring by going two forward, which keeps the remainder from turning
    // negative: 1 gives 2 % 3 + 1 = 3, 2 gives 1, 3 gives 2.
    if (k != 0)
        selectJar(jar((k + 1) % 3 + 1));
}

void Stage19::potionUISymbolClick()
{
    const int k = jarNumber(m_curPotionNode);
    if (k == 0)
        return;
    // The timeline is named after the symbol being left, so it is chosen before the field changes.
    // Jar 2 on symbol 3 plays "Element2Change3" and then holds 1. A symbol of 0 plays nothing and
    // becomes 1.
    const int s = m_curPotionNode->symbol;
    if (s >= 1 && s <= kSymbols)
        runTimelineAction(format("Element%dChange%d", k, s));
    m_curPotionNode->symbol = s > 2 ? 1 : s + 1;
}

bool Stage19::potionUIOkClick()
{
    if (m_potionMarker != nullptr)
        m_potionMarker->setVisible(false);
    pour();
    const std::string mix = mixColour();
    // A failed mix doesn't end the call: the message is said and the jars are then coloured with
    // "G" like any other result.
    if (mix == kNoMix)
        say("TID_S_04_04_DRUG_MSG");
    colourBigJar(mix);
    // All three jars are offered the colour, whether or not their taps are open; colourJar turns
    // away those whose isDestOn is false.
    for (int k = 1; k <= 3; ++k)
        colourJar(k, mix);
    return true;
}

// Looks for the row whose three taps equal the jars' own. With all taps closed no row fits and no
// timeline runs.
void Stage19::pour()
{
    for (const auto& pour : kPours) {
        bool same = true;
        for (int k = 1; k <= 3; ++k)
            same = same && pour.open[k - 1] == jar(k)->isOpen;
        if (same) {
            runTimelineAction(pour.timeline);
            return;
        }
    }
}

// Taps 1 and 3 open with symbols 2 and 3 give "Y", whatever symbol jar 2 shows. The same taps with
// symbols 2 and 1 fit no row and give "G".
std::string Stage19::mixColour() const
{
    for (const auto& mix : kMixes) {
        bool matches = true;
        for (int k = 1; k <= 3; ++k) {
            const PotionNode* node = jar(k);
            const int symbol = mix.symbols[k - 1];
            matches = matches && node->isOpen == mix.open[k - 1] && (symbol == 0 || node->symbol == symbol);
        }
        if (matches)
            return mix.colour;
    }
    return kNoMix;
}

void Stage19::colourBigJar(const std::string& mix)
{
    if (m_bigJarColour == mix)
        return;
    // The name needs both the old and the new colour, as in "BigJarGToY", so m_bigJarColour may
    // only be updated after this line.
    runTimelineAction(format("BigJar%sTo%s", m_bigJarColour.c_str(), mix.c_str()));
    if (mix != kNoMix)
        startBubbles();
    m_bigJarColour = mix;
}

void Stage19::startBubbles()
{
    engine::Node* particles = m_model.getCsbNode("DrugParticle");
    if (particles == nullptr)
        return;
    particles->setVisible(true);
    // A loop from an earlier change would lose its stop with the actions
    // dropped below.
    SoundMgr::getInstance()->stopEffect(m_bubbleSoundId, "");
    // The id is kept in a member so that both the callback below and a later call can stop this
    // loop.
    m_bubbleSoundId = SoundMgr::getInstance()->playEffect("bubble_loop.mp3", true);
    // Drops the countdown of an earlier change. Left running, it would hide the particles and stop
    // the new loop before its three seconds were up.
    particles->stopAllActions();
    particles->runAction(engine::Sequence::create(engine::DelayTime::create(kBubbleSeconds),
                                                  engine::CallFunc::create([this, particles] {
                                                      // The sequence runs on the particles node itself,
                                                      // which is why the raw pointer can be captured here.
                                                      particles->setVisible(false);
                                                      SoundMgr::getInstance()->stopEffect(m_bubbleSoundId, "");
                                                      m_bubbleSoundId = SoundMgr::INVALID_AUDIO_ID;
                                                  })));
}

void Stage19::colourJar(int number, const std::string& mix)
{
    PotionNode* node = jar(number);
    // A jar already holding this colour is left alone, so repeating a mix neither replays its
    // timeline nor repeats the step and speech below.
    if (!node->isDestOn || node->colour == mix)
        return;
    runTimelineAction(format("Jar%d%sto%s", number, node->colour.c_str(), mix.c_str()));
    node->colour = mix;
    if (number == 1 && mix == "Y") {
        // Jar 1 can leave "Y" and come back to it through another mix. The colour change then
        // plays again, but the step and its speech happen once.
        if (m_stepMgr.isDone("MATCH_SMALL_POTION"))
            return;
        runTimelineAction("SmallBeSmall");
        doneStep("MATCH_SMALL_POTION");
        say("TID_S_04_04_NARRO_INTRO");
    } else if (number == 2 && mix == "B") {
        // Touch is still off when this function returns; the same holds for the "R" case of jar 3.
        m_isTouchEnable = false;
        setObj("Button2", false, true);
        say("TID_S_04_04_ENLARGE_INTRO");
    } else if (number == 3 && mix == "R") {
        // Makes the test at the top turn away later calls for jar 3, so it keeps "R" whatever is
        // mixed next.
        node->isDestOn = false;
        if (node->lamp != nullptr)
            node->lamp->setSpriteFrame(PotionNode::LAMP_REFUSE);
        m_isTouchEnable = false;
        doneStep("MATCH_RED_POTION");
    }
}
