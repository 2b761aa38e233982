/*
 * Builds the process-wide state for one run and tears it down again. The constructor and the
 * destructor share resetGlobalState(), so a run starts from the same state whatever ran before it.
 * Set-up then goes from the view, clock and seed to the writable folder and search paths, and last
 * to the host and its entries. A failure to make the folder is kept as a fault text and does not
 * stop the construction.
 */
#include "tools/playharness/PlayEnvironment.h"

#include "app/NativeEntries.h"
#include "foundation/DataMgr.h"
#include "foundation/FoundationStartup.h"
#include "foundation/ResourcePaths.h"
#include "foundation/SoundMgr.h"
#include "foundation/StageData.h"
#include "foundation/TextMgr.h"
#include "foundation/TexturesMgr.h"
#include "menus/AchievementMgr.h"
#include "menus/RaffleUIMgr.h"
#include "services/AdsMgr.h"
#include "services/ChannelMgr.h"
#include "services/KTPlayMgr.h"
#include "services/LBMgr.h"
#include "services/TavolAdsMgr.h"
#include "services/UmengConfigMgr.h"
#include "services/VideoAdsMgr.h"
#include "stage/StageMgr.h"

#include "host/HostRegistry.h"
#include "host/RecordingHost.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scenefile/SceneReader.h"
#include "engine/scenefile/Timeline.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

PlayEnvironment::PlayEnvironment(PlaySettings settings) : m_settings(std::move(settings))
{
    // The reset has to come first: it also resets the director, devices, file utilities and host
    // registry, and would undo anything set before it.
    resetGlobalState();
    engine::Log::setEcho(m_settings.echoLog);

    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::create("play");
    view->setFrameSize(m_settings.frameSize.width, m_settings.frameSize.height);
    view->setDesignResolutionSize(m_settings.designSize.width, m_settings.designSize.height, m_settings.policy);
    director->setOpenGLView(view);

    engine::Clock::useSimulatedTime(m_settings.epochSeconds);
    if (!m_settings.timeZone.empty())
        engine::Clock::setTimeZone(m_settings.timeZone);
    engine::Random::seed(m_settings.seed);
    engine::Device::setCurrentLanguage(m_settings.language);

    makeWritableFolder();
    if (!m_settings.resourceRoot.empty())
        engine::FileUtils::getInstance()->setSearchPaths(ResourcePaths::searchPaths(m_settings.resourceRoot));

    // One host is installed according to the settings, and the other pointer stays null, so
    // callers must check which kind they asked for.
    host::HostRegistry& registry = *host::HostRegistry::getInstance();
    if (m_settings.host == PlaySettings::HostKind::RECORDING)
        m_recordingHost = host::RecordingHost::install(registry);
    else
        m_desktopHost = host::DesktopHost::install(m_settings.desktopAnswers, registry);
    NativeEntries::registerAll(registry);

    FoundationStartup::handNamesToEngine();
    // What set-up logged is not part of the run.
    engine::Log::clear();
}

PlayEnvironment::~PlayEnvironment()
{
    // The singletons are reset while the folder still exists; only then is it deleted.
    resetGlobalState();
    engine::Log::setEcho(false);
    if (!m_writablePath.empty() && !m_settings.keepWritableFolder) {
        // The overload with an error code is used so that a failed removal does not throw out of
        // the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_writablePath, ignored);
    }
}

const std::vector<std::string>& PlayEnvironment::getLogLines() const { return engine::Log::lines(); }

void PlayEnvironment::makeWritableFolder()
{
    // mkdtemp replaces the X characters in place, so the string must be writable and afterwards
    // holds the real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "zarbo-play-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        // m_writablePath stays empty on this path, which also keeps the destructor from removing
        // anything.
        m_fault = "cannot make a writable folder: " + std::string(std::strerror(errno));
        return;
    }
    m_writablePath = pattern + "/";
    engine::FileUtils::getInstance()->setWritablePath(m_writablePath);
    // The stores read their files from the new folder on first use.
    engine::UserDefault::getInstance()->reset();
    DataMgr::reset();
    StageData::reset();
}

// Everything a run may leave behind, the scenes first so that nothing on
// screen refers to a manager that is gone.
void PlayEnvironment::resetGlobalState()
{
    // Also drops observers, injected touches and the texture caches.
    engine::Director::getInstance()->reset();
    engine::SceneReader::getInstance()->purgeCache();
    engine::Timeline::setDefaultFrameEventNotification("");

    AdsMgr::destroyInstance();
    VideoAdsMgr::destroyInstance();
    ChannelMgr::destroyInstance();
    UmengConfigMgr::destroyInstance();
    KTPlayMgr::destroyInstance();
    LBMgr::destroyInstance();
    TavolAdsMgr::destroyInstance();
    AchievementMgr::destroyInstance();
    RaffleUIMgr::destroyInstance();
    StageMgr::getInstance()->reset();
    TexturesMgr::reset();
    TextMgr::reset();
    SoundMgr::reset();
    DataMgr::reset();
    StageData::reset();

    engine::AudioEngine::reset();
    engine::UserDefault::getInstance()->reset();
    engine::Device::reset();
    engine::FileUtils::getInstance()->reset();
    // The registry is reset before the environment lets go of its own shares in the hosts. In the
    // constructor both pointers are still null, so releasing them does nothing.
    host::HostRegistry::getInstance()->reset();
    m_desktopHost.reset();
    m_recordingHost.reset();
    // Cleared last, so that lines logged by the resets above do not stay behind.
    engine::Log::clear();
}
