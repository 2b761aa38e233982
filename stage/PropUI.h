#pragma once

#include "foundation/BaseLayer.h"

#include "engine/base/Geometry.h"

#include <vector>

namespace engine {
class Event;
class Touch;
} // namespace engine

class Prop;
class Stage;

// The inventory bar: every item the hero holds, laid out in rows from the
// top left of the screen. The items belong to the stage's model; the bar
// shows them as its children and walks the model's list for every layout.
// It takes the first look at every touch the stage accepts: a touch on an
// item selects or deselects it, and selecting a second may combine the two.
// The camera never moves the bar, so its coordinates are the screen's.
class PropUI : public BaseLayer {
public:
    static PropUI* create(Stage* stage);
    using BaseLayer::init;
    virtual bool init(Stage* stage);
    ~PropUI() override;

    // NOTIFACATION_GET_PROP: the item moves into the bar (out of wherever it
    // was) and the bar is laid out again.
    void getPropCallback(engine::Ref* object);
    // NOTIFACATION_USE_PROP and NOTIFACATION_PROP_STATE_CHG: the bar is laid
    // out again.
    void usePropCallback(engine::Ref* object);
    void propStateChgCallback(engine::Ref* object);
    // Lays the items out against the visible size of this moment: in rows
    // from the top left, a row ending where too little room is left or where
    // the next item would lie under a heads-up button.
    void refreshProps();
    // True when the touch fell on an item, which is then selected or
    // deselected; the stage does nothing more with such a touch.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    // The item a touch falls on, null when none.
    Prop* findItemAt(const engine::Touch* touch) const;

protected:
    PropUI() = default;

private:
    // The heads-up buttons' boxes in the bar's coordinates.
    std::vector<engine::Rect> findHeadsUpBoxes() const;

    // Not retained: the stage owns the bar as its child.
    Stage* m_stage = nullptr;
};
