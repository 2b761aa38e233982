#pragma once

#include "stage/PuzzleDialog.h"

#include <vector>

namespace engine {
class Sprite;
} // namespace engine

class Stage10;

// Stage 10's two glasses of 7 and 5 litres, empty at the start. A touch
// picks a glass and puts the buttons beside it: fill it from the tap,
// empty it, or pour it into the other. As soon as a pour leaves 3 or 4
// litres in a glass, the stage hears the amount and the dialog closes.
class S10WaterUI : public PuzzleDialog {
public:
    // One glass: what it holds, what it takes, its picture and its water.
    struct WaterGlass {
        int amount = 0;
        int capacity = 0;
        engine::Node* glass = nullptr;
        engine::Sprite* water = nullptr;
    };

    S10WaterUI() = default;

    virtual bool init(Stage10* stage);

protected:
    // Picks the glass under the touch, or hides the buttons when there is
    // none; the selection stays then.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    void fillWater();
    void dropWater();
    // The selected glass into the other, as much as the other takes.
    void toOtherGlass();
    // The water of both glasses drawn as they hold it.
    void refreshWater();
    // A glass holding 3 or 4 litres (the 7-litre glass first) is reported
    // and the dialog closes.
    void checkResult();
    void addGlass(int capacity, const char* glass, const char* water);
    // Sets the selected glass to `amount`, with the water's sound when it
    // changes.
    void pourInto(WaterGlass& glass, int amount);

    Stage10* m_stage = nullptr;
    // The three water buttons, shown beside the selected glass.
    engine::Node* m_buttonNode = nullptr;
    // The 7-litre glass, then the 5-litre glass.
    std::vector<WaterGlass> m_glasses;
    size_t m_selectedGlass = 0;
};
