// Stage 14: the machine on the hall's gallery. Three scroll boxes each show
// one of two items or nothing, turned by their delivery buttons; the switch
// drops what they show onto the conveyer belt, and at the belt's end two
// matching items make a belt, eyeglasses or a charger.

#include "stages/chapter3/Stage14.h"

#include "stage/SceneObj.h"

#include <algorithm>

namespace {

// By item code: the timeline that shows it in its box and the one that
// carries it down the belt.
const struct {
    const char* shown;
    const char* moving;
} kItemTimelines[] = {
    {"BeltIn", "BeltMove"},         {"WireIn", "WireMove"},       {"BuckleIn", "BuckleMove"},
    {"FrameIn", "FrameMove"},       {"ChargerIn", "ChargerMove"}, {"EyeglassIn", "EyeglassMove"},
};
// An empty box, box by box.
const char* const kNothingShown[] = {"NoneIn1", "NoneIn2", "NoneIn3"};

// What two dropped items make: the made thing's object, which is also the
// timeline that shows it.
const struct {
    int dropped[Stage14::SCROLL_BOXES];
    const char* product;
} kProducts[] = {
    {{Stage14::NOTHING, Stage14::FRAME, Stage14::EYEGLASS}, "GlassesProp"},
    {{Stage14::WIRE, Stage14::NOTHING, Stage14::CHARGER}, "ChargerProp"},
    {{Stage14::BELT, Stage14::BUCKLE, Stage14::NOTHING}, "BeltProp"},
};

} // namespace

void Stage14::initScrollBox()
{
    m_scrollBoxes[0].items = {BELT, WIRE, NOTHING};
    m_scrollBoxes[1].items = {BUCKLE, FRAME, NOTHING};
    m_scrollBoxes[2].items = {CHARGER, EYEGLASS, NOTHING};
    // Every box starts empty.
    for (ScrollBox& box : m_scrollBoxes)
        box.index = 2;
}

void Stage14::touchedScrollboxChgBT1()
{
    advanceScrollBox(0);
}

void Stage14::touchedScrollboxChgBT2()
{
    advanceScrollBox(1);
}

void Stage14::touchedScrollboxChgBT3()
{
    advanceScrollBox(2);
}

void Stage14::advanceScrollBox(int box)
{
    ScrollBox& scrollBox = m_scrollBoxes[box];
    if (++scrollBox.index >= static_cast<int>(scrollBox.items.size()))
        scrollBox.index = 0;
    const int item = scrollBox.shown();
    runTimelineAction(item == NOTHING ? kNothingShown[box] : kItemTimelines[item].shown);
}

void Stage14::scrollBoxDropDown()
{
    runTimelineAction("SwichIn3");
    for (int box = 0; box < SCROLL_BOXES; ++box)
        m_droppedItems[box] = m_scrollBoxes[box].shown();

    // The items ride just in front of the plug's place on the belt.
    if (engine::Node* plug = m_model.getCsbNode("Plug"))
        for (int item : m_droppedItems)
            if (item != NOTHING)
                newTimelineNode(plug->getParent(), plug->getLocalZOrder() + 1, kItemTimelines[item].moving);
    for (int box = 0; box < SCROLL_BOXES; ++box)
        if (m_droppedItems[box] != NOTHING)
            advanceScrollBox(box);

    if (std::any_of(m_droppedItems.begin(), m_droppedItems.end(), [](int item) { return item != NOTHING; }))
        runTimelineAction("Conveyerbelt");
}

void Stage14::conveyerBeltActionEnd()
{
    for (const auto& product : kProducts)
        if (std::equal(m_droppedItems.begin(), m_droppedItems.end(), std::begin(product.dropped))) {
            showBeltProduct(product.product);
            return;
        }
}

void Stage14::showBeltProduct(const std::string& productId)
{
    for (SceneObj* place :
         {m_model.getSceneObj("GlassesProp"), m_model.getSceneObj("ChargerProp"), m_model.getSceneObj("BeltProp")})
        if (place != nullptr) {
            const bool made = place->obj.ID == productId;
            setObj(place, made, made);
        }
    runTimelineAction(productId);
}
