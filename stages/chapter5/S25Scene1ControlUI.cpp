#include "stages/chapter5/S25Scene1ControlUI.h"

#include "stages/chapter5/Stage25.h"

#include "foundation/DialogFile.h"
#include "foundation/SoundMgr.h"

namespace {

// The buttons that move the platforms, by the number they hand on.
constexpr const char* kPlatformButtons[] = {"BTA", "BTB", "BTC"};

} // namespace

S25Scene1ControlUI* S25Scene1ControlUI::create(Stage25* stage)
{
    auto* console = new S25Scene1ControlUI();
    if (!console->init(stage)) {
        delete console;
        return nullptr;
    }
    console->autorelease();
    return console;
}

S25Scene1ControlUI::~S25Scene1ControlUI() = default;

bool S25Scene1ControlUI::init(Stage25* stage)
{
    if (!BaseLayer::init())
        return false;
    m_stage = stage;
    m_canTouch = true;
    engine::Node* root = DialogFile::load(SCENE_FILE);
    if (root == nullptr)
        return false;
    addChild(root);
    for (const char* name : {"BTA", "BTB", "BTC", "CloseBT"})
        if (auto* button = DialogFile::find<engine::ui::Widget>(root, name, SCENE_FILE))
            button->addTouchEventListener(
                [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onButton(sender, type); });
    return true;
}

void S25Scene1ControlUI::onButton(engine::Ref* sender, engine::ui::Widget::TouchEventType type)
{
    if (!m_canTouch)
        return;
    doBTSpecialEffects(sender, type);
    if (type != engine::ui::Widget::TouchEventType::ENDED)
        return;
    m_canTouch = false;
    const std::string& name = static_cast<engine::Node*>(sender)->getName();
    if (name == "CloseBT") {
        SoundMgr::getInstance()->playEffect("ui_close.mp3");
        removeFromParentAndCleanup(true);
        return;
    }
    SoundMgr::getInstance()->playEffect("tap_icon.mp3");
    for (int button = 0; button < 3; ++button)
        if (name == kPlatformButtons[button] && m_stage != nullptr)
            m_stage->doScene1Control(button);
}
