/*
 * Keeps one lazily created manager whose constructor initialises the ad layer, and hands readiness
 * checks and playback to AdsBridge.
 */
#include "services/AdsMgr.h"

#include "services/AdsBridge.h"

namespace {
AdsMgr* s_instance = nullptr;
}

AdsMgr* AdsMgr::getInstance() {
    if (!s_instance) s_instance = new AdsMgr();
    return s_instance;
}

void AdsMgr::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

AdsMgr::AdsMgr() {
    AdsBridge::init("");
}

bool AdsMgr::isVideoReady() {
    // Vungle is asked only when Unity has nothing ready.
    return AdsBridge::isVideoReady("Unity") || AdsBridge::isVideoReady("Vungle");
}

bool AdsMgr::showVideo() {
    if (!AdsBridge::isVideoReady("")) return false;
    AdsBridge::playVideo("");
    return true;
}
