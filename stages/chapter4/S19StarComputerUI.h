#pragma once

#include "stage/PuzzleDialog.h"

#include <memory>
#include <vector>

namespace engine {
class Event;
class Node;
class Timeline;
class Touch;
} // namespace engine

class Stage19;

// Stage 19's star computer: sixteen docks switched on and off by a touch.
// With exactly the right six on, the computer opens and offers its access
// card; a touch on the card hands the stage its chips. Each opening starts
// with every dock off.
//
// It takes every touch while it is open and leaves the stage running.
class S19StarComputerUI : public PuzzleDialog {
public:
    static constexpr int DOCKS = 16;
    // Bit n - 1 for dock n: docks 1, 3, 6, 9, 11 and 16 must be on.
    static constexpr unsigned RIGHT_DOCKS = 0x8525;

    struct Dock {
        engine::Node* dock = nullptr;
        // Shown exactly while the dock is on.
        engine::Node* lit = nullptr;
        bool on = false;
        bool right = false;
    };

    S19StarComputerUI() = default;
    ~S19StarComputerUI() override;

    // The scene file with its opening, the back button, the listener, the
    // docks; "ui_open.mp3". False when the layer cannot be set up or the
    // scene file cannot be loaded.
    virtual bool init(Stage19* stage);
    void setCloseBTEvent();
    // Every dock on exactly when it must be.
    bool isAllRight() const;
    bool isCardPhase() const { return m_isCardPhase; }

protected:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    void touchCard(engine::Touch* touch);
    void touchDocks(engine::Touch* touch);
    // The right docks on: the card comes out, and from the next frame on
    // only the card counts.
    void openCard();

    engine::Timeline* m_timeline = nullptr;
    engine::ui::Widget* m_back = nullptr;
    Stage19* m_stage = nullptr;
    std::vector<std::unique_ptr<Dock>> m_docks;
    bool m_isCardPhase = false;
    bool m_isTouchEnabled = true;
};
