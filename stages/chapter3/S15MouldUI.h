#pragma once

#include "stage/PuzzleDialog.h"

#include "engine/base/Geometry.h"

#include <vector>

class Stage15;

// Stage 15's mould of the foundry: three panels side by side, each carrying
// three mould pieces, slid up or down between three positions to line the
// pieces up into a blade. The panels move only once the mould is in the
// furnace. Closing stores their positions and the blade they make in the
// stage, which casts it later; the dialog reports nothing else.
class S15MouldUI : public PuzzleDialog {
public:
    // One panel: its position (0 top, 1 middle, 2 bottom) and its node.
    struct MouldPanel {
        int position = 1;
        engine::Node* node = nullptr;

        // One position up or down by `dy`: refused at the end (no sound, no
        // move), else "gears_ok.mp3" and a half-second slide.
        void doMoveActoin(bool up, float dy);
    };

    // The blade the positions make: 1 navy sword (0, 1, 2), 2 katana
    // (1, 2, 0), 3 big sword (2, 0, 1), 0 none.
    static int shapeOf(const int positions[3]);

    // Made in two phases (createDialog).
    S15MouldUI() = default;
    ~S15MouldUI() override;

    // "layer_mould.csb" with the panels where the stage keeps them; false
    // when the file cannot be loaded or a panel or piece is missing.
    virtual bool init(Stage15* stage);
    void onEnter() override;

    const MouldPanel& getPanel(int number) const { return m_mouldPanels[number - 1]; }

private:
    bool createUINode();
    void setMouldVectors();
    void setMoulds();
    void setCloseBTEvent();
    engine::Vec2 getTouchPoint(engine::Touch* touch, int panel) const;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void doTouchEnd();
    bool isInstalled() const;

    Stage15* m_stage = nullptr;
    std::vector<MouldPanel> m_mouldPanels;
    // The nine pieces, panel by panel, held while the dialog lives.
    std::vector<engine::Node*> m_mouldNodes;
    bool m_isTouchEnabled = true;
    engine::Vec2 m_touchBeganPoint;
    // The held panel 1 to 3, 0 for none.
    int m_selectedPanel = 0;
    // The distance between two positions.
    float m_panelStep = 0;
};
