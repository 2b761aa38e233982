#pragma once

#include "stage/PropDef.h"

#include "engine/nodes/Node.h"

namespace engine {
class Label;
class Scale9Sprite;
class Sprite;
class Touch;
} // namespace engine

// One inventory item: the prop's picture on a small background, and when
// selected a wider panel that also shows the prop's name and description.
// The inventory list and the inventory bar hold it by reference counting.
class Prop : public engine::Node {
public:
    static constexpr const char* NORMAL_FRAME = "item2.png";
    static constexpr const char* SELECTED_FRAME = "item1.png";
    static constexpr const char* SELECT_SOUND = "open_porp.mp3";

    // Null when the node cannot be set up.
    static Prop* create(PropDef def);
    virtual bool init(PropDef def);

    // Shows the look of `on`, plays the selection sound when `on`, and in
    // either case posts NOTIFACATION_PROP_STATE_CHG with the item.
    void setSelected(bool on);
    // Shows the look of the current `selected`: the panel and the texts
    // when selected, with the picture bobbing; the small background alone
    // otherwise, with the picture at the centre.
    void refresh();
    // The used-up animation: only the picture stays, at `worldPoint`; it
    // grows, fades out, and then the whole item leaves its parent.
    void beenUsed(const engine::Vec2& worldPoint);
    // Whether the touch falls on the background now on show.
    bool isTouched(const engine::Touch* touch) const;
    // The size of the background now on show.
    engine::Size getSize() const;
    // The box of the background now on show, in the parent's coordinates.
    engine::Rect getShownBox() const;

    engine::Sprite* getIcon() const { return m_icon; }
    engine::Sprite* getNormalBg() const { return m_normalBg; }
    engine::Scale9Sprite* getSelectedBg() const { return m_selectedBg; }
    engine::Label* getNameLabel() const { return m_nameLabel; }
    engine::Label* getIntroLabel() const { return m_introLabel; }

    // The item's own copy of its row; the stage code reads it and changes
    // some fields (Target, for one) directly.
    PropDef def;
    // Read by the stage and the inventory bar; change it with setSelected.
    bool selected = false;

protected:
    Prop() = default;

private:
    void setPanelVisible(bool visible);

    // Children of the item, which keeps them alive.
    engine::Sprite* m_icon = nullptr;
    engine::Sprite* m_normalBg = nullptr;
    engine::Scale9Sprite* m_selectedBg = nullptr;
    engine::Label* m_nameLabel = nullptr;
    engine::Label* m_introLabel = nullptr;
};
