#include "stages/chapter3/S15NumbersRoundUI.h"

#include "stages/chapter3/Stage15.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"


namespace {

constexpr const char* kSceneFile = "layer_numbers_round.csb";
constexpr const char* kRingParent = "ParentPanel";
// The rings are numbered from 2 on in the file.
constexpr int kFirstRing = 2;
constexpr int kSnap = 15;
constexpr int kRoundUpAbove = 6;
constexpr float kReportDelay = 1.5f;

} // namespace

S15NumbersRoundUI::~S15NumbersRoundUI()
{
    for (engine::Node* ring : m_rings)
        ring->release();
}

bool S15NumbersRoundUI::init(Stage15* stage)
{
    if (!BaseLayer::init() || stage == nullptr)
        return false;
    m_stage = stage;
    if (S15DialogKit::addSceneFile(this, kSceneFile) == nullptr)
        return false;
    for (int k = 0; k < RINGS; ++k) {
        engine::Node* ring = UIHelper::getChild(this, format("Round%d", k + kFirstRing));
        if (ring == nullptr)
            return false;
        ring->retain();
        m_rings.push_back(ring);
    }
    showLights();
    setSelectBTEvent();
    setCloseBTEvent();
    return true;
}

void S15NumbersRoundUI::showLights()
{
    for (int k = 0; k < RINGS; ++k)
        if (engine::Node* light = UIHelper::getChild(this, format("Round%dLight", k + kFirstRing)))
            light->setVisible(k == m_selectedIndex);
}

void S15NumbersRoundUI::setSelectBTEvent()
{
    S15DialogKit::onRelease(this, "SelectBT", [this] {
        if (!m_isTouchEnabled)
            return;
        SoundMgr::getInstance()->playEffect("tap_icon.mp3");
        m_selectedIndex = (m_selectedIndex + 1) % RINGS;
        showLights();
    });
}

void S15NumbersRoundUI::setCloseBTEvent()
{
    S15DialogKit::closeWhile(this, "NumbersRoundCloseBT", m_isTouchEnabled);
}

void S15NumbersRoundUI::onEnter()
{
    BaseLayer::onEnter();
    S15DialogKit::listenToDials(
        this, kRingParent, m_grip, [this](const engine::Vec2& point) { onTouchBegan(point); },
        [this] { doTouchEnd(); }, S15DialogKit::TurnSound::LEFT_PLAYING);
}

void S15NumbersRoundUI::onTouchBegan(const engine::Vec2& point)
{
    // Only the lit ring turns.
    if (m_isTouchEnabled)
        m_grip.grab(m_rings[m_selectedIndex], point);
}

void S15NumbersRoundUI::doTouchEnd()
{
    // Remainders up to 6 round down, 7 and more up; 352 and more give 360.
    if (!S15DialogKit::snapAndCheck(m_grip, m_rings, kSnap, kRoundUpAbove))
        return;
    m_isTouchEnabled = false;
    SoundMgr::getInstance()->playEffect("light_beam.mp3");
    S15DialogKit::reportLater(this, kReportDelay, [this] { m_stage->doSuccessNumbersRoundUI(); });
}

bool S15NumbersRoundUI::isAllRight() const
{
    return S15DialogKit::allPointToZero(m_rings);
}
