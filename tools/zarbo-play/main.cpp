// The headless player: starts the game as the host would and plays every
// walkthrough through the menus (GamePlayer).
#include "tools/zarbo-play/GamePlayer.h"
#include "tools/zarbo-play/PlayerOptions.h"

#include <cstdio>

int main(int argc, char** argv)
{
    PlayerOptions options;
    options.resourceDir = ZARBO_PLAY_RESOURCE_DIR;
    options.walkthroughDir = ZARBO_PLAY_WALKTHROUGH_DIR;
    std::string error;
    if (!PlayerOptions::parse(argc, argv, options, error)) {
        std::fprintf(stderr, "zarbo-play: %s\n%s", error.c_str(), PlayerOptions::usage().c_str());
        return GamePlayer::CANNOT_RUN;
    }
    if (options.help) {
        std::printf("%s", PlayerOptions::usage().c_str());
        return 0;
    }
    return GamePlayer(options).run();
}
