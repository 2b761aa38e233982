#pragma once

#include "foundation/BaseLayer.h"
#include "stage/RetainedPtr.h"

#include "engine/nodes/Sprite.h"
#include "engine/ui/Widget.h"

#include <vector>

class Stage23;

// The code lock of stage 23's third and fourth doors: nine symbol buttons
// "Keyboard01" to "Keyboard09", a display of three symbols "KeySprite1" to
// "KeySprite3" (the newest on the first) and "SureBT" (confirm), "CancelBT"
// (clear) and "CloseBT". Door 3 opens on the symbols 7, 8 and 9, door 4 on
// 4, 5 and 6, each in any order: the dialog tells the stage and closes; a
// wrong code closes it without telling. It does not pause the stage; its
// full-screen root keeps touches off the stage.
class S23InputPasswordUI : public BaseLayer {
public:
    static constexpr const char* SCENE_FILE = "layer_password_ui.csb";
    static constexpr int CODE_LENGTH = 3;
    static constexpr int SYMBOLS = 9;

    static S23InputPasswordUI* create(Stage23* stage, int door);
    // False when the layer or its scene file cannot be had.
    virtual bool init(Stage23* stage, int door);

protected:
    S23InputPasswordUI() = default;

private:
    // The entries on the display, the newest on "KeySprite1".
    void refreshPasswordSprite();
    // The entries hold the door's three symbols.
    bool isRightPassword() const;
    void setPasswordBTsEvent(engine::Node* root);
    void setOtherBTsEvent(engine::Node* root);
    void pressSymbol(int symbol);
    // "CloseBT", "SureBT" or "CancelBT", told apart by the sender's name.
    void onOtherButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void confirm();

    Stage23* m_stage = nullptr;
    int m_door = 0;
    std::vector<int> m_entries;
    std::vector<RetainedPtr<engine::Sprite>> m_keySprites;
};
