// The play harness on a stage: scene-object taps, inventory items, and the
// wait for the stage's touch.

#include "tools/playharness/PlayHarness.h"

#include "tools/playharness/NodeQuery.h"
#include "tools/playharness/PlayFormat.h"
#include "tools/playharness/TouchRoute.h"

#include "stage/Prop.h"
#include "stage/PropUI.h"
#include "stage/SceneObj.h"
#include "stage/Stage.h"

#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"

namespace {

const char* const kOffScreen = "off screen";

engine::Director* director() { return engine::Director::getInstance(); }

} // namespace

Stage* PlayHarness::findRunningStage()
{
    const engine::Scene* scene = director()->getRunningScene();
    if (scene == nullptr)
        return nullptr;
    for (engine::Node* child : scene->getChildren())
        if (auto* stage = dynamic_cast<Stage*>(child))
            return stage;
    return nullptr;
}

Stage* PlayHarness::waitForStageTouch()
{
    if (!waitUntilInputIsTaken())
        return nullptr;
    const long long frames = framesIn(m_defaultTimeout);
    for (long long i = 0;; ++i) {
        Stage* stage = findRunningStage();
        if (stage == nullptr) {
            fail("no stage is running\n" + describeState());
            return nullptr;
        }
        if (stage->isLock()) {
            fail("the stage is locked, so it takes no touch\n" + describeState());
            return nullptr;
        }
        if (stage->isTouchEnable())
            return checkWatch(true) ? stage : nullptr;
        if (i == frames) {
            fail("the stage's touch stayed off for " + formatSeconds(m_defaultTimeout) + "\n" + describeState());
            return nullptr;
        }
        advanceFrame();
        if (!checkWatch(false))
            return nullptr;
    }
}

std::string PlayHarness::findPointPicking(Stage* stage, SceneObj* obj, PlayCommand::Side side,
                                          engine::Vec2& chosen) const
{
    engine::Node* node = obj->obj.node;
    const engine::EventListener* listener = TouchRoute::findListenerOf(stage);
    const engine::GLView* view = director()->getOpenGLView();
    const engine::Size frame = view->getFrameSize();
    // Why a touch at `point` would not reach the stage's pick of this object.
    const auto whyNot = [&](const engine::Vec2& point) -> std::string {
        const engine::Vec2 pixel = view->designToFrame(point);
        if (pixel.x < 0 || pixel.y < 0 || pixel.x > frame.width || pixel.y > frame.height)
            return kOffScreen;
        // Where the touch lands once taken to frame pixels and back: a point
        // on the edge of an object listed earlier may fall into it.
        const engine::Vec2 at = view->frameToDesign(pixel);
        if (const engine::EventListener* widget = TouchRoute::findWidgetInTheWay(at, listener))
            return "under " + TouchRoute::describe(widget);
        if (const PropUI* bar = stage->getPropUI())
            if (const Prop* item = bar->findItemAt(engine::Touch::create(0, at)))
                return "under the inventory item '" + item->def.ID + "'";
        const SceneObj* picked = stage->findSceneObjAt(at);
        if (picked != obj)
            return picked ? "where the stage picks '" + picked->obj.ID + "', listed before it" : "nowhere the stage looks";
        return "";
    };
    const engine::Size size = node->getContentSize();
    chosen = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    const std::string atCentre = whyNot(chosen);
    if (atCentre.empty() && side == PlayCommand::Side::CENTRE)
        return "";
    // Another point of the box, row by row from the bottom, nine a side:
    // the first that does, or of those that do the one farthest to the side.
    bool found = false;
    for (int row = 1; row <= 9; ++row) {
        for (int column = 1; column <= 9; ++column) {
            const engine::Vec2 at =
                node->convertToWorldSpace(engine::Vec2(size.width * column / 10, size.height * row / 10));
            const bool farther = !found || (side == PlayCommand::Side::LEFT && at.x < chosen.x) ||
                                 (side == PlayCommand::Side::RIGHT && at.x > chosen.x);
            if (farther && whyNot(at).empty()) {
                chosen = at;
                found = true;
            }
            if (found && side == PlayCommand::Side::CENTRE)
                return "";
        }
    }
    if (found)
        return "";
    if (atCentre == kOffScreen)
        return kOffScreen;
    return "its centre " + formatPoint(chosen) + " is " + atCentre + ", and no other point of its box does better";
}

bool PlayHarness::doTap(const std::string& objectId, PlayCommand::Side side)
{
    Stage* stage = waitForStageTouch();
    if (stage == nullptr)
        return false;
    SceneObj* obj = stage->getModel().getSceneObj(objectId);
    if (obj == nullptr)
        return fail("the stage has no scene object '" + objectId + "'");
    engine::Node* node = obj->obj.node;
    if (node == nullptr)
        return fail("the scene object '" + objectId + "' has no node: no scene holds '" + obj->obj.NameInCsb + "'");
    const std::string what = "the scene object '" + objectId + "' (" + NodeQuery::describe(node) + ")";
    if (!obj->touchable)
        return fail(what + " is not touchable now");
    // The stage picks a touchable object by its box, shown or not (an
    // opened cover that still answers): only its scene must be on show.
    if (node->getParent() == nullptr || !NodeQuery::isOnShow(node->getParent()))
        return fail(what + " is not on show\n" + describeState());
    engine::Vec2 at;
    const std::string noPoint = findPointPicking(stage, obj, side, at);
    // An object off screen is refused by the tap itself, which names the
    // frame's size.
    if (!noPoint.empty() && noPoint != kOffScreen)
        return fail(what + " cannot be tapped: " + noPoint);
    return tapAt(at, TouchRoute::findListenerOf(stage), what);
}

bool PlayHarness::doSelect(const std::string& propId)
{
    Stage* stage = waitForStageTouch();
    if (stage == nullptr)
        return false;
    Prop* prop = nullptr;
    for (Prop* item : stage->getModel().getProps())
        if (item->def.ID == propId)
            prop = item;
    if (prop == nullptr)
        return fail("the inventory holds no '" + propId + "'\n" + describeState());
    if (prop->selected)
        return true;
    const std::string what = "the inventory item '" + propId + "'";
    const engine::Vec2 centre = NodeQuery::worldCentre(prop->getNormalBg());
    const PropUI* bar = stage->getPropUI();
    const Prop* picked = bar ? bar->findItemAt(engine::Touch::create(0, centre)) : nullptr;
    if (picked != prop)
        return fail(what + (picked ? " lies under the item '" + picked->def.ID + "'" : " is not in the bar"));
    return tapAt(centre, TouchRoute::findListenerOf(stage), what);
}
