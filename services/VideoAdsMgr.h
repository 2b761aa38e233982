#pragma once

// Keeps the first-video flag, which the reward handlers clear once they have
// paid out a video watched to the end.
class VideoAdsMgr {
public:
    static VideoAdsMgr* getInstance();
    // Tests: the next getInstance makes a fresh one.
    static void destroyInstance();

    bool firstVideo = true;

private:
    VideoAdsMgr() = default;
};
