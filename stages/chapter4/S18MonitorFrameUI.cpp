/*
 * Shows camera pictures one at a time while an animation loops. init holds the scene's timeline
 * and starts its loop after a delay; each press of the next button then advances m_camera and
 * redraws picture and markers from it. init itself sets no picture, so until the first press the
 * scene file's own one stands.
 */
#include "stages/chapter4/S18MonitorFrameUI.h"

#include "foundation/Format.h"

#include "engine/nodes/Sprite.h"
#include "engine/scenefile/Timeline.h"

namespace {

// The viewer's loop starts once its opening has played.
constexpr float kStartSeconds = 0.33333334f;
// The pictures by camera: 18 comes before 17.
constexpr const char* kPictures[S18MonitorFrameUI::CAMERAS] = {
    "s_04_03_04_Peeping_14.png", "s_04_03_04_Peeping_15.png", "s_04_03_04_Peeping_16.png",
    "s_04_03_04_Peeping_18.png", "s_04_03_04_Peeping_17.png"};

} // namespace

// Gives back the hold taken in init; there is none when init failed early or got no timeline.
S18MonitorFrameUI::~S18MonitorFrameUI()
{
    if (m_timeline != nullptr)
        m_timeline->release();
}

bool S18MonitorFrameUI::init(Stage18* stage)
{
    if (!initDialog(SCENE_FILE, "Start"))
        return false;
    m_stage = stage;
    m_camera = 1;
    m_timeline = pageTimeline();
    if (m_timeline != nullptr) {
        // The delayed start and the destructor both use this pointer, so the viewer needs its own
        // hold on it.
        m_timeline->retain();
        later(kStartSeconds, [this] { m_timeline->play("Move", true); });
    }
    const ButtonHandler button = [this](engine::ui::Widget* pressed) { onButton(pressed); };
    onRelease("NextBT", button);
    onRelease("BackBT", button);
    return true;
}

void S18MonitorFrameUI::onButton(engine::ui::Widget* button)
{
    const std::string& name = button->getName();
    if (name == "NextBT") {
        play(TAP_SOUND);
        // From 4 comes 5, and from 5 it wraps to 1.
        m_camera = m_camera > 4 ? 1 : m_camera + 1;
        chgNextScene();
    } else if (name == "BackBT") {
        play(CLOSE_SOUND);
        if (m_timeline != nullptr)
            m_rootNode->stopAction(m_timeline);
        close();
    }
}

void S18MonitorFrameUI::chgNextScene()
{
    // Cameras count from 1 and the array from 0: camera 4 shows kPictures[3], the picture numbered
    // 18.
    if (engine::Sprite* picture = findSprite("BackGround"))
        picture->setSpriteFrame(kPictures[m_camera - 1]);
    for (int n = 1; n <= CAMERAS; ++n)
        if (engine::Node* marker = findNode(format("Pass%d", n)))
            marker->setVisible(n == m_camera);
}
