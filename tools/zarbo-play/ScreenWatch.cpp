/*
 * Names the screen on show, reports each change and writes numbered pictures of the running scene.
 * A scheduler callback runs poll(), which compares the current name with the last one seen and
 * calls shoot() once a screen has been up long enough; shoot() can also be called directly. Both
 * share the picture counter and the fault flag, which ends all picture taking once set.
 */
#include "tools/zarbo-play/ScreenWatch.h"

#include "tools/playharness/NodeQuery.h"

#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

#include <cstdio>
#include <filesystem>
#include <limits>

namespace {

// Last in the frame, after every game update.
constexpr int kWatchPriority = std::numeric_limits<int>::max();

} // namespace

ScreenWatch* ScreenWatch::create(const std::string& shotsDir)
{
    auto* watch = new ScreenWatch(shotsDir);
    if (!shotsDir.empty()) {
        std::error_code error;
        std::filesystem::create_directories(shotsDir, error);
        if (error) {
            std::fprintf(stderr, "zarbo-play: cannot make the folder %s: %s\n", shotsDir.c_str(),
                         error.message().c_str());
            watch->m_shotFault = true;
        }
    }
    // The callback holds a bare pointer to the watch, so the destructor has to unschedule it.
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(
        watch, kWatchPriority, [watch](float) { watch->poll(); }, false);
    watch->autorelease();
    return watch;
}

ScreenWatch::~ScreenWatch() { engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this); }

std::string ScreenWatch::screenName()
{
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    // During a transition there is no single screen to name, and poll() skips the frame on "".
    if (scene == nullptr || director->isInTransition())
        return "";
    if (!scene->getName().empty())
        return scene->getName();
    if (scene->getChildrenCount() > 0)
        return NodeQuery::className(scene->getChildren().at(0));
    return "Scene";
}

void ScreenWatch::poll()
{
    const double now = engine::Director::getInstance()->getElapsedSeconds();
    const std::string screen = screenName();
    if (screen.empty())
        return;
    // m_screen survives the skipped frames, so a transition that ends on a screen of the same name
    // prints no line and does not restart the delay.
    if (screen != m_screen) {
        m_screen = screen;
        m_screenSince = now;
        m_screenShot = false;
        std::printf("  screen %-14s at %8.2f s\n", screen.c_str(), now);
        std::fflush(stdout);
    }
    // A screen first seen at 12.0 s is pictured by the first poll at or after 13.0 s. The flag is
    // set before the attempt, so a second poll in the same frame, or a failed write, leads to no
    // second try.
    if (!m_screenShot && now - m_screenSince >= SHOT_DELAY) {
        m_screenShot = true;
        shoot(m_screen);
    }
}

bool ScreenWatch::shoot(const std::string& label)
{
    if (m_shotsDir.empty() || m_shotFault)
        return false;
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    if (scene == nullptr)
        return false;
    // The scene is drawn in design units: its picture has the design size
    // the view puts on the frame.
    const engine::Size size = director->getVisibleSize();
    const engine::Image image = engine::Renderer::render(scene, static_cast<int>(size.width),
                                                         static_cast<int>(size.height), engine::Color4B(0, 0, 0, 255));
    char name[64];
    // The number goes up before it is used, so the first picture starts with "01_", and repeated
    // labels still get files of their own.
    std::snprintf(name, sizeof name, "%02d_", ++m_shots);
    const std::string path = (std::filesystem::path(m_shotsDir) / (name + label + ".png")).string();
    if (!image.savePNG(path, false)) {
        std::fprintf(stderr, "zarbo-play: cannot write %s\n", path.c_str());
        m_shotFault = true;
        return false;
    }
    return true;
}
