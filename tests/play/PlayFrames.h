#pragma once

// The screens and languages the play tests play the game on: every
// walkthrough, the dialog button check and the inventory bar's check.

#include "engine/platform/Device.h"

#include <string>

namespace test {

struct PlayFrame {
    int width;
    int height;
};

// Phones from 16:9 to 21:9 and tablets at 16:10 and 4:3. In a stage they
// show 1138, 1280, 1351, 1387, 1422, 1493, 1024 and 853 points of the
// scenes' 1136 x 640; the widest two show the scenes as 2340 x 1080 does,
// between bars, and the tablets follow the hero left and right.
inline constexpr PlayFrame PLAY_FRAMES[] = {{1920, 1080}, {2160, 1080}, {2280, 1080}, {2340, 1080},
                                            {2400, 1080}, {2520, 1080}, {1280, 800},  {1024, 768}};

struct PlayLanguage {
    engine::LanguageType type;
    // As zarbo-play's --lang names it.
    const char* name;
};

// The texts, and so the width of every line and selected item, differ.
inline constexpr PlayLanguage PLAY_LANGUAGES[] = {{engine::LanguageType::OTHER, "en"},
                                                  {engine::LanguageType::CHINESE, "zh"}};

// Whether this build plays a frame and language pair. An optimised build
// plays all 16. A build without optimisation, the sanitizer build, runs some
// ten times slower and plays four: 2340 x 1080 in Chinese, 2520 x 1080 in
// English, 1280 x 800 in Chinese and 1024 x 768 in English.
inline bool isPlayedInThisBuild(const PlayFrame& frame, const PlayLanguage& language)
{
#ifdef NDEBUG
    (void)frame;
    (void)language;
    return true;
#else
    const bool chinese = language.type == engine::LanguageType::CHINESE;
    return (frame.width == 2340 && chinese) || (frame.width == 2520 && !chinese) ||
           (frame.width == 1280 && chinese) || (frame.width == 1024 && !chinese);
#endif
}

// "2340x1080_zh", for test names.
inline std::string playFrameName(const PlayFrame& frame, const PlayLanguage& language)
{
    return std::to_string(frame.width) + "x" + std::to_string(frame.height) + "_" + language.name;
}

} // namespace test
