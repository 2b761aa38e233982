#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Scene;
}

// Follows the running scene frame by frame, whoever advances the director
// (the player or the harness inside a script), prints a line when the
// screen changes and, when a folder is given, writes a PNG of each screen
// once it has been on show for SHOT_DELAY seconds (so its opening has
// played) and of any moment asked for.
class ScreenWatch : public engine::Ref {
public:
    static constexpr double SHOT_DELAY = 1.0;

    // Hooks itself into the director's frames; `shotsDir` "" takes no
    // pictures.
    static ScreenWatch* create(const std::string& shotsDir);
    ~ScreenWatch() override;

    // The running screen's name: the scene's own name, else the class of its
    // first child (LaunchScene, LoadingUI, ComicScene, a stage's class);
    // "" during a transition or before any scene runs.
    static std::string screenName();
    const std::string& getScreen() const { return m_screen; }

    // Writes "<n>_<label>.png" of the running scene now; false when no
    // folder was given or the file cannot be written.
    bool shoot(const std::string& label);
    int getShotCount() const { return m_shots; }
    // Notes a change of screen and takes a screen's picture when it is due.
    // Runs at the end of every frame's updates; callers may run it after a
    // frame too, to see the scene that frame put in place.
    void poll();
    // A picture could not be written (message printed); the run goes on.
    bool hasShotFault() const { return m_shotFault; }

private:
    explicit ScreenWatch(std::string shotsDir) : m_shotsDir(std::move(shotsDir)) {}

    std::string m_shotsDir;
    std::string m_screen;
    double m_screenSince = 0;
    bool m_screenShot = false;
    int m_shots = 0;
    bool m_shotFault = false;
};
