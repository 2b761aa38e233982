#pragma once

#include "foundation/BaseLayer.h"

namespace engine {
class Node;
class Ref;
namespace ui {
class Text;
}
} // namespace engine

class Stage14;

// Stage 14's keyboard lock before the lower door: ten digit keys, delete,
// confirm and back. It shows up to nine digits; confirming judges them
// against the code and closes with the result, back closes without one. Its
// fingerprint picture, which marks the code's keys, shows once the
// fluorescer was used on the keyboard.
//
// The stage pauses the scene on show while the dialog is open; the dialog
// takes every touch meanwhile.
class S14KeyboardUI : public BaseLayer {
public:
    // Tags of the keys that are no digit; the digit keys carry their digit.
    static constexpr int BACK_TAG = 100;
    static constexpr int DELETE_TAG = 101;
    static constexpr int CONFIRM_TAG = 102;
    static constexpr int MAX_DIGITS = 9;

    // Null when the dialog cannot be set up (its scene file missing).
    static S14KeyboardUI* create(Stage14* stage, bool fingerprintsVisible);

    virtual bool init(Stage14* stage, bool fingerprintsVisible);
    // Judges the digits typed, reports to the stage and closes.
    void checkResult();

protected:
    S14KeyboardUI() = default;

private:
    bool createUINode(bool fingerprintsVisible);
    void wireKey(engine::Node* root, const std::string& name, int tag);
    void onKeyReleased(engine::Ref* key);
    void close();

    Stage14* m_stage = nullptr;
    engine::ui::Text* m_text = nullptr;
    int m_digitCount = 0;
};
