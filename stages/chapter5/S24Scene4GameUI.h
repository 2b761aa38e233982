#pragma once

#include "stage/PuzzleDialog.h"

#include "engine/base/Geometry.h"

#include <vector>

namespace engine {
class Node;
class Sprite;
namespace ui {
class Text;
} // namespace ui
} // namespace engine

class Stage24;

// Stage 24's falling-symbol game at the vault's lower left box. "StartBT"
// releases 25 symbols of five kinds one by one down "DownPanel", each
// 10 px/s faster than the one before from 200, 0.5 to 3.5 s apart; the
// button of a symbol's kind ("PatternBT5", "PatternBT4", "PatternBT7",
// "PatternBT8", "PatternBT11") clears it, acting on the touch's start,
// while it overlaps the line "OverLine". A symbol that passes the line
// uncleared starts the game again, silently; all 25 cleared tell the stage
// in that frame and close the dialog. "NubText" counts the symbols still to
// come. Its buttons alone take touches (the file's root is a touch-enabled
// panel over the whole screen); it does not pause the stage.
class S24Scene4GameUI : public PuzzleDialog {
public:
    static constexpr const char* SCENE_FILE = "layer_scene4_game_ui.csb";
    static constexpr const char* ROOT_NAME = "CsbNode";
    static constexpr int SYMBOLS = 25;
    static constexpr float START_SPEED = 200;
    static constexpr float SPEED_STEP = 10;
    // A new symbol's place is drawn again at most this often while it is
    // too near a live symbol; the last draw stands.
    static constexpr int MAX_PLACE_DRAWS = 16;

    // One falling symbol.
    struct Pattern {
        // Cleared by its button.
        bool hit = false;
        // It overlapped the line at the last check.
        bool inZone = false;
        int kind = 0;
        // A child of "DownPanel".
        engine::Sprite* sprite = nullptr;
    };

    S24Scene4GameUI() = default;

    // False when the layer or its scene file cannot be had.
    virtual bool init(Stage24* stage);

protected:
    // Every frame: the win, or each live symbol against the line.
    void update(float dt) override;

private:
    // A fresh game on a fresh copy of the scene file.
    bool initGame();
    // The game waiting for "StartBT" on the page on show.
    void setUpGame();
    void cleanPatternVects();
    void refreshPatternsText();
    // "StartBT" and "CloseBT" to one handler, onOtherBT, with the press
    // effect.
    void setOtherBTsEvent();
    // "StartBT" or "CloseBT" released, told apart by its name.
    void onOtherBT(engine::ui::Widget* button);
    void setPatternBTsEvent();
    // Clears the first live symbol of its kind on the line, on the press.
    void onPatternButton(int kind, engine::ui::Widget* button, engine::ui::Widget::TouchEventType type);
    // Releases the next symbol and schedules the one after it.
    void createPattern(float dt);
    // Where a new symbol of size `symbol` starts in a panel of size `panel`:
    // one symbol height above its top, in its right half, clear of the live
    // symbols when a few draws find such a place.
    engine::Vec2 getNewPatternPost(const engine::Size& panel, const engine::Size& symbol) const;
    // 0 above the line, 1 on it, 2 below it cleared, 3 below it uncleared.
    int getPatternState(Pattern& pattern) const;
    // A place drawn in the right half of the panel, above its top.
    engine::Vec2 drawPlace(const engine::Size& panel, const engine::Size& symbol) const;
    bool isNearLiveSymbol(const engine::Vec2& place, const engine::Size& symbol) const;

    Stage24* m_stage = nullptr;
    bool m_started = false;
    float m_speed = START_SPEED;
    int m_released = 0;
    std::vector<Pattern> m_patterns;
    std::vector<int> m_kinds;
    engine::Node* m_downPanel = nullptr;
    engine::Node* m_overLine = nullptr;
    engine::ui::Text* m_nubText = nullptr;
};
