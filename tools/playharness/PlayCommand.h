#pragma once

#include <string>

// One line of a walkthrough script, or one call of the play harness: the
// same words in both (docs/walkthroughs.md).
struct PlayCommand {
    // The longest wait or timeout a script may ask for, in simulated
    // seconds: a little over a day, so a script can wait out the daily
    // offers, and far below what the frame count could not hold.
    static constexpr double MAX_SECONDS = 100000;

    enum class Word {
        TAP,         // tap <objectId>: a scene object of the running stage
        TAP_WIDGET,  // tapWidget <name>: a widget, the top-most of that name
        TAP_NODE,    // tapNode <name>: any node, the top-most of that name
        SELECT,      // select <propId>: an inventory item in the bar
        BACK,        // back: the back key
        TILT,        // tilt <x> <y> <z>: one accelerometer sample
        WAIT,        // wait <seconds>
        UNTIL,       // until <condition> [timeout <seconds>]
    };
    enum class Condition {
        EVENT,   // until event <name>: a frame event fired
        LAYER,   // until layer <name>: a node of that name is on show
        STEP,    // until step <id>: the stage's step is done
        LOCKED,  // until locked: the stage is locked
        SCENE,   // until scene <n>: scene n of the stage is on show
    };

    Word word = Word::WAIT;
    Condition condition = Condition::EVENT;
    // The object, widget, prop, event, layer or step named.
    std::string name;
    // until scene.
    int scene = 0;
    // wait.
    double seconds = 0;
    // tilt.
    double x = 0;
    double y = 0;
    double z = 0;
    // until: 0 takes the harness's default.
    double timeout = 0;
    // Where the command was written: the script's name and its line (0 for
    // a harness call).
    std::string source;
    int line = 0;

    // The command in script words, e.g. "until step GetKey timeout 20".
    std::string toString() const;
    // "file:12: " for a script line, "" for a harness call.
    std::string where() const;
};
