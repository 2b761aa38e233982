#include "stages/chapter4/S18MonitorFrameUI.h"

#include "foundation/DialogFile.h"
#include "foundation/Format.h"
#include "foundation/SoundMgr.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/Sprite.h"
#include "engine/scenefile/Timeline.h"
#include "engine/ui/Widget.h"

namespace {

// The viewer's loop starts once its opening has played.
constexpr float kStartSeconds = 0.33333334f;
// The pictures by camera: 18 comes before 17.
constexpr const char* kPictures[S18MonitorFrameUI::CAMERAS] = {
    "s_04_03_04_Peeping_14.png", "s_04_03_04_Peeping_15.png", "s_04_03_04_Peeping_16.png",
    "s_04_03_04_Peeping_18.png", "s_04_03_04_Peeping_17.png"};

} // namespace

S18MonitorFrameUI* S18MonitorFrameUI::create(Stage18* stage)
{
    auto* dialog = new S18MonitorFrameUI();
    if (!dialog->init(stage)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

S18MonitorFrameUI::~S18MonitorFrameUI()
{
    if (m_timeline != nullptr)
        m_timeline->release();
}

bool S18MonitorFrameUI::init(Stage18* stage)
{
    if (!BaseLayer::init())
        return false;
    m_stage = stage;
    m_camera = 1;
    m_root = DialogFile::loadSized(SCENE_FILE);
    if (m_root == nullptr)
        return false;
    addChild(m_root);
    m_timeline = UIHelper::createActionTimeline(SCENE_FILE, "Start", false);
    if (m_timeline != nullptr) {
        m_timeline->retain();
        m_root->runAction(m_timeline);
        runAction(engine::Sequence::create(engine::DelayTime::create(kStartSeconds),
                                           engine::CallFunc::create([this] { m_timeline->play("Move", true); })));
    }
    for (const char* name : {"NextBT", "BackBT"})
        if (auto* button = DialogFile::find<engine::ui::Widget>(m_root, name, SCENE_FILE))
            button->addTouchEventListener([this, button](engine::Ref*, engine::ui::Widget::TouchEventType type) {
                if (type != engine::ui::Widget::TouchEventType::ENDED)
                    return;
                if (button->getName() == "NextBT") {
                    SoundMgr::getInstance()->playEffect("tap_icon.mp3");
                    m_camera = m_camera > 4 ? 1 : m_camera + 1;
                    chgNextScene();
                } else {
                    SoundMgr::getInstance()->playEffect("ui_close.mp3");
                    if (m_timeline != nullptr)
                        m_root->stopAction(m_timeline);
                    removeFromParentAndCleanup(true);
                }
            });
    return true;
}

void S18MonitorFrameUI::chgNextScene()
{
    if (auto* picture = dynamic_cast<engine::Sprite*>(UIHelper::getChild(m_root, "BackGround")))
        picture->setSpriteFrame(kPictures[m_camera - 1]);
    for (int n = 1; n <= CAMERAS; ++n)
        if (engine::Node* marker = UIHelper::getChild(m_root, format("Pass%d", n)))
            marker->setVisible(n == m_camera);
}
