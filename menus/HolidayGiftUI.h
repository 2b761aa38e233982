#pragma once

#include "foundation/BaseLayer.h"

#include "engine/events/EventKeyboard.h"
#include "engine/ui/Widget.h"

namespace engine {
class Event;
}

// A one-time holiday gift of 3 hints and 3 hearts, offered by the main menu
// inside the holiday window until it is taken. The dialog can only be left
// through its button; it swallows the back key.
class HolidayGiftUI : public BaseLayer {
public:
    static constexpr const char* SCENE_FILE = "layer_holidaygift_ui.csb";
    // The player-data key that marks the gift as taken.
    static constexpr const char* GIFT_KEY = "KEY_CHRISTMAS_GIFT";
    static constexpr int GIFT_HINTS = 3;
    static constexpr int GIFT_HEARTS = 3;

    // Adds the dialog to `parent` at `zOrder` when the gift is due (inside
    // the holiday window, not taken yet). Returns false in every case.
    static bool showHolidayGiftUI(engine::Node* parent, int zOrder);
    static HolidayGiftUI* create();
    bool init() override;
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

protected:
    HolidayGiftUI() = default;

private:
    void onGetGiftTouched(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
};
