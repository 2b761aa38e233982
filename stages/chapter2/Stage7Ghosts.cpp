// Stage 7, scene 2: the five ghosts, the goods they carry and the balance
// they drop them on.

#include "stages/chapter2/Stage7.h"

#include "stage/Actor.h"
#include "stage/Prop.h"

namespace {

// The ghosts A to E, by GoodsType - 1: the timelines of their walk and of
// their descent with their frame events, the timeline of the good a ghost
// drops on the balance, and the object and the prop of the good a descent
// leaves behind. Each ghost's successor is the next row, and A follows E.
const struct Ghost {
    const char* walk;
    const char* walkEnd;
    const char* drop;
    const char* goods;
    const char* down;
    const char* downEnd;
    const char* object;
    const char* prop;
} kGhosts[Stage7::GHOSTS] = {
    {"PeopleWalk_A", "PeopleWalkEndCallBack_A", "GhostDropOverCallBack_A", "BalanceGoods_A", "PeopleDown_A",
     "PeopleDownEndCallBack_A", "Meat", "GoodsA"},
    {"PeopleWalk_B", "PeopleWalkEndCallBack_B", "GhostDropOverCallBack_B", "BalanceGoods_B", "PeopleDown_B",
     "PeopleDownEndCallBack_B", "Gold", "GoodsB"},
    {"PeopleWalk_C", "PeopleWalkEndCallBack_C", "GhostDropOverCallBack_C", "BalanceGoods_C", "PeopleDown_C",
     "PeopleDownEndCallBack_C", "Egg", "GoodsC"},
    {"PeopleWalk_D", "PeopleWalkEndCallBack_D", "GhostDropOverCallBack_D", "BalanceGoods_D", "PeopleDown_D",
     "PeopleDownEndCallBack_D", "Diamonds", "GoodsD"},
    {"PeopleWalk_E", "PeopleWalkEndCallBack_E", "GhostDropOverCallBack_E", "BalanceGoods_E", "PeopleDown_E",
     "PeopleDownEndCallBack_E", "Bone", "GoodsE"},
};

const Ghost& ghostOf(Stage7::GoodsType n)
{
    return kGhosts[n - 1];
}

Stage7::GoodsType successorOf(Stage7::GoodsType n)
{
    return static_cast<Stage7::GoodsType>(n % Stage7::GHOSTS + 1);
}

// Ghost A's good is the one the balance weighs right.
constexpr const char* kGoodOfA = "BalanceGoods_A";
// After the switch, no more than this many ghosts go down.
constexpr int kMostDescents = 5;

} // namespace

Stage7::GoodsType Stage7::selectedGhostGood() const
{
    for (int n = GOODS_A; n <= GOODS_E; ++n)
        if (m_model.isPropActive(ghostOf(static_cast<GoodsType>(n)).prop))
            return static_cast<GoodsType>(n);
    return GOODS_NONE;
}

void Stage7::startFirstGhost()
{
    m_curPeople = GOODS_A;
    playBesideGhosts(ghostOf(GOODS_A).walk);
}

bool Stage7::getGhostGood(Prop* prop)
{
    for (const Ghost& ghost : kGhosts)
        if (prop->def.ID == ghost.prop) {
            setObj(ghost.object, false, false);
            return true;
        }
    return false;
}

bool Stage7::useGhostGood(Prop* prop)
{
    if (prop->def.ID == "GoodsA")
        doneStep("DIAMONDTOBALANCE");
    for (int n = GOODS_A; n <= GOODS_E; ++n) {
        const Ghost& ghost = ghostOf(static_cast<GoodsType>(n));
        if (prop->def.ID != ghost.prop)
            continue;
        m_isTouchEnable = false;
        m_balanceGood = static_cast<GoodsType>(n);
        setHeroScaleX(1);
        moveHeroToSpace(SPACE_BRIDGE);
        runGoodsAction(ghost.goods);
        return true;
    }
    return false;
}

bool Stage7::ghostTimelineEvent(const std::string& event)
{
    for (int n = GOODS_A; n <= GOODS_E; ++n) {
        const GoodsType type = static_cast<GoodsType>(n);
        const Ghost& ghost = ghostOf(type);
        const Ghost& next = ghostOf(successorOf(type));
        if (event == ghost.drop) {
            runGoodsAction(ghost.goods);
        } else if (event == ghost.walkEnd) {
            runNextPeopleAction(next.walk, next.down, successorOf(type));
            // Ghost A has passed the joss door: it shuts behind him.
            if (type == GOODS_A)
                runTimelineAction("JossDoorClose");
        } else if (event == ghost.downEnd) {
            setObj(ghost.object, true, true);
            runNextDownAction(next.down);
        } else {
            continue;
        }
        return true;
    }

    // The balance: left, middle, right. Good A weighs it to the right and
    // opens the joss door; any other good sends it back to the left, and
    // there the bridge opens.
    if (event == "LtoMEndCallBack") {
        runTimelineAction(m_curPeople == GOODS_A || m_balanceGood == GOODS_A ? "PanlanceMtoR" : "PanlanceMtoL");
    } else if (event == "MtoREndCallBack") {
        if (m_balanceGood == GOODS_A)
            setObj("JossDoor", true, true);
        else
            runTimelineAction("PanlanceRtoM");
        runTimelineAction("JossDoorOpen");
        m_isTouchEnable = true;
    } else if (event == "RtoMEndCallBack") {
        runTimelineAction("PanlanceMtoL");
    } else if (event == "MtoLEndCallBack") {
        if (m_notGoodsA) {
            runTimelineAction("BridgeOpen");
            m_bridgeOpen = true;
        }
    } else {
        return false;
    }
    return true;
}

void Stage7::runGoodsAction(const std::string& goodsTimeline)
{
    engine::Node* balance = m_model.getCsbNode("PanlanceNode");
    const int z = balance != nullptr ? balance->getLocalZOrder() : 0;
    engine::Node* pan = m_model.getCsbNode("ActionNode");
    newTimelineNode(pan, z - 1, goodsTimeline);
    runTimelineAction("PanlanceLtoM");
    m_notGoodsA = goodsTimeline != kGoodOfA;
}

void Stage7::runNextPeopleAction(const std::string& walk, const std::string& down, GoodsType n)
{
    m_curPeople = n;
    if (m_stepMgr.isDone("START_UP"))
        runNextDownAction(down);
    else
        playBesideGhosts(walk);
}

void Stage7::runNextDownAction(const std::string& down)
{
    if (m_downCount >= kMostDescents)
        return;
    playBesideGhosts(down);
    ++m_downCount;
}

void Stage7::playBesideGhosts(const std::string& timeline)
{
    engine::Node* beside = m_model.getCsbNode("ActionNode");
    newTimelineNode(beside, timeline);
}
