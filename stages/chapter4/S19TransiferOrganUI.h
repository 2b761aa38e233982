#pragma once

#include "stage/PuzzleDialog.h"

#include "engine/base/RefVector.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Event;
class Node;
class Sprite;
class Touch;
} // namespace engine

class Stage19;

// Stage 19's panel of the transfer organ: seven points joined by lines and
// a ball on point 1. Touching the ball's point picks the ball up; touching
// a point joined to it drives the ball there, drawing the line it runs
// along (or erasing it when drawn already). OK with exactly the lines of an
// unlit light's figure drawn lights that light; then the board starts
// over. With the three lights lit the organ engages. Each opening starts
// again, the lights out.
//
// It takes every touch while it is open and leaves the stage running.
class S19TransiferOrganUI : public PuzzleDialog {
public:
    static constexpr float MOVE_SECONDS = 0.5f;
    static constexpr int POINTS = 7;

    struct RightLight {
        engine::Node* light = nullptr;
        bool lit = false;
        std::vector<std::string> figure;
    };

    S19TransiferOrganUI() = default;
    ~S19TransiferOrganUI() override;

    // The scene file, the points, the lights, the board reset, the buttons;
    // "ui_open.mp3". False when the layer cannot be set up or the scene
    // file cannot be loaded.
    virtual bool init(Stage19* stage);
    // The listener, once the dialog is on the scene.
    void onEnter() override;

    // "Back", "ResetBT" and "OkBT" on onButton.
    void setBTsEvent();
    // The buttons' one handler, by the button's name, while touch is
    // enabled: "Back" closes, "ResetBT" resets, "OkBT" judges the lines.
    void onButton(engine::ui::Widget* button);
    // The touch in the space of "TouchParent".
    engine::Vec2 getTouchPoint(engine::Touch* touch) const;
    void setStartSelect(bool selected);
    // Drives the ball from point a along the line to point b; nothing when
    // they are not joined.
    void doAction(int a, int b);
    void setStartMove(float seconds, int point);
    void doLineFade(engine::Node* line, float seconds);
    // Every drawn line belongs to the light's figure (none drawn: true).
    bool isRightLight(const RightLight* light) const;
    bool isAllRight() const;
    void doSure();
    // Ball back on point 1, lines cleared, input on; lit lights stay lit.
    void resetStart();

protected:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    // The ball to that touch point in `seconds` (0: at once).
    void moveBallTo(int point, float seconds);

    Stage19* m_stage = nullptr;
    bool m_isTouchEnabled = true;
    bool m_isBallSelected = false;
    int m_curPoint = 1;
    engine::Sprite* m_ball = nullptr;
    engine::Node* m_touchParent = nullptr;
    engine::RefVector<engine::Node> m_touchPoints;
    engine::RefVector<engine::Node> m_drawnLines;
    std::vector<std::unique_ptr<RightLight>> m_lights;
};
