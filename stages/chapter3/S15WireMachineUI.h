#pragma once

#include "stage/PuzzleDialog.h"

#include "engine/base/Geometry.h"

#include <vector>

class Stage15;

// Stage 15's wire machine of the last room: seven start terminals and seven
// end terminals, numbered 0 to 6. A tap on one side and then one on the
// other joins the two with a cable, dropping the cables they had; with every
// end joined to the start of its number the stage hears of it a moment later
// and the machine closes.
class S15WireMachineUI : public PuzzleDialog {
public:
    static constexpr int PAIRS = 7;
    // A terminal's partner when it is joined to none.
    static constexpr int NO_PARTNER = 100;

    // One terminal.
    struct Wire {
        engine::Node* node = nullptr;
        engine::Vec2 homePosition;
        bool isStart = false;
        bool isConnected = false;
        int id = 0;
        int partnerId = NO_PARTNER;
    };

    // Made in two phases (createDialog).
    S15WireMachineUI() = default;
    ~S15WireMachineUI() override = default;

    // "layer_wire_machine.csb" and its fourteen terminals; false when the
    // file cannot be loaded or a terminal is missing.
    virtual bool init(Stage15* stage);
    void onEnter() override;

    // Every end terminal is joined to the start terminal of its number.
    bool isAllRight() const;
    const Wire& getWire(int id, bool isStart) const { return m_wires[id * 2 + (isStart ? 0 : 1)]; }

private:
    bool createUINode();
    void setWireVects();
    void setCloseBTEvent();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void doTouchWire(Wire* wire);
    // The selected terminal bobs, swelling and shrinking, until let go.
    void doFloatAction(engine::Node* node);
    void refresh(Wire* start, Wire* end);
    void setNodeVisible(const std::string& name, bool visible);

    Stage15* m_stage = nullptr;
    // Start 0, end 0, start 1, end 1, … start 6, end 6.
    std::vector<Wire> m_wires;
    Wire* m_selectedWire = nullptr;
    // 0 nothing selected, 1 a start terminal, 2 an end terminal.
    int m_selectType = 0;
    // Off once the machine is solved: touches and the close are dead then.
    bool m_isTouchEnabled = true;
};
