/*
 * Shows a beam passing over three mirrors by switching light nodes on and off. Each mirror's
 * isRight is the shared state: taps on mirror 1 set it in doMirror1Action, releases of mirrors 2
 * and 3 set it in setEndRotat, and setBeganLight and setEndLight translate it into visible beams.
 * Timeline events complete the path: an end event of mirror 1's swing has the beam judged again,
 * and the end of the crystal's light reports to the stage and closes the dialog. The crystal and
 * glass flags are copied from the stage once, at init.
 */
#include "stages/chapter3/S15MirrorReflectionUI.h"

#include "stages/chapter3/Stage15.h"

#include "foundation/Format.h"
#include "foundation/GameNames.h"
#include "foundation/UIHelper.h"
#include "stage/DialAngles.h"
#include "stage/DialGrip.h"

#include "engine/base/StringObject.h"
#include "engine/events/NotificationCenter.h"
#include "engine/events/Touch.h"
#include "engine/scenefile/Timeline.h"

#include <cstdlib>
#include <iterator>

namespace {

constexpr const char* kSceneFile = "layer_mirror_reflection.csb";
constexpr const char* kMirrorParent = "MirrorParent";
constexpr const char* kMoveSound = "glass_flower.mp3";
// The close button and the beam wait this long after the opening.
constexpr float kOpeningDelay = 0.25f;
// A mirror let go this near its target stands right.
constexpr int kSnapToTarget = 3;
constexpr int kDraggedOpacity = 120;
constexpr int kFullTurn = 360;

// The mirrors: id, arc and target.
const S15MirrorReflectionUI::Mirror kMirrors[] = {
    {nullptr, 1, 0, 20, 10}, {nullptr, 2, 330, 370, 340}, {nullptr, 3, 10, 50, 30}};
// The beam beyond mirror 1, dropped when mirror 1 leaves the middle.
const char* const kBeamPastMirror1[] = {"RightLight2", "WrongLight2", "RightLight3", "WrongLight3",
                                        "RightLight4", "RightLight5"};

} // namespace

int S15MirrorReflectionUI::Mirror::normalise(int angle) const
{
    int n = angle % kFullTurn;
    if (n < 0)
        n += kFullTurn;
    // Mirror 2's arc is 330 to 370, so an angle below 10 belongs to its upper end: 5 becomes 365
    // and compares as inside the arc, while 340 stays 340.
    if (id == 2 && n < maxAngle - kFullTurn)
        n += kFullTurn;
    return n;
}

void S15MirrorReflectionUI::Mirror::setEndRotat()
{
    // The comparison is strict: mirror 3, with target 30, snaps from 28 to 32, but 27 and 33 go on
    // to the rounding.
    if (std::abs(curAngle - targetAngle) < kSnapToTarget) {
        curAngle = targetAngle;
    } else {
        // The nearest ten; a remainder of exactly 5 rounds down.
        const int ten = (curAngle / 10 + (curAngle % 10 > 5 ? 1 : 0)) * 10;
        // For mirror 3, 36 rests at 40 and 45 at 40. If it was touched but never turned, curAngle
        // is still 0, which lies below its arc, so both the angle and the drawn rotation are left
        // alone.
        if (ten >= minAngle && ten <= maxAngle)
            curAngle = ten;
    }
    const int n = normalise(curAngle);
    if (n >= minAngle && n <= maxAngle) {
        node->setRotation(static_cast<float>(n));
        curAngle = n;
    }
    node->setOpacity(255);
    isRight = curAngle == targetAngle;
}

S15MirrorReflectionUI::~S15MirrorReflectionUI()
{
    // The observer's callback captures this, so it must not outlive the dialog.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

bool S15MirrorReflectionUI::init(Stage15* stage)
{
    if (stage == nullptr)
        return false;
    m_stage = stage;
    m_hasCrystal = stage->isCrystalInserted;
    m_hasGlass = stage->isGlassInserted;
    createUINode();
    // createUINode returns nothing, so its success is read from what it left behind: a timeline,
    // and a node found for each of the three mirrors.
    if (m_dialogTimeline == nullptr || m_mirrors.size() != std::size(kMirrors))
        return false;
    takeTouches();
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref* event) { timelineCallBack(event); }, NOTIFACATION_TIME_LINE_EVENT);
    return true;
}

void S15MirrorReflectionUI::createUINode()
{
    if (!initDialog(kSceneFile, "animation8"))
        return;
    m_dialogTimeline = pageTimeline();
    setLightVisible("GlassInReflection", m_hasGlass);
    setLightVisible("CrystalInMirror", m_hasCrystal);
    // Each entry is a copy of the table's row, so the table keeps its null nodes and zero angles
    // for the next opening. The order is kept too, which is why m_mirrors[0] is mirror 1.
    for (Mirror mirror : kMirrors) {
        mirror.node = findNode(format("Mirror%d", mirror.id));
        if (mirror.node != nullptr)
            m_mirrors.push_back(mirror);
    }
    // The timeline has no handler of its own: its frame events are posted,
    // and heard below and by the stage.
    later(kOpeningDelay, [this] {
        if (m_hasCrystal) {
            play("brr_laser_barrier.mp3");
            setLightVisible("StartLight1", true);
            setLightVisible("StartLight2", true);
        }
        setCloseBTEvent();
    });
}

void S15MirrorReflectionUI::setCloseBTEvent()
{
    // The button is refused once the winning light has started, so the dialog stays up for the
    // event that reports the success.
    closeOn("MirrorCloseBT", CLOSE_SOUND, [this] { return m_isTouchEnabled; });
}

engine::Vec2 S15MirrorReflectionUI::getTouchPoint(engine::Touch* touch)
{
    return touchIn(kMirrorParent, touch);
}

float S15MirrorReflectionUI::getRoundTouchRotat(engine::Touch* touch)
{
    // Reads m_selectedMirror without a check; callers must have selected a mirror first.
    return DialAngles::touchAngle(m_selectedMirror->node->getPosition(), getTouchPoint(touch));
}

bool S15MirrorReflectionUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    if (!m_isTouchEnabled)
        return true;
    const engine::Vec2 point = getTouchPoint(touch);
    for (Mirror& mirror : m_mirrors) {
        if (!DialGrip::holds(mirror.node, point))
            continue;
        if (mirror.id == 1) {
            play(kMoveSound);
            // Keeps a finger that slides on after the tap from turning anything.
            m_isDragging = false;
            doMirror1Action();
        } else {
            // A pointer into m_mirrors; it stays valid because the vector does not grow after
            // setup.
            m_selectedMirror = &mirror;
            mirror.node->setOpacity(kDraggedOpacity);
            // The offset keeps the mirror from jumping to the finger: grabbed at touch angle 100
            // while drawn at 30, it stores 70, and a move to 110 gives 40.
            mirror.touchOffset = getRoundTouchRotat(touch) - mirror.node->getRotation();
            setBeganLight();
            m_isDragging = true;
        }
        break;
    }
    return true;
}

void S15MirrorReflectionUI::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/)
{
    if (!m_isDragging || m_selectedMirror == nullptr)
        return;
    play(kMoveSound);
    Mirror& mirror = *m_selectedMirror;
    const int n = mirror.normalise(DialAngles::signedWholeDegrees(getRoundTouchRotat(touch) - mirror.touchOffset));
    // The last angle inside the arc stays in curAngle, and the release settles the mirror from
    // there.
    if (n < mirror.minAngle || n > mirror.maxAngle) {
        // Out of its arc the mirror freezes for the rest of this touch.
        m_isDragging = false;
        return;
    }
    mirror.node->setRotation(static_cast<float>(n));
    mirror.curAngle = n;
}

void S15MirrorReflectionUI::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/)
{
    // Mirror 1 is never selected, so letting go after its tap does nothing here; its beam waits
    // for the timeline's event.
    if (m_selectedMirror == nullptr)
        return;
    m_selectedMirror->setEndRotat();
    setEndLight();
    m_selectedMirror = nullptr;
}

void S15MirrorReflectionUI::doMirror1Action()
{
    Mirror& mirror = m_mirrors[0];
    const char* pattern = nullptr;
    int next = 0;
    // The middle is reached from both sides, so lastState decides where the swing goes on:
    // successive taps give 0, 1, 2, 1, 0, playing animations 1, 2, 3 and 4 in turn.
    if (mirror.state == 0) {
        pattern = "animation1_%d";
        next = 1;
    } else if (mirror.state == 1) {
        pattern = mirror.lastState == 0 ? "animation2_%d" : "animation4_%d";
        next = mirror.lastState == 0 ? 2 : 0;
    } else {
        pattern = "animation3_%d";
        next = 1;
    }
    // Saved before state is overwritten, or the next tap in the middle could not tell the side it
    // came from.
    mirror.lastState = mirror.state;
    mirror.state = next;
    // In the middle it stands right; the beam there is judged when the
    // swing's animation ends.
    mirror.isRight = next == 1;
    if (!mirror.isRight && m_hasCrystal)
        for (const char* beam : kBeamPastMirror1)
            setLightVisible(beam, false);
    // The number filled into the name picks between two variants of the swing, 1 with the crystal
    // in and 0 without.
    m_dialogTimeline->play(format(pattern, m_hasCrystal ? 1 : 0), false);
}

void S15MirrorReflectionUI::setBeganLight()
{
    if (!m_hasCrystal)
        return;
    // While a mirror is held the beam beyond mirror 2 is taken as lost; the two cases below then
    // put back the stray beam leaving the held mirror, provided the mirrors before it stand right.
    for (const char* beam : {"RightLight3", "WrongLight3", "RightLight4", "RightLight5"})
        setLightVisible(beam, false);
    if (m_selectedMirror->id == 3 && m_mirrors[0].isRight && m_mirrors[1].isRight)
        setLightVisible("WrongLight3", true);
    if (m_selectedMirror->id == 2 && m_mirrors[0].isRight) {
        setLightVisible("RightLight2", false);
        setLightVisible("WrongLight2", true);
    }
}

void S15MirrorReflectionUI::setEndLight()
{
    if (!m_hasCrystal)
        return;
    // The cases go from the whole path down to the shortest: all three right, mirror 1 wrong,
    // mirrors 1 and 2 right, mirror 1 alone. The second must precede the others, since mirror 2
    // may stand right with no light reaching it.
    if (isRightRotat()) {
        setLightVisible("RightLight2", true);
        setLightVisible("WrongLight2", false);
        if (m_hasGlass) {
            // Blocks further taps, drags and the close button while the crystal's light plays.
            m_isTouchEnabled = false;
            setLightVisible("RightLight3", true);
            setLightVisible("RightLight4", true);
            setLightVisible("WrongLight3", false);
            setLightVisible("RightLight5", true);
            play("light_beam.mp3");
            m_dialogTimeline->play("animation1", false);
            setLightVisible("StartLight1", true);
        } else {
            // Without the glass the beam strays at mirror 3 even though all the mirrors stand
            // right, and touches stay enabled.
            setLightVisible("WrongLight3", true);
            setLightVisible("RightLight3", false);
        }
    } else if (!m_mirrors[0].isRight) {
        return;
    } else if (m_mirrors[1].isRight) {
        setLightVisible("RightLight2", true);
        setLightVisible("WrongLight2", false);
        setLightVisible("WrongLight3", true);
        setLightVisible("RightLight3", false);
    } else {
        setLightVisible("WrongLight2", true);
        setLightVisible("RightLight2", false);
    }
}

void S15MirrorReflectionUI::setLightVisible(const std::string& name, bool visible)
{
    // A name the page lacks is passed over, so a missing light does not stop the others from
    // switching.
    if (engine::Node* node = UIHelper::getChild(this, name))
        node->setVisible(visible);
}

bool S15MirrorReflectionUI::isRightRotat() const
{
    for (const Mirror& mirror : m_mirrors)
        if (!mirror.isRight)
            return false;
    return true;
}

void S15MirrorReflectionUI::timelineCallBack(engine::Ref* object)
{
    // A null object or one that is not a string gives null here and is ignored.
    auto* name = dynamic_cast<engine::StringObject*>(object);
    if (name == nullptr)
        return;
    const std::string event = name->getString();
    if (event == "Mirror1RotateLeft1EndCallBack" || event == "Mirror1RotateRight2EndCallBack") {
        setEndLight();
    } else if (event == "CrystalLightEndCallBack") {
        m_stage->doSuccessReflectUI();
        close();
    }
}
