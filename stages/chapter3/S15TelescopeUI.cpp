#include "stages/chapter3/S15TelescopeUI.h"

#include "stages/chapter3/S15DialogKit.h"
#include "stages/chapter3/S15UniverseUI.h"
#include "stages/chapter3/Stage15.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"
#include "stage/DialAngles.h"

namespace {

constexpr const char* kSceneFile = "layer_telescope_magnify.csb";
constexpr const char* kRingParent = "RoundParent";
constexpr int kRings = 2;
constexpr int kSnap = 5;
constexpr int kHalfTurn = 180;
// The sky opens over everything of the telescope.
constexpr int kSkyZ = 2147482647;

bool isOneOf(int degrees, int first, int second)
{
    return degrees == first || degrees == second;
}

} // namespace

S15TelescopeUI::~S15TelescopeUI()
{
    for (engine::Node* ring : m_rings)
        ring->release();
}

bool S15TelescopeUI::init(Stage15* stage)
{
    if (!BaseLayer::init() || stage == nullptr)
        return false;
    m_stage = stage;
    if (S15DialogKit::addSceneFile(this, kSceneFile) == nullptr)
        return false;
    // The rings start where the key-hole locks stand and are never written back.
    for (int k = 1; k <= kRings; ++k) {
        engine::Node* ring = UIHelper::getChild(this, format("Round%d", k));
        if (ring == nullptr)
            return false;
        ring->setRotation(stage->keyHoleAngles[k - 1]);
        ring->retain();
        m_rings.push_back(ring);
    }
    setEyepieceBTEvent();
    setCloseBTEvent();
    return true;
}

void S15TelescopeUI::setEyepieceBTEvent()
{
    S15DialogKit::onRelease(this, "Eyepiece", [this] {
        const bool right = isAllRight();
        if (right) {
            m_stage->doneStep("CLICK_TELESCOPE");
            m_stage->doneStep("CHECK_TIPS");
        }
        SoundMgr::getInstance()->playEffect("tap_icon.mp3");
        if (auto* sky = S15DialogKit::create<S15UniverseUI>(right))
            addChild(sky, kSkyZ);
    });
}

void S15TelescopeUI::setCloseBTEvent()
{
    S15DialogKit::onRelease(this, "TelescopeCloseBT", [this] {
        // The dialog is gone before the stage hears of it.
        Stage15* stage = m_stage;
        removeFromParentAndCleanup(true);
        if (stage->getStepMgr().isDone("CLICK_TELESCOPE")) {
            SoundMgr::getInstance()->playEffect("ui_close.mp3");
            stage->doSuccessTelescopeUI();
        }
    });
}

void S15TelescopeUI::onEnter()
{
    BaseLayer::onEnter();
    S15DialogKit::listenToDials(
        this, kRingParent, m_grip, [this](const engine::Vec2& point) { onTouchBegan(point); },
        [this] { doTouchEnd(); }, S15DialogKit::TurnSound::STOPPED_AT_THE_END);
}

void S15TelescopeUI::onTouchBegan(const engine::Vec2& point)
{
    for (engine::Node* ring : m_rings)
        if (m_grip.grab(ring, point))
            return;
}

void S15TelescopeUI::doTouchEnd()
{
    // To the nearest 5 degrees, 3 and 4 rounding up; 358 becomes 360.
    if (engine::Node* ring = m_grip.release())
        ring->setRotation(S15DialogKit::snapped(ring->getRotation(), kSnap, 2));
}

bool S15TelescopeUI::isAllRight() const
{
    const int first = DialAngles::signedWholeDegrees(m_rings[0]->getRotation()) % kHalfTurn;
    const int second = DialAngles::signedWholeDegrees(m_rings[1]->getRotation()) % kHalfTurn;
    return isOneOf(first, 30, 150) && isOneOf(second, 45, 135);
}
