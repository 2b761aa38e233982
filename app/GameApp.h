#pragma once

#include "engine/base/Application.h"
#include "engine/base/Geometry.h"

#include <cstdint>
#include <string>

// The application object: the engine hands it the application's life. At
// launch it sets up the view, the design resolution and the resource search
// paths, starts the managers, runs the launch scene and counts one more game
// start; going to the background it asks the host for a reminder and pauses
// the frame loop and the audio, and coming back it resumes them.
class GameApp : public engine::Application {
public:
    static constexpr float DESIGN_HEIGHT = 640.0f;
    static constexpr float DESIGN_WIDTH = 1136.0f;
    // Screens wider than 2:1 get the wide design.
    static constexpr float WIDE_DESIGN_WIDTH = 1380.0f;
    static constexpr float WIDE_ASPECT = 2.0f;
    static constexpr int REMINDER_COUNT = 5;
    static constexpr int REMINDER_DELAY_SECONDS = 259200;
    static constexpr float FOREGROUND_NOTICE_DELAY = 0.2f;

    // `resourceRoot` prefixes every search path; "" keeps them relative to
    // the working folder, as on the device.
    explicit GameApp(std::string resourceRoot = "");
    ~GameApp() override;

    void initGLContextAttrs() override;
    // Always succeeds.
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // The design size for a screen of that visible size (fixed height).
    static engine::Size designSizeFor(const engine::Size& visibleSize);
    // The reminder's number, 1 to REMINDER_COUNT, for a random draw.
    static int reminderNumber(uint32_t draw);
    // The text id of reminder `number`.
    static std::string reminderTextId(int number);

private:
    void scheduleReminder();

    std::string m_resourceRoot;
};
