// Stage 1's tutorial guide: the pages, and what closing each one does.

#include "stages/chapter1/Stage1.h"

#include "stage/Actor.h"
#include "stage/GameUI.h"
#include "stage/GuideUI.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace {

struct GuidePage {
    int state;
    const char* file;
    const char* textId;
};

// Pages 13 and texts 13 to 15 belong to stage 3's guide.
constexpr GuidePage kPages[] = {
    {100, "guide_1.csb", "TID_GUIDE_01"},   {101, "guide_2.csb", "TID_GUIDE_02"},
    {102, "guide_3.csb", "TID_GUIDE_03"},   {103, "guide_4.csb", "TID_GUIDE_04"},
    {104, "guide_5.csb", "TID_GUIDE_05"},   {105, "guide_6.csb", "TID_GUIDE_06"},
    {106, "guide_7.csb", "TID_GUIDE_07"},   {107, "guide_8.csb", "TID_GUIDE_08"},
    {108, "guide_9.csb", "TID_GUIDE_09"},   {109, "guide_10.csb", "TID_GUIDE_10"},
    {110, "guide_11.csb", "TID_GUIDE_11"},  {111, "guide_12.csb", "TID_GUIDE_12"},
    {112, "guide_14.csb", "TID_GUIDE_16"},  {113, "guide_15.csb", "TID_GUIDE_17"},
};

// The pages sit over the scenes, inside the node the camera moves.
constexpr int kPageZOrder = 10;

} // namespace

void Stage1::showGuideUI()
{
    hideDialogue();
    m_isTouchEnable = false;
    if (m_gameUI != nullptr)
        m_gameUI->setHintEnabled(false);
    for (const GuidePage& page : kPages) {
        if (page.state != m_guideState)
            continue;
        if (GuideUI* guide = GuideUI::create(page.file, localString(page.textId), false)) {
            m_sceneNode->addChild(guide, kPageZOrder);
            panToHole(guide);
        }
        return;
    }
    engine::log("Stage1: no guide page for state %d", m_guideState);
}

void Stage1::panToHole(GuideUI* page)
{
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    engine::Node* hole = page->getStencil();
    if (width >= DESIGN_WIDTH || hole == nullptr)
        return;
    // The stencil stands in the page's own coordinates.
    const engine::Rect box = hole->getBoundingBox();
    const float left = page->convertToWorldSpace(engine::Vec2(box.getMinX(), box.getMinY())).x;
    const float right = page->convertToWorldSpace(engine::Vec2(box.getMaxX(), box.getMinY())).x;
    float shift = 0;
    if (right > width)
        shift = width - right;
    else if (left < 0)
        shift = -left;
    // No further than the camera itself goes: the scenes' edges stay on the
    // screen's.
    const float x = std::min(0.0f, std::max(width - DESIGN_WIDTH, m_sceneNode->getPositionX() + shift));
    m_sceneNode->setPositionX(x);
}

void Stage1::guideCallback()
{
    m_isTouchEnable = true;
    if (m_gameUI != nullptr)
        m_gameUI->setHintEnabled(true);
    auto nextPage = [this](int state) {
        m_guideState = state;
        showGuideUI();
    };
    switch (m_guideState) {
    case 100:
        // The first page paused the scene, and a paused scene holds back
        // the walks and timelines started in it too; the tour goes on from
        // here, so the scene does.
        resumeCurScene();
        m_isTouchEnable = false;
        gotoSceneObj("GuideGoPT");
        break;
    case 101:
        gotoSceneObj("WashingLiquid");
        m_guideState = 102;
        break;
    case 102:
        nextPage(103);
        break;
    case 103:
        m_model.activeProp("Washing");
        nextPage(104);
        break;
    case 104:
    case 105:
        m_isTouchEnable = false;
        gotoSceneObj("Barrel");
        break;
    case 106:
        m_isTouchEnable = false;
        gotoSceneObj("DoorDown");
        m_guideState = 107;
        break;
    case 107:
        nextPage(108);
        break;
    case 108:
        resumeCurScene();
        gotoSceneObj("StudentClothes");
        m_guideState = 109;
        break;
    case 109:
        nextPage(110);
        break;
    case 110:
        m_isTouchEnable = false;
        searchPath("Cabinet");
        resumeCurScene();
        break;
    case 111:
        m_isTouchEnable = false;
        gotoSceneObj("StairsUp");
        break;
    case 112:
        nextPage(113);
        break;
    case 113:
        m_isTouchEnable = true;
        resumeCurScene();
        break;
    default:
        break;
    }
}

void Stage1::updateForGuide()
{
    if (m_curScene != 1 || m_guideStarted || m_actor == nullptr)
        return;
    engine::Node* door = m_model.getCsbNode("DoorNode");
    if (door == nullptr || m_actor->getPositionX() <= door->getPositionX())
        return;
    m_guideStarted = true;
    pauseCurScene();
    showGuideUI();
}
