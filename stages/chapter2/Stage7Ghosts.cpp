// Stage 7, scene 2: the five ghosts and the goods they carry.

#include "stages/chapter2/Stage7.h"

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
    engine::Node* beside = m_model.getCsbNode("ActionNode");
    newTimelineNode(beside, ghostOf(GOODS_A).walk);
}
