#pragma once

#include "stage/StageCfg.h"

#include "foundation/BaseLayer.h"

#include "engine/events/EventKeyboard.h"
#include "engine/ui/Widget.h"

namespace engine {
class Event;
class LayerColor;
class Ref;
class Sprite;
} // namespace engine

// The panel over a finished stage ("layer_gamesuccess.csb"). It opens the
// next stage at once, lets a stage-clear achievement show first, then shows
// a random message, takes a photo of the stage (flash, shutter, the QR
// picture in the corner of the photo only), flies the photo into its frame
// and offers: the same stage again, back (to the stage map, or to the final
// comic after the last stage) and a share of the photo. The back key leaves
// at any time.
class SuccessLayer : public BaseLayer {
public:
    static constexpr const char* SCENE_FILE = "layer_gamesuccess.csb";
    static constexpr const char* PHOTO_FILE = "screenshoot.png";
    static constexpr const char* QR_PICTURE = "gp_qr.png";
    static constexpr float PHOTO_DELAY = 0.3f;
    static constexpr float FLASH_SECONDS = 1.2f;
    static constexpr float FLY_IN_DELAY = 1.5f;
    static constexpr float FLY_SECONDS = 0.5f;
    static constexpr float PANEL_FADE_SECONDS = 0.3f;
    static constexpr float SHARE_LOCK_SECONDS = 1.5f;

    static SuccessLayer* create(StageCfg cfg);
    using BaseLayer::init;
    virtual bool init(StageCfg cfg);
    ~SuccessLayer() override;

    // Asks for the stage-clear achievement; without one the panel shows now.
    void onEnter() override;

    // Builds the panel (once; a later call does nothing).
    void createSuccess(engine::Ref* object);
    void doScreenshot();
    engine::Sprite* getQRCode();
    void createScreenshot();
    void setBTsEvent();
    void doShare();
    // The final comic after the last stage's first finish, else the map.
    void doToSelect();

    bool isButtonsEnabled() const { return m_buttonsEnabled; }
    const StageCfg& getStageCfg() const { return m_cfg; }
    engine::Sprite* getPhoto() const { return m_photo; }

protected:
    SuccessLayer() = default;

private:
    void onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);
    // The panel and its buttons appear.
    void showPanel();

    bool m_buttonsEnabled = true;
    StageCfg m_cfg;
    // A child of the photo frame's parent; null until it flies in, and when
    // the saved photo cannot be read.
    engine::Sprite* m_photo = nullptr;
    engine::Node* m_root = nullptr;
};
