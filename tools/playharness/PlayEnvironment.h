#pragma once

#include "host/DesktopHost.h"

#include "engine/base/GLView.h"
#include "engine/platform/Device.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace host {
class RecordingHost;
}

// How a play run starts. The defaults are the known answers every run
// relies on: a fixed seed and clock, and a desktop host with no rewarded
// video, so no offer appears that a script did not ask for.
struct PlaySettings {
    enum class HostKind { DESKTOP, RECORDING };

    // The device's screen in pixels, and the design resolution put on it.
    engine::Size frameSize{1136, 640};
    engine::Size designSize{1136, 640};
    engine::ResolutionPolicy policy = engine::ResolutionPolicy::FIXED_HEIGHT;
    // A packed resource folder; the game's search paths are laid inside it.
    // Empty: no search paths.
    std::string resourceRoot;
    // 2026-01-01 00:00:00 UTC.
    int64_t epochSeconds = 1767225600;
    uint32_t seed = 1;
    std::string timeZone = "UTC";
    engine::LanguageType language = engine::LanguageType::OTHER;
    HostKind host = HostKind::DESKTOP;
    host::DesktopHostConfig desktopAnswers;
    // Keep the run's writable folder for a look afterwards.
    bool keepWritableFolder = false;
    // Also write the log to standard error.
    bool echoLog = false;
};

// The world a play run happens in, from its construction to its end: a
// clean director with a view of the given size, simulated time, a fixed
// seed, an empty log, a writable folder of its own, the game's singletons
// started afresh, the chosen host installed with the library's native
// entries, and the game's names handed to the engine. The destructor puts
// everything back and removes the folder (unless asked to keep it).
//
// One environment at a time: the engine and the game are singletons.
class PlayEnvironment {
public:
    explicit PlayEnvironment(PlaySettings settings = PlaySettings());
    ~PlayEnvironment();
    PlayEnvironment(const PlayEnvironment&) = delete;
    PlayEnvironment& operator=(const PlayEnvironment&) = delete;

    const PlaySettings& getSettings() const { return m_settings; }
    // Ends in '/'. Empty when no folder could be made (see getFault).
    const std::string& getWritablePath() const { return m_writablePath; }
    // Why the environment could not be set up, "" when it was.
    const std::string& getFault() const { return m_fault; }

    // Exactly one of the two is set, by the settings' host kind.
    host::DesktopHost* getDesktopHost() const { return m_desktopHost.get(); }
    host::RecordingHost* getRecordingHost() const { return m_recordingHost.get(); }

    // The log lines written since the environment was set up.
    const std::vector<std::string>& getLogLines() const;

private:
    void resetGlobalState();
    void makeWritableFolder();

    PlaySettings m_settings;
    std::string m_writablePath;
    std::string m_fault;
    std::shared_ptr<host::DesktopHost> m_desktopHost;
    std::shared_ptr<host::RecordingHost> m_recordingHost;
};
