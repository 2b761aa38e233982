#pragma once

#include "foundation/BaseLayer.h"

#include <string>
#include <vector>

namespace engine {
class Node;
} // namespace engine

class Stage20;

// Stage 20's computer of the crashed ship: twelve symbol keys "B1" to "B12"
// (tagged 1 to 12), four entry slots "PT1" to "PT4", "OKBT", "DeleteBT" and
// "BackBT". Each key puts a copy of itself in the next slot; OK with the
// symbols 1, 4 and 12 in any order brings the ship down, any other entry
// closes the dialog. Each opening starts with an empty entry.
//
// It takes every touch while it is open and leaves the stage running.
class S20ComputerUI : public BaseLayer {
public:
    S20ComputerUI() = default;
    ~S20ComputerUI() override;

    using BaseLayer::init;
    // The listener, the scene file, the keys' tags and handlers;
    // "ui_open.mp3". False when the layer cannot be set up or its scene
    // file cannot be loaded.
    virtual bool init(Stage20* stage);
    // A disabled copy of the key in the next slot.
    void addPassword(engine::Node* key);
    // The last copy goes; nothing on an empty entry.
    void deletePassword();
    // The right three: the stage is told 1 s later and the dialog goes;
    // anything else closes it at once.
    void checkResult();

private:
    // The named button of the file, its release handled by onButton.
    engine::Node* wire(const std::string& name);
    void onButton(engine::Node* button);

    Stage20* m_stage = nullptr;
    engine::Node* m_root = nullptr;
    std::vector<engine::Node*> m_entry;
    bool m_isTouchEnabled = true;
};
