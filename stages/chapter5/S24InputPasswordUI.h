#pragma once

#include "foundation/BaseLayer.h"

#include "engine/ui/Widget.h"

#include <vector>

namespace engine {
class Node;
class Sprite;
} // namespace engine

class Stage24;

// Stage 24's code lock of the upper left box: nine symbol buttons
// "PasswordBT1" to "PasswordBT9" (button n enters symbol n), three display
// slots "PasswordSprite1" to "PasswordSprite3" (the newest symbol on the
// first) and "YesBT" (confirm), "EmptyBT" (clear) and "CloseBT". Three
// symbols confirmed close the lock; the symbols 8, 3 and 9 in any order
// tell the stage first. Each opening starts empty; it does not pause the
// stage, and its full-screen root keeps touches off the stage.
class S24InputPasswordUI : public BaseLayer {
public:
    static constexpr const char* SCENE_FILE = "layer_05_04_04_inputPassword_ui.csb";
    static constexpr int MAX_ENTRIES = 3;
    static constexpr int SYMBOLS = 9;

    static S24InputPasswordUI* create(Stage24* stage);
    // False when the layer or its scene file cannot be had.
    virtual bool init(Stage24* stage);
    ~S24InputPasswordUI() override;

protected:
    S24InputPasswordUI() = default;

private:
    void setPasswordBTsEvent(engine::Node* root);
    void setOtherBTsEvent(engine::Node* root);
    // A symbol button released: one more entry, unless there are three.
    void enterSymbol(int symbol);
    // "CloseBT", "YesBT" or "EmptyBT", told apart by the sender's name.
    void onOtherButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void refreshPasswordSprite();
    // Three entries holding 8, 3 and 9.
    bool isRightPassword() const;

    Stage24* m_stage = nullptr;
    std::vector<int> m_entries;
    // "PasswordSprite1" to "PasswordSprite3", held; null where the file
    // lacks one.
    std::vector<engine::Sprite*> m_sprites;
};
