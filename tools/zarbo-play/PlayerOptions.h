#pragma once

#include "engine/platform/Device.h"

#include <string>

// What the command line asks of a run of the headless player.
struct PlayerOptions {
    // 0: every walkthrough in stage order; otherwise the one of that stage.
    int stage = 0;
    // Where the screenshots go; "" takes none.
    std::string shotsDir;
    engine::LanguageType language = engine::LanguageType::OTHER;
    int frameWidth = 1136;
    int frameHeight = 640;
    // The packed resource folder and the walkthrough scripts.
    std::string resourceDir;
    std::string walkthroughDir;
    // Also write the game's log to standard error.
    bool verbose = false;
    bool help = false;

    // Reads argv; false with `error` set on a word it does not understand.
    static bool parse(int argc, char** argv, PlayerOptions& options, std::string& error);
    static std::string usage();
};
