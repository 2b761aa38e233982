// Stage 7, scene 1: the four goods, the pedestals they go on, the statue's
// quiz that frees the helmet, and the picture puzzle's opener and result.

#include "stages/chapter2/Stage7.h"

#include "stages/chapter2/Stage7Question.h"

#include "foundation/DialogFile.h"
#include "foundation/Format.h"
#include "foundation/UIHelper.h"
#include "stage/DialogOpener.h"
#include "stage/Prop.h"
#include "stage/SceneObj.h"

#include "engine/nodes/Sprite.h"

// A good of the pedestals: its prop, the pedestal it belongs on, the
// picture put on a pedestal and that picture's name, and the fields of its
// state and of the pedestal it was last put on.
struct Stage7::PedestalGood {
    const char* prop;
    int rightPedestal;
    const char* frame;
    const char* sprite;
    int32_t Stage7::*state;
    int32_t Stage7::*slot;
};

// In the order the inventory is searched for a selected good.
const Stage7::PedestalGood Stage7::PEDESTAL_GOODS[PEDESTALS] = {
    {"GoodsHelmet", PEDESTAL_1, "stage_02_02_01_goods_03.png", "GoodsHelmetTarge", &Stage7::m_helmetState,
     &Stage7::m_helmetSlot},
    {"GoodsSickle", PEDESTAL_2, "stage_02_02_01_goods_01.png", "GoodSickleTarge", &Stage7::m_sickleState,
     &Stage7::m_sickleSlot},
    {"GoodsCrown", PEDESTAL_3, "stage_02_02_01_goods_02.png", "GoodsCrownTarge", &Stage7::m_crownState,
     &Stage7::m_crownSlot},
    {"GoodsHead2", PEDESTAL_4, "stage_02_02_01_goods_00.png", "GoodsHead2Targe", &Stage7::m_head2State,
     &Stage7::m_head2Slot},
};

namespace {

// A good's states.
constexpr int32_t kCarried = 1;
constexpr int32_t kOnWrongPedestal = 2;
constexpr int32_t kOnRightPedestal = 3;
// Both the crown and the second head found.
constexpr int32_t kCrownAndHead2 = 2;

constexpr const char* kQuestionName = "pQusetionUI";

} // namespace

void Stage7::setPropsVisible(bool touchable, bool visible)
{
    for (int k = PEDESTAL_1; k <= PEDESTAL_4; ++k)
        setObj(format("Prop%d", k), touchable, visible);
}

bool Stage7::doInstallProp(SceneObj* pedestal, PropInstallNumbers k)
{
    for (const PedestalGood& good : PEDESTAL_GOODS) {
        if (!m_model.isPropActive(good.prop))
            continue;
        this->*good.slot = k;
        // Arriving at the pedestal again hands the good back.
        m_propMgr.setFrom(good.prop, pedestal->obj.ID);
        m_model.eraseProp(good.prop);
        this->*good.state = k == good.rightPedestal ? kOnRightPedestal : kOnWrongPedestal;
        if (engine::Node* node = pedestal->obj.node) {
            engine::Sprite* picture = DialogFile::createSprite(good.frame);
            picture->setName(good.sprite);
            picture->setPosition(node->getContentSize().width / 2, node->getContentSize().height / 2);
            node->addChild(picture);
        }
        return true;
    }
    return false;
}

void Stage7::getInstallProp(const std::string& id)
{
    for (const PedestalGood& good : PEDESTAL_GOODS) {
        if (id != good.prop)
            continue;
        if (engine::Node* picture = UIHelper::getChild(m_model.getScene(1), good.sprite))
            picture->removeFromParentAndCleanup(true);
        this->*good.state = kCarried;
        m_propMgr.setFrom(good.prop, "");
        setPropNotInstall(this->*good.slot);
        return;
    }
}

void Stage7::setPropNotInstall(int k)
{
    if (k < PEDESTAL_1 || k > PEDESTAL_4)
        return;
    m_installed[k - 1] = false;
    // Its node is the scene-file node of the same name: shown with it.
    setObj(format("Prop%d", k), true, true);
}

bool Stage7::pickUpGood(Prop* prop)
{
    const std::string& id = prop->def.ID;
    for (const PedestalGood& good : PEDESTAL_GOODS) {
        if (id != good.prop)
            continue;
        if (this->*good.state != 0) {
            getInstallProp(id);
            return true;
        }
        this->*good.state = kCarried;
        if (prop->def.ID == "GoodsSickle") {
            doneStep("GET_SICKLE");
            doGet4Props();
        } else if (prop->def.ID == "GoodsCrown") {
            countCrownOrHead2();
        } else if (prop->def.ID == "GoodsHead2") {
            m_propMgr.setFrom("GoodsHead2", "");
            countCrownOrHead2();
        } else if (prop->def.ID == "GoodsHelmet") {
            m_propMgr.setFrom("GoodsHelmet", "");
            doneStep("GET_STATUE");
            doGet4Props();
        }
        return true;
    }
    return false;
}

void Stage7::countCrownOrHead2()
{
    if (++m_crownHeadCount != kCrownAndHead2)
        return;
    doneStep("GET_PRO_CROWN");
    doGet4Props();
}

void Stage7::doGet4Props()
{
    if (!m_stepMgr.isDone("GET_PRO_CROWN") || !m_stepMgr.isDone("GET_SICKLE") || !m_stepMgr.isDone("GET_STATUE") ||
        m_propMsgShown)
        return;
    m_propMsgShown = true;
    say("TID_S_02_02_PROP_MSG");
    runTimelineAction("PropDisplay");
}

void Stage7::updateInstallProp()
{
    for (bool installed : m_installed)
        if (!installed)
            return;
    if (m_stepMgr.isDone("DISPLAY_PROPS"))
        return;
    for (const PedestalGood& good : PEDESTAL_GOODS)
        if (this->*good.state != kOnRightPedestal)
            return;
    doneStep("DISPLAY_PROPS");
    setPropsVisible(false, true);
    runTimelineAction("DialWall");
}

void Stage7::showQusetionUI()
{
    // Only ever a child of the stage: the quiz before, which never leaves
    // by itself.
    for (engine::Node* child : getChildren())
        if (child->getName() == kQuestionName) {
            child->removeFromParentAndCleanup(true);
            break;
        }
    if (Stage7Question* quiz = openDialog<Stage7Question>(this, DIALOG_Z_DEFAULT, this))
        quiz->setName(kQuestionName);
}

void Stage7::doCompleteQusetion()
{
    doneStep("ANSWER_PUZZLE");
    runTimelineAction("StatueUp");
    setObjIntro("StatueHead", "TID_S_02_02_STATUE_INTRO");
}
