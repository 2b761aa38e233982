#pragma once

#include "stage/CodeEntry.h"
#include "stage/PuzzleDialog.h"

#include "engine/base/Geometry.h"

#include <array>
#include <vector>

namespace engine {
class Node;
} // namespace engine

class Stage17;

// Stage 17's symbol password at the key computer: of nine symbols the
// player picks up to three (a fourth pick drops the oldest); the confirm
// button sends the picked copies flying into the three answer places. Three
// in place and all right (symbols 5, 6 and 9, in any order): the ring turns
// and 1.5 s later the end door opens through the stage and the dialog
// closes. Three in place and not all right: 1.5 s later they return home
// and the player picks again. Its confirm and close buttons act the moment
// they are pressed, and neither acts while symbols fly or during the check.
// Each opening starts with nothing picked.
class S17InputPasswordUI : public PuzzleDialog {
public:
    static constexpr int SYMBOLS = 9;
    static constexpr int PLACES = 3;

    // One symbol: its movable copy and where the copy rests.
    struct Password {
        engine::Node* node = nullptr;
        engine::Vec2 homePosition;
        bool isSelected = false;
        // Sent to its answer place.
        bool isMoved = false;
        bool isRight = false;
    };

    // Made in two phases (createDialog).
    S17InputPasswordUI() = default;
    ~S17InputPasswordUI() override;

    // False when the dialog's file cannot be had.
    virtual bool init(Stage17* stage);

protected:
    // A tap on a symbol not yet picked picks it. Always claimed.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    void setVects();
    void setSureBTEvent();
    void setCloseBTEvent();
    // The record of symbol 1 to 9.
    Password* passwordOf(int symbol) { return &m_passwords[static_cast<size_t>(symbol - 1)]; }
    // The copy flies to answer place `index` turning a full turn; the check
    // follows.
    void doPassWordMove(Password* password, size_t index);
    // The end of a flight: input back while fewer than three are queued,
    // else the three judged.
    void checkAnswer();
    void setSelectToNormal(Password* password);
    void reStart();
    bool isAllRight() const;

    Stage17* m_stage = nullptr;
    bool m_isTouchEnabled = true;
    std::vector<engine::Node*> m_symbolSprites;
    std::vector<engine::Vec2> m_answerPlaces;
    std::array<Password, SYMBOLS> m_passwords;
    // The symbols picked (1 to 9), oldest first.
    CodeEntry m_pickedQueue{PLACES};
};
