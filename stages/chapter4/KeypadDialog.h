#pragma once

#include "foundation/BaseLayer.h"

#include <string>
#include <vector>

namespace engine {
class Node;
} // namespace engine

// What stage 20's two symbol pads share: twelve keys "B1" to "B12" tagged 1
// to 12, entry slots "PT1" to "PT4" that take a disabled copy of each key
// pressed, "DeleteBT" taking the last copy back, "OKBT" asking the dialog
// to check the entry and "BackBT" closing it with "ui_close.mp3". Every
// button acts on release while the input is on; a key and "DeleteBT" tap
// ("tap_icon.mp3"), so does "OKBT" after the check; a key pressed with four
// copies entered does nothing.
//
// It takes every touch while it is open and leaves the stage running.
class KeypadDialog : public BaseLayer {
public:
    ~KeypadDialog() override;

    // A disabled copy of the key in the next slot.
    void addPassword(engine::Node* key);
    // The last copy goes; nothing on an empty entry.
    void deletePassword();
    // The dialog's own test of the entry, on "OKBT".
    virtual void checkResult() = 0;

protected:
    KeypadDialog() = default;

    // The listener and the buttons of the file's loaded `root`, which the
    // dialog has added; false (nothing wired) without a root.
    bool initKeypad(engine::Node* root, const std::string& file);
    // The symbols entered, in order.
    std::vector<int> entered() const;

    engine::Node* m_root = nullptr;
    bool m_isTouchEnabled = true;

private:
    engine::Node* wire(const std::string& name);
    void onButton(engine::Node* button);

    std::string m_file;
    std::vector<engine::Node*> m_entry;
};
