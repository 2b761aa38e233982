// Stage 3's combining guide: three pages, opened once the bird and the
// crossbow are both held, that select the two items and combine them.

#include "stages/chapter1/Stage3.h"

#include "stage/GameModel.h"
#include "stage/GuideUI.h"
#include "stage/Prop.h"
#include "stage/PropUI.h"

#include "engine/base/Director.h"

namespace {

constexpr const char* kIntroPage = "guide_13.csb";
constexpr const char* kItemPage = "guide_4.csb";
// The arrow points at the hole from below right; the text stands beside it.
constexpr float kArrowRightOfHole = 0.2f;
constexpr float kArrowBelowHole = -0.8f;
constexpr float kTextBelowArrow = -50;

// A page whose hole sits over the inventory item of `propId`, with its
// arrow and text beside it. The page stays as its file has it when the
// item is not held.
GuideUI* createItemPage(GameModel& model, const std::string& text, const std::string& propId)
{
    GuideUI* guide = GuideUI::create(kItemPage, text, false);
    Prop* item = model.getProp(propId);
    if (guide == nullptr || item == nullptr)
        return guide;
    engine::Node* bar = item->getParent();
    const engine::Vec2 world = bar ? bar->convertToWorldSpace(item->getPosition()) : item->getPosition();
    const engine::Vec2 hole = guide->convertToNodeSpace(world);
    guide->setStencilPostion(hole);
    engine::Node* stencil = guide->getStencil();
    engine::Node* arrow = guide->getArrow();
    if (stencil == nullptr || arrow == nullptr)
        return guide;
    const engine::Size holeSize = stencil->getContentSize();
    arrow->setPosition(hole + engine::Vec2(kArrowRightOfHole * holeSize.width, kArrowBelowHole * holeSize.height));
    if (engine::Node* frame = guide->getFrame())
        frame->setPosition(arrow->getPosition() + engine::Vec2(arrow->getContentSize().width, kTextBelowArrow));
    return guide;
}

} // namespace

void Stage3::showGuideUI()
{
    hideDialogue();
    GuideUI* guide = nullptr;
    switch (m_guideState) {
    case GUIDE_INTRO:
        guide = GuideUI::create(kIntroPage, localString("TID_GUIDE_13"), true);
        if (guide != nullptr) {
            // The text alone in the middle of the screen, no hole.
            for (engine::Node* hidden : {guide->getArrow(), guide->getStencil(), guide->getLight()})
                if (hidden != nullptr)
                    hidden->setVisible(false);
            if (engine::Node* frame = guide->getFrame()) {
                frame->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
                const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
                frame->setPosition(engine::Vec2(visible.width / 2, visible.height / 2));
            }
        }
        break;
    case GUIDE_CROSSBOW:
        guide = createItemPage(m_model, localString("TID_GUIDE_14"), "Crossbow");
        break;
    case GUIDE_BIRD:
        guide = createItemPage(m_model, localString("TID_GUIDE_15"), "Bird");
        break;
    default:
        return;
    }
    if (guide != nullptr)
        addChild(guide);
}

void Stage3::guideCallback()
{
    switch (m_guideState) {
    case GUIDE_INTRO:
        m_guideState = GUIDE_CROSSBOW;
        showGuideUI();
        break;
    case GUIDE_CROSSBOW:
        if (Prop* crossbow = m_model.getProp("Crossbow")) {
            crossbow->setSelected(true);
            m_model.reSelectedProp(crossbow);
        }
        if (m_propUI != nullptr)
            m_propUI->refreshProps();
        m_guideState = GUIDE_BIRD;
        showGuideUI();
        break;
    case GUIDE_BIRD:
        // Both selected: they combine into the loaded crossbow.
        m_model.activeProp("Bird");
        isPropActiveToProp();
        if (m_propUI != nullptr)
            m_propUI->refreshProps();
        break;
    default:
        break;
    }
}
