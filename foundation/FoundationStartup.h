#pragma once

// The foundation's part of start-up. The engine knows no game names; what the
// game names for engine services it hands over here, once, before the first
// scene file is loaded. The game's start-up and the test fixtures call it.
class FoundationStartup {
public:
    // Hands the engine the game's names (foundation/GameNames.h): the
    // notification that scene-file timelines without a frame-event handler of
    // their own post their frame events under (NOTIFACATION_TIME_LINE_EVENT),
    // and the sprites' recolouring program with its three uniforms.
    static void handNamesToEngine();
};
