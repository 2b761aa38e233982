/*
 * Supplies the steps a puzzle dialog is put together from: loading its layout, wiring buttons,
 * claiming touches and ending with a report or a close. For dials, listenToDials builds on
 * listenToTouches and touchIn, so picking and turning work in the space of one named node. A
 * caller's letGo can then use snapAndCheck to settle the dial and learn whether the puzzle is
 * solved, and reportLater to pass that on. The functions keep no state of their own, so the grip
 * and flags handed in by reference must outlive the listeners that use them.
 */
#include "stages/chapter3/S15DialogKit.h"

#include "foundation/SoundMgr.h"
#include "foundation/UIHelper.h"
#include "stage/DialAngles.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Node.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/Timeline.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int kFullTurn = 360;
constexpr const char* kTurnSound = "turns_recharged_loop.mp3";

} // namespace

namespace S15DialogKit {

engine::Node* addSceneFile(engine::Node* dialog, const std::string& file, const std::string& animation,
                           engine::Timeline** timeline)
{
    engine::Node* root = engine::SceneReader::getInstance()->createNode(file);
    if (root == nullptr) {
        engine::log("stage 15 dialog: %s cannot be loaded", file.c_str());
        return nullptr;
    }
    // The layout takes its size from the dialog, so the dialog needs its content size before this
    // call.
    engine::ui::LayoutPass::applyWithSize(root, dialog->getContentSize());
    dialog->addChild(root);
    engine::Timeline* played = UIHelper::createActionTimeline(file, animation, false);
    if (played != nullptr)
        root->runAction(played);
    // A missing timeline is not a failure: the caller gets null here and still receives the root.
    // When the scene file itself fails, the caller's pointer is left untouched.
    if (timeline != nullptr)
        *timeline = played;
    return root;
}

engine::ui::Widget* onRelease(engine::Node* root, const std::string& name, std::function<void()> then)
{
    // The cast gives null both for a missing node and for one that is not a widget, so either case
    // is logged and returns null.
    auto* widget = dynamic_cast<engine::ui::Widget*>(UIHelper::getChild(root, name));
    if (widget == nullptr) {
        engine::log("stage 15 dialog: no button '%s'", name.c_str());
        return nullptr;
    }
    widget->addTouchEventListener([then](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED)
            then();
    });
    return widget;
}

void close(engine::Node* dialog)
{
    SoundMgr::getInstance()->playEffect("ui_close.mp3");
    dialog->removeFromParentAndCleanup(true);
}

void listenToTouches(engine::Node* dialog, TouchHandlers handlers)
{
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [began = handlers.began](engine::Touch* touch, engine::Event*) {
        if (began)
            began(touch);
        // Returned even without a began handler: a listener that declines the start of a touch
        // gets none of its moves or its end.
        return true;
    };
    listener->onTouchMoved = [moved = handlers.moved](engine::Touch* touch, engine::Event*) {
        if (moved)
            moved(touch);
    };
    listener->onTouchEnded = [ended = handlers.ended](engine::Touch* touch, engine::Event*) {
        if (ended)
            ended(touch);
    };
    // Copies the handler set just above, so this has to come after it. A cancelled touch then lets
    // go of a dial just as a lifted finger does.
    listener->onTouchCancelled = listener->onTouchEnded;
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, dialog);
}

engine::Vec2 touchIn(engine::Node* root, const std::string& name, engine::Touch* touch)
{
    engine::Node* space = UIHelper::getChild(root, name);
    // Without the named node the point stays in the touch's own coordinates, so a caller comparing
    // it with node positions needs the name to exist.
    return space != nullptr ? space->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
}

float touchAngle(const engine::Vec2& centre, const engine::Vec2& touch)
{
    return DialAngles::touchAngle(centre, touch);
}

int wholeDegrees(float rotation)
{
    return DialAngles::wholeDegrees(rotation);
}

bool holds(const engine::Node* node, const engine::Vec2& point)
{
    return DialGrip::holds(node, point);
}

float snapped(float rotation, int step, int roundUpAbove)
{
    return DialAngles::snapped(rotation, step, roundUpAbove);
}

bool pointsToZero(float rotation)
{
    const int degrees = DialAngles::signedWholeDegrees(rotation);
    // For a positive rotation the remainders 0, 1 and 359 pass, while 2 and 358 do not.
    return degrees < 2 || degrees > kFullTurn - 2;
}

bool allPointToZero(const std::vector<engine::Node*>& dials)
{
    // An empty list counts as all pointing to zero.
    return std::all_of(dials.begin(), dials.end(),
                       [](const engine::Node* dial) { return pointsToZero(dial->getRotation()); });
}

void listenToDials(engine::Node* dialog, const std::string& space, DialGrip& grip,
                   std::function<void(const engine::Vec2&)> pick, std::function<void()> letGo, TurnSound sound)
{
    const bool stops = sound == TurnSound::STOPPED_AT_THE_END;
    // The move and end handlers are separate closures, so they share the sound's id through this
    // pointer, which lives as long as either of them.
    auto soundId = std::make_shared<unsigned>(0);
    // The grip is captured by reference in the move handler below, so it has to live as long as
    // the listener, for example as a member of the dialog.
    listenToTouches(dialog, {[dialog, space, pick = std::move(pick)](engine::Touch* touch) {
                                 pick(touchIn(dialog, space, touch));
                             },
                             [dialog, space, &grip, stops, soundId](engine::Touch* touch) {
                                 // A touch that picked no dial makes no sound and turns nothing.
                                 if (grip.held() == nullptr)
                                     return;
                                 const int id = SoundMgr::getInstance()->playEffect(kTurnSound);
                                 // An id of -1 is not stored, since the cast would turn it into a
                                 // huge unsigned number.
                                 if (stops && id != -1)
                                     *soundId = static_cast<unsigned>(id);
                                 grip.follow(touchIn(dialog, space, touch));
                             },
                             [stops, soundId, letGo = std::move(letGo)](engine::Touch*) {
                                 if (stops)
                                     SoundMgr::getInstance()->stopEffect(*soundId, kTurnSound);
                                 letGo();
                             }});
}

bool snapAndCheck(DialGrip& grip, const std::vector<engine::Node*>& dials, int step, int roundUpAbove)
{
    engine::Node* dial = grip.release();
    // A touch that held no dial returns false even if the dials already point to zero, so a tap
    // beside them cannot count as solving the puzzle.
    if (dial == nullptr)
        return false;
    // With a step of 30 and roundUpAbove 15, a dial left at 350 has a remainder of 20 and goes up
    // to 360, which still points to zero. One left at 340 has a remainder of 10 and drops to 330.
    dial->setRotation(snapped(dial->getRotation(), step, roundUpAbove));
    return allPointToZero(dials);
}

void closeWhile(engine::Node* dialog, const std::string& name, const bool& enabled)
{
    // The flag is captured by reference and read at each release, so later changes count. Pass a
    // member of the dialog, never a temporary.
    onRelease(dialog, name, [dialog, &enabled] {
        if (enabled)
            close(dialog);
    });
}

void reportLater(engine::Node* dialog, float seconds, std::function<void()> report)
{
    dialog->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                               engine::CallFunc::create([dialog, report = std::move(report)] {
                                                   // The report runs first, because removal may destroy
                                                   // the dialog and with it whatever the report reads.
                                                   report();
                                                   dialog->removeFromParentAndCleanup(true);
                                               })));
}

} // namespace S15DialogKit
