/*
 * Brings up the managers in a fixed order and relays background and foreground trips to analytics
 * and sound. The instance holds no state of its own.
 */
#include "app/__Framework.h"

#include "app/__Platform.h"
#include "app/__Umeng.h"
#include "foundation/SoundMgr.h"
#include "foundation/TextMgr.h"
#include "foundation/TexturesMgr.h"
#include "services/AdsMgr.h"
#include "services/ChannelMgr.h"
#include "services/KTPlayMgr.h"
#include "services/LBMgr.h"
#include "services/TavolAdsMgr.h"
#include "services/UmengConfigMgr.h"

#include "engine/events/NotificationCenter.h"

#include "SdkSettings.h"

__Framework* __Framework::getInstance()
{
    static __Framework instance;
    return &instance;
}

void __Framework::init()
{
    __Platform::init();
    // The returned pointers are dropped; these calls matter for reaching each manager at this
    // point of the start-up.
    LBMgr::getInstance();
    SoundMgr::getInstance();
    TextMgr::getInstance();
    TexturesMgr::getInstance();
    ChannelMgr::getInstance();
    // The channel name is read from ChannelMgr here, and this call also starts the
    // online-parameter service, so it stays between ChannelMgr and the managers below.
    __Umeng::start(ANALYTICS_APP_KEY, ChannelMgr::getInstance()->getCurChannelName());
    KTPlayMgr::getInstance();
    TavolAdsMgr::getInstance();
    UmengConfigMgr::getInstance();
    AdsMgr::getInstance();
    KTPlayMgr::getInstance()->setNotificationEnabled(true);
}

void __Framework::applicationDidEnterBackground()
{
    __Umeng::applicationDidEnterBackground();
    SoundMgr::getInstance()->pauseAll();
    // Posted last, after the request to pause all audio.
    engine::NotificationCenter::getInstance()->postNotification(NOTIFICATION_DIDENTER_BACKGROUND);
}

void __Framework::applicationWillEnterForeground()
{
    __Umeng::applicationWillEnterForeground();
    SoundMgr::getInstance()->resumeAll();
}
