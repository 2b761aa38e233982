/*
 * Drives the application's life: launch prepares the view, resources, native entries, managers and
 * stages in that order, and only then runs the first scene. Background and foreground trips stop
 * and restart the director's animation and pass the event on to __Framework. Each trip to the
 * background also schedules one reminder, whose text is picked by a random draw turned into a
 * number and then into a text id.
 */
#include "app/GameApp.h"

#include "app/NativeEntries.h"
#include "app/StageRegistry.h"
#include "app/__Framework.h"
#include "app/__Notification.h"
#include "foundation/DataMgr.h"
#include "foundation/Format.h"
#include "foundation/FoundationStartup.h"
#include "foundation/ResourcePaths.h"
#include "foundation/TextMgr.h"
#include "menus/LaunchScene.h"

#include "host/HostRegistry.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Random.h"
#include "engine/events/NotificationCenter.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"

GameApp::GameApp(std::string resourceRoot) : m_resourceRoot(std::move(resourceRoot)) {}

GameApp::~GameApp() = default;

void GameApp::initGLContextAttrs()
{
    engine::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    // Depth and stencil together take 24 + 8 = 32 bits per pixel, as much as the four 8-bit color
    // and alpha channels.
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    engine::GLView::setGLContextAttrs(attrs);
}

bool GameApp::applicationDidFinishLaunching()
{
    // A run ended mid-write leaves its temporary file beside the file;
    // swept before anything is read or written.
    engine::FileUtils::getInstance()->removeUnfinishedWrites();
    engine::Director* director = engine::Director::getInstance();
    // A view that is already set is kept; one is created only when the director has none.
    if (director->getOpenGLView() == nullptr)
        director->setOpenGLView(engine::GLView::create("GameKit"));
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0f / 60);

    // The visible size is still the whole screen: no design size is set yet.
    const engine::Size design = designSizeFor(director->getVisibleSize());
    director->getOpenGLView()->setDesignResolutionSize(design.width, design.height,
                                                       engine::ResolutionPolicy::FIXED_HEIGHT);

    // Search paths must be in place before the managers and the launch scene below look for
    // resources.
    engine::FileUtils::getInstance()->setSearchPaths(ResourcePaths::searchPaths(m_resourceRoot));
    engine::Texture2D::setPVRImagesHavePremultipliedAlpha(true);
    FoundationStartup::handNamesToEngine();
    NativeEntries::registerAll(*host::HostRegistry::getInstance());

    __Framework::getInstance()->init();
    // Stage classes are registered before the first scene runs, so no scene can ask the factory
    // for a stage too early.
    registerAllStages();

    director->runWithScene(LaunchScene::createScene());
    DataMgr::getInstance()->gameTimesRaiseOne();
    return true;
}

void GameApp::applicationDidEnterBackground()
{
    scheduleReminder();
    engine::Director::getInstance()->stopAnimation();
    __Framework::getInstance()->applicationDidEnterBackground();
}

void GameApp::applicationWillEnterForeground()
{
    engine::Director* director = engine::Director::getInstance();
    director->startAnimation();
    __Framework::getInstance()->applicationWillEnterForeground();

    engine::Scene* running = director->getRunningScene();
    // Without a running scene nothing can carry the delayed action, so the notice is skipped;
    // animation and audio have already resumed by then.
    if (running == nullptr)
        return;
    running->runAction(engine::Sequence::create(
        engine::DelayTime::create(FOREGROUND_NOTICE_DELAY), engine::CallFunc::create([] {
            engine::NotificationCenter::getInstance()->postNotification(NOTIFICATION_UPDATE_TAVOLAPPINFO);
        })));
}

engine::Size GameApp::designSizeFor(const engine::Size& visibleSize)
{
    // The height test keeps a zero height out of the division and gives the normal width. A 2400 x
    // 1080 screen has the ratio 2.22 and gets 1380 x 640; 1920 x 1080 has 1.78 and gets 1136 x
    // 640. Exactly 2.0 is not wide.
    const bool wide = visibleSize.height > 0 && visibleSize.width / visibleSize.height > WIDE_ASPECT;
    return engine::Size(wide ? WIDE_DESIGN_WIDTH : DESIGN_WIDTH, DESIGN_HEIGHT);
}

int GameApp::reminderNumber(uint32_t draw)
{
    // The remainder is taken while the draw is still unsigned, so large draws can't turn negative.
    // A draw of 7 gives 7 % 5 + 1 = 3.
    return static_cast<int>(draw % REMINDER_COUNT) + 1;
}

std::string GameApp::reminderTextId(int number)
{
    return format("TID_UI_NOTICE_WORDS%d", number);
}

void GameApp::scheduleReminder()
{
    // Every trip asks for one more reminder; earlier ones stay scheduled.
    const int number = reminderNumber(engine::Random::arc4random());
    // The delay of 259200 seconds is 72 hours, counted from this trip to the background.
    __Notification::localNotification(TextMgr::VALUE(reminderTextId(number)), REMINDER_DELAY_SECONDS);
}
