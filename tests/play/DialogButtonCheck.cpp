/*
 * Gathers the touchable buttons of a node tree and puts each through two stages, geometry first
 * and then touch. Both helpers answer with an empty string for a pass or with the tail of a
 * sentence, which the caller puts after the button's path. The touch stage drives the one shared
 * input injector, so a touch it starts must have ended before the next button is judged.
 */
#include "DialogButtonCheck.h"

#include "tools/playharness/NodeQuery.h"
#include "tools/playharness/PlayFormat.h"
#include "tools/playharness/TouchRoute.h"

#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/InputInjector.h"
#include "engine/ui/Button.h"

namespace {

// How far inside a button's box its corners are tried.
constexpr float kCornerInset = 1;

void collectButtonsOnShow(engine::Node* node, std::vector<engine::ui::Button*>& buttons)
{
    // A hidden node ends the descent, so visible buttons below it are left out too.
    if (!node->isVisible())
        return;
    // Disabled buttons are gathered as well, since only touch-enabling counts here. A button that
    // fails the test still has its children searched.
    if (auto* button = dynamic_cast<engine::ui::Button*>(node))
        if (button->isTouchEnabled())
            buttons.push_back(button);
    for (engine::Node* child : node->getChildren())
        collectButtonsOnShow(child, buttons);
}

// "" when the whole box lies on the visible part of the design.
std::string findOffScreen(const engine::ui::Button* button)
{
    engine::Director* director = engine::Director::getInstance();
    const engine::Rect screen(director->getVisibleOrigin(), director->getVisibleSize());
    const engine::Rect box = button->getBoundingBox();
    const engine::Node* parent = button->getParent();
    // The box is in the parent's space, hence the parent's conversion. The lower left corner goes
    // first: on a screen ending at x 853, a box from 870 to 930 is reported at 870, one from 810
    // to 870 at its upper right corner.
    for (const engine::Vec2& corner : {engine::Vec2(box.getMinX(), box.getMinY()), engine::Vec2(box.getMaxX(), box.getMaxY())}) {
        const engine::Vec2 world = parent->convertToWorldSpace(corner);
        // A hair of rounding on the edge still counts as on screen.
        if (world.x < screen.getMinX() - 0.01f || world.x > screen.getMaxX() + 0.01f ||
            world.y < screen.getMinY() - 0.01f || world.y > screen.getMaxY() + 0.01f) {
            char size[48];
            std::snprintf(size, sizeof size, "%.0f x %.0f", screen.size.width, screen.size.height);
            return "reaches " + formatPoint(world) + ", off the " + size + " screen";
        }
    }
    return "";
}

// "" when a touch at the button's centre goes to its listener first.
std::string findTouchFault(engine::ui::Button* button)
{
    const engine::Vec2 centre = NodeQuery::worldCentre(button);
    engine::EventListenerTouchOneByOne* listener = TouchRoute::findListenerOf(button);
    const std::string notListening = TouchRoute::whyNotListening(listener);
    if (!notListening.empty())
        return "takes no touch: it " + notListening;
    // A widget above may hold part of the button only: its corners, a
    // point inside each, count as much as its centre.
    const engine::Rect box = button->getBoundingBox();
    const engine::Node* parent = button->getParent();
    const float in = kCornerInset;
    // The first covered point is the one reported. A 60 x 60 button centred on (630, 520) under a
    // widget starting at (650, 540) passes at its centre and fails at (659, 549).
    for (const engine::Vec2& point :
         {centre, parent->convertToWorldSpace(engine::Vec2(box.getMinX() + in, box.getMinY() + in)),
          parent->convertToWorldSpace(engine::Vec2(box.getMaxX() - in, box.getMinY() + in)),
          parent->convertToWorldSpace(engine::Vec2(box.getMinX() + in, box.getMaxY() - in)),
          parent->convertToWorldSpace(engine::Vec2(box.getMaxX() - in, box.getMaxY() - in))})
        if (const engine::EventListener* widget = TouchRoute::findWidgetInTheWay(point, listener))
            return "lies under " + TouchRoute::describe(widget) + " at " + formatPoint(point);
    // A disabled button stops here, before any real touch is sent.
    if (!button->isEnabled())
        return "";
    engine::InputInjector::touchDown(engine::Director::getInstance()->getOpenGLView()->designToFrame(centre));
    const engine::Touch* touch = engine::InputInjector::getTouch();
    std::string fault;
    if (touch == nullptr) {
        fault = "a touch at its centre " + formatPoint(centre) + " did not go down";
    } else if (!listener->hasClaimed(touch)) {
        // With no claimant at all, the button's own listener is said to have declined the touch.
        const engine::EventListener* taker = TouchRoute::findClaimant(touch);
        fault = "a touch at its centre " + formatPoint(centre) +
                (taker ? " is taken by " + TouchRoute::describe(taker) : " is declined by it");
    }
    // Runs after a fault too, so no touch stays down for the next button.
    if (engine::InputInjector::isTouchDown())
        engine::InputInjector::touchCancel();
    return fault;
}

} // namespace

DialogButtonCheck::Result DialogButtonCheck::check(engine::Node* dialog)
{
    Result result;
    std::vector<engine::ui::Button*> buttons;
    collectButtonsOnShow(dialog, buttons);
    for (engine::ui::Button* button : buttons) {
        const std::string name = NodeQuery::describe(button);
        result.buttons.push_back(name);
        std::string fault = findOffScreen(button);
        // At most one fault is kept for a button: one that is off the screen is never touched.
        if (fault.empty())
            fault = findTouchFault(button);
        if (!fault.empty())
            result.faults.push_back(name + " " + fault);
    }
    return result;
}
