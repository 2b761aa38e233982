/*
 * Makes the shared object on first request; pointers taken before destroyInstance must not be used
 * afterwards.
 */
#include "services/VideoAdsMgr.h"

namespace {
VideoAdsMgr* s_instance = nullptr;
}

VideoAdsMgr* VideoAdsMgr::getInstance() {
    if (!s_instance) s_instance = new VideoAdsMgr();
    return s_instance;
}

void VideoAdsMgr::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}
