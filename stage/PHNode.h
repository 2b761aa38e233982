#pragma once

#include "foundation/BaseLayer.h"

#include "engine/base/RefVector.h"
#include "engine/ui/LoadingBar.h"

namespace engine::ui {
class Text;
}

class DataMgr;

// The player's hearts as a row of bars and a countdown to the next heart,
// redrawn from the player data every frame. Used by the pause and the
// failure layers, which own the widgets in their scene files.
class PHNode : public BaseLayer {
public:
    using HeartBars = engine::RefVector<engine::ui::LoadingBar>;

    // The bars named "HeartBar1" to "HeartBar5" below `root`, in that order;
    // a missing one is left out.
    static HeartBars findHeartBars(engine::Node* root);

    // `countdown` may be null.
    static PHNode* create(const HeartBars& bars, engine::ui::Text* countdown);
    using BaseLayer::init;
    virtual bool init(const HeartBars& bars, engine::ui::Text* countdown);

    // Restores hearts, then redraws the countdown and the bars.
    void update(float dt) override;
    void updatTimeText();
    void updateHeartBar();

    // Set by the owner once the lost heart has left the row: the refill is
    // then drawn on the bar after the last full heart.
    void setLostHeartMoved(bool moved) { m_lostHeartMoved = moved; }
    bool isLostHeartMoved() const { return m_lostHeartMoved; }

protected:
    PHNode() = default;

private:
    DataMgr* m_data = nullptr;
    // Not retained: a widget of the owner's scene file.
    engine::ui::Text* m_countdown = nullptr;
    bool m_lostHeartMoved = false;
    HeartBars m_bars;
};
