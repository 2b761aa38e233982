/*
 * Lets the player turn two rings and look through an eyepiece, whose view depends on how the rings
 * stand. The rings start from the stage's key-hole angles; DialGrip carries the held one through
 * the touch and it is snapped on release. Pressing the eyepiece checks the rings and records the
 * stage's steps when they are right, and the close button later reads one of those steps to decide
 * whether the stage is told.
 */
#include "stages/chapter3/S15TelescopeUI.h"

#include "stages/chapter3/S15UniverseUI.h"
#include "stages/chapter3/Stage15.h"

#include "foundation/Format.h"
#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"
#include "stage/DialAngles.h"
#include "stage/DialogOpener.h"

namespace {

constexpr const char* kSceneFile = "layer_telescope_magnify.csb";
constexpr const char* kRingParent = "RoundParent";
constexpr const char* kTurnSound = "turns_recharged_loop.mp3";
constexpr int kRings = 2;
constexpr int kSnap = 5;
constexpr int kHalfTurn = 180;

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
    if (stage == nullptr)
        return false;
    m_stage = stage;
    return createUINode();
}

bool S15TelescopeUI::createUINode()
{
    if (!initDialog(kSceneFile))
        return false;
    // The rings start where the key-hole locks stand and are never written back.
    for (int k = 1; k <= kRings; ++k) {
        engine::Node* ring = findNode(format("Round%d", k));
        if (ring == nullptr)
            return false;
        ring->setRotation(m_stage->keyHoleAngles[k - 1]);
        // Each stored ring carries one reference, given back in the destructor. The order of
        // storing counts too, as isAllRight expects different angles of the first and the second.
        ring->retain();
        m_rings.push_back(ring);
    }
    setEyepieceBTEvent();
    setCloseBTEvent();
    return true;
}

void S15TelescopeUI::setEyepieceBTEvent()
{
    onRelease("Eyepiece", [this](engine::ui::Widget*) {
        // Checked once at the press and handed to the sky dialog, which opens either way; only the
        // steps depend on the result.
        const bool right = isAllRight();
        if (right) {
            m_stage->doneStep("CLICK_TELESCOPE");
            m_stage->doneStep("CHECK_TIPS");
        }
        play(TAP_SOUND);
        // The sky opens over everything of the telescope.
        openDialog<S15UniverseUI>(this, UIHelper::TOP_Z_ORDER, right);
    });
}

void S15TelescopeUI::setCloseBTEvent()
{
    onRelease("TelescopeCloseBT", [this](engine::ui::Widget*) {
        // The dialog is gone before the stage hears of it, and closes without
        // a sound until the sky was seen.
        Stage15* stage = m_stage;
        close();
        // The recorded step decides, not the rings' present angles, so turning them away after a
        // right look does not undo it.
        if (stage->getStepMgr().isDone("CLICK_TELESCOPE")) {
            play(CLOSE_SOUND);
            stage->doSuccessTelescopeUI();
        }
    });
}

void S15TelescopeUI::onEnter()
{
    PuzzleDialog::onEnter();
    takeTouches();
}

engine::Vec2 S15TelescopeUI::getTouchPoint(engine::Touch* touch)
{
    return touchIn(kRingParent, touch);
}

float S15TelescopeUI::getRoundTouchRotat(engine::Touch* touch)
{
    const engine::Node* ring = m_grip.held();
    return ring != nullptr ? DialAngles::touchAngle(ring->getPosition(), getTouchPoint(touch)) : 0;
}

bool S15TelescopeUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    const engine::Vec2 point = getTouchPoint(touch);
    // The first ring that accepts the touch wins, so at most one is held. The angle is kept only
    // after the take, because getRoundTouchRotat gives 0 with no ring held.
    for (engine::Node* ring : m_rings)
        if (m_grip.take(ring, point)) {
            m_grip.keepAngle(getRoundTouchRotat(touch));
            break;
        }
    return true;
}

void S15TelescopeUI::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/)
{
    if (m_grip.held() == nullptr)
        return;
    const int sound = play(kTurnSound);
    // A result of -1 leaves the last id in place, so the touch end still has the latest sound that
    // did start to stop.
    if (sound != -1)
        m_turnSoundId = static_cast<unsigned>(sound);
    m_grip.turnTo(getRoundTouchRotat(touch));
}

void S15TelescopeUI::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    SoundMgr::getInstance()->stopEffect(m_turnSoundId, kTurnSound);
    doTouchEnd();
}

void S15TelescopeUI::doTouchEnd()
{
    // To the nearest 5 degrees, 3 and 4 rounding up; 358 becomes 360.
    if (engine::Node* ring = m_grip.release())
        ring->setRotation(DialAngles::snapped(ring->getRotation(), kSnap, 2));
}

bool S15TelescopeUI::isAllRight() const
{
    // The remainder by a half turn lets a ring stand either way round: 210 counts as 30 and 330 as
    // 150 for the first, 225 as 45 and 315 as 135 for the second. The match is exact, which works
    // because the targets are multiples of the 5-degree snap.
    const int first = DialAngles::signedWholeDegrees(m_rings[0]->getRotation()) % kHalfTurn;
    const int second = DialAngles::signedWholeDegrees(m_rings[1]->getRotation()) % kHalfTurn;
    return isOneOf(first, 30, 150) && isOneOf(second, 45, 135);
}
