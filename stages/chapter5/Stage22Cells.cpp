// Stage 22: the cells of scene 2. Each of the five switches beams whoever
// stands in two cells on into two others; both transfers of a press read
// the cells at the press and write them 0.6 s later, and re-enable the
// switch named after their own source cell 1.2 s after the press.

#include "stages/chapter5/Stage22.h"

#include "foundation/Format.h"
#include "foundation/GameNames.h"
#include "foundation/SoundMgr.h"
#include "stage/SceneObj.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/ParticleSystem.h"

#include <iterator>

namespace {

constexpr const char* kBeamParticles = "05_02_02_disappear.plist";
constexpr const char* kBeamSound = "robot_shoot.mp3";
// A prisoner stands in his new cell this long after he vanished; the beam
// reaches it as long after it left.
constexpr float kBeamSeconds = 0.6f;

// The prisoners, in the order the transfers move them: the cell field,
// the figure's node, the format of its place in cell n, how it vanishes and
// appears.
struct Prisoner {
    int Stage22::*cell;
    const char* node;
    const char* place;
    const char* vanish;
    const char* appear;
};

// The two transfers (from, to) that each switch starts, the middle one
// first.
const struct {
    int firstFrom;
    int firstTo;
    int secondFrom;
    int secondTo;
} kSwitches[] = {
    {2, 1, 1, 5}, {3, 2, 2, 4}, {5, 3, 3, 1}, {1, 4, 4, 3}, {4, 5, 5, 2},
};

} // namespace

void Stage22::doTouchScene2CellSwitch(SceneObj* switchObj, int n)
{
    if (m_model.isPropActive("Cell5Card")) {
        // The card of cell 5 in hand, the switch only says so.
        say("TID_S_05_02_CELLCARD_MSG");
        switchObj->touchable = true;
        if (switchObj->obj.node != nullptr)
            switchObj->obj.node->setVisible(true);
        return;
    }
    actorBinding(ANIM_ZARBO_TOUCH, true);
    if (n < 1 || n > static_cast<int>(std::size(kSwitches)))
        return;
    const auto& transfers = kSwitches[n - 1];
    doScene2CellTransfer(transfers.firstFrom, transfers.firstTo);
    doScene2CellTransfer(transfers.secondFrom, transfers.secondTo);
}

void Stage22::doScene2CellTransfer(int from, int to)
{
    static const Prisoner kPrisoners[] = {
        {&Stage22::m_primitiveCell, "PrimitiveENode", "PrimitiveENode%d", "PrimitiveEDisappear", "PrimitiveEAppear"},
        {&Stage22::m_pipeCell, "PipeNode", "PipeNode%d", "PipeDisappear", "PipeAppear"},
        {&Stage22::m_cyclopiaCell, "CyclopiaNode", "CyclopiaNode%d", "CyclopiaDisappear", "CyclopiaAppear"},
    };
    doCellParticle(kBeamParticles, from);
    for (const Prisoner& prisoner : kPrisoners) {
        if (this->*prisoner.cell != from)
            continue;
        runTimelineAction(prisoner.vanish);
        runDelayed(kBeamSeconds, [this, prisoner, to] {
            this->*prisoner.cell = to;
            engine::Node* figure = m_model.getCsbNode(prisoner.node);
            const engine::Node* place = m_model.getCsbNode(format(prisoner.place, to));
            if (figure != nullptr && place != nullptr)
                figure->setPosition(place->getPosition());
            runTimelineAction(prisoner.appear);
        });
    }
    SoundMgr::getInstance()->playEffect(kBeamSound);
    runAction(engine::Sequence::create(engine::DelayTime::create(kBeamSeconds), engine::CallFunc::create([this, to] {
                                           SoundMgr::getInstance()->playEffect(kBeamSound);
                                           doCellParticle(kBeamParticles, to);
                                       }),
                                       engine::DelayTime::create(kBeamSeconds), engine::CallFunc::create([this, from] {
                                           setObj(format("Swich%d", from), true, true);
                                       })));
}

void Stage22::doCellParticle(const std::string& particleFile, int cell)
{
    for (const char* place : {"PrimitiveENode%d", "PipeNode%d", "CyclopiaNode%d"}) {
        engine::Node* at = m_model.getCsbNode(format(place, cell));
        if (at == nullptr || at->getParent() == nullptr)
            continue;
        engine::ParticleSystem* beam = engine::ParticleSystem::create(particleFile);
        if (beam == nullptr)
            return;
        beam->setName(particleFile);
        beam->setAutoRemoveOnFinish(true);
        beam->setPosition(at->getPosition());
        beam->setPositionType(engine::ParticlePositionType::GROUPED);
        at->getParent()->addChild(beam, at->getLocalZOrder() + 1);
    }
}

void Stage22::doPeoplesRunInScene3()
{
    SoundMgr::getInstance()->playEffect("pirate_laugh.mp3");
    say("TID_S_05_02_CELLOUT_MSG");
    m_peopleRunning = true;
    runTimelineAction("RunIn3");
    for (const char* figure : {"CyclopiaNode", "PipeNode", "PrimitiveENode"})
        showNode(figure, false);
    for (const char* id : {"CyclopiaPanelIn2", "PipePanelIn2", "PrimitiveEPanelIn2"})
        setObj(id, false, false);
}
