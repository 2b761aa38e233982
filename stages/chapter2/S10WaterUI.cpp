/*
 * Plays a measuring puzzle with two glasses, where the amounts change first and the pictures
 * follow. A touch sets m_selectedGlass, and the buttons act on that glass: filling and emptying go
 * through pourInto, while toOtherGlass moves water between the two. Both paths end in
 * refreshWater, but only toOtherGlass calls checkResult, since filling and emptying leave 7, 5 or
 * 0 litres and cannot make a wanted amount.
 */
#include "stages/chapter2/S10WaterUI.h"

#include "stages/chapter2/Stage10.h"

#include "foundation/Format.h"

#include "engine/events/Touch.h"
#include "engine/nodes/Sprite.h"

#include <functional>

namespace {

constexpr const char* kFile = "layer_water_distribution.csb";
// The space the glasses and their buttons lie in.
constexpr const char* kBackground = "Bg";
constexpr const char* kButtonGroup = "WaterButtonNode";
constexpr const char* kWaterSound = "action_water.mp3";
// The water of a glass holding n litres.
constexpr const char* kWaterFrameFormat = "water_%dl.png";
constexpr int kLargeCapacity = 7;
constexpr int kSmallCapacity = 5;

} // namespace

bool S10WaterUI::init(Stage10* stage)
{
    if (!initDialog(kFile))
        return false;
    m_stage = stage;
    takeTouches();
    // Every button sounds as the close button does, whatever it does next.
    const struct {
        const char* name;
        std::function<void()> action;
    } buttons[] = {
        {"FillWaterBT", [this] { fillWater(); }},
        {"DropWaterBT", [this] { dropWater(); }},
        {"ToOtherBT", [this] { toOtherGlass(); }},
        {"BackBT", [this] { close(); }},
    };
    for (const auto& button : buttons) {
        // The handler outlives the local buttons array, so it holds its own copy of the action.
        const std::function<void()> action = button.action;
        onRelease(button.name, [action](engine::ui::Widget*) {
            play(CLOSE_SOUND);
            action();
        });
    }
    // toOtherGlass finds the other glass as index 0 or 1, so there must be exactly these two.
    addGlass(kLargeCapacity, "Glass_7l", "Water_7l");
    addGlass(kSmallCapacity, "Glass_5l", "Water_5l");
    m_selectedGlass = 0;
    m_buttonNode = findNode(kButtonGroup);
    play(OPEN_SOUND);
    return true;
}

void S10WaterUI::addGlass(int capacity, const char* glass, const char* water)
{
    WaterGlass added;
    added.capacity = capacity;
    added.glass = findNode(glass);
    // A node that is missing or is no sprite gives null here, and refreshWater passes over it.
    added.water = dynamic_cast<engine::Sprite*>(findNode(water));
    m_glasses.push_back(added);
}

bool S10WaterUI::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/)
{
    engine::Node* background = findNode(kBackground);
    if (background == nullptr || m_buttonNode == nullptr)
        return true;
    const engine::Vec2 point = background->convertToNodeSpace(touch->getLocation());
    for (size_t i = 0; i < m_glasses.size(); ++i) {
        engine::Node* glass = m_glasses[i].glass;
        if (glass != nullptr && glass->getBoundingBox().containsPoint(point)) {
            m_buttonNode->setVisible(true);
            m_buttonNode->setPosition(glass->getPosition());
            m_selectedGlass = i;
            return true;
        }
    }
    m_buttonNode->setVisible(false);
    return true;
}

void S10WaterUI::pourInto(WaterGlass& glass, int amount)
{
    // Compared before the amount is set: filling a full glass or emptying an empty one stays
    // silent.
    if (glass.amount != amount)
        play(kWaterSound);
    glass.amount = amount;
    refreshWater();
}

void S10WaterUI::fillWater()
{
    WaterGlass& glass = m_glasses[m_selectedGlass];
    pourInto(glass, glass.capacity);
}

void S10WaterUI::dropWater()
{
    pourInto(m_glasses[m_selectedGlass], 0);
}

void S10WaterUI::toOtherGlass()
{
    WaterGlass& selected = m_glasses[m_selectedGlass];
    WaterGlass& other = m_glasses[m_selectedGlass == 0 ? 1 : 0];
    // Zero or more means the other glass gets full and this much stays behind. A full 7 into an
    // empty 5 gives 2, leaving 2 and 5. Empty the 5, pour the 2 across (-3, so all of it goes),
    // refill the 7 and pour again: 2 + 7 - 5 = 4 stays, which solves it.
    const int overflow = other.amount + selected.amount - other.capacity;
    const int selectedBefore = selected.amount;
    const int otherBefore = other.amount;
    if (overflow < 0) {
        other.amount += selected.amount;
        selected.amount = 0;
    } else {
        other.amount = other.capacity;
        selected.amount = overflow;
    }
    if (selected.amount != selectedBefore || other.amount != otherBefore)
        play(kWaterSound);
    refreshWater();
    checkResult();
}

void S10WaterUI::refreshWater()
{
    for (const WaterGlass& glass : m_glasses) {
        if (glass.water == nullptr)
            continue;
        // An empty glass hides its water, so no picture for 0 litres is asked for.
        if (glass.amount != 0) {
            glass.water->setSpriteFrame(format(kWaterFrameFormat, glass.amount));
            glass.water->setVisible(true);
        } else {
            glass.water->setVisible(false);
        }
    }
}

void S10WaterUI::checkResult()
{
    for (const WaterGlass& glass : m_glasses) {
        if (glass.amount == 3 || glass.amount == 4) {
            m_stage->getWater(glass.amount);
            close();
            // Nothing of the dialog is read here once close() has been called.
            return;
        }
    }
}
