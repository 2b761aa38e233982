#include "stages/chapter3/S15ThreeArrowUI.h"

#include "stages/chapter3/Stage15.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"


namespace {

constexpr const char* kSceneFile = "layer_three_arrow.csb";
constexpr const char* kArrowParent = "ArrowRoundParent";
constexpr int kSnap = 10;
constexpr int kRoundUpAbove = 4;
constexpr float kReportDelay = 1.5f;

} // namespace

S15ThreeArrowUI::~S15ThreeArrowUI()
{
    for (engine::Node* arrow : m_arrows)
        arrow->release();
}

bool S15ThreeArrowUI::init(Stage15* stage)
{
    if (!BaseLayer::init() || stage == nullptr)
        return false;
    m_stage = stage;
    if (S15DialogKit::addSceneFile(this, kSceneFile) == nullptr)
        return false;
    for (int k = 1; k <= ARROWS; ++k) {
        engine::Node* arrow = UIHelper::getChild(this, format("RrrowRound%d", k));
        if (arrow == nullptr)
            return false;
        arrow->retain();
        m_arrows.push_back(arrow);
    }
    setCloseBTEvent();
    return true;
}

void S15ThreeArrowUI::setCloseBTEvent()
{
    S15DialogKit::closeWhile(this, "ThreeArrowCloseBT", m_isTouchEnabled);
}

void S15ThreeArrowUI::onEnter()
{
    BaseLayer::onEnter();
    S15DialogKit::listenToDials(
        this, kArrowParent, m_grip, [this](const engine::Vec2& point) { onTouchBegan(point); },
        [this] { doTouchEnd(); }, S15DialogKit::TurnSound::STOPPED_AT_THE_END);
}

void S15ThreeArrowUI::onTouchBegan(const engine::Vec2& point)
{
    if (!m_isTouchEnabled)
        return;
    for (engine::Node* arrow : m_arrows)
        if (m_grip.grab(arrow, point))
            return;
}

void S15ThreeArrowUI::doTouchEnd()
{
    // Remainders up to 4 round down, 5 and more up; 355 and more give 360.
    if (!S15DialogKit::snapAndCheck(m_grip, m_arrows, kSnap, kRoundUpAbove))
        return;
    m_isTouchEnabled = false;
    SoundMgr::getInstance()->playEffect("gears_ok.mp3");
    S15DialogKit::reportLater(this, kReportDelay, [this] { m_stage->doSuccessThreeArrowUI(); });
}

bool S15ThreeArrowUI::isAllRight() const
{
    return S15DialogKit::allPointToZero(m_arrows);
}
